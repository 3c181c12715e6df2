/*
 * Supplies the second story level of the map as data for Acdemy3rStory, which does all the work of
 * setting up and running it. Plan() gives the waves, towers and budget, the constructor passes
 * them on with the level number, and Load() runs the map's shared loading. What sets this level
 * apart in its frame is that it has no wave switch and runs its waves last.
 */
#include "logic/scripts/levels/acdemy_3r_2.h"

namespace ck::scripts::levels {

// The plan is built on the first call and then shared, so each level object made later refers to
// the same data. It has to stay static, because the base class keeps only a reference; a plain
// local would be gone once this function returned.
const Acdemy3rPlan& acdemy_3r_2::Plan() {
    using Step = Acdemy3rPlan::Step;
    using namespace acdemy_3r;
    // Four waves of six rows each, every one closed by an Over row, make 28 rows. Within the first
    // wave the limit on living enemies climbs 7, 7, 8, 9, 12 after the opening row, so later rows
    // may start with more enemies still alive. The presets put ice at level 1 on site 2 and
    // lightning at level 2 on site 6. At difficulty 1 the gold comes to 4000 + 500 = 4500.
    static const Acdemy3rPlan plan{
        .presets = {{{2, "ice", 1}, {6, "lightning", 2}}},
        .gold = 4000,
        .dropRate = 0.3,
        .waves =
            {
                // Pace: seconds / fewer alive than.  northPoint, southPoint, westPoint.
                {1, 1, {{"warning", Times("gbl_ft_lv2", 2), "gbl_ac_crb", Times("gbl_ft_lv3", 2)}, {""}, {"warning", "gbl_ft_lv4", "gbl_ft_lv3", "gbl_ac_crb", "gbl_ft_lv3"}}},
                {6, 7, {{""}, {"warning", "gbl_ft_lv3", "gbl_ft_lv2", "gbl_ac", "gbl_ac_ice", "gbl_ft_lv4"}, {""}}},
                {6, 7, {{Times("gbl_ft_lv2", 3), Times("gbl_ac_crb", 2), trend(red, 5, 4)}, {""}, {"gbl_ft_lv3", "gbl_ac_ice", "gbl_ac_crb", "gbl_ft_lv4", trend(red, 5, 4)}}},
                {6, 8, {{""}, {"gbl_ft_lv3", "gbl_ft_lv2", "gbl_ac_crb", Times("gbl_ft_lv3", 2), "gbl_wd_lv2", trend(red, 5, 4)}, {""}}},
                {6, 9, {{"gbl_wd_lv2", "gbl_ft_lv4", "gbl_ft_lv3", trend(red, 5, 4)}, {""}, {"gbl_wd_lv2", "gbl_ft_lv4", Times("gbl_ft_lv3", 2)}}},
                {6, 12, {{""}, {"gbl_ft_lv4", "gbl_ac", "gbl_ac_crb", "gbl_ft_lv3", "gbl_ft_lv2", "gbl_wd_lv2"}, {trend(red, 6, 6)}}},
                {1, 99, {Over, Over, Over}},
                {1, 1, {{"warning", "gbl_ft_lv3", "gbl_ft_lv4", "gbl_wd_lv2", "gbl_ft_lv2"}, {"warning", "gbl_ft_lv3", "gbl_wd_lv2", "gbl_ac", "gbl_ft_lv3", "gbl_ft_lv2", "gbl_ac_crb", "gbl_ft_lv3"}, {"warning", "gbl_ac_crb", "gbl_ac_ice", "gbl_ac_crb", "gbl_ac"}}},
                {10, 8, {{trend(blue, 6, 4)}, {trend(blue, 6, 4)}, {"gbl_ac_crb", "gbl_ac_ice", Times("gbl_ac", 2)}}},
                {10, 9, {{""}, {"gbl_ft_lv4", "gbl_ft_lv3", "gbl_ac_ice", trend(blue, 6, 4)}, {""}}},
                {10, 10, {{"gbl_ft_lv2", "gbl_ft_lv4", "gbl_ft_lv3", "gbl_ac_crb", "gbl_ac_ice", trend(blue, 6, 4)}, {""}, {Times("cc", 3), Times("gbl_ft_lv3", 2)}}},
                {10, 11, {{""}, {trend(blue, 6, 4), "gbl_ft_lv3", "gbl_ft_lv2", "gbl_ac_ice"}, {""}}},
                {10, 12, {{"gbl_ft_lv3", "gbl_ac_ice", "gbl_ft_lv4"}, {""}, {trend(red, 6, 6)}}},
                {1, 99, {Over, Over, Over}},
                {1, 1, {{""}, {Times("cc", 3), "gbl_ft_lv4", "gbl_ft_lv3"}, {Times("cc", 4), Times("gbl_ft_lv3", 2)}}},
                {10, 8, {{"gbl_ft_lv4", Times("gbl_ft_lv3", 2), "gbl_ac_fire", "gbl_ac_crb"}, {trend(blue, 6, 4)}, {trend(red, 5, 4)}}},
                {10, 10, {{""}, {""}, {""}}},
                {10, 12, {{"gbl_wd_lv2", Times("gbl_ft_lv3", 3), "gbl_ac_ice"}, {"gbl_ft_lv3", "gbl_ac", "gbl_ft_lv3", "gbl_ft_lv4", Times("gbl_ac_crb", 2)}, {"gbl_wd_lv2", "gbl_ft_lv4", "gbl_ft_lv3", trend(blue, 6, 4)}}},
                {10, 14, {{trend(blue, 6, 4)}, {""}, {trend(red, 5, 4)}}},
                {10, 14, {{"gbl_ft_lv2", "gbl_ft_lv3", "gbl_ac", "gbl_ac_crb", "gbl_ft_lv3"}, {Times("gbl_ft_lv3", 2), "gbl_ac_crb", "gbl_ac", "gbl_ac_crb"}, {Times("cc", 3), Times("gbl_ft_lv3", 2)}}},
                {1, 99, {Over, Over, Over}},
                {1, 1, {{Times("cc", 4), "gbl_ft_lv4"}, {""}, {""}}},
                {10, 15, {{"gbl_ft_lv4", trend(blue, 6, 4), "gbl_ft_lv3", "gbl_ac"}, {"gbl_ft_lv4", "gbl_ac", "gbl_ft_lv4", "gbl_ft_lv3", "gbl_wd_lv2"}, {Times("cc", 3), "gbl_ft_lv3", "gbl_ft_lv4"}}},
                {10, 15, {{""}, {trend(red, 6, 6)}, {trend(red, 5, 4)}}},
                {10, 15, {{trend(blue, 6, 4)}, {Times("cc", 2), "gbl_ft_lv3", "gbl_ft_lv4"}, {trend(red, 5, 4)}}},
                {10, 15, {{"gbl_ft_lv3", "gbl_ft_lv4", "gbl_wd_lv2", "gbl_ac_lightning", "gbl_ac_ice", "gbl_ft_lv3"}, {""}, {Times("cc", 3), "gbl_ft_lv3", Times("gbl_ft_lv4", 2), trend(red, 6, 6)}}},
                {10, 15, {{""}, {Times("cc", 3), "gbl_ft_lv3", "gbl_ft_lv4", trend(red, 6, 6)}, {""}}},
                {1, 99, {Over, Over, Over}},
            },
        // No wave switch: the waves run every frame, also behind a death's defeat screen.
        .waveSwitch = false,
        .order = {Step::Portals, Step::Towers, Step::Waves},
        .msgClearedToFalse = false,
        .summonFiller = "gbl_ft_lv3",
    };
    return plan;
}

// The static Plan() can be called here although the level is not yet built, as it needs no object.
// The number 2 goes on to BattleLevel as the level.
acdemy_3r_2::acdemy_3r_2(Game& game) : Acdemy3rStory(game, kPath, 2, Plan()) {}

// Adds nothing to the shared loading; the tower sites are filled in through FillTowerSites, not
// here.
void acdemy_3r_2::Load(Game& game) { LoadMap(game); }

}  // namespace ck::scripts::levels
