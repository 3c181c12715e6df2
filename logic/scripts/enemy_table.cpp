/*
 * Fills a fixed table of points in the constructor and answers lookups from it. The table is
 * const, so a value cannot change while the module lives, and an enemy id gains points only
 * through a row here. Points changes nothing and gives 0 for what it cannot match, so a mixed
 * spawn list can be summed without sorting it first.
 */
#include "logic/scripts/enemy_table.h"

namespace ck::scripts {

// Four of the ids are kinds that the enemy factory does not make; their points count
// wherever a spawn list names them.
enemy_table::enemy_table(Game& game)
    : Module(game),
      table{
          {"gbl_ft", 1},
          {"gbl_ft_blue", 2},
          {"gbl_ft_red", 2},
          {"gbl_ft_blue_big", 4},
          {"gbl_ft_red_big", 4},
          {"gbl_ft_lv2", 2},
          {"gbl_ft_lv2_blue", 3},
          {"gbl_ft_lv2_red", 3},
          {"gbl_ft_lv2_blue_big", 5},
          {"gbl_ft_lv2_red_big", 5},
          {"gbl_ft_lv3", 4},
          {"gbl_ft_lv3_red", 6},
          {"gbl_ft_lv3_blue", 6},
          {"gbl_ft_lv3_red_big", 8},
          {"gbl_ft_lv3_blue_big", 8},
          {"gbl_ft_lv4", 5},
          {"gbl_ft_lv4_blue", 10},
          {"gbl_ft_lv4_red", 10},
          {"gbl_ft_lv4_blue_big", 12},
          {"gbl_ft_lv4_red_big", 12},
          {"gbl_ft_mine", 7},
          {"gbl_ft_mine_big", 10},
          {"gbl_ft_mine_red", 12},
          {"gbl_ft_mine_blue", 12},
          {"gbl_ac_crb", 1},
          {"gbl_ac_crb_blue", 2},
          {"gbl_ac_crb_red", 2},
          {"gbl_ac_crb_blue_big", 3},
          {"gbl_ac_crb_red_big", 3},
          {"gbl_ac", 2},
          {"gbl_ac_red", 8},
          {"gbl_ac_blue", 8},
          {"gbl_ac_poison", 4},
          {"gbl_ac_ice", 4},
          {"gbl_ac_fire", 4},
          {"gbl_ac_lightning", 4},
          {"gbl_ac_red_big", 10},
          {"gbl_ac_blue_big", 10},
          {"gbl_wd", 3},
          {"gbl_wd_lv2", 5},
          {"gbl_wd_red", 10},
          {"gbl_wd_blue", 10},
          {"gbl_wd_red_big", 12},
          {"gbl_wd_blue_big", 12},
          {"troll", 10},
          {"troll_mine", 15},
          {"dw", 12},
          {"dw_lv5", 15},
          {"cc_weak", 2},
          {"cc", 4},
          {"cc_lv4", 8},
          {"sm", 5},
          {"sm_lv2", 8},
      } {}

double enemy_table::Points(const Value& id) const {
    // The type is tested before asString, because spawn entries need not be strings.
    if (!id.isString()) return 0;
    // The whole id must match: "gbl_ft_lv2_red" gives 3, and an id with an unlisted suffix gives 0
    // rather than its base kind's points.
    auto it = table.find(id.asString());
    return it == table.end() ? 0 : it->second;
}

}  // namespace ck::scripts
