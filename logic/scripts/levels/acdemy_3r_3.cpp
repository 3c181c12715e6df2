/*
 * Supplies the third story level of the map as data for Acdemy3rStory, which sets it up and runs
 * it. Plan() gives the heaviest budget of the three levels and the strongest preset tower, and the
 * constructor passes it on with the level number. Load() does more than in the other two: after
 * the shared loading it also writes the tower sites into the level tables.
 */
#include "logic/scripts/levels/acdemy_3r_3.h"

#include "logic/core/game.h"

namespace ck::scripts::levels {

// Returns one shared plan that lives until the program ends, as the base class holds a reference
// to it for as long as the level exists.
const Acdemy3rPlan& acdemy_3r_3::Plan() {
    using Step = Acdemy3rPlan::Step;
    using namespace acdemy_3r;
    // Each of the four waves has six rows and an Over row, 28 in all. In the last wave the limit
    // on living enemies rises 15, 15, 18, 20, 20 after the opening row, and "troll" and "dw" come
    // straight from the spawn lists, not through level messages. Ice starts at level 3 on site 3
    // and lightning at level 2 on site 7. At difficulty 2 the gold is 5000 + 500 * 2 = 6000.
    // Portals come before waves here, and towers last.
    static const Acdemy3rPlan plan{
        .presets = {{{3, "ice", 3}, {7, "lightning", 2}}},
        .gold = 5000,
        .dropRate = 0.4,
        .waves =
            {
                // Pace: seconds / fewer alive than.  northPoint, southPoint, westPoint.
                {1, 1, {{"warning", Times("cc", 2), "gbl_ft_lv4", "gbl_ft_lv3", "gbl_ac_ice", "gbl_ac"}, {"warning", Times("cc", 5), "gbl_ft_lv2", "gbl_ft_lv3"}, {"warning", "gbl_ft_lv4", "gbl_ft_lv3", "gbl_ac_fire"}}},
                {6, 10, {{trend(red, 7, 4)}, {"warning", Times("gbl_ft_lv2", 2), "gbl_ac_ice", "gbl_ac_crb"}, {trend(blue, 6, 4)}}},
                {6, 10, {{"gbl_ft_lv3", "gbl_ft_lv4", "gbl_ft_lv3", "gbl_ac_ice", "gbl_ac"}, {""}, {"gbl_ft_lv3", "gbl_ac_ice", "gbl_ac", "gbl_ac_fire"}}},
                {6, 10, {{""}, {Times("cc", 3), "gbl_ft_lv4", "gbl_ft_lv3", "gbl_ft_lv4"}, {""}}},
                {6, 10, {{"gbl_wd_lv2", "gbl_ft_lv3", Times("gbl_ft_lv4", 2), "gbl_ft_lv3"}, {trend(red, 7, 4)}, {"gbl_wd_lv2", "gbl_ft_lv3", "gbl_ac", "gbl_ac_ice"}}},
                {6, 12, {{""}, {trend(red, 7, 4)}, {trend(red, 7, 4)}}},
                {1, 99, {Over, Over, Over}},
                {1, 1, {{""}, {"gbl_ft_lv3", "gbl_wd_lv2", "gbl_ac", "gbl_ft_lv4", trend(red, 7, 4)}, {""}}},
                {8, 12, {{"gbl_ft_lv4", "gbl_ac_crb", "gbl_ac_lightning", "gbl_ac", trend(blue, 6, 6)}, {""}, {"gbl_ft_lv3", "gbl_ac_ice", "gbl_ac_crb", "gbl_ac_fire"}}},
                {8, 12, {{""}, {"gbl_ft_lv3", "gbl_ft_lv2", "gbl_ac", "gbl_ac_ice", trend(red, 6, 6)}, {""}}},
                {8, 12, {{Times("gbl_ft_lv2", 2), "gbl_ft_lv3", "gbl_ac_ice", "gbl_ac_lightning"}, {""}, {"gbl_ft_lv4", "gbl_wd_lv2", "gbl_ft_lv3", trend(blue, 7, 6)}}},
                {8, 12, {{""}, {"gbl_ft_lv4", "gbl_ft_lv3", "cc", "gbl_ac_crb"}, {trend(red, 7, 4)}}},
                {8, 12, {{Times("gbl_ft_lv2", 2), "gbl_ac_ice", "gbl_ft_lv3"}, {""}, {Times("cc", 4), "gbl_ft_lv4"}}},
                {1, 99, {Over, Over, Over}},
                {1, 1, {{""}, {Times("cc", 3), "gbl_ft_lv4"}, {Times("cc", 3), Times("gbl_ft_lv4", 2)}}},
                {8, 14, {{"gbl_ft_lv4", Times("gbl_ft_lv3", 2), "gbl_ac_lightning", "gbl_ac"}, {""}, {trend(blue, 6, 4)}}},
                {8, 14, {{trend(red, 7, 4)}, {trend(red, 7, 4)}, {""}}},
                {8, 14, {{"gbl_wd_lv2", "gbl_ft_lv4", Times("gbl_ft_lv3", 2), "gbl_ac_fire"}, {"gbl_ft_lv3", "gbl_ac", "gbl_ft_lv3", "gbl_ac_fire"}, {"gbl_wd_lv2", "gbl_ft_lv4", trend(blue, 6, 4)}}},
                {8, 14, {{""}, {""}, {""}}},
                {8, 14, {{"gbl_ft_lv4", "gbl_ft_lv3", "gbl_ac_fire", trend(blue, 4, 4)}, {"gbl_ft_lv3", "gbl_ft_lv4", "gbl_ac", "gbl_ac_fire", "gbl_ac_crb"}, {"cc", "gbl_ac_ice", "gbl_ac_fire", "cc", trend(blue, 4, 4)}}},
                {1, 99, {Over, Over, Over}},
                {1, 1, {{Times("cc", 6), "troll"}, {""}, {""}}},
                {8, 15, {{"gbl_ft_lv4", Times("gbl_ft_lv3", 2), "gbl_ac_ice", "gbl_ac", "gbl_ac_crb"}, {"gbl_ft_lv4", "gbl_ac", "gbl_ac_fire", trend(blue, 7, 6)}, {trend(blue, 6, 4), "gbl_ac_ice", "gbl_ft_lv3"}}},
                {8, 15, {{trend(red, 7, 4)}, {Times("cc", 4)}, {"gbl_ft_lv3", "gbl_wd_lv2", Times("gbl_ft_lv3", 2), "gbl_ft_lv4"}}},
                {8, 18, {{""}, {"dw"}, {""}}},
                {8, 20, {{Times("gbl_ft_lv4", 2), "gbl_wd_lv2", "gbl_ac_ice", "gbl_ac", "gbl_ft_lv3", "gbl_ac_crb"}, {trend(red, 7, 4), Times("cc", 2)}, {"troll", "gbl_ft_lv2", Times("cc", 2), trend(red, 7, 4)}}},
                {8, 20, {{""}, {"gbl_ft_lv3", "gbl_ft_lv4", "cc"}, {"gbl_wd_lv2", "gbl_ft_lv4", "gbl_ft_lv3"}}},
                {1, 99, {Over, Over, Over}},
            },
        .waveSwitch = true,
        .order = {Step::Portals, Step::Waves, Step::Towers},
        .msgClearedToFalse = true,
        .summonFiller = "gbl_ft_lv3",
    };
    return plan;
}

// Only the path, the level number and the plan differ from the other levels; player, crystal and
// wave set-up come from the base constructor.
acdemy_3r_3::acdemy_3r_3(Game& game) : Acdemy3rStory(game, kPath, 3, Plan()) {}

// This level writes its tower sites already at load, as its Init does again.
void acdemy_3r_3::Load(Game& game) {
    // The shared loading goes first, so the sites written below are what dt_pos holds when Load
    // returns.
    LoadMap(game);
    // The assignment replaces the whole list, so filling it again later leaves ten sites and not
    // twenty. Both fills read TowerSites(), which keeps them equal when a site is moved.
    game.module<LevelTables>().dt_pos.assign(TowerSites().begin(), TowerSites().end());
}

}  // namespace ck::scripts::levels
