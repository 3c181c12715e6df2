/*
 * Supplies the second night town level as pure data: a plan and a constructor that passes it on.
 * Towers, routes, waves and the frame step all come from TownNightStory, which reads the plan
 * whenever it needs a value. What sets this level apart in behaviour is the false wave switch,
 * which changes how the base steps the waves.
 */
#include "logic/scripts/levels/town_night_2.h"

namespace ck::scripts::levels {

// Returns the same object on each call. The base class stores a reference to it and not a copy, so
// it must stay a static.
const TownNightPlan& town_night_2::Plan() {
    using namespace town_night_rows;
    // Twenty-nine rows make four waves: the first has seven group rows and a closing Over row, the
    // others six and one. A row needs its four slots in the order of TownNightStory::kPointNames,
    // since the base picks them by column. The {6, 1} row with "dw" at southPoint asks for fewer
    // than 1 alive, which means none, while its neighbours allow 10. The presets name sites 2 and
    // 4, so they reach m_dts[1] and m_dts[3], the towers at z = 19.6 and x = 45.04.
    static const TownNightPlan plan{
        .presets = {{2, "lightning", 2}, {4, "fire", 2}},
        .gold = 6400,
        .dropRate = 0.3,
        .waves =
            {
                // Pace: seconds / fewer alive than.  northPoint, southPoint, westPoint, eastPoint.
                {1, 1, {{""}, {"warning", Times("sm", 3), Times("gbl_ft_lv3", 3)}, {"warning", Times("sm", 3), Times("cc", 3)}, {"warning", Times("sm", 3), "gbl_ft_lv3", "gbl_ft_lv2", "gbl_ft_lv3", trend(blue, 6, 4)}}},
                {6, 9, {{"warning", Times("sm", 3), Times("gbl_ft_lv3", 2), "gbl_ac", trend(blue, 5, 4)}, {""}, {""}, {""}}},
                {6, 10, {{""}, {Times("sm", 3), trend(red, 6, 4)}, {Times("sm", 3)}, {Times("sm", 3), trend(red, 6, 4)}}},
                {6, 11, {{Times("cc", 3), trend(red, 6, 4)}, {""}, {""}, {""}}},
                {6, 11, {{""}, {Times("gbl_ft_lv4", 2), "gbl_ft_lv3", "gbl_ft_lv2", "gbl_wd_lv2"}, {Times("cc", 4)}, {Times("cc", 4), trend(blue, 5, 4)}}},
                {6, 11, {{Times("gbl_wd_lv2", 2), Times("gbl_ac", 2), trend(blue, 5, 4)}, {Times("sm", 4), trend(red, 6, 4)}, {"gbl_ft_lv4", Times("gbl_ac", 3), "gbl_wd_lv2"}, {""}}},
                {6, 1, {{""}, {"dw"}, {""}, {""}}},
                {1, 99, {Over, Over, Over, Over}},
                {1, 1, {{"warning", "gbl_ft_lv2", Times("gbl_ft_lv3", 2)}, {""}, {"warning", "gbl_ft_lv3", "gbl_ft_lv4", "gbl_ac"}, {""}}},
                {6, 13, {{Times("cc", 3), trend(red, 6, 4)}, {"warning", Times("cc", 2), "sm", trend(red, 6, 4)}, {""}, {"warning", Times("cc", 2), "gbl_ft_lv4"}}},
                {6, 13, {{""}, {""}, {Times("sm", 3)}, {Times("sm", 2), "gbl_wd_lv2", trend(blue, 5, 4)}}},
                {6, 13, {{""}, {Times("gbl_wd_lv2", 3)}, {Times("gbl_wd_lv2", 2), Times("gbl_ac", 2)}, {""}}},
                {6, 13, {{Times("cc", 4), trend(blue, 7, 4)}, {"gbl_ft_lv4", Times("sm", 3), trend(red, 6, 4), trend(blue, 5, 3)}, {""}, {"gbl_wd_lv2", Times("gbl_ac", 3)}}},
                {6, 13, {{""}, {""}, {"gbl_ft_lv3", Times("gbl_ac", 2), "gbl_ft_lv3", "troll"}, {"warning", "gbl_ft_lv4", Times("gbl_ac", 3), "troll"}}},
                {1, 99, {Over, Over, Over, Over}},
                {1, 1, {{""}, {"warning", "gbl_ft_lv3", Times("gbl_ac", 2)}, {"warning", "gbl_ft_lv4", "gbl_ft_lv3", "gbl_ac"}, {"warning", "gbl_ft_lv3", Times("gbl_ac", 2)}}},
                {6, 14, {{"warning", "gbl_ft_lv2", Times("gbl_ac", 2)}, {"gbl_ft_lv4", "gbl_ft_lv2", Times("gbl_ac", 3)}, {""}, {""}}},
                {6, 14, {{""}, {"gbl_ft_lv3", "gbl_wd_lv2", Times("gbl_ac", 2)}, {""}, {Times("cc", 3)}}},
                {6, 14, {{"gbl_ft_lv3", Times("gbl_ac", 2), trend(red, 6, 4)}, {""}, {""}, {"gbl_wd_lv2", Times("gbl_ac", 3)}}},
                {6, 14, {{"gbl_ft_lv4", "gbl_ft_lv3", Times("gbl_ac", 2)}, {Times("sm", 3), trend(red, 6, 3), trend(blue, 6, 3)}, {Times("cc", 4)}, {""}}},
                {6, 14, {{Times("sm", 4), "dw", trend(red, 6, 4), trend(blue, 5, 4)}, {""}, {"gbl_ft_lv4", Times("sm", 2), "gbl_ac"}, {Times("cc", 2), Times("sm", 3)}}},
                {1, 99, {Over, Over, Over, Over}},
                {1, 1, {{"warning", Times("gbl_ac", 3)}, {"warning", Times("sm", 3)}, {"warning", "gbl_ft_lv4", Times("gbl_ft_lv3", 2)}, {""}}},
                {6, 16, {{""}, {Times("gbl_ft_lv4", 3)}, {Times("cc", 5)}, {""}}},
                {6, 16, {{Times("sm", 3), trend(red, 6, 4), trend(blue, 5, 4)}, {Times("gbl_ft_lv4", 2), Times("gbl_ac", 3)}, {""}, {""}}},
                {6, 16, {{""}, {"gbl_wd_lv2", Times("gbl_ac", 3)}, {Times("gbl_wd_lv2", 3)}, {"warning", Times("sm", 3), trend(blue, 6, 4), trend(red, 6, 4)}}},
                {6, 16, {{"gbl_ft_lv4", "gbl_ft_lv3", Times("gbl_ac", 2)}, {""}, {""}, {"gbl_ft_lv4", Times("gbl_ac", 3)}}},
                {6, 16, {{Times("cc", 3), "gbl_wd_lv2", "gbl_ac", trend(red, 6, 4)}, {""}, {Times("gbl_ft_lv4", 2), "gbl_ac", "troll"}, {Times("sm", 4)}}},
                {1, 99, {Over, Over, Over, Over}},
            },
        // No wave switch: the waves run every frame, also behind a death's defeat screen.
        .waveSwitch = false,
    };
    return plan;
}

// With the switch false, the base constructor sets m_bWaveOn to false, Init does not raise it, and
// Update calls the wave manager directly. Turning the switch on in the plan changes all three
// together, so no code here has to follow.
town_night_2::town_night_2(Game& game) : TownNightStory(game, kPath, 2, Plan()) {}

}  // namespace ck::scripts::levels
