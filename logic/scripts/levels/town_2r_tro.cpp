/*
 * Describes an escape level as a table of ten waves for two points and plays it through steps
 * inherited from EscapeLevel. Init builds the map, counter, towers and waves in order, and Update
 * steps the sequence and timer before the waves. A level message can also place a single enemy
 * with a chosen drop.
 */
#include "logic/scripts/levels/town_2r_tro.h"

#include "logic/core/game.h"
#include "logic/scripts/actor_callback_enemy.h"
#include "logic/scripts/library.h"

namespace ck::scripts::levels {

const EscapePlan& town_2r_tro::Plan() {
    using G = TroGroup;
    // Each wave row holds one group for northPoint and one for southPoint, in the order of points;
    // the first wave has a group for northPoint alone. Some rows show how the times relate: in the
    // second wave southPoint's run 35 and delay 20 make its sum 55, and in the seventh
    // northPoint's 40 + 15 + 40 makes 95.
    static const EscapePlan plan{
        .points = {{"northPoint", 1}, {"southPoint", 5}},
        .waves =
            {
                // sum, run, pause, delay, library group, row: northPoint, southPoint
                {G{50, 50, 0, 0, 2, RI(1, 4)}, EmptyTick},
                {G{40, 40, 0, 0, 2, RI(3, 7)}, G{55, 35, 0, 20, 2, Fix(6)}},
                {G{60, 20, 10, 0, 2, RI(5, 9)}, G{50, 40, 0, 10, 2, Fix(7)}},
                {G{60, 60, 0, 0, 2, RI(7, 12)}, G{70, 60, 0, 10, 2, Fix(8)}},
                {G{70, 65, 0, 5, 2, RI(8, 14)}, G{65, 65, 0, 0, 2, Fix(13)}},
                {G{85, 40, 10, 0, 2, RI(11, 17)}, G{75, 60, 0, 5, 2, Fix(16)}},
                {G{95, 40, 15, 0, 2, RI(14, 20)}, G{95, 80, 0, 15, 2, Fix(16)}},
                {G{80, 80, 0, 0, 2, RI(18, 22)}, G{80, 80, 0, 0, 2, Fix(20)}},
                {G{80, 80, 0, 0, 2, RI(19, 24)}, G{80, 80, 0, 0, 2, Fix(23)}},
                {G{80, 80, 0, 0, 2, RI(24, 26)}, G{80, 80, 0, 0, 2, Fix(26)}},
            },
        .listByList = true,
        .limit = 20,
        // Sixteen entries for twenty slots: the last slots take the wave manager's defaults.
        .remainsLimit = std::vector<double>{1, 6, 99, 1, 9, 12, 99, 1, 20, 20, 99, 1, 20, 20, 20, 99},
        .intervalList = std::vector<double>{1, 6, 1, 1, 6, 6, 1, 1, 3, 3, 1, 1, 6, 6, 6, 1},
        .gold = 3000,
        .dropRate = 0.2,
        .towerSites = {{26.54, 5.17, -38.83},
                       {-17.39, 5.07, -15.5},
                       {8.48, 4.57, -5.41},
                       {15.58, 4.57, 12.93},
                       {-16.96, 4.57, 20.49},
                       {4.22, 4.57, 38.78}},
    };
    return plan;
}

town_2r_tro::town_2r_tro(Game& game) : EscapeLevel(game, kPath, 3, Plan()) {
    m_playerPos = {-1.11, 2.45, -56.89};
    // The crystal keeps the x and z of the camera show's crystal but is set at height 20000, far
    // above the map.
    m_crystalPos = {-14.02, 20000, -45.17};
}

void town_2r_tro::Init() {
    LevelScriptTable::Init();
    BuildRoutes();
    ShowEscapeCounter();
    TakeCurrent();
    PlaceCamera();
    PlacePlayer();
    PlaceCrystal();
    SetTowerBudget();
    BuildTowers();
    ResetWaves();
    StartMusic();
    StartTip();
}

void town_2r_tro::Update() {
    LevelScriptTable::Update();
    UpdateSequence();
    AdvanceTimer();
    UpdateWaves();
    // Messages are handled after the waves, so one that the waves leave behind can be taken in the
    // same frame; the camera show handles them before its waves.
    HandleMessages();
    UpdatePortals();
    UpdateTowers();
    UpdateAmbience();
}

void town_2r_tro::OnLevelMessage(const Value& msg) {
    const TablePtr& t = msg.asTable();
    // The first three fields are required, and a message that is no table or lacks one of them is
    // dropped silently. A third field that is present but no table is reported instead.
    if (!t || t->get(1).isNil() || t->get(2).isNil() || t->get(3).isNil()) return;
    if (!t->get(3).isTable()) {
        Print("town_2r_tro: the message's position is no position; no enemy is made");
        return;
    }
    EnemyMade made = game().module<library>().createEnemy(t->get(1), Vector3::FromValue(t->get(3)));
    // Without a table there is no enemy to carry the drop, so the message ends here.
    if (!made.table) return;
    made.table->m_dropItems = {DropItem{t->get(2).asString()}};
    // Both lists are replaced with one element each, so the kind and its rate stay paired. A
    // missing or non-number fourth field gives rate 1, while a fourth field of 0.5 gives 0.5.
    made.table->m_dropRates = {t->get(4).isNumber() ? t->get(4).asNumber() : 1};
}

}  // namespace ck::scripts::levels
