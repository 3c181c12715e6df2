/*
 * Turns the battle level frame into a camera show. The constructor parks the player far below the
 * map and plugs in InitWaves, Init() hides the interface, builds the map and readies the flight,
 * and Update() then moves only the towers and the camera. The wave data is still set up in full,
 * though Update() has no wave step.
 */
#include "logic/scripts/levels/acdemy_1r_cs.h"

#include "host/host.h"
#include "logic/core/game.h"
#include "logic/scripts/ai.h"

namespace ck::scripts::levels {

namespace {

// A y of -1700.71 lies 1683 units below the -17.71 that the challenge and escape levels of this
// map use, so the player exists but stands far under the scene.
const Vector3 kParkedPlayer{0, -1700.71, 38};
const Vector3 kCrystalPos{0, -17, 53};
constexpr double kGold = 1000, kDropRate = 0.3;

}  // namespace

acdemy_1r_cs::acdemy_1r_cs(Game& game) : BattleLevel(game, kPath, 2, -3) {
    m_playerPos = kParkedPlayer;
    m_crystalPos = kCrystalPos;
    m_waveMgr.init = &acdemy_1r_cs::InitWaves;
}

const SpawnList& acdemy_1r_cs::List() {
    // Three stretches of 4, 5 and 6 entries, each closed by Over.
    static const SpawnList list{
        {"warning", "gbl_ft_lv2", "gbl_ac_crb", "gbl_ft"},
        {"gbl_ft_lv2", Times("gbl_ft", 2)},
        {"gbl_ft_lv2", Times("gbl_ft", 2), "gbl_ft_lv2"},
        {"gbl_ft_lv2", Times("gbl_ft", 4)},
        Over,
        {"warning", Times("gbl_ft", 3)},
        {"gbl_ft_lv2", "gbl_ft", "gbl_ac_crb"},
        {Times("gbl_ft", 3), "gbl_ft_lv2"},
        {"gbl_ft_lv2", "gbl_ft", Times("gbl_ac_crb", 2)},
        {Times("cc_weak", 3)},
        Over,
        {"warning", "gbl_ft_lv2", Times("gbl_ft", 2), "gbl_ft_lv2", "gbl_ft", "msg_gbl_ft", Times("gbl_ac_crb", 3), "msg_gbl_ac_crb"},
        {"gbl_ft_lv2", "gbl_ft", "gbl_ft_lv2"},
        {Times("gbl_ft", 3), "gbl_ft_lv2"},
        {Times("cc_weak", 4), "gbl_ft"},
        {"gbl_ft_lv2", Times("gbl_ft", 2), Times("gbl_ac_crb", 2)},
        {Times("gbl_ft_lv2", 2), Times("gbl_ac_crb", 3)},
        Over,
    };
    return list;
}

// Never played, yet its enemies count toward the gold budget; the pacing is never read.
void acdemy_1r_cs::InitWaves(WaveMgr& wave, LevelScriptTable* table) {
    wave.TakeLevel(table);
    wave.m_remainsLimit = {1, 3, 1, 1, 5, 5, 99, 1, 5, 5, 6, 7, 99, 1, 5, 5, 6, 6, 7, 99};
    wave.m_intervalList = {1, 1, 3, 3, 4, 1, 1, 3, 3, 4, 5, 1, 1, 6, 1, 4, 5, 6, 1};
    // A point the route graph lacks falls back to the origin, so the routes have to be built
    // before this set-up runs if northPoint is to stand in its place.
    wave.AddPoint("northPoint", wave.game().module<ai::ai>().point(1).value_or(Vector3{}), List());
    wave.SetGoldBudget(kGold, kDropRate);
}

void acdemy_1r_cs::FillTowerSites(std::vector<Vector3>& dt_pos) { dt_pos = {{-13.04, -15.6, 40.15}, {13.04, -15.6, 40.15}}; }

void acdemy_1r_cs::Init() {
    LevelScriptTable::Init();
    HideInterfaceForShow();
    BuildRoutes();
    TakeCurrent();
    PlacePlayer();
    PlaceCrystal();
    BuildTowers();
    ResetWaves();
    // Set after ResetWaves, so that the reset cannot undo it.
    if (game().global().g_unlockNum == 2) m_waveMgr.m_bBeginWindow = true;
    m_bWaveOn = true;
    StartSpots(13, "HermiteCurve_1", "HermiteCurve_2", /*typeFirst=*/true);
}

void acdemy_1r_cs::Update() {
    LevelScriptTable::Update();
    UpdateTowers();
    // The flag starts as true, so the flight moves from the first Update on; clearing it holds the
    // camera while the towers carry on.
    if (m_bCameraBegin) FlySpots();
}

}  // namespace ck::scripts::levels
