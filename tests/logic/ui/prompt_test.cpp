/*
 * Drives the skip tap of the prompt window: one handler is called before click-to-skip is on,
 * while it is on and after it is used up, and the global message and the window's visibility tell
 * which call took effect.
 */
#include "logic/ui/prompt.h"

#include <gtest/gtest.h>

#include "tests/logic/ui/uikit_fixture.h"

namespace ck {
namespace {

using testing::UiKit;

TEST(Prompt, TapSendsSkipOnlyWhileClickToSkipIsOn) {
    UiKit g;
    g.ws().ShowWindow("prompt", true);
    g.call("prompt", "OnClickSkip", {g.frame("prompt")});
    EXPECT_TRUE(g.shown("prompt"));
    EXPECT_TRUE(g.gl().GetGlobalMsg().first.isNil());

    g.call("prompt", "SetClickToSkip", {true});
    EXPECT_TRUE(g.control("prompt", "btn_ClickToSkip").visible);
    g.call("prompt", "OnClickSkip", {g.frame("prompt")});
    EXPECT_FALSE(g.shown("prompt"));
    EXPECT_EQ(g.gl().GetGlobalMsg().first, Value("skip_prompt"));
    EXPECT_TRUE(g.journal().contains("print", "prompt On Click Skip"));
    // Without this reset the message of the first tap would still be there and the nil check below
    // would fail.
    g.gl().ResetGlobalMsg();
    g.call("prompt", "OnClickSkip", {});  // spent: a second tap posts nothing
    EXPECT_TRUE(g.gl().GetGlobalMsg().first.isNil());
}

}  // namespace
}  // namespace ck
