#include "logic/ui/loading.h"

#include <gtest/gtest.h>

#include "logic/GameEntry.h"
#include "tests/logic/ui/uikit_fixture.h"

namespace ck {
namespace {

using testing::UiKit;

TEST(Loading, TipThenTapAfterLoadStartsPlay) {
    struct Case {
        bool drugTaught;
        const char* pet;
    } cases[] = {{false, "none"}, {true, "pet2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pet);
        UiKit g;
        g.gl().g_bDrugTeach = c.drugTaught;
        g.gl().g_CurSummonPetName = c.pet;
        g.ws().ShowWindow("loading", true);
        EXPECT_FALSE(g.text("loading", "Font").empty());

        EXPECT_TRUE(g.Click("loading", "ClickBt"));  // still loading: nothing happens
        EXPECT_TRUE(g.shown("loading"));

        g.ws().sceneLoaded();
        EXPECT_TRUE(g.host().level().IsPause());
        EXPECT_EQ(g.control("loading", "ClickStar").animation, -1);

        EXPECT_TRUE(g.Click("loading", "ClickBt"));
        EXPECT_FALSE(g.host().level().IsPause());
        EXPECT_FALSE(g.shown("loading"));
        EXPECT_EQ(g.control("loading", "ClickStar").animation, 0);
        EXPECT_TRUE(g.shown("fight"));
        EXPECT_EQ(g.shown("itemlist"), c.drugTaught);  // the last drawer opens again
        EXPECT_EQ(g.journal().count("pet", "summon pet2"), std::string(c.pet) == "pet2" ? 1u : 0u);
        EXPECT_TRUE(g.logic().module<GameEntry>().m_bShowSelectScence);

        g.ws().ShowWindow("loading", true);  // a second tap of the same load does nothing
        g.host().level().Pause();
        g.Click("loading", "ClickBt");
        EXPECT_TRUE(g.host().level().IsPause());
    }
}

}  // namespace
}  // namespace ck
