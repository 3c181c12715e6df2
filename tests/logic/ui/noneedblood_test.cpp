/*
 * Checks that the notice for health that is not needed closes by its button and by the back key
 * alike.
 */
#include "logic/ui/noneedblood.h"

#include <gtest/gtest.h>

#include "logic/ui/uisound.h"
#include "tests/logic/ui/uikit_fixture.h"

namespace ck {
namespace {

TEST(NoHealthNeeded, CloseAndBackKeyHideIt) {
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey);
        testing::UiKit g;
        g.ws().ShowWindow("noneedblood", true);
        EXPECT_EQ(g.text("noneedblood", "dialoguefont"), "noneedblood");
        if (byKey) EXPECT_TRUE(g.PressKey(27));
        else EXPECT_TRUE(g.Click("noneedblood", "Close"));
        EXPECT_FALSE(g.shown("noneedblood"));
        // The fixture is new on each pass, so the total of one also proves that opening the notice
        // plays no close sound.
        EXPECT_EQ(g.sounds(ui::uisound.bt_close), 1u);
    }
}

}  // namespace
}  // namespace ck
