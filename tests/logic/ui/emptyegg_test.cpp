#include "logic/ui/emptyegg.h"

#include <gtest/gtest.h>

#include "tests/logic/ui/uikit_fixture.h"

namespace ck {
namespace {

// The body is a literal, its trailing space kept; OK and the back key close the notice.
TEST(EmptyEgg, LiteralBodyAndOkCloses) {
    for (bool byKey : {false, true}) {
        testing::UiKit g;
        g.ws().ShowWindow("emptyegg", true);
        EXPECT_EQ(g.control("emptyegg", "dialoguefont").shown, "the is an empty egg ");
        EXPECT_EQ(g.text("emptyegg", "Title"), "store_tip");
        if (byKey) EXPECT_TRUE(g.PressKey(27));
        else ASSERT_TRUE(g.Click("emptyegg", "Ok"));
        EXPECT_FALSE(g.shown("emptyegg"));
    }
}

}  // namespace
}  // namespace ck
