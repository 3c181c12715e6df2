/*
 * Stages a camera flight over a scripted battle that nobody plays. Init builds the map, parks the
 * player out of sight, resets the waves through the InitWaves hook and prepares two spline spots,
 * which stay still at first. The spots begin to move once "msg_movecamera" turns up in m_msg, a
 * name that also stands in the first wave row. From then on Update flies them each frame, next to
 * portals, towers and waves.
 */
#include "logic/scripts/levels/acdemy_3r_cs.h"

#include "host/host.h"
#include "logic/core/game.h"
#include "logic/scripts/ai.h"
#include "logic/scripts/levels/acdemy_3r_1.h"

namespace ck::scripts::levels {

namespace {

const Vector3 kParkedPlayer{5.14, -2000.02, 88.46};
const Vector3 kCrystalPos{1.53, -1, 100.26};
constexpr double kGold = 2000, kDropRate = 0.3;

}  // namespace

// Level -3 makes isCameraShow() true: PlaceCrystal then turns the crystal's state bar off, and
// SetTowerBudget finds 10 points for scene 4.
acdemy_3r_cs::acdemy_3r_cs(Game& game) : BattleLevel(game, kPath, 4, -3) {
    m_playerPos = kParkedPlayer;
    m_crystalPos = kCrystalPos;
    m_waveMgr.init = &acdemy_3r_cs::InitWaves;
}

// Hook for the wave manager. It has to be static to fit a plain function pointer, so the level
// arrives as an argument.
void acdemy_3r_cs::InitWaves(WaveMgr& wave, LevelScriptTable* table) {
    wave.TakeLevel(table);
    const WaveRows& rows = Waves();
    auto& ai = wave.game().module<ai::ai>();
    // Route points count from 1 and the row slots from 0: i = 0 pairs the first name with
    // ai.point(1) and slot 0 of each row. The order of kPointNames must therefore match the slot
    // order in Waves(). A route point that does not exist falls back to a default Vector3.
    for (size_t i = 0; i < Acdemy3rStory::kPointNames.size(); ++i)
        wave.AddPoint(Acdemy3rStory::kPointNames[i], ai.point(static_cast<int>(i) + 1).value_or(Vector3{}),
                      ListOf(rows, i));
    // Changes the first entry alone. front() needs a list that is not empty, so this stays behind
    // the loop that adds the points.
    wave.m_respList.front().m_respawnInterval = 0.5;
    // Limits and intervals are read from the same rows as the spawn lists, which keeps the three
    // in step when a row is added or removed.
    wave.m_remainsLimit = LimitsOf(rows);
    wave.m_intervalList = IntervalsOf(rows);
    wave.SetGoldBudget(kGold, kDropRate);
}

void acdemy_3r_cs::FillTowerSites(std::vector<Vector3>& dt_pos) {
    const auto& sites = Acdemy3rStory::TowerSites();
    dt_pos.assign(sites.begin(), sites.end());
}

void acdemy_3r_cs::Init() {
    LevelScriptTable::Init();
    BuildRoutes();
    HideInterfaceForShow();
    PlaceCamera();
    TakeCurrent();
    PlacePlayer();
    PlaceCrystal();
    m_tick = 0;
    m_levelTimer = 0;
    // Comes after BuildRoutes, because InitWaves asks the route module for its points.
    ResetWaves();
    StartMusic();
    SetTowerBudget();
    BuildTowers();
    // Any value other than 2 flies the first pair of curves, and so does the default of 1.
    if (m_cameraType == 2) StartSpots(6, "CameraLine_2", "TargetLine_2");
    else StartSpots(6, "CameraLine_1", "TargetLine_1");
}

void acdemy_3r_cs::Update() {
    LevelScriptTable::Update();
    // Tested before the message below, so the flight starts one frame after the message is read.
    // If m_waveMgr.update() leads to the message in frame N, it is read in N+1 and the spots first
    // move in N+2.
    if (m_bMoveCamera) FlySpots();
    AdvanceTimer();
    // Any other value stays in the field, where nothing reads it.
    if (m_msg == Value("msg_movecamera")) {
        m_bMoveCamera = true;
        // Cleared by hand, since this Update does not go through HandleMessages.
        m_msg = Value();
    }
    UpdatePortals();
    UpdateTowers();
    m_waveMgr.update();
}

const WaveRows& acdemy_3r_cs::Waves() {
    // 41 rows in five waves. A wave opens with a {1, 1} row and closes with a {1, 99} row of Over
    // in all three slots. The first takes 1 + 7 + 1 = 9 rows, the other four 1 + 6 + 1 = 8 each.
    // Between those, {6, 8} means 6 seconds and fewer than 8 alive; the second number climbs from
    // wave to wave: 8, 9, 12, 14, 15. Keep three slots in each row, as InitWaves reads them by
    // index.
    static const WaveRows rows{
        // Pace: seconds / fewer alive than.  northPoint, southPoint, westPoint.
        {1, 1, {{"warning", "troll", "gbl_ac_crb", "dw", "msg_movecamera", "sm", "cc_weak", "gbl_wd", "gbl_ac_crb_blue", "troll", "gbl_ft_lv2", Times("cc", 2), "cc_lv4"}, {""}, {""}}},
        {6, 8, {{""}, {"warning", "gbl_ft_lv4", Times("gbl_ac", 2)}, {""}}},
        {6, 8, {{Times("gbl_ac", 3), "gbl_ac_ice", "gbl_ac"}, {""}, {""}}},
        {6, 8, {{""}, {"gbl_ft_lv2", Times("gbl_ac_crb", 2)}, {"warning", Times("gbl_ft_lv3", 4)}}},
        {6, 8, {{"gbl_ft_lv3", "gbl_wd_lv2", Times("gbl_ac_crb", 3)}, {""}, {""}}},
        {6, 8, {{""}, {"gbl_ft_lv3", "gbl_ac", Times("gbl_ft_lv3", 2)}, {"gbl_ft_lv3", Times("gbl_ac_crb", 2)}}},
        {6, 8, {{""}, {""}, {""}}},
        {6, 8, {{""}, {""}, {"gbl_ft_lv4", Times("gbl_ac", 2)}}},
        {1, 99, {Over, Over, Over}},
        {1, 1, {{"warning", "gbl_ft_lv4", "gbl_ft_lv2", Times("gbl_ac_crb", 2)}, {""}, {"warning", "gbl_ft_lv4", "gbl_ft_lv2", "gbl_ac_crb"}}},
        {6, 9, {{""}, {"warning", Times("gbl_ft_lv2", 2), Times("gbl_ac_crb", 2)}, {""}}},
        {6, 9, {{Times("gbl_ft_lv2", 3), Times("gbl_ac_crb", 2)}, {""}, {"gbl_ft_lv3", Times("gbl_ac_crb", 3)}}},
        {6, 9, {{""}, {"gbl_ft_lv3", "gbl_ft_lv2", "gbl_ac"}, {""}}},
        {6, 9, {{"gbl_wd_lv2", Times("gbl_ft_lv3", 4)}, {""}, {"gbl_wd_lv2", Times("gbl_ft_lv3", 3)}}},
        {6, 9, {{""}, {"gbl_ft_lv4", Times("gbl_ac", 2)}, {""}}},
        {6, 9, {{""}, {""}, {""}}},
        {1, 99, {Over, Over, Over}},
        {1, 1, {{""}, {"gbl_ft_lv3", "gbl_wd_lv2", "gbl_ac"}, {""}}},
        {10, 12, {{"gbl_ft_lv4", "gbl_ac", Times("gbl_ac_fire", 2), "gbl_ac_crb"}, {""}, {Times("gbl_ac_crb", 4)}}},
        {10, 12, {{""}, {Times("gbl_ft_lv2", 2), "gbl_ac_ice", "gbl_ac"}, {""}}},
        {10, 12, {{Times("gbl_ft_lv2", 2), "gbl_ft_lv3", Times("gbl_ac_crb", 2)}, {""}, {Times("cc", 4)}}},
        {10, 12, {{""}, {"gbl_ft_lv4", Times("gbl_ft_lv3", 3), "gbl_ac_crb"}, {""}}},
        {10, 12, {{"gbl_ft_lv3", Times("gbl_ft_lv2", 2), "gbl_ac_crb", "gbl_ft_lv3"}, {""}, {""}}},
        {10, 12, {{""}, {""}, {Times("cc", 4)}}},
        {1, 99, {Over, Over, Over}},
        {1, 1, {{""}, {Times("cc", 6)}, {Times("cc", 4)}}},
        {10, 14, {{"gbl_ft_lv4", Times("gbl_ft_lv3", 2), Times("gbl_ac_crb", 2)}, {""}, {""}}},
        {10, 14, {{""}, {""}, {""}}},
        {10, 14, {{"gbl_wd_lv2", Times("gbl_ft_lv3", 3), "gbl_ac_crb"}, {"gbl_ft_lv3", "gbl_ac", Times("gbl_ft_lv3", 2), Times("gbl_ac_crb", 2)}, {"gbl_wd_lv2"}}},
        {10, 14, {{""}, {""}, {""}}},
        {10, 14, {{"gbl_ft_lv2", "gbl_ft_lv3", Times("gbl_ac_crb", 2), "gbl_ft_lv3"}, {"gbl_ft_lv3", "gbl_ft_lv2", Times("gbl_ac", 2), "gbl_ft_lv3", "gbl_ac_crb"}, {""}}},
        {10, 14, {{""}, {""}, {Times("cc", 6)}}},
        {1, 99, {Over, Over, Over}},
        {1, 1, {{Times("cc", 6)}, {""}, {""}}},
        {10, 15, {{"gbl_ft_lv2", Times("gbl_ft_lv3", 2), Times("gbl_ac_crb", 3)}, {"gbl_ft_lv4", Times("gbl_ac", 2)}, {Times("cc", 4)}}},
        {10, 15, {{""}, {""}, {""}}},
        {10, 15, {{""}, {Times("cc", 4)}, {"gbl_ft_lv3", "gbl_wd_lv2", Times("gbl_ft_lv3", 4)}}},
        {10, 15, {{""}, {""}, {""}}},
        {10, 15, {{"gbl_ft_lv3", "gbl_ft_lv2", "gbl_wd_lv2", Times("gbl_ac_lightning", 2), "gbl_ft_lv3", "gbl_ac_crb"}, {Times("cc", 4)}, {Times("cc", 4)}}},
        {10, 15, {{""}, {""}, {""}}},
        {1, 99, {Over, Over, Over}},
    };
    return rows;
}

}  // namespace ck::scripts::levels
