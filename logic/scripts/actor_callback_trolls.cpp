/*
 * Fills the event maps and loot packs of two trolls and runs their longer handlers. The first
 * troll extends the shared event set with blows, ground hits and a frame update that changes its
 * attack mode near the crystal; the second maps a set of its own. Both drop handlers try a rare
 * portal first and fall back to the loot.
 */
#include "logic/scripts/actor_callback_trolls.h"

#include "host/enemy.h"
#include "host/global.h"
#include "logic/core/game.h"
#include "logic/scripts/levels/level_table.h"
#include "logic/scripts/base.h"
#include "logic/scripts/global.h"

namespace ck::scripts {

cb_trl::cb_trl(Game& game) : CallbackTableOf(game) {
    // These pairs are added to the shared set. Every name on the right needs an entry of the same
    // spelling in Methods(), the small s of "Onsiwang" included.
    Triggers = SharedTriggers({
        {"msg_hitground", "OnHitGround"},
        {"msg_hit1", "OnHit1"},
        {"msg_hit2", "OnHit2"},
        {"msg_hit3", "OnHit3"},
        {"msg_houjiao", "OnHoujiao"},
        {"msg_houjiao1", "OnHoujiao1"},
        {"msg_houjiao2", "OnHoujiao2"},
        {"msg_siwang", "Onsiwang"},
    });
    Update = "OnUpdate";
    m_bAutoDrop = true;
    // With m_dropNum set, the lists below are packs, so their entries carry weights and there are
    // no drop rates to fill. The great stones and pet_egg_2 first appear in the second list,
    // pet_egg_3 in the third.
    m_dropNum = 5;
    m_dropItems = Pack({Coins({100, 150, 200, 250, 300}, 4), SixPotions(2), ThreeStones(4), Items({"pet_egg_1"}, 1.5)});
    m_dropItems2 = Pack({Coins({100, 150, 200, 250, 300}, 4), SixPotions(2), ThreeGreatStones(1), ThreeStones(4),
                         Items({"pet_egg_1"}, 2), Items({"pet_egg_2"}, 1.2)});
    m_dropItems3 = Pack({Coins({100, 150, 200, 250, 300}, 4), SixPotions(1), ThreeGreatStones(2), ThreeStones(4),
                         Items({"pet_egg_1"}, 2.2), Items({"pet_egg_2"}, 1.5), Items({"pet_egg_3"}, 1.5)});
    m_level = 6;
    m_type = ENM_TP_MELEE;
}

namespace {
// The running level, taken from the level tables when it is theirs (every frame of every
// troll asks), so that no run-time type search is made.
LevelScriptTable* RunningLevel(Game& game) {
    // With no running level cur is null, the comparison is skipped and the cast of a null pointer
    // gives null, which OnUpdate tests for.
    ScriptTable* cur = game.global().g_curLevelEntity;
    LevelScriptTable* held = game.module<LevelTables>().current();
    if (cur && cur == held) return held;
    return dynamic_cast<LevelScriptTable*>(cur);
}
}  // namespace

void cb_trl::OnUpdate(Entity* actor) {
    auto* level = RunningLevel(game());
    if (!actor || !level || !level->m_crystal) return;
    // Set again on every update within m_dist, so an attack mode that a route point rolled for the
    // troll does not last this close to the crystal.
    if (actor->GetPos().Distance(level->m_crystal->GetPos()) < m_dist) actor->SetAttackAI(0);
}

void cb_trl::Blow(Entity* actor, std::array<double, 3> base) {
    auto* troll = dynamic_cast<Enemy*>(actor);
    if (!troll) return;
    static constexpr double kSpread[] = {1, 9, 14};
    const int i = DifficultyIndex();
    // r lies in [-3, 3) and is scaled by the spread of the difficulty. For OnHit1 at index 1, a
    // draw of 0.75 gives r = 1.5 and an attack of 2000 + 9 * 1.5 = 2013.5.
    const double r = 6 * Draw() - 3;
    troll->SetAttack(base[i] + kSpread[i] * r);
}

void cb_trl::OnHitGround(Entity* actor) {
    // At 30 or more from the player the whole effect is dropped, the sound as well as the camera
    // shake.
    if (!actor || !m_player || actor->GetPos().Distance(m_player->GetPos()) >= 30) return;
    actor->PlaySound("audio/hit_ground.ogg");
    global().ShakeCamera(4, 0.3, 1.5);
}

void cb_trl::OnDrop(Entity* actor) {
    m_actor = actor;
    const bool lessonOver = game().global().g_bRewardPet1;
    Print(lessonOver ? "pet teach over" : "pet teach not over");
    // OpenPortal stands last because it acts as well as answers: it must run only once the draw
    // and the lesson test have passed. A portal that opens replaces the loot; if one is already
    // open, the loot drops as usual.
    if (Draw() < 0.1 && lessonOver && OpenPortal(actor)) return;
    EnemyDrop(actor);
}

const MethodTable& cb_trl::Methods() {
    static const MethodTable t(SharedMethods(), {
        {"OnUpdate", &cb_trl::OnUpdate},
        {"OnDrop", &cb_trl::OnDrop},
        {"OnHitGround", &cb_trl::OnHitGround},
        {"OnHit1", &cb_trl::OnHit1},
        {"OnHit2", &cb_trl::OnHit2},
        {"OnHit3", &cb_trl::OnHit3},
        {"OnHoujiao", &cb_trl::OnHoujiao},
        {"OnHoujiao1", &cb_trl::OnHoujiao1},
        {"OnHoujiao2", &cb_trl::OnHoujiao2},
        {"Onsiwang", &cb_trl::Onsiwang},
    });
    return t;
}

cb_trl_mine::cb_trl_mine(Game& game) : CallbackTableOf(game) {
    // Assigned without SharedTriggers, so no shared event comes along; one that this troll should
    // answer must be listed here and in Methods().
    Triggers = {
        {"msg_siwang", "Onsiwang"},   {"msg_drop", "OnDrop"},         {"msg_yidong", "Onyidong"},
        {"msg_yidongy", "Onyidongy"}, {"msg_gongji1", "Ongongji1"},   {"msg_gongji2", "Ongongji2"},
        {"msg_gongji3", "Ongongji3"}, {"msg_cjb", "Oncjb"},           {"msg_fire", "Onfire"},
    };
    Update = "OnUpdate";
    m_bAutoDrop = true;
    m_dropNum = 7;
    m_dropItems = Pack({Coins({100, 150, 200, 250, 300}, 4), SixPotions(2), ThreeStones(4), Items({"pet_egg_1"}, 3),
                        Items({"pet_egg_2"}, 0.8)});
    m_dropItems2 = Pack({Coins({400, 150, 200, 250, 300}, 4), SixPotions(2), ThreeGreatStones(1), ThreeStones(4),
                         Items({"pet_egg_1"}, 3.2), Items({"pet_egg_2"}, 2.2)});
    m_dropItems3 = Pack({Coins({800, 500, 400, 250, 300}, 2), SixPotions(1), ThreeGreatStones(2), ThreeStones(4),
                         Items({"pet_egg_1"}, 2), Items({"pet_egg_2"}, 1), Items({"pet_egg_3"}, 1)});
    m_level = 8;
    m_type = ENM_TP_MELEE;
}

void cb_trl_mine::Step(Entity* actor) {
    if (actor) actor->PlaySound(Draw() < 0.5 ? "audio/trlm_step1.ogg" : "audio/trlm_step2.ogg");
}

void cb_trl_mine::OnDrop(Entity* actor) {
    m_actor = actor;
    const double r = Draw();
    // A window of 0.1 gives about one chance in ten, as for the other troll, but without waiting
    // for the pet lesson.
    if (r > 0.4 && r < 0.5 && OpenPortal(actor)) return;
    EnemyDrop(actor);
}

const MethodTable& cb_trl_mine::Methods() {
    static const MethodTable t{
        {"OnUpdate", &cb_trl_mine::OnUpdate},   {"OnDrop", &cb_trl_mine::OnDrop},
        {"Onsiwang", &cb_trl_mine::Onsiwang},   {"Onyidong", &cb_trl_mine::Onyidong},
        {"Onyidongy", &cb_trl_mine::Onyidongy}, {"Ongongji1", &cb_trl_mine::Ongongji1},
        {"Ongongji2", &cb_trl_mine::Ongongji2}, {"Ongongji3", &cb_trl_mine::Ongongji3},
        {"Oncjb", &cb_trl_mine::Oncjb},         {"Onfire", &cb_trl_mine::Onfire},
    };
    return t;
}

}  // namespace ck::scripts
