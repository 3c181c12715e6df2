/*
 * Checks the help window in two ways: what its list holds after being shown twice, and what
 * closing it leaves behind when it was opened over a paused game.
 */
#include "logic/ui/helpfrm.h"

#include <gtest/gtest.h>

#include "headless/ui/controls.h"
#include "tests/logic/ui/uikit_fixture.h"

namespace ck {
namespace {

using testing::ControlOf;
using testing::UiKit;

TEST(Help, ListsEveryHelpEntryThenTheTipsUnderTheirTitleOnce) {
    UiKit g;
    // Shown twice on purpose: a fill that did not clear the list first would double the entries.
    g.ws().ShowWindow("helpfrm", true);
    g.ws().ShowWindow("helpfrm", false);
    g.ws().ShowWindow("helpfrm", true);
    const auto& entries = ControlOf<headless::HHelpList>(g, "helpfrm", "HelpStatic").entries;
    // Thirteen help entries at 0 to 12, the tips' title at 13 and twenty tips at 14 to 33 make 34.
    ASSERT_EQ(entries.size(), 34u);
    EXPECT_EQ(entries[12], "{help_title_13}: {help_info_13}");
    EXPECT_EQ(entries[13], "{ui_tips}");
    EXPECT_EQ(entries[14], "  {Tips_4_5}");
    EXPECT_EQ(entries[33], "  {Tips_greedy_hand}");
    EXPECT_EQ(g.text("helpfrm", "Title"), "ui_help");
}

// Over the pause menu: the help closes silently and leaves the menu and the pause.
TEST(Help, ClosingLeavesWhatItWasOpenedOver) {
    for (bool key : {false, true}) {
        SCOPED_TRACE(key);
        UiKit g;
        g.host().level().Pause();
        g.ws().ShowWindow("pausemenu", true);
        g.ws().DoModule("helpfrm");
        EXPECT_FALSE(g.host().core().render3d);
        // Counted after opening, so that only a sound made by closing would change it.
        const size_t sounds = g.journal().of("sound").size();
        if (key) EXPECT_TRUE(g.PressKey(ui::KEY_ESC));
        else ASSERT_TRUE(g.Click("helpfrm", "Close"));
        EXPECT_FALSE(g.shown("helpfrm"));
        EXPECT_TRUE(g.shown("pausemenu"));
        EXPECT_TRUE(g.host().level().IsPause());
        EXPECT_TRUE(g.host().core().render3d);
        EXPECT_EQ(g.journal().of("sound").size(), sounds);
    }
}

}  // namespace
}  // namespace ck
