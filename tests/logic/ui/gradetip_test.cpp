#include "logic/ui/gradetip.h"

#include <gtest/gtest.h>

#include "tests/logic/ui/uikit_fixture.h"

namespace ck {
namespace {

// The prompt is a dialog: until it goes, nothing beneath it takes a tap.
TEST(GradeTip, EitherAnswerOrTheBackKeyClosesIt) {
    for (const char* how : {"Ok", "Cancel", "key"}) {
        SCOPED_TRACE(how);
        testing::UiKit g;
        g.ws().ShowWindow("winmenu", true);
        g.ws().DoModule("gradetip");
        EXPECT_FALSE(g.Click("winmenu", "Quit"));
        if (std::string(how) == "key") EXPECT_TRUE(g.PressKey(ui::KEY_ESC));
        else EXPECT_TRUE(g.Click("gradetip", how));
        EXPECT_FALSE(g.shown("gradetip"));
        EXPECT_EQ(g.logic().module<ui::gradetip>().m_openings, 1);
        EXPECT_TRUE(g.Click("winmenu", "Quit"));
    }
}

}  // namespace
}  // namespace ck
