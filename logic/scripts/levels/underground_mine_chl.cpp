/*
 * Sets up and runs the mine's challenge, whose groups are drawn from ranges and a weight table
 * instead of being listed by name. Plan() describes the points and the blocks of groups and points
 * to EnemyTable5() for the draws. Init() builds the map, the challenge and the towers in a fixed
 * order, and Update() then steps timer, waves, portals and towers.
 */
#include "logic/scripts/levels/underground_mine_chl.h"

#include "logic/core/game.h"
#include "logic/scripts/library.h"

namespace ck::scripts::levels {

// Weights are running totals, not separate shares: in tier 6 the tank ends at 0.1 and the fire
// tank at 0.4, so the fire tank has a share of 0.3. Keep each row rising and ending at 1, or some
// draws find no name.
const WeightTable& underground_mine_chl::EnemyTable5() {
    static const WeightTable table{
        {1,
         {{"gbl_ft_lv3", 0.125},
          {"gbl_ft_blue", 0.25},
          {"gbl_ft_red", 0.375},
          {"gbl_ac", 0.5},
          {"gbl_ac_crb", 0.625},
          {"gbl_ac_crb_red", 0.75},
          {"gbl_ac_crb_blue", 0.875},
          {"cc_weak", 1}}},
        {2, {{"gbl_ft_lv4", 0.2}, {"gbl_ft_lv2_blue", 0.4}, {"gbl_ft_lv2_red", 0.6}, {"gbl_ac_poison", 0.8}, {"gbl_wd", 1}}},
        {3,
         {{"gbl_ft_mine", 0.1},
          {"gbl_ft_lv3_blue", 0.2},
          {"gbl_ft_lv3_red", 0.3},
          {"gbl_ac_lightning", 0.4},
          {"gbl_ac_ice", 0.5},
          {"gbl_ac_fire", 0.6},
          {"gbl_wd_lv2", 0.7},
          {"gbl_wd_red", 0.8},
          {"gbl_wd_blue", 0.9},
          {"cc", 1}}},
        {4,
         {{"gbl_ft_mine_big", 0.1},
          {"gbl_ft_lv4_blue", 0.2},
          {"gbl_ft_lv4_red", 0.3},
          {"gbl_ac_red", 0.4},
          {"gbl_ac_blue", 0.5},
          {"gbl_wd_red", 0.6},
          {"gbl_wd_blue", 0.7},
          {"gbl_wd_lv2", 0.8},
          {"cc_lv4", 0.9},
          {"sm", 1}}},
        {5, {{"troll", 0.25}, {"dw", 0.5}, {"dw_lv5", 0.75}, {"troll_mine", 1}}},
        {6, {{"tank", 0.1}, {"evil_tank_fire", 0.4}, {"evil_tank_ice", 0.7}, {"evil_tank_poison", 1}}},
        {7, {{"RailTrack1", 0.6}, {"RailTrack2", 1}}},
    };
    return table;
}

// The blocks hold 2, 3, 4, 4, 2 and 2 groups, so they cover groups 1-2, 3-5, 6-9, 10-13, 14-15 and
// 16-17. The highest number in the carrier lists, 16, lies within that run. No block's maxlevel
// goes above 5, because tiers 6 and 7 hold carriers and rails.
const ChallengePlan& underground_mine_chl::Plan() {
    using B = ChallengePlan::Block;
    // The plan keeps the address of the weight table, which is a function static too and so
    // outlives every use of it.
    static const ChallengePlan plan{
        .points = {{"northPoint", 1, {RF(0.25, 0.5), RF(0.3, 0.7), RF(0.3, 0.4), RF(0.3, 0.4)}},
                   {"southPoint", 2, {RF(0.2, 0.5), RF(0.3, 0.7), RF(0.3, 0.4), RF(0.3, 0.4)}},
                   // Labels are no keys: the carrier point shares the second point's.
                   {"southPoint", 14, {}, true}},
        .fullSum = RI(20, 25),
        .pioneer1 = Fix(0.1),
        .secondBossAboveNormal = false,
        .weightTable = &EnemyTable5(),
        .blocks =
            {
                // s: one draw for both points, before group 1.
                B{.groups = 2, .mincount = 5, .maxcount = 12, .maxlevel = 2, .start = RF(1.2, 1.8), .startOffset = 0,
                  .step = Fix(0.2), .below = 0, .above = 0, .limit = RI(6, 9), .interval = RI(6, 9)},
                B{.groups = 3, .mincount = 6, .maxcount = 12, .maxlevel = 3, .start = std::nullopt, .startOffset = 0,
                  .step = Fix(0.2), .below = 0.3, .above = 0.3, .limit = RI(6, 9), .interval = RI(6, 9)},
                B{.groups = 4, .mincount = 7, .maxcount = 12, .maxlevel = 4, .start = std::nullopt, .startOffset = 0,
                  .step = Fix(0.2), .below = 0.4, .above = 0.4, .limit = RI(8, 12), .interval = RI(6, 9)},
                B{.groups = 4, .mincount = 7, .maxcount = 13, .maxlevel = 4, .start = std::nullopt, .startOffset = 0,
                  .step = Fix(0.2), .below = 0.5, .above = 0.5, .limit = RI(10, 15), .interval = RI(5, 8)},
                B{.groups = 2, .mincount = 7, .maxcount = 14, .maxlevel = 5, .start = RF(3, 3.5), .startOffset = 0,
                  .step = Fix(0), .below = 0.2, .above = 0.2, .limit = RI(11, 13), .interval = RI(5, 8)},
                B{.groups = 2, .mincount = 6, .maxcount = 15, .maxlevel = 5, .start = RF(3.2, 3.6), .startOffset = 0,
                  .step = RF(0.1, 0.25), .below = 0.2, .above = 0.2, .limit = RI(13, 18), .interval = RI(4, 7)},
            },
        .carriersBefore = {6, 16},
        .carriersAfter = {2, 4, 6, 8, 10, 12, 14, 16},
        .gold = 10000,
        .dropRate = 0.3,
    };
    return plan;
}

underground_mine_chl::underground_mine_chl(Game& game) : ChallengeLevel(game, kPath, 6, Plan()) {
    // These fields belong to a base class, so they are set in the body and not in the initializer
    // list.
    m_playerPos = {-29.76, -4.91, -38.74};
    m_crystalPos = {-19.74, -4.16, -35.95};
}

void underground_mine_chl::Init() {
    // Calls LevelScriptTable directly; the steps that follow spell out the rest of the start.
    LevelScriptTable::Init();
    BuildRoutes();
    TakeCurrent();
    PlaceCamera();
    PlacePlayer();
    PlaceCrystal();
    ResetChallenge();
    SetTowerBudget();
    BuildTowers();
    // The boss entry is written after this call. Without a music player it is skipped; otherwise
    // the index operator replaces the path or adds the missing key.
    StartMusic();
    // The challenge keeps the common boss track, where the map's story levels have their own;
    // nothing in the level plays it.
    if (m_music) m_music->m_mscList["boss"] = "audio/msc_sceneboss.ogg";
}

void underground_mine_chl::Update() {
    LevelScriptTable::Update();
    AdvanceTimer();
    UpdateWaves();
    // A list entry that is no enemy can end up as the level's message. Clearing after
    // UpdateWaves() drops it in the same update, so it does not linger into the next.
    m_msg = Value();
    UpdatePortals();
    UpdateTowers();
}

}  // namespace ck::scripts::levels
