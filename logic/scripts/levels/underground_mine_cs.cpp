/*
 * Plays the mine as a show, driven by its own wave lists. The constructor parks the player and
 * hooks InitShowWaves() into the wave manager, which completes the lists that Plan() describes.
 * Init() prepares the map and the camera spots, but the flight waits for a message placed among
 * the enemies of point 1. OnLevelMessage() turns such messages into state, and UpdateStory() acts
 * on that state.
 */
#include "logic/scripts/levels/underground_mine_cs.h"

#include "host/host.h"
#include "logic/core/game.h"

namespace ck::scripts::levels {

namespace {

// Same x and z as the player's place in the mine's challenge, but 396 lower (-4.91 against
// -400.91).
const Vector3 kParkedPlayer{-29.76, -400.91, -38.74};

}  // namespace

underground_mine_cs::underground_mine_cs(Game& game) : MineStory(game, kPath, -3, Plan()) {
    m_playerPos = kParkedPlayer;
    // Set after the base constructor has run, so this hook has the last word, and before Init()
    // reaches ResetWaves(). InitShowWaves() is static and therefore gets the level as an argument.
    m_waveMgr.init = &underground_mine_cs::InitShowWaves;
}

// The table's rows carry a pace each; the last "over" has none (the lists' 40 slots meet
// 39 intervals), and point 1 ticks slower than a story level's.
void underground_mine_cs::InitShowWaves(WaveMgr& wave, LevelScriptTable* level) {
    // The base fills the lists first; the lines below only extend what it made.
    MineStory::InitWaves(wave, level);
    // Without points there is no front() to change further down: calling it on an empty vector is
    // undefined.
    if (wave.m_respList.empty()) return;
    // Plan() has 39 rows and leaves out the closing Over. Adding it to every point brings each
    // list to 40 slots and keeps the three equally long.
    for (RespawnPoint& p : wave.m_respList) p.m_list.push_back(Over);
    // Gives the 40th slot its limit, the same 99 that the other Over rows carry.
    wave.m_remainsLimit.push_back(99);
    wave.m_respList.front().m_respawnInterval = 0.7;
}

void underground_mine_cs::Init() {
    // Goes to LevelScriptTable and not to MineStory::Init(), since the show has its own sequence
    // of steps: it hides the interface and does not place the usual camera.
    LevelScriptTable::Init();
    HideInterfaceForShow();
    BuildRoutes();
    TakeCurrent();
    PlacePlayer();
    PlaceCrystal();
    ResetWaves();
    StartMusic();
    BuildTowers();
    // Only the exact value 2 picks the second pair of curves; anything else, the default 1
    // included, takes the first. The spots are prepared here but stay still until m_bMoveCarera is
    // set.
    if (m_cameraType == 2) StartSpots(6, "CameraLine_2", "TargetLine_2");
    else StartSpots(10, "CameraLine_1", "TargetLine_1");
}

void underground_mine_cs::UpdateStory() {
    if (m_bMoveCarera) FlySpots();
    // Called from the start, so it receives a null enemy until "msg_evil_tank" has filled
    // m_fistEvil.
    ShowEvilTank(m_fistEvil, m_bShowEvil);
}

void underground_mine_cs::OnLevelMessage(const Value& msg) {
    // Each "msg_evil_tank" replaces the pointer. The lists send it once, in point 3's slot of row
    // 38.
    if (msg == Value("msg_evil_tank")) m_fistEvil = MakePoisonEvilTank();
    else if (msg == Value("msg_movecamera")) m_bMoveCarera = true;
}

// Messages sit in the lists like enemies, so their place sets their moment. "msg_movecamera" is
// the eighth entry of point 1's first wave, behind 3 "sm" and 4 "gbl_ft_mine"; moving it shifts
// the start of the flight. Row 35 holds "msg_boss", which matches neither branch of
// OnLevelMessage().
const MinePlan& underground_mine_cs::Plan() {
    using namespace underground_mine;
    // The presets are empty, in line with the empty PresetTowers() of this class. The tail is
    // empty too, because InitShowWaves() adds the last Over to all three points alike.
    static const MinePlan plan{
        .presets = {},
        .gold = 9000,
        .waves =
            {
                // Pace: seconds / fewer alive than.  Points 1, 2, 3.
                {1, 1, {{Times("sm", 3), Times("gbl_ft_mine", 4), "msg_movecamera", "gbl_ft_mine", "gbl_ac_poison", "gbl_wd_lv2", "gbl_ac_poison", "gbl_wd_lv2", Times("sm", 3), "sm_lv2"}, {""}, {""}}},
                {6, 20, {{""}, {""}, {""}}},
                {15, 20, {{""}, {"warning", Times("gbl_ft_mine", 4), "gbl_wd_lv2"}, {""}}},
                {6, 20, {{""}, {Times("gbl_ft_mine", 3), "gbl_ac_blue", "gbl_ft_mine"}, {""}}},
                {10, 20, {{""}, {Times("gbl_ft_mine", 3), "gbl_ac_blue", "gbl_wd_lv2"}, {""}}},
                {1, 99, {Over, Over, Over}},
                {1, 1, {{Times("sm", 6), "sm_lv2"}, {"warning", Times("sm", 4), "sm_lv2"}, {"warning", tank("RailTrack1", "gbl_ac_poison", "gbl_ac_poison")}}},
                {6, 20, {{""}, {Times("cc", 4), "cc_lv4"}, {"warning", tank("RailTrack2", "gbl_ac_fire", "gbl_ac_blue")}}},
                {6, 20, {{Times("sm", 6), "sm_lv2"}, {"troll", "gbl_ft_mine", "sm_lv2", Times("gbl_wd_lv2", 2)}, {"warning", tank("RailTrack1", "gbl_ac_blue", "gbl_ac_fire")}}},
                {1, 99, {Over, Over, Over}},
                {1, 1, {{""}, {"warning", Times("sm", 2), "sm_lv2", "sm", "sm_lv2", "sm", "sm_lv2", "sm"}, {"warning", tank("RailTrack2", "gbl_ac_fire", "gbl_ac_fire")}}},
                {6, 7, {{Times("cc", 3)}, {""}, {""}}},
                {6, 9, {{Times("sm", 3), "sm_lv2"}, {Times("gbl_ft_mine", 3), "gbl_wd_lv2"}, {"warning", tank("RailTrack1", "gbl_ac_blue", "gbl_ac_fire")}}},
                {6, 10, {{Times("gbl_ft_mine", 6), "gbl_ac_poison", "gbl_wd_lv2"}, {Times("gbl_ac_blue", 3)}, {""}}},
                {1, 8, {{""}, {""}, {"warning", tank("RailTrack2", "gbl_ac_blue", "gbl_ac_blue")}}},
                {1, 99, {Over, Over, Over}},
                {6, 1, {{"warning", Times("gbl_ft_mine", 2), Times("gbl_ac_blue", 3)}, {""}, {""}}},
                {6, 20, {{""}, {"warning", Times("sm_lv2", 5)}, {""}}},
                {6, 2, {{Times("gbl_ac_fire", 5)}, {""}, {"warning", tank("RailTrack1", "gbl_ac_blue", "gbl_ac_blue")}}},
                {6, 13, {{Times("gbl_ft_mine", 3), "gbl_ft_mine_big", "gbl_ft_mine"}, {""}, {""}}},
                {1, 16, {{Times("gbl_ac_poison", 2), Times("gbl_ac_blue", 3)}, {Times("gbl_ft_mine", 2), Times("gbl_ft_mine_big", 2), "gbl_ft_mine"}, {""}}},
                {1, 99, {Over, Over, Over}},
                {6, 1, {{""}, {"warning", Times("gbl_ac_blue", 5)}, {""}}},
                // "gbl_ft_mine_lv2" names no enemy: its tick makes nothing.
                {6, 13, {{"warning", "gbl_ft_mine", "gbl_ft_mine_lv2", "gbl_ac_poison", "gbl_ft_mine", "gbl_wd_lv2", "gbl_ft_mine"}, {""}, {""}}},
                {6, 13, {{Times("gbl_ft_mine", 2), "gbl_ft_mine_big", "gbl_ft_mine", Times("gbl_ac_blue", 2), "gbl_ft_mine"}, {""}, {""}}},
                {6, 20, {{"gbl_ft_mine", "gbl_ft_mine_big", "gbl_ft_mine", Times("gbl_ac_poison", 2)}, {"gbl_ft_mine", "gbl_ft_mine_big", "gbl_ft_mine", "gbl_ac_poison", "gbl_wd_lv2"}, {""}}},
                {1, 20, {{"dw_lv5"}, {"dw_lv5"}, {""}}},
                {1, 99, {Over, Over, Over}},
                {6, 1, {{"warning", Times("sm", 5)}, {""}, {"warning", tank("RailTrack2", "gbl_ac_red", "gbl_ac_red")}}},
                {6, 13, {{Times("cc", 3), "cc_lv4", "cc"}, {""}, {""}}},
                {6, 13, {{Times("cc", 2), Times("cc_lv4", 3)}, {"warning", Times("gbl_ft_mine", 2), "gbl_ac_poison", Times("gbl_ft_mine", 3)}, {""}}},
                {6, 25, {{""}, {Times("gbl_ft_mine", 2), "gbl_ac_poison", "gbl_ft_mine", "gbl_wd_lv2"}, {"warning", tank("RailTrack2", "gbl_ac_blue", "gbl_ac_blue")}}},
                {1, 25, {{Times("gbl_ft_mine", 2), "gbl_ac_poison", Times("gbl_wd_lv2", 2)}, {Times("gbl_ft_mine", 2), "gbl_ac_poison", "gbl_ac_blue", "dw_lv5"}, {""}}},
                {1, 99, {Over, Over, Over}},
                {6, 1, {{"msg_boss"}, {""}, {""}}},
                {6, 13, {{Times("gbl_ft_mine", 2), "gbl_ac_poison", Times("gbl_ac_fire", 2)}, {"warning", Times("gbl_ft_mine", 2), "gbl_ac_poison", "gbl_ft_mine_big", "gbl_ft_mine"}, {""}}},
                {6, 13, {{Times("sm", 2), "sm_lv2", Times("cc", 2)}, {Times("gbl_ft_mine", 2), "gbl_ac_poison", Times("gbl_wd_lv2", 2)}, {""}}},
                {30, 1, {{"gbl_ac_poison", Times("gbl_ac_blue", 4)}, {""}, {"msg_evil_tank"}}},
                {1, 3, {{Times("gbl_ac_fire", 5)}, {Times("gbl_ft_mine", 2), Times("gbl_ac_poison", 3)}, {""}}},
            },
        .point3Tail = {},
    };
    return plan;
}

}  // namespace ck::scripts::levels
