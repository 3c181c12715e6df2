/*
 * Fills the prize tables once at construction and picks from them by weight. DrawPrize supplies a
 * uniform draw, the indexed PickPrize turns a 1-based entry into one table, and the row PickPrize
 * walks that table until the running share of the weights passes the draw. Both PickPrize forms
 * depend on their arguments alone, so the same table and draw give the same prize.
 */
#include "logic/scripts/global.h"

#include <cmath>

#include "host/global.h"

namespace ck::scripts {

GlobalRewards::GlobalRewards() {
    // Entries 6 to 11 of g_reward start as separate copies of these rows, so changing one of them
    // at run time leaves the others as they are.
    const PrizeTable late{{"crystal1", 1, 3}, {"bullet1", 1, 3}, {"petfood2", 1, 2}};
    g_reward = {
        {{"rdcpoison", 1, 1}, {"adddefence", 1, 1}, {"addspeed", 1, 1}, {"petfood1", 0.5, 2}, {"petfood1", 1, 1}},
        {{"rdcpoison", 1, 3},
         {"adddefence", 1, 3},
         {"addspeed", 1, 2},
         {"petfood1", 1, 1},
         {"crystal1", 1, 1},
         {"bullet1", 1, 1}},
        {{"petfood1", 1, 4}, {"addspeed", 1, 3}, {"crystal1", 1, 1}, {"bullet1", 1, 1}},
        {{"crystal1", 1, 2}, {"bullet1", 1, 2}, {"petfood1", 1, 4}, {"petfood1", 0.2, 5}, {"petfood2", 1, 1}},
        {{"crystal1", 2, 3}, {"bullet1", 2, 3}, {"crystal1", 1, 2}, {"bullet1", 1, 2}, {"petfood2", 1, 1}},
        late, late, late, late, late, late,
    };
    g_rewardBet = {
        {{"rdcpoison", 1, 1},
         {"adddefence", 1, 1},
         {"addspeed", 1, 1},
         {"petfood1", 2, 2},
         {"petfood1", 1, 1},
         {"item_fire_stone", 0.3, 1},
         {"item_ice_stone", 0.3, 1},
         {"item_lightning_stone", 0.6, 1}},
        {{"rdcpoison", 1, 2},
         {"adddefence", 1, 2},
         {"addspeed", 1, 2},
         {"petfood1", 1, 4},
         {"petfood1", 1, 3},
         {"crystal1", 1, 1},
         {"bullet1", 1, 1},
         {"diamond", 1, 1},
         {"item_fire_stone", 0.3, 2},
         {"item_ice_stone", 0.3, 2},
         {"item_lightning_stone", 0.6, 2}},
        {{"petfood1", 1, 6},
         {"addspeed", 1, 3},
         {"crystal1", 1, 1},
         {"bullet1", 1, 1},
         {"diamond", 1, 2},
         {"item_fire_stone", 0.3, 3},
         {"item_ice_stone", 0.3, 3},
         {"item_lightning_stone", 0.3, 3}},
        {{"crystal1", 1, 2},
         {"bullet1", 1, 2},
         {"petfood1", 1, 7},
         {"petfood1", 1, 8},
         {"diamond", 1, 2},
         {"petfood2", 1, 1},
         {"item_fire_stone", 1, 4},
         {"item_ice_stone", 1, 4},
         {"item_lightning_stone", 1, 4},
         {"item_fire_stone_2", 0.3, 1},
         {"item_ice_stone_2", 0.3, 1},
         {"item_lightning_stone_2", 0.3, 1}},
        {{"crystal1", 2, 3},
         {"bullet1", 2, 3},
         {"crystal1", 1, 2},
         {"bullet1", 1, 2},
         {"diamond", 0.2, 3},
         {"petfood2", 1, 1},
         {"item_fire_stone", 1, 6},
         {"item_ice_stone", 1, 6},
         {"item_lightning_stone", 1, 6},
         {"item_fire_stone_2", 0.3, 2},
         {"item_ice_stone_2", 0.3, 2},
         {"item_lightning_stone_2", 0.3, 2}},
        {{"crystal1", 1, 3},
         {"bullet1", 1, 3},
         {"diamond", 0.6, 5},
         {"petfood2", 1, 1},
         {"item_fire_stone_2", 0.3, 3},
         {"item_ice_stone_2", 0.3, 3},
         {"item_lightning_stone_2", 0.3, 3}},
        {{"crystal1", 1, 3}, {"bullet1", 1, 3}, {"diamond", 0.25, 6}, {"petfood2", 1, 1}},
        {},
        {},
        {},
    };
    g_chest = {{{1, "bullet1", "drug"}, {3, "drug1", "drug"}, {500, "coin", "coin"}}};
    g_recommend = {{{6, "bullet1"}, {12, "drug1"}, {6, "crystal1"}}};
}

std::optional<ChestPrize> GlobalRewards::PickPrize(const PrizeTable& rows, double u) {
    double total = 0;
    // Weights need not add up to 1, since the running sum is divided by the total. Entry 1 of
    // g_reward totals 4.5, so u = 0.7 passes 0.22, 0.44 and 0.67 and stops at 0.78, the petfood1
    // row with count 2.
    for (const auto& r : rows) total += r.weight;
    // An empty table sums to 0 and leaves here, before the division.
    if (total <= 0) return std::nullopt;
    double sum = 0;
    for (const auto& r : rows) {
        sum += r.weight;
        // This sum adds the weights in the same order as the total, so the last quotient is
        // exactly 1 and a draw below 1 finds a row.
        if (u < sum / total) {
            if (r.key == "diamond") return ChestPrize{r.count, "diamond", "diamond"};
            return ChestPrize{r.count, r.key, "drug"};
        }
    }
    return std::nullopt;
}

std::optional<ChestPrize> GlobalRewards::PickPrize(const std::vector<PrizeTable>& table, double entry, double u) {
    // Entry 1 reads index 0. The bound comes from the table passed in, as the two tables differ in
    // length.
    const auto i = WholeIn(entry, 1, static_cast<long long>(table.size()));
    if (!i) return std::nullopt;
    return PickPrize(table[static_cast<size_t>(*i) - 1], u);
}

std::optional<ChestPrize> GlobalRewards::DrawPrize(const std::vector<PrizeTable>& table, double entry,
                                                   Global& global) {
    // The draw is taken before the entry is checked, so a missing entry still uses up one random
    // value.
    return PickPrize(table, entry, global.RandUniform());
}

}  // namespace ck::scripts
