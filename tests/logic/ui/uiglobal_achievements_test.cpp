/*
 * Checks the achievement popup from the call to its visible and recorded effects. ShowPopWnd is
 * driven directly or through RefreshColletStaff, and the outcome is read from the journal, the
 * sound counter and the popwnd controls. The flags in g_achvInfo link the calls: an id whose flag
 * is set must leave no further trace. Each test builds its own UiKit, so flags and journal counts
 * start fresh.
 */
#include "logic/ui/uiglobal.h"

#include <gtest/gtest.h>

#include "logic/ui/uisound.h"
#include "tests/logic/ui/uikit_fixture.h"

namespace ck {
namespace {

using testing::UiKit;
using ui::uisound;

TEST(ShowPopWnd, PopsOnceReportsAndRecordsTheAward) {
    UiKit g;
    g.gl().STAFF_LV1 = 3;
    g.kit().RefreshColletStaff();  // pops 13, then sets its flag
    // The flag for 13 is already set here, so this second call must add nothing; the counts of 1
    // below cover both calls.
    g.kit().ShowPopWnd(13);
    EXPECT_EQ(g.sounds(uisound.st_achieve), 1u);
    EXPECT_EQ(g.journal().count("analytics", "achv staff1"), 1u);
    EXPECT_EQ(g.journal().count("achievement", "staff1 100"), 1u);
    EXPECT_EQ(g.journal().count("award", "pending 13"), 1u);
    EXPECT_TRUE(g.gl().g_achvInfo[13]);
    EXPECT_TRUE(g.shown("popwnd"));
    EXPECT_EQ(g.text("popwnd", "TextInfo"), "textkey");
    EXPECT_TRUE(g.journal().contains("print", "the ID is .....:13"));
}

TEST(ShowPopWnd, BossHasNoPlatformReportAndSetFlagsOrUnknownIdsDoNothing) {
    UiKit g;
    g.kit().ShowPopWnd(33);
    EXPECT_EQ(g.journal().count("award", "pending 33"), 1u);
    EXPECT_TRUE(g.journal().of("analytics").empty());
    EXPECT_TRUE(g.journal().of("achievement").empty());

    g.gl().g_achvInfo[22] = true;
    // Comparing the total line count catches a journalled effect of whatever kind, not just a
    // repeated award.
    size_t lines = g.journal().lines().size();
    g.kit().ShowPopWnd(22);
    g.kit().ShowPopWnd(50);  // no flag at all
    EXPECT_EQ(g.journal().lines().size(), lines);
}

TEST(ShowPopWnd, StaffTiersPopInOrderTheLaterReplacingTheEarlier) {
    UiKit g;
    g.gl().STAFF_LV1 = 3;
    g.gl().STAFF_LV2 = 4;
    g.kit().RefreshColletStaff();
    for (auto [id, platform] : {std::pair{"13", "staff1"}, std::pair{"14", "staff2"}}) {
        EXPECT_EQ(g.journal().count("award", std::string("pending ") + id), 1u) << id;
        EXPECT_EQ(g.journal().count("achievement", std::string(platform) + " 100"), 1u) << platform;
    }
    EXPECT_TRUE(g.journal().of("award").size() == 2 && !g.gl().g_achvInfo[15]);
    EXPECT_TRUE(g.gl().g_achvInfo[13] && g.gl().g_achvInfo[14]);
    // Both tiers share one window, so the symbol left showing belongs to 14, the last to pop.
    EXPECT_EQ(g.control("popwnd", "Symbol").image, "cj_wand_2");
    EXPECT_TRUE(g.shown("popwnd"));
    g.kit().ShowPopWnd(22);
    EXPECT_EQ(g.journal().count("analytics", "achv perfect_0"), 1u);
}

TEST(ShowPopWnd, PopupHidesItselfThreeSecondsAfterItsPop) {
    UiKit g;
    g.kit().ShowPopWnd(25);
    EXPECT_EQ(g.journal().count("analytics", "achv challenge_0"), 1u);
    // Time adds up: 2.9 s is just before the limit, and 3.1 s just past it.
    g.Seconds(2.9);
    EXPECT_TRUE(g.shown("popwnd"));
    g.Seconds(0.2);
    EXPECT_FALSE(g.shown("popwnd"));
}

}  // namespace
}  // namespace ck
