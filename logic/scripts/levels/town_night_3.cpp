/*
 * Supplies the fixed wave script of one town night level and hands it to the shared story base.
 * Plan() builds the table and the constructor passes it on with the level number 3; the code here
 * has no start or frame step of its own. The table has 32 rows in four blocks of eight, and each
 * block closes with a row in which all four points carry Over.
 */
#include "logic/scripts/levels/town_night_3.h"

namespace ck::scripts::levels {

// The designated fields have to stay in the order in which TownNightPlan declares them, since C++
// rejects any other order. The using directive sits inside the function so that the short names of
// the row helpers do not leak into the levels namespace.
const TownNightPlan& town_night_3::Plan() {
    using namespace town_night_rows;
    // A row is a pace and four lists, matched to the points by position alone. An idle point keeps
    // its {""}, because dropping it would move the later lists onto the wrong points: in the
    // second row south and west send enemies while north and east stay idle. The pace {6, 8} means
    // six seconds and at most seven alive. {1, 1} opens each block and asks for an empty field,
    // since fewer than one alive means none, while {1, 99} on the closing rows tolerates up to 98.
    static const TownNightPlan plan{
        .presets = {{2, "ice", 3}},
        .gold = 7000,
        .dropRate = 0.3,
        .waves =
            {
                // Pace: seconds / fewer alive than.  northPoint, southPoint, westPoint, eastPoint.
                {1, 1, {{"warning", "gbl_ac_fire", "gbl_ac_lightning", "gbl_ac", trend(red, 6, 5)}, {""}, {""}, {""}}},
                {6, 8, {{""}, {"warning", Times("gbl_ac_fire", 2)}, {"warning", "gbl_ac_fire", Times("gbl_ac", 3)}, {""}}},
                {6, 8, {{Times("gbl_ac", 3), "gbl_wd_lv2", trend(blue, 6, 5)}, {""}, {""}, {"warning", "gbl_ac_fire", Times("gbl_ac", 2)}}},
                {6, 8, {{""}, {"gbl_ac", Times("gbl_ac_fire", 2)}, {Times("gbl_ac", 3)}, {Times("gbl_ac", 3)}}},
                {6, 8, {{Times("gbl_ac", 3), trend(red, 6, 5)}, {""}, {Times("gbl_ac", 4)}, {"gbl_wd_lv2", Times("gbl_ac", 3)}}},
                {6, 8, {{""}, {"gbl_ac", "gbl_ac_lightning", Times("gbl_ac", 2), "gbl_ac_lightning"}, {"gbl_wd_lv2", "gbl_ac", Times("sm", 3)}, {Times("gbl_ac", 5)}}},
                {6, 8, {{Times("sm", 5), trend(red, 6, 4)}, {"gbl_wd_lv2", Times("gbl_ac", 3)}, {""}, {""}}},
                {1, 99, {Over, Over, Over, Over}},
                {1, 1, {{""}, {"warning", "dw"}, {"warning", "dw"}, {"warning", "dw"}}},
                {6, 1, {{"warning", Times("cc", 3), trend(blue, 6, 4)}, {""}, {Times("cc", 3), trend(blue, 6, 4)}, {""}}},
                {6, 8, {{Times("cc", 3), trend(red, 6, 4)}, {Times("cc", 3), trend(blue, 6, 4)}, {""}, {""}}},
                {6, 8, {{""}, {""}, {Times("cc", 2), Times("sm", 2), trend(red, 6, 4)}, {Times("cc", 3), trend(blue, 6, 5)}}},
                {6, 8, {{""}, {Times("cc", 4)}, {""}, {Times("cc", 4), trend(red, 7, 5)}}},
                {6, 8, {{Times("sm", 3), Times("gbl_ac", 2)}, {""}, {"gbl_wd_lv2", Times("gbl_ac_ice", 2), Times("gbl_ac", 2)}, {""}}},
                {6, 8, {{Times("sm", 3), "gbl_wd_lv2"}, {"gbl_wd_lv2", Times("gbl_ac", 4)}, {""}, {"gbl_wd_lv2", "gbl_ac_fire", Times("gbl_ac", 2), "gbl_ac_lightning"}}},
                {1, 99, {Over, Over, Over, Over}},
                {1, 1, {{"warning", "gbl_ft_lv4", Times("gbl_ft_lv3", 2)}, {""}, {"warning", Times("gbl_ft_lv4", 3)}, {""}}},
                {6, 8, {{Times("gbl_ft_lv2", 3)}, {"warning", "gbl_ac_fire", Times("gbl_ft_lv4", 3)}, {""}, {""}}},
                {6, 8, {{""}, {""}, {"gbl_ft_lv3", Times("gbl_ft_lv2", 2)}, {"warning", Times("gbl_ft_lv4", 2), "gbl_ft_lv3"}}},
                {6, 8, {{""}, {"gbl_ft_lv3", "gbl_ft_lv2", "troll"}, {""}, {Times("gbl_ft_lv4", 2), "troll"}}},
                {6, 8, {{"gbl_ft_lv4", Times("gbl_ft_lv3", 2), "gbl_wd_lv2"}, {""}, {"gbl_wd_lv2", "gbl_ft_lv4", "gbl_ft_lv3", "troll"}, {"gbl_wd_lv2", Times("gbl_ac", 3)}}},
                {6, 8, {{"gbl_ft_lv2", "gbl_ac", "gbl_ft_lv3", "gbl_ac", "troll"}, {"gbl_wd_lv2", Times("gbl_ac", 4)}, {""}, {"gbl_wd_lv2", "gbl_ac", Times("gbl_ac_ice", 2), "gbl_ac"}}},
                {6, 8, {{""}, {"gbl_wd_lv2", Times("gbl_ac", 3)}, {"gbl_wd_lv2", "gbl_ac_lightning", "gbl_ac", "gbl_ac_lightning", "gbl_ac"}, {""}}},
                {1, 99, {Over, Over, Over, Over}},
                {1, 1, {{""}, {"warning", Times("cc", 3), trend(blue, 7, 4)}, {""}, {"warning", Times("cc", 3), trend(blue, 6, 4)}}},
                {6, 8, {{"warning", Times("cc", 3), trend(blue, 7, 4)}, {""}, {"warning", Times("cc", 3), trend(red, 6, 4)}, {""}}},
                {6, 8, {{Times("cc", 3), trend(red, 6, 4)}, {Times("cc", 3), "dw", trend(red, 7, 4)}, {""}, {Times("cc", 3), "dw", trend(red, 6, 4)}}},
                {6, 8, {{Times("cc", 4), "dw", trend(blue, 7, 4)}, {""}, {Times("sm", 3), trend(blue, 6, 4)}, {""}}},
                {6, 8, {{""}, {Times("cc", 4), trend(blue, 6, 4)}, {Times("sm", 3), "gbl_wd_lv2", trend(blue, 6, 4)}, {""}}},
                {6, 8, {{""}, {Times("gbl_ft_lv4", 2), Times("gbl_wd_lv2", 3)}, {""}, {Times("cc", 5), trend(blue, 7, 5)}}},
                {6, 8, {{Times("gbl_ft_lv4", 2), Times("gbl_wd_lv2", 2), "troll"}, {""}, {Times("gbl_ft_lv4", 2), "dw", Times("gbl_wd_lv2", 2), "troll"}, {Times("gbl_wd_lv2", 2), "troll", "gbl_wd_lv2"}}},
                {1, 99, {Over, Over, Over, Over}},
            },
        .waveSwitch = true,
    };
    // The plan has static storage, so it is built on the first call and the reference stays good
    // afterwards.
    return plan;
}

// Plan() is evaluated before the base constructor starts, so the base receives a finished table.
town_night_3::town_night_3(Game& game) : TownNightStory(game, kPath, 3, Plan()) {}

}  // namespace ck::scripts::levels
