// The dark wizard's table: a caster that summons groups of enemies.
#pragma once

#include <string>
#include <vector>

#include "logic/scripts/actor_callback_enemy.h"

namespace ck::scripts {

class cb_dw : public CallbackTableOf<cb_dw, EnemyCallback> {
public:
    explicit cb_dw(Game& game);

    static constexpr const char* CHANT_EFFECT_BBALL = "scene/effects/characters/chant_blackball.fxp";
    static constexpr const char* CHANT_SOUND_BBALL = "audio/chant_blackball.ogg";
    static constexpr const char* CHANT_EFFECT_BBLADE = "scene/effects/characters/chant_blackblade.fxp";
    static constexpr const char* CHANT_EFFECT_SUMMON = "scene/effects/characters/chant_dwsummon.fxp";
    static constexpr const char* SUMMONEFFECT = "scene/effects/characters/dec_dwsummon.fxp";

    double m_timer = 0;  // seconds since the last decision
    double m_summonInterval = 2;
    double m_summonRate = 0.2;
    double m_summonTimes = 0;
    std::string m_curSkill;
    Enemy* m_curPawn = nullptr;  // the last enemy summoned
    double m_listSum = 8;
    std::vector<std::vector<std::string>> m_summonList;  // groups, each summoned whole

    void OnUpdate(Entity*) {}
    double OnDecide(Entity*) { return 0; }
    void OnSummoning(Entity*) {}
    std::string OnSkillDecide(Entity*) { return m_curSkill; }
    double OnAnimDecide(Entity*) { return 0; }
    void OnBlackBallEffect(Entity*) {}
    void OnBlacBladeEffect(Entity*) {}
    void OnSummonEffect(Entity*) {}
    void Onsiwang(Entity*) {}
    void Onheiqiu(Entity*) {}
    void Onheiren(Entity*) {}
    void Onzhaohuan(Entity*) {}

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }
};

}  // namespace ck::scripts
