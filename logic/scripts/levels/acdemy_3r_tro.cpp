/*
 * Sets up the map's escape level from a fixed plan of eight waves and lets the EscapeLevel base
 * play it. Init and Update list the base's steps in this level's own order and call
 * LevelScriptTable directly, so the standard BattleLevel sequence does not run too. Portals are
 * updated before the waves here, the reverse of BattleLevel::Update.
 */
#include "logic/scripts/levels/acdemy_3r_tro.h"

#include "logic/scripts/levels/acdemy_3r_1.h"

namespace ck::scripts::levels {

const EscapePlan& acdemy_3r_tro::Plan() {
    using G = TroGroup;
    // In Runs a pair is a value and how often it repeats: {8, 7} stands for seven entries of 8.
    // Both lists have the same shape, 9 entries and then four times 8, so they stay equally long
    // at 41. The tower sites are copied in when the plan is first built.
    static const EscapePlan plan{
        .points = {{"northPoint", 1}, {"southPoint", 2}, {"westPoint", 3}},
        .waves =
            {
                // sum, run, pause, delay, library group, row: northPoint, southPoint, westPoint
                {G{60, 60, 0, 0, 3, RI(1, 3)}, G{50, 40, 0, 10, 3, RI(1, 3)}, G{80, 40, 0, 40, 3, RI(1, 4)}},
                {G{60, 20, 20, 0, 3, RI(2, 5)}, G{50, 40, 0, 10, 3, RI(3, 5)}, G{60, 40, 0, 20, 3, RI(3, 6)}},
                {G{40, 40, 0, 0, 3, RI(4, 7)}, G{60, 20, 20, 0, 3, RI(5, 8)}, G{60, 50, 0, 10, 3, RI(6, 8)}},
                {G{70, 50, 0, 20, 3, RI(7, 9)}, G{70, 30, 10, 0, 3, RI(7, 9)}, G{50, 10, 10, 0, 3, RI(8, 10)}},
                {G{80, 40, 10, 10, 3, RI(9, 11)}, G{80, 20, 10, 0, 3, RI(10, 12)}, G{80, 30, 10, 10, 3, RI(11, 13)}},
                {G{100, 40, 10, 30, 3, RI(12, 14)}, G{90, 60, 0, 0, 3, RI(12, 15)}, G{80, 30, 20, 0, 3, RI(13, 17)}},
                {G{80, 20, 20, 20, 3, RI(14, 19)}, G{80, 40, 20, 0, 3, RI(15, 20)}, G{80, 80, 0, 0, 3, RI(16, 21)}},
                {G{90, 80, 0, 10, 3, RI(17, 20)}, G{70, 50, 0, 20, 3, RI(18, 22)}, G{90, 50, 0, 40, 3, RI(19, 22)}},
            },
        .limit = 25,
        // 41 entries for 16 slots.
        .remainsLimit = Runs({{1, 1}, {8, 7}, {99, 1}, {1, 1}, {9, 6}, {99, 1}, {1, 1}, {12, 6}, {99, 1},
                              {1, 1}, {14, 6}, {99, 1}, {1, 1}, {15, 6}, {99, 1}}),
        .intervalList = Runs({{1, 1}, {6, 7}, {1, 1}, {1, 1}, {6, 6}, {1, 1}, {1, 1}, {8, 6}, {1, 1},
                              {1, 1}, {8, 6}, {1, 1}, {1, 1}, {8, 6}, {1, 1}}),
        .gold = 7000,
        .dropRate = 0.2,
        .towerSites = std::vector<Vector3>(Acdemy3rStory::TowerSites().begin(), Acdemy3rStory::TowerSites().end()),
    };
    return plan;
}

acdemy_3r_tro::acdemy_3r_tro(Game& game) : EscapeLevel(game, kPath, 4, Plan()) {
    m_playerPos = {5.14, -2.02, 88.46};
    // The x and z of the challenge's crystal, with y at -10000 so that it lies far under the map.
    m_crystalPos = {1.53, -10000, 100.26};
    m_msgCleared = Value(false);
}

void acdemy_3r_tro::Init() {
    LevelScriptTable::Init();
    BuildRoutes();
    ShowEscapeCounter();
    TakeCurrent();
    PlaceCamera();
    PlacePlayer();
    PlaceCrystal();
    // The routes must be built by now, as the wave points stand on them.
    ResetWaves();
    StartMusic();
    SetTowerBudget();
    BuildTowers();
    StartTip();
}

void acdemy_3r_tro::Update() {
    LevelScriptTable::Update();
    UpdateSequence();
    AdvanceTimer();
    HandleMessages();
    UpdatePortals();
    UpdateWaves();
    UpdateTowers();
}

void acdemy_3r_tro::OnLevelMessage(const Value& msg) {
    // Other messages are dropped: HandleMessages has already cleared the field when this runs.
    if (msg == Value("msg_dw")) acdemy_3r::OnMapMessage(game(), msg, "gbl_ft_lv3");
}

}  // namespace ck::scripts::levels
