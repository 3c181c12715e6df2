/*
 * Drives an enemy that summons groups of others and picks between two spells. OnUpdate gathers
 * time, OnDecide weighs it with the enemy count and the wizard's health, and OnSummoning makes a
 * group and counts it toward the limit that OnDecide checks. For an attack, OnSkillDecide has to
 * run before OnAnimDecide, which reads the choice left in m_curSkill. The drop can open a portal
 * in place of loot.
 */
#include "logic/scripts/actor_callback_darkwizard.h"

#include <algorithm>
#include <cmath>

#include "host/enemy.h"
#include "host/host.h"
#include "logic/core/game.h"
#include "logic/scripts/base.h"
#include "logic/scripts/library.h"

namespace ck::scripts {

cb_dw::cb_dw(Game& game) : CallbackTableOf(game) {
    Triggers = SharedTriggers({
        {"msg_decide", "OnDecide"},
        {"msg_summoning", "OnSummoning"},
        {"msg_getskill", "OnSkillDecide"},
        {"msg_getattackid", "OnAnimDecide"},
        {"msg_effect_blackball", "OnBlackBallEffect"},
        {"msg_effect_blackblade", "OnBlacBladeEffect"},
        {"msg_effect_summon", "OnSummonEffect"},
        {"msg_siwang", "Onsiwang"},
        {"msg_heiqiu", "Onheiqiu"},
        {"msg_heiren", "Onheiren"},
        {"msg_zhaohuan", "Onzhaohuan"},
    });
    Update = "OnUpdate";
    m_bAutoDrop = true;
    m_dropNum = 5;
    // Weights are per entry: the coins add 5 times 2, the potions 6 times 0.5, the egg 1.5 and the
    // stones 3 times 4, which makes 26.5 in all.
    m_dropItems = Pack({Coins({100, 150, 200, 250, 300}, 2), SixPotions(0.5), Items({"pet_egg_1"}, 1.5),
                        ThreeStones(4)});
    m_dropItems2 = Pack({Coins({400, 150, 500, 250, 300}, 2), SixPotions(1), Items({"pet_egg_1"}, 2),
                         Items({"pet_egg_2"}, 1), Items({"pet_egg_3"}, 0.1), ThreeGreatStones(1), ThreeStones(4)});
    m_dropItems3 = Pack({Coins({700, 150, 800, 250, 300}, 2), SixPotions(1), Items({"pet_egg_1"}, 1.8),
                         Items({"pet_egg_2"}, 1.2), Items({"pet_egg_3"}, 0.7), ThreeGreatStones(2), ThreeStones(2)});
    m_level = 6;
    m_type = ENM_TP_RANGE;
    m_summonList = {
        {"cc", "cc", "cc"},
        {"gbl_ft_lv4", "gbl_ft_lv4", "gbl_ft_lv4"},
        {"gbl_ac", "gbl_ac", "gbl_ac"},
        {"gbl_ft_lv4", "gbl_wd", "gbl_wd"},
        {"gbl_ft_lv4", "gbl_ft_lv4", "gbl_wd"},
        {"gbl_ft_lv4", "gbl_ac", "gbl_ac"},
        {"cc", "cc", "cc"},
        {"troll"},
    };
}

void cb_dw::OnUpdate(Entity*) { m_timer += ElapsedTime(); }

double cb_dw::OnDecide(Entity* actor) {
    if (m_timer <= m_summonInterval) return 0;
    // OnSummoning raises the count, so 20 still passes here and the twenty-first summon is the
    // last.
    if (m_summonTimes > 20) return 0;
    // Restarted before the checks below, so a refusal also costs a full interval and the message
    // cannot repeat on each call.
    m_timer = 0;
    if (!m_entMgr || !actor) {
        Print("cb_dw: a decision without its entity manager or actor");
        return 0;
    }
    const double count = m_entMgr->GetEnemyCount();
    // Exactly 20 takes the band below it.
    if (count > 20) return 0;
    // A count of 0 fits no band and keeps the rate in force, 0.2 at the start.
    if (count >= 14) m_summonRate = 0.1;
    else if (count >= 8) m_summonRate = 0.25;
    else if (count >= 3) m_summonRate = 0.4;
    else if (count >= 1) m_summonRate = 0.9;
    const double maxHp = actor->GetMaxHP();
    // The next wait shrinks with health: 10 seconds at full, 6 at half, close to 2 near death. A
    // maximum of 0 is taken as full health, which avoids the division.
    m_summonInterval = 2 + 8 * (maxHp > 0 ? actor->GetCurHP() / maxHp : 1);
    return Draw() < m_summonRate ? 1 : 0;
}

void cb_dw::OnSummoning(Entity* actor) {
    auto* wizard = dynamic_cast<Enemy*>(actor);
    if (!wizard || m_summonList.empty()) {
        Print("cb_dw: a summon without a wizard or groups");
        return;
    }
    m_summonTimes += 1;
    // m_listSum can narrow the choice to the first groups, but has to be at least 1: std::clamp
    // needs a lower bound no higher than its upper one.
    const double groups = std::min<double>(m_listSum, static_cast<double>(m_summonList.size()));
    // Counts from 1: a draw of 0.3 gives ceil(2.4) = 3, the three gbl_ac. A draw of exactly 0
    // gives 0, which the clamp lifts to 1.
    double index = std::ceil(Draw() * groups);
    index = std::clamp(index, 1.0, groups);
    auto& library = game().module<scripts::library>();
    for (const std::string& name : m_summonList[static_cast<size_t>(index) - 1]) {
        const Vector3 point = wizard->GetRefreshPoint();
        host().entities().PlayEffect(SUMMONEFFECT, point.Add({0, 1, 0}), 0);
        EnemyMade made = library.createEnemy(name, point);
        m_curPawn = made.enemy;
        // The draw is made only for gbl_ft enemies; about half of them get the range of 40.
        if (m_curPawn && m_curPawn->GetID().starts_with("gbl_ft") && Draw() < 0.5) m_curPawn->SetDetectRange(40);
    }
}

namespace {
// Made before the game starts, so that the first blow of a battle builds no text either.
const std::string kBall = "chant_blackball", kBlade = "chant_blackblade";
}  // namespace

Value cb_dw::OnSkillDecide(Entity*) {
    // Asked before every blow: the answer is one of two constant names, handed over without a copy.
    const std::string& skill = Draw() < 0.5 ? kBall : kBlade;
    // m_curSkill only views the text, so it has to point at one of the two constants above and not
    // at a temporary.
    m_curSkill = skill;
    return Value::Constant(skill);
}

double cb_dw::OnAnimDecide(Entity*) { return m_curSkill == "chant_blackball" ? 0 : 1; }

void cb_dw::OnBlackBallEffect(Entity* actor) {
    if (!actor) return;
    global().PlaySound(CHANT_SOUND_BBALL, 0);
    host().entities().PlayEffect(CHANT_EFFECT_BBALL, actor->GetPos().Add({0, 3, 0}), 0);
}

void cb_dw::OnBlacBladeEffect(Entity* actor) {
    if (actor) host().entities().PlayEffect(CHANT_EFFECT_BBLADE, actor->GetPos().Add({0, 1, 0}), 0);
}

void cb_dw::OnSummonEffect(Entity* actor) {
    if (actor) host().entities().PlayEffect(CHANT_EFFECT_SUMMON, actor->GetPos(), 0);
}

void cb_dw::OnDrop(Entity* actor) {
    m_actor = actor;
    // About one drop in ten tries the portal. OpenPortal refuses if one is open already or the
    // actor is null, and then the normal loot follows.
    if (Draw() < 0.1 && OpenPortal(actor)) return;
    EnemyDrop(actor);
}

const MethodTable& cb_dw::Methods() {
    static const MethodTable t(SharedMethods(), {
        {"OnUpdate", &cb_dw::OnUpdate},
        {"OnDie", &cb_dw::OnDie},
        {"OnDrop", &cb_dw::OnDrop},
        {"OnDecide", &cb_dw::OnDecide},
        {"OnSummoning", &cb_dw::OnSummoning},
        {"OnSkillDecide", &cb_dw::OnSkillDecide},
        {"OnAnimDecide", &cb_dw::OnAnimDecide},
        {"OnBlackBallEffect", &cb_dw::OnBlackBallEffect},
        {"OnBlacBladeEffect", &cb_dw::OnBlacBladeEffect},
        {"OnSummonEffect", &cb_dw::OnSummonEffect},
        {"Onsiwang", &cb_dw::Onsiwang},
        {"Onheiqiu", &cb_dw::Onheiqiu},
        {"Onheiren", &cb_dw::Onheiren},
        {"Onzhaohuan", &cb_dw::Onzhaohuan},
    });
    return t;
}

}  // namespace ck::scripts
