/*
 * Plays the challenge of this battle map from one fixed plan, handed to the ChallengeLevel base at
 * construction. Init picks the base's steps one by one in its own order and calls
 * LevelScriptTable::Init directly, so BattleLevel's standard sequence does not run as well. Each
 * frame a waiting message is handled before the portals, waves and towers move. Map loading, tower
 * sites and plain messages are borrowed from the map's story code.
 */
#include "logic/scripts/levels/acdemy_3r_chl.h"

#include "logic/core/game.h"
#include "logic/scripts/actor_callback_enemy.h"
#include "logic/scripts/levels/acdemy_3r_1.h"
#include "logic/scripts/library.h"

namespace ck::scripts::levels {

const ChallengePlan& acdemy_3r_chl::Plan() {
    using B = ChallengePlan::Block;
    // Built on the first call and shared from then on, so the constructor can pass it by
    // reference. The groups of the five blocks add up to the level's total: 2 + 4 + 5 + 2 + 2 =
    // 15.
    static const ChallengePlan plan{
        .points = {{"northPoint", 1, {Fix(0.9), Fix(0.1), Fix(0), Fix(0)}},
                   {"southPoint", 2, {Fix(0.8), Fix(0.2), Fix(0), Fix(0)}},
                   {"westPoint", 3, {Fix(0.7), Fix(0.3), Fix(0), Fix(0)}}},
        .fullSum = RI(20, 24),
        .pioneer1 = Fix(0.1),
        .blocks =
            {
                B{.groups = 2, .mincount = 5, .maxcount = 9, .maxlevel = 2, .start = Fix(1.8), .startOffset = 0,
                  .step = Fix(0.1), .below = 0.3, .above = 0.3, .limit = RI(9, 12), .interval = RI(4, 9)},
                B{.groups = 4, .mincount = 6, .maxcount = 10, .maxlevel = 3, .start = std::nullopt, .startOffset = 0,
                  .step = Fix(0.15), .below = 0.4, .above = 0.4, .limit = RI(12, 15), .interval = RI(4, 8)},
                B{.groups = 5, .mincount = 6, .maxcount = 11, .maxlevel = 4, .start = std::nullopt, .startOffset = 0,
                  .step = Fix(0.2), .below = 0.5, .above = 0.5, .limit = RI(12, 15), .interval = RI(4, 7)},
                B{.groups = 2, .mincount = 6, .maxcount = 12, .maxlevel = 5, .start = RF(3, 3.5), .startOffset = 0,
                  .step = Fix(0), .below = 0.2, .above = 0.2, .limit = RI(12, 15), .interval = RI(3, 6)},
                B{.groups = 2, .mincount = 6, .maxcount = 15, .maxlevel = 5, .start = RF(3.2, 3.6), .startOffset = 0,
                  .step = RF(0.1, 0.3), .below = 0.2, .above = 0.4, .limit = RI(15, 18), .interval = RI(3, 5)},
            },
        .gold = 7500,
        .dropRate = 0.4,
    };
    return plan;
}

void acdemy_3r_chl::Load(Game& game) { Acdemy3rStory::LoadMap(game); }

acdemy_3r_chl::acdemy_3r_chl(Game& game) : ChallengeLevel(game, kPath, 4, Plan()) {
    m_playerPos = {5.14, -2.02, 88.46};
    m_crystalPos = {1.53, 0, 100.26};
    // HandleMessages writes this value back into m_msg after taking a message, so an idle field
    // holds false here instead of nil.
    m_msgCleared = Value(false);
}

void acdemy_3r_chl::Init() {
    LevelScriptTable::Init();
    BuildRoutes();
    TakeCurrent();
    PlaceCamera();
    PlacePlayer(false);  // the map's light is its story levels'
    PlaceCrystal();
    // Needs the routes from BuildRoutes, since the wave points stand on them.
    ResetChallenge();
    SetTowerBudget();
    BuildTowers();
    StartMusic();
}

void acdemy_3r_chl::Update() {
    LevelScriptTable::Update();
    AdvanceTimer();
    HandleMessages();
    UpdatePortals();
    UpdateWaves();
    UpdateTowers();
}

void acdemy_3r_chl::FillTowerSites(std::vector<Vector3>& dt_pos) {
    // assign replaces the old contents of the shared list, so sites of an earlier level do not add
    // extra towers.
    dt_pos.assign(Acdemy3rStory::TowerSites().begin(), Acdemy3rStory::TowerSites().end());
}

void acdemy_3r_chl::OnLevelMessage(const Value& msg) {
    const TablePtr& t = msg.asTable();
    if (!t) {
        acdemy_3r::OnMapMessage(game(), msg, "gbl_ft");
        return;
    }
    const Value id = t->get(1), item = t->get(2), at = t->get(3), rate = t->get(4);
    const TablePtr& pos = at.asTable();
    // The test for pos must stand before its three get calls: a place that is not a table stops
    // the chain there. A nil rate passes, any other non-number is refused.
    if (!id.isString() || !item.isString() || !pos || !pos->get(1).isNumber() || !pos->get(2).isNumber() ||
        !pos->get(3).isNumber() || !(rate.isNil() || rate.isNumber())) {
        game().Print(std::string(kPath) + ": a message table needs an id, a drop item, a place {x, y, z} and maybe a rate");
        return;
    }
    const Vector3 where{pos->get(1).asNumber(), pos->get(2).asNumber(), pos->get(3).asNumber()};
    EnemyMade made = game().module<library>().createEnemy(id, where);
    // Without a table there is nothing to hang the drop on, so the message ends here.
    if (!made.table) return;
    made.table->m_dropItems = {DropItem{item.asString()}};
    // Both lists are replaced whole and stay paired by index, one item with one rate. A message of
    // three fields gives rate 1, a fourth field of 0.25 gives 0.25.
    made.table->m_dropRates = {rate.isNil() ? 1 : rate.asNumber()};
}

}  // namespace ck::scripts::levels
