/*
 * Clicks the healing button of the battle display and checks the crystal's health, the potions
 * left, the message and the cover that greys the button. A potion is taken only from a living,
 * hurt crystal; with none held the level pauses and a notice names the missing item. Game time is
 * run forward to see the cover end, unless Reset ends it early.
 */
#include "logic/ui/crystaladd.h"

#include <gtest/gtest.h>

#include "host/entity.h"
#include "host/level.h"
#include "logic/ui/noitemtip.h"
#include "tests/logic/ui/battle_hud.h"

namespace ck {
namespace {

using testing::BattleHud;

TEST(CrystalHeal, OnePotionHealsALivingHurtCrystal) {
    struct Case {
        const char* name;
        double below;  // under the crystal's maximum; the whole maximum destroys it
        double held, left;
        bool greyed, mailbox;
    } cases[] = {
        {"5000 below: capped at full", 5000, 2, 1, true, true},
        {"at full: nothing taken", 0, 2, 2, false, true},
        {"destroyed: nothing taken", -1, 2, 2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleHud g;
        Entity& crystal = g.crystal();
        crystal.SetMaxHP(20000);  // room for a heal of 8000 to be capped
        const double max = crystal.GetMaxHP();
        // A negative value stands for the destroyed crystal, at 0 health. With 5000 missing the
        // crystal starts at 15000, and 15000 + 8000 is held to the maximum of 20000.
        crystal.SetCurHP(c.below < 0 ? 0 : max - c.below);
        g.hold("crystal1", c.held);
        // A known text in the mailbox shows whether the click wrote a message: a full crystal
        // still writes it, a destroyed one doesn't.
        g.gl().g_msg = "before";
        ASSERT_TRUE(g.Click("crystaladd", "AddHp"));
        EXPECT_EQ(g.held("crystal1"), c.left);
        EXPECT_EQ(g.text("crystaladd", "Count"), "x" + FormatNumber(c.left));
        EXPECT_EQ(crystal.GetCurHP(), c.below < 0 ? 0 : max);
        EXPECT_EQ(g.control("crystaladd", "AddHp").usable, !c.greyed);
        EXPECT_EQ(g.gl().g_msg.toString(), c.mailbox ? "msg_crystalrecover" : "before");
        EXPECT_FALSE(g.host().level().IsPause());
        if (c.greyed) {
            // The cover still holds after 14.5 seconds and is gone by 15.5.
            g.Seconds(14.5);
            EXPECT_FALSE(g.control("crystaladd", "AddHp").usable);
            g.Seconds(1);
            EXPECT_TRUE(g.control("crystaladd", "AddHp").usable);
        }
    }
}

TEST(CrystalHeal, WithNonePausesForTheEmptyPotionNotice) {
    BattleHud g;
    // Health 1 leaves the crystal alive and hurt, so only the empty bag can stop the heal.
    g.crystal().SetCurHP(1);
    g.hold("crystal1", 0);
    ASSERT_TRUE(g.Click("crystaladd", "AddHp"));
    EXPECT_TRUE(g.host().level().IsPause());
    EXPECT_TRUE(g.shown("noitemtip"));
    EXPECT_EQ(g.logic().module<ui::noitemtip>().m_itemName, "crystal1");
    EXPECT_EQ(g.crystal().GetCurHP(), 1);
}

TEST(CrystalHeal, ResetEndsTheCoverAtOnce) {
    BattleHud g;
    g.crystal().SetCurHP(1);
    g.hold("crystal1", 1);
    ASSERT_TRUE(g.Click("crystaladd", "AddHp"));
    ASSERT_FALSE(g.control("crystaladd", "AddHp").usable);
    g.logic().module<ui::crystaladd>().Reset();
    EXPECT_TRUE(g.control("crystaladd", "AddHp").usable);
}

}  // namespace
}  // namespace ck
