/*
 * Follows the egg reveal from the end of its animation to its closing, with and without a lesson
 * waiting for it.
 */
#include "logic/ui/openeggani.h"

#include <gtest/gtest.h>

#include "tests/logic/ui/uikit_fixture.h"

namespace ck {
namespace {

using testing::UiKit;

TEST(EggReveal, TipAtTheAnimationsEndAndTheLessonReportOnce) {
    for (bool armed : {false, true}) {
        SCOPED_TRACE(armed);
        UiKit g;
        // Arming passes the two names that come back in the lesson's route call; unarmed, no call
        // may appear.
        if (armed) g.call("openeggani", "OnOpenSucTeach", {"lp", "wp", 0});
        auto& reveal = g.logic().module<ui::openeggani>();
        reveal.AnimationStop(g.frame("openeggani"));
        EXPECT_TRUE(g.control("openeggani", "TextTip").visible);
        g.ws().ShowWindow("openeggani", true);  // the key frames run with the show effect
        g.Seconds(1.5);
        EXPECT_TRUE(g.control("openeggani", "TextTip").visible);
        EXPECT_TRUE(g.shown("openeggani"));
        // Three seconds in all: at 1.5 the tip and window are still up, at 3 both are gone.
        g.Seconds(1.5);
        EXPECT_FALSE(g.control("openeggani", "TextTip").visible);
        EXPECT_FALSE(g.shown("openeggani"));
        EXPECT_EQ(g.journal().count("route", "playerteach_ui.HandleClickEvent(lp,wp,23)"), armed ? 1u : 0u);
        // A second full showing must leave the count unchanged, as the first one used up the
        // arming.
        g.ws().ShowWindow("openeggani", true);
        g.Seconds(3);
        EXPECT_EQ(g.journal().count("route", "playerteach_ui.HandleClickEvent(lp,wp,23)"), armed ? 1u : 0u);
    }
}

}  // namespace
}  // namespace ck
