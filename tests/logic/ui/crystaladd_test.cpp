// The HUD's crystal-heal drawer.
#include "logic/ui/crystaladd.h"

#include <gtest/gtest.h>

#include "host/managers.h"
#include "logic/scripts/library.h"
#include "tests/logic/ui/uikit_fixture.h"
#include "tests/support/held_waves.h"

namespace ck {
namespace {

// A click on "AddHp" spends one crystal potion on the running level's crystal, up to its
// maximum; without a potion, or without a crystal, it changes nothing.
TEST(CrystalAdd, AddHpHealsTheCrystalWithOnePotion) {
    struct Case {
        double held, hp, hpAfter, heldAfter;
    } cases[] = {
        {1, 100, 8100, 0},  // the potion's catalogue value
        {2, 9000, 10000, 1},  // capped at the maximum
        {0, 100, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        testing::UiKit g({}, true);
        testing::TestLevel level(g.logic());
        Entity* crystal = g.logic().module<scripts::library>().addCrystal({0, 0, 0});
        level.m_crystal = crystal;
        g.gl().SetCurLevel(&level);
        crystal->SetMaxHP(10000);
        crystal->SetCurHP(c.hp);
        auto& items = g.host().host().items();
        items.AddItem("drug", "crystal1");
        items.SetItemNum("drug", "crystal1", c.held);
        g.ws().ShowWindow("crystaladd", true);
        ASSERT_TRUE(g.Click("crystaladd", "AddHp"));
        EXPECT_EQ(crystal->GetCurHP(), c.hpAfter);
        EXPECT_EQ(items.GetItemNum("drug", "crystal1"), c.heldAfter);
        if (c.held > 0) {
            EXPECT_EQ(g.text("crystaladd", "Count"), "x" + FormatNumber(c.heldAfter));
        }
    }
    testing::UiKit g({}, true);
    g.ws().ShowWindow("crystaladd", true);
    EXPECT_TRUE(g.Click("crystaladd", "AddHp"));
    EXPECT_TRUE(g.journal().contains("print", "crystaladd: no crystal to heal"));
}

}  // namespace
}  // namespace ck
