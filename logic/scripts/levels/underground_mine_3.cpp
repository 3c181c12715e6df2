/*
 * Supplies the mine story with this level's data: tower presets, gold and the enemy waves of three
 * points. The constructor hands the table to MineStory, which runs the level from it. Init() puts
 * the level's own state back and then gives control to the base start.
 */
#include "logic/scripts/levels/underground_mine_3.h"

namespace ck::scripts::levels {

// Plan() is static, so it can be called here before any member of this object exists.
underground_mine_3::underground_mine_3(Game& game) : MineStory(game, kPath, 3, Plan()) {}

void underground_mine_3::Init() {
    // Member defaults apply only at construction, so a repeated Init() needs these assignments to
    // begin from the same state.
    m_boss1 = m_boss2 = nullptr;
    m_bShowBoss = false;
    m_bTestBlood = false;
    m_timer = 0;
    m_step = 1;
    // Runs last, so that the base start meets the fields already reset.
    MineStory::Init();
}

// Each row is one wave: its pace, then one list for each point. A pace of {6, 15} means 6 seconds
// and fewer than 15 alive, while {1, 1} is met only with no enemy left. Evil tanks stand in the
// third list alone. Over closes a run of waves, in rows 6, 12, 17 and 23. Row 23 gives point 3 an
// empty slot and point3Tail adds its Over, so that list has 24 slots against 23.
const MinePlan& underground_mine_3::Plan() {
    using namespace underground_mine;
    // Built on the first call and shared by later ones, so the returned reference stays valid. The
    // named fields must keep the order in which MinePlan declares them, or this does not compile.
    static const MinePlan plan{
        .presets = {{{2, "lightning", 2}, {3, "ice", 2}}},
        .gold = 8000,
        .waves =
            {
                // Pace: seconds / fewer alive than.  Points 1, 2, 3; point 3's last wave is one slot longer.
                {1, 1, {{"warning", trend(red, 6, 5), Times("gbl_ft_mine", 3), Times("gbl_ft_mine_red", 2)}, {""}, {""}}},
                {6, 15, {{""}, {"warning", trend(red, 6, 3), Times("gbl_ft_mine", 2), Times("gbl_ft_mine_blue", 3)}, {""}}},
                {6, 15, {{"gbl_ft_mine", "gbl_ft_mine_red", "gbl_wd_red", Times("gbl_ac_red", 4)}, {trend(red, 6, 3)}, {"warning", evil_tank_poison("RailTrack1")}}},
                {6, 20, {{"gbl_ft_mine_red", trend(red, 6, 5)}, {Times("gbl_ft_mine", 2), Times("gbl_ft_mine_blue", 2), Times("gbl_ac_blue", 3)}, {""}}},
                {6, 25, {{Times("gbl_ac_poison", 2), "sm_lv2", Times("gbl_ac_blue", 2), trend(red, 6, 3)}, {trend(red, 6, 3)}, {""}}},
                {1, 99, {Over, Over, Over}},
                {1, 1, {{"warning", "gbl_ft_mine_red", "gbl_ft_mine_blue", "gbl_wd_blue", "gbl_wd_red", "gbl_ac_red", Times("gbl_ac_blue", 2)}, {trend(red, 6, 3)}, {"warning", evil_tank_fire("RailTrack1")}}},
                {6, 15, {{"troll", "gbl_ac_poison", Times("gbl_ac_blue", 3)}, {"warning", Times("gbl_ft_mine_red", 2), "gbl_wd_red", Times("gbl_ac_blue", 3)}, {""}}},
                {6, 15, {{"cc_lv4", "sm_lv2", Times("cc_lv4", 2), Times("sm_lv2", 2)}, {"gbl_ac_red", "sm_lv2", "gbl_ac_red", trend(red, 6, 3)}, {evil_tank_ice("RailTrack2")}}},
                {6, 20, {{trend(blue, 7, 3), "sm_lv2", "gbl_ft_mine_red", "gbl_ft_mine_blue"}, {"gbl_ft_mine", "gbl_ac_blue", "gbl_ft_mine_blue", "gbl_ft_mine_big", "gbl_ac_poison"}, {""}}},
                {6, 25, {{trend(red, 7, 5)}, {trend(red, 6, 3)}, {""}}},
                {1, 99, {Over, Over, Over}},
                {1, 1, {{trend(blue, 6, 3)}, {"warning", trend(red, 7, 5), "gbl_ft_mine", Times("gbl_ac_blue", 3)}, {"warning", evil_tank_ice("RailTrack1")}}},
                {6, 20, {{"warning", Times("gbl_ac_poison", 2), Times("gbl_ac_blue", 3)}, {Times("gbl_ft_mine_blue", 3), "gbl_ac_poison", "gbl_wd_blue"}, {evil_tank_fire("RailTrack2")}}},
                {6, 20, {{Times("cc_lv4", 2), "sm_lv2", Times("cc_lv4", 2), "troll_mine", trend(red, 6, 3)}, {Times("cc_lv4", 3), "sm_lv2", "gbl_wd", "dw_lv5"}, {""}}},
                {6, 25, {{Times("gbl_ft_mine_red", 2), "gbl_ft_mine_blue", "gbl_wd_red", Times("gbl_ac_blue", 3)}, {trend(red, 7, 5)}, {""}}},
                {1, 99, {Over, Over, Over}},
                {1, 1, {{"dw_lv5"}, {"dw_lv5"}, {"warning", evil_tank_ice("RailTrack1")}}},
                {3, 25, {{trend(red, 7, 5), "gbl_ac_poison", Times("gbl_ac_blue", 3)}, {"troll_mine", "gbl_wd_red", "gbl_ft_mine_blue", "sm_lv2", "gbl_ft_mine_blue"}, {""}}},
                {6, 25, {{"troll_mine", "gbl_ac_blue", trend(blue, 6, 3)}, {trend(red, 7, 5)}, {evil_tank_fire("RailTrack2")}}},
                {6, 25, {{"gbl_wd_red", "gbl_ft_mine_blue", "gbl_ft_mine_red"}, {Times("cc_lv4", 5)}, {""}}},
                {6, 25, {{trend(blue, 7, 5), "dw_lv5", "gbl_wd_red", "gbl_wd_blue"}, {"dw_lv5", "gbl_wd_red", "gbl_wd_blue"}, {evil_tank_poison("RailTrack1")}}},
                {1, 99, {Over, Over, {""}}},
            },
        .point3Tail = {Over},
    };
    return plan;
}

}  // namespace ck::scripts::levels
