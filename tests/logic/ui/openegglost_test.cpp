#include "logic/ui/openegglost.h"

#include <gtest/gtest.h>

#include "tests/logic/ui/uikit_fixture.h"

namespace ck {
namespace {

// The empty shell plays its animation once and closes when it is over.
TEST(EmptyShell, PlaysOnceThenCloses) {
    testing::UiKit g;
    g.ws().DoModule("openegglost");
    g.logic().module<ui::openegglost>().SetAnimation("ui/lose1.uim");
    EXPECT_EQ(g.control("openegglost", "PetSymbol").animation, 1);
    EXPECT_TRUE(g.shown("openegglost"));
    g.Seconds(2);
    EXPECT_FALSE(g.shown("openegglost"));
}

}  // namespace
}  // namespace ck
