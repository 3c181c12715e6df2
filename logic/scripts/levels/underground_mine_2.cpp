/*
 * Gives the second mine level its waves, its two preset towers and one introduction. A message in
 * the first row of point 3 makes the poison evil tank, whose pointer is kept so that the story
 * step can show it on a first run. Scene set-up, frame order and the steps of the show come from
 * MineStory; this class adds only the reaction to its message and the data.
 */
#include "logic/scripts/levels/underground_mine_2.h"

#include "logic/core/game.h"

namespace ck::scripts::levels {

underground_mine_2::underground_mine_2(Game& game) : MineStory(game, kPath, 2, Plan()) {}

// Any other message is ignored here.
void underground_mine_2::OnLevelMessage(const Value& msg) {
    if (msg == Value("msg_evil_tank")) OnEvilTankMsg();
}

// The draw is made on every play, shown or not, so a replay draws as a first run does.
void underground_mine_2::OnEvilTankMsg() { m_fistEvil = MakePoisonEvilTank(); }

// m_bShowEvil is passed by reference and set at the end of the show, which keeps the show from
// starting again. Before the message arrives m_fistEvil gives the shared routine nothing to do,
// and on a replay the tank simply drives in without taking control from the player.
void underground_mine_2::UpdateStory() {
    if (FirstRun()) ShowEvilTank(m_fistEvil, m_bShowEvil);
}

const MinePlan& underground_mine_2::Plan() {
    using namespace underground_mine;
    // The 20 rows form three waves of seven, six and seven, closing at rows 7, 13 and 20. All
    // three points carry Over in the same row here, so no slot is left over and the tail stays
    // empty. The later fire and ice evil tanks in rows 10 and 16 are plain entries: they never
    // reach m_fistEvil and so get no introduction. The presets use sites counted from 1, so 2 and
    // 6 mean indexes 1 and 5.
    static const MinePlan plan{
        .presets = {{{2, "fire", 2}, {6, "ice", 2}}},
        .gold = 7600,
        .waves =
            {
                // Pace: seconds / fewer alive than.  Points 1, 2, 3.
                {1, 1, {{""}, {trend(blue, 6, 5), trend(blue, 6, 3)}, {"msg_evil_tank"}}},
                {15, 12, {{trend(red, 6, 3), trend(blue, 6, 3)}, {Times("cc", 4), "cc_lv4"}, {tank("RailTrack1", "gbl_ac_blue", "gbl_ac_fire")}}},
                {6, 15, {{Times("sm_lv2", 3), Times("sm", 2), Times("gbl_ac_fire", 2), "gbl_ft_mine_red"}, {"warning", Times("gbl_ft_mine", 4), "gbl_wd_lv2"}, {""}}},
                {6, 20, {{Times("gbl_ac_fire", 2), Times("gbl_ft_mine", 2), Times("gbl_ac_blue", 2)}, {"gbl_ac_fire", Times("gbl_ft_mine", 3), "gbl_ac_blue", "gbl_ft_mine"}, {"warning", tank("RailTrack2", "gbl_ac_poison", "gbl_ac_poison")}}},
                {6, 25, {{Times("cc", 4), Times("sm_lv2", 3), Times("sm", 2), trend(blue, 6, 3)}, {"troll", "gbl_ac_fire", "gbl_ft_mine", "gbl_ft_mine_red", "gbl_ac_blue", "gbl_wd_lv2"}, {""}}},
                {6, 25, {{trend(blue, 6, 3), trend(blue, 6, 3)}, {"gbl_ac_fire", "gbl_wd_lv2", Times("sm", 3), Times("sm_lv2", 2), "gbl_wd_lv2"}, {""}}},
                {1, 99, {Over, Over, Over}},
                {1, 1, {{"warning", "gbl_ft_lv4", "gbl_ft_mine", Times("gbl_ac_blue", 3)}, {"warning", Times("sm", 2), "sm_lv2", "sm", "sm_lv2", "sm", "sm_lv2", "sm"}, {"warning", tank("RailTrack2", "gbl_ac_poison", "gbl_ac_poison")}}},
                {6, 15, {{trend(red, 6, 3)}, {trend(red, 6, 3)}, {""}}},
                {6, 15, {{Times("gbl_ac_fire", 5)}, {"gbl_ac_fire", Times("gbl_ft_mine", 2), "gbl_ft_mine_red", "gbl_ft_mine", "gbl_wd_lv2"}, {evil_tank_fire("RailTrack1")}}},
                {6, 20, {{Times("sm_lv2", 2), "gbl_ft_mine", "gbl_ft_mine_blue", "gbl_ft_mine_big", "gbl_wd_lv2", "gbl_ft_mine"}, {"gbl_ac_fire", Times("gbl_ac_blue", 2), "gbl_ac_poison", "gbl_ft_mine_big"}, {""}}},
                {6, 25, {{"gbl_ft_mine_blue", "gbl_ac_poison", "gbl_ft_mine_red", Times("gbl_ac_blue", 2), trend(red, 6, 3)}, {"gbl_ac_fire", "gbl_wd_lv2", "gbl_ac_poison", "gbl_ft_mine_big", trend(blue, 7, 3)}, {""}}},
                {1, 99, {Over, Over, Over}},
                {1, 1, {{"msg_boss", "dw_lv5", "gbl_ac_poison", "gbl_ac_blue"}, {""}, {"warning", tank("RailTrack2", "gbl_ac_red", "gbl_ac_red")}}},
                {6, 15, {{Times("gbl_ft_mine", 2), "gbl_ac_poison", "gbl_ac_fire", "gbl_ft_mine_blue", "gbl_wd_lv2"}, {"warning", "gbl_ft_mine_red", "gbl_ft_mine", "gbl_ac_poison", "gbl_ft_mine_big", "gbl_ft_mine", Times("sm_lv2", 2)}, {""}}},
                {6, 25, {{"gbl_ft_mine_blue", Times("cc", 2), Times("sm", 3), "sm_lv2", Times("cc", 2)}, {Times("gbl_ac_fire", 2), Times("gbl_ft_mine", 2), "gbl_ac_poison", Times("gbl_wd_lv2", 2)}, {"warning", evil_tank_ice("RailTrack1")}}},
                {6, 25, {{"gbl_ac_poison", "gbl_ft_mine", "gbl_ac_fire", "gbl_ac_blue", "gbl_ft_mine"}, {trend(red, 7, 3), trend(blue, 7, 3), "dw_lv5", Times("sm_lv2", 2)}, {""}}},
                {6, 25, {{Times("gbl_ac_fire", 5)}, {Times("gbl_ft_mine", 2), Times("gbl_ac_blue", 3)}, {""}}},
                // "gbl_wd_lv2_red" names no enemy: its tick makes nothing.
                {6, 25, {{"gbl_wd_lv2_red", "gbl_ft_mine", "dw_lv5", "gbl_ac_blue"}, {"gbl_wd_lv2", "dw_lv5", "troll"}, {""}}},
                {1, 99, {Over, Over, Over}},
            },
        .point3Tail = {},
    };
    // MineStory keeps a reference to the plan instead of a copy, so the plan has to outlive the
    // level; static storage ensures that.
    return plan;
}

}  // namespace ck::scripts::levels
