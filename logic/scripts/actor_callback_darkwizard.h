// The dark wizard's table: a caster that summons groups of enemies.
#pragma once

#include <string>
#include <string_view>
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
    std::string_view m_curSkill;  // one of the two spell names, kept for the program's life
    Enemy* m_curPawn = nullptr;  // the last enemy summoned
    double m_listSum = 8;
    std::vector<std::vector<std::string>> m_summonList;  // groups, each summoned whole

    void OnUpdate(Entity* actor);
    double OnDecide(Entity* actor);  // 1: summon now
    void OnSummoning(Entity* actor);
    Value OnSkillDecide(Entity* actor);
    double OnAnimDecide(Entity* actor);
    void OnBlackBallEffect(Entity* actor);
    void OnBlacBladeEffect(Entity* actor);
    void OnSummonEffect(Entity* actor);
    void Onsiwang(Entity* actor) { Sound(actor, "audio/dw_siwang.ogg"); }
    void Onheiqiu(Entity* actor) { Sound(actor, "audio/dw_heiqiu.ogg"); }
    void Onheiren(Entity* actor) { Sound(actor, "audio/dw_heiren.ogg"); }
    void Onzhaohuan(Entity* actor) { Sound(actor, "audio/dw_zhaohuan.ogg"); }
    // Its death credits nothing.
    void OnDie(Entity*) {}
    void OnDrop(Entity* actor);

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }
};

}  // namespace ck::scripts
