/*
 * Runs a camera show in which one of two spawn points sends a showcase list while the camera spots
 * follow a matching pair of curves. The camera type decides both, once in Lists and once in Init,
 * so it has to be set before Init runs. The last showcase entry is the "move_camera" message,
 * which raises the flag that lets Update fly the spots.
 */
#include "logic/scripts/levels/town_2r_cs.h"

#include "host/host.h"
#include "logic/core/game.h"
#include "logic/scripts/ai.h"

namespace ck::scripts::levels {

namespace {

const Vector3 kParkedPlayer{-1.11, -200.45, -56.89};
const Vector3 kCrystalPos{-14.02, 2, -45.17};
constexpr double kGold = 1500, kDropRate = 0.3;
// Index i ties together a route point, its name and its entry in Lists: 0 is northPoint on route
// point 1, 1 is southPoint on route point 5. Reordering one means reordering all three.
constexpr std::array<int, 2> kPointRoutes{1, 5};
constexpr std::array<const char*, 2> kPointNames{"northPoint", "southPoint"};

}  // namespace

town_2r_cs::town_2r_cs(Game& game) : BattleLevel(game, kPath, 3, -3) {
    m_playerPos = kParkedPlayer;
    m_crystalPos = kCrystalPos;
    m_waveMgr.init = &town_2r_cs::InitWaves;
}

std::array<SpawnList, 2> town_2r_cs::Lists(double cameraType) {
    if (cameraType == 1)
        return {SpawnList{{Times("cc_weak", 4), Times("gbl_ac", 2), "gbl_ft_lv2", "gbl_wd", "gbl_ft_lv2",
                           Times("gbl_ac_crb", 2), Times("cc_weak", 2), "gbl_ft_red", Times("gbl_ac_crb", 2),
                           "gbl_ac_crb_blue", "gbl_ac_crb_red", "move_camera"},
                          Over},
                SpawnList{{""}, Over}};
    // Each value other than 1 ends up here, the default 2 included, and the showcase goes to index
    // 1, southPoint.
    return {SpawnList{{""}, Over},
            SpawnList{{"warning", "gbl_ft_lv2", "gbl_ac", "gbl_ft", "gbl_ft_lv2", "gbl_ft_lv3", "gbl_ft_blue",
                       "gbl_ft_lv3", Times("gbl_ac", 3), "gbl_ft_lv2", "gbl_wd", "gbl_ft_lv2", Times("gbl_ac_crb", 2),
                       Times("gbl_ac_fire", 2), "", "", "", "move_camera"},
                      Over}};
}

// Of the 25 entries of each pacing array only the first is ever read: the one group of
// each point is all its wave.
void town_2r_cs::InitWaves(WaveMgr& wave, LevelScriptTable* table) {
    // The hook receives a plain LevelScriptTable, so the cast checks that it really is this show.
    // On a mismatch nothing is added to the wave manager.
    auto* show = dynamic_cast<town_2r_cs*>(table);
    if (!show) {
        wave.game().Print("day town show's waves: the level table is not the show");
        return;
    }
    wave.TakeLevel(show);
    wave.m_remainsLimit = {1, 6, 9, 99, 1, 6, 9, 3, 13, 16, 99, 1, 7, 9, 10, 13, 16, 99, 1, 8, 8, 13, 16, 20, 99};
    wave.m_intervalList = {1, 6, 6, 1, 1, 6, 6, 6, 6, 6, 1, 1, 6, 6, 6, 6, 6, 1, 1, 6, 6, 6, 6, 6, 1};
    auto lists = Lists(show->m_cameraType);
    auto& ai = wave.game().module<ai::ai>();
    // Each list is used for one point only, so it can be moved. A route point the graph lacks
    // falls back to the origin, which is why the routes must be built before this runs.
    for (size_t i = 0; i < lists.size(); ++i)
        wave.AddPoint(kPointNames[i], ai.point(kPointRoutes[i]).value_or(Vector3{}), std::move(lists[i]));
    wave.SetGoldBudget(kGold, kDropRate);
}

void town_2r_cs::FillTowerSites(std::vector<Vector3>& dt_pos) {
    dt_pos = {{26.54, 5.17, -38.83}, {-17.39, 5.07, -15.5}, {8.48, 4.57, -5.41},
              {15.58, 4.57, 12.93},  {-16.96, 4.57, 20.49}, {4.22, 4.57, 38.78}};
}

void town_2r_cs::Init() {
    LevelScriptTable::Init();
    BuildRoutes();
    HideInterfaceForShow();
    host().global().SwitchCamera("Camera_1", false);
    PlaceCamera();
    TakeCurrent();
    PlacePlayer();
    PlaceCrystal();
    SetTowerBudget();
    BuildTowers();
    ResetWaves();
    StartMusic();
    // The wave flag, timer and step are set after the reset, so each Init starts the show from the
    // same state.
    m_bWaveOn = true;
    m_timer = 0;
    m_step = 1;
    // This test must agree with the one in Lists: type 1 pairs the northPoint showcase with the
    // first curves, and anything else pairs southPoint with the second.
    if (m_cameraType == 1) StartSpots(13, "CameraLine_1", "TargetLine_1");
    else StartSpots(13, "CameraLine_2", "TargetLine_2");
}

void town_2r_cs::Update() {
    LevelScriptTable::Update();
    // The flag is read before the messages are handled, so a "move_camera" handled later in this
    // call moves the spots from the next Update on.
    if (m_bMoveCamera) FlySpots();
    AdvanceTimer();
    HandleMessages();
    UpdateWaves();
    UpdatePortals();
    UpdateTowers();
    UpdateAmbience();
}

void town_2r_cs::OnLevelMessage(const Value& msg) {
    if (msg == Value("move_camera")) m_bMoveCamera = true;
}

}  // namespace ck::scripts::levels
