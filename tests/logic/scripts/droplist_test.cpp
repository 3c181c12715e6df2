/*
 * Walks the whole drop list and places each entry in a headless game through the drop module,
 * checking weights and coin amounts on the way.
 */
#include "logic/scripts/droplist.h"

#include <gtest/gtest.h>

#include "logic/scripts/drop.h"
#include "logic/scripts/global.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

// Every row of every pack is a pickup the drops can place, once the lessons are over.
TEST(DropList, EveryEntryIsAPlaceablePickup) {
    testing::HeadlessGame g;
    g.logic().global().g_bDrugTeach = true;
    g.logic().global().g_bRewardPet1 = true;
    auto& drops = g.logic().module<scripts::drop>();
    const auto& rows = scripts::droplist();
    // The loops below would pass on an empty map, so these two kinds prove that rows were loaded
    // at all.
    EXPECT_TRUE(rows.contains("dw"));
    EXPECT_TRUE(rows.contains("troll"));
    for (const auto& [kind, row] : rows)
        for (const auto* pack : {&row.m_dropItems, &row.m_dropItems2, &row.m_dropItems3}) {
            ASSERT_FALSE(pack->empty()) << kind;
            for (const auto& entry : *pack) {
                SCOPED_TRACE(kind + " " + entry.kind);
                EXPECT_GT(entry.weight, 0);
                // Both ends of the range are allowed, and it applies to coins alone.
                if (entry.kind == "coin") {
                    EXPECT_TRUE(entry.coin >= 100 && entry.coin <= 800);
                }
                EXPECT_TRUE(drops.DropItem({0, 0, 0}, entry));
            }
        }
}

}  // namespace
}  // namespace ck
