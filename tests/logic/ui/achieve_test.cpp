/*
 * Drives the achievement window through a headless game: a test sets progress flags in g_achvInfo
 * and the player's items, opens the window, then reads row controls or presses buttons. Slots
 * count from 1 while table rows and control names count from 0, and the fixture's helpers convert
 * between them. Progress is set before open() so that the rows start from it. Outcomes are read
 * from control states, the gold balance and the journal of host calls.
 */
#include "logic/ui/achieve.h"

#include <gtest/gtest.h>

#include "headless/ui/controls.h"
#include "logic/ui/channel.h"
#include "logic/ui/uisound.h"
#include "tests/logic/ui/uikit_fixture.h"

namespace ck {
namespace {

using testing::ControlOf;
using testing::UiKit;

struct Achievements : UiKit {
    void open() { ws().DoModule("achieve"); }
    headless::HTable& grid() { return ControlOf<headless::HTable>(*this, "achieve", "AchieveTable"); }
    // The row of a slot (1-based) is registered as its template followed by its index.
    headless::ControlState& of(int slot, const char* control) {
        // Slot 25 is looked up under achieveitem24, although the row itself is named item25.
        headless::HNode* n = ws().findControl("achieveitem" + std::to_string(slot - 1), control);
        EXPECT_NE(n, nullptr) << slot << "." << control;
        // EXPECT_NE does not end the function, so a missing control still needs something to
        // return by reference. The fallback is static and therefore shared: a write through it
        // would show in later failed lookups.
        static headless::ControlState none;
        return n ? n->st : none;
    }
    // The result tells whether the press was accepted; a greyed button gives false.
    bool collect(int slot) { return RowEvent("achieve", "AchieveTable", slot - 1, "Bt"); }
};

TEST(Achievements, TheGridHoldsThirtySevenAchievementsOnSeventyEightSlots) {
    Achievements g;
    g.open();
    const auto& rows = g.grid().rows;
    ASSERT_EQ(rows.size(), 78u);
    int filled = 0;
    // The comparison adds 1 or 0, so 37 filled rows leave 41 of the 78 blank.
    for (const auto& r : rows) filled += r.templateName == "achieveitem";
    EXPECT_EQ(filled, 37);
    const auto& list = ui::achieve::achievelist();
    EXPECT_EQ(list[24].id, 37);  // the 20000-gold level achievement at slot 25
    EXPECT_EQ(list[47].id, ACHV_PET);
    EXPECT_EQ(list[0].id, 1);
    EXPECT_EQ(list[27].id, 2);
    EXPECT_EQ(list[74].id, 36);
    for (int empty : {2, 27, 52, 77, 78}) {
        SCOPED_TRACE(empty);
        EXPECT_FALSE(list[static_cast<size_t>(empty) - 1].achievement);
        EXPECT_EQ(rows[static_cast<size_t>(empty) - 1].templateName, "achieveitemnull");
    }
    EXPECT_EQ(rows[24].name, "item25");
}

// Not achieved, achieved and to collect, collected (here in an earlier run).
TEST(Achievements, EachRowShowsItsState) {
    Achievements g;
    g.gl().g_achvInfo[4] = true;            // slot 3
    g.gl().g_achvInfo[7] = true;            // slot 5
    g.host().items().AchieveAward(7);       // collected before this run
    g.open();
    struct Case {
        int slot;
        bool symUsable, btShown, btUsable, sketch;
    } cases[] = {{1, false, true, false, false}, {3, true, true, true, false}, {5, true, false, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(g.of(c.slot, "Sym").usable, c.symUsable);
        EXPECT_EQ(g.of(c.slot, "Bt").visible, c.btShown);
        EXPECT_EQ(g.of(c.slot, "GoldSt").visible, c.btShown);
        EXPECT_EQ(g.of(c.slot, "AchvFont").visible, c.btShown);
        // The usable flag of a hidden button is not compared, so the value given for slot 5 has no
        // effect.
        if (c.btShown) {
            EXPECT_EQ(g.of(c.slot, "Bt").usable, c.btUsable);
        }
        EXPECT_EQ(g.of(c.slot, "Sketch").visible, c.sketch);
    }
    EXPECT_EQ(g.of(25, "AchvFont").text, "20000");
}

TEST(Achievements, AnAwardIsPaidOnceAndOnlyForAnAchievedRow) {
    Achievements g;
    g.host().items().SetGold(100);
    g.gl().g_achvInfo[4] = true;  // slot 3, 1000 gold
    g.open();
    EXPECT_FALSE(g.collect(1));   // greyed: not achieved
    EXPECT_TRUE(g.collect(3));
    // 100 at the start plus the 1000 of slot 3.
    EXPECT_EQ(g.gl().GetGold(), 1100);
    EXPECT_TRUE(g.host().items().IsGetAchieveAward(4));
    EXPECT_TRUE(g.of(3, "Sketch").visible);
    EXPECT_FALSE(g.of(3, "Bt").visible);
    EXPECT_EQ(g.text("achieve", "GoldValue"), "1100");
    EXPECT_EQ(g.text("figure", "GoldSt"), "1100");
    // A press that still reaches the table pays nothing: the collected row, an empty
    // slot, a row out of the grid.
    auto& table = g.logic().module<ui::achieve>();
    // Row 2 is slot 3, already paid; row 1 is slot 2, a blank; 200 lies past the last row, 77, and
    // -4 before the first. Setting the selection and calling the handler directly bypasses the
    // button's greyed or hidden state, so the handler itself has to refuse.
    for (double row : {2.0, 1.0, 200.0, -4.0}) {
        table.m_curTabSelectItem = row;
        table.HandleGetAward();
    }
    g.ignoreUnknownNames();
    EXPECT_EQ(g.gl().GetGold(), 1100);
    // One sound for the one payment: neither the greyed press nor the four direct calls adds
    // another.
    EXPECT_EQ(g.sounds(ui::uisound.ui_GetGold), 1u);
}

// The award can reach a gold achievement's threshold: its popup comes and its row is
// already to collect.
TEST(Achievements, CollectingCanCompleteAGoldAchievement) {
    Achievements g;
    g.gl().g_achvInfo[3] = true;  // 10000 gold, slot 53
    // The total starts 5000 short of the threshold, so the 10000 award passes it by 5000.
    g.gl().g_goldTotal = GOLD_LV1 - 5000;
    g.open();
    ASSERT_FALSE(g.gl().achieved(ACHV_GOLD_LV1));
    EXPECT_TRUE(g.collect(53));
    EXPECT_TRUE(g.gl().achieved(ACHV_GOLD_LV1));
    EXPECT_TRUE(g.shown("popwnd"));
    // Slot 5 holds the gold achievement, so its row must change while the window is still open.
    EXPECT_TRUE(g.of(5, "Bt").usable);
    EXPECT_TRUE(g.of(5, "Bt").visible);
}

TEST(Achievements, ShowingPostsTheScoreAndPausesClosingResumesUnlessAShopLiesBeneath) {
    for (bool market : {false, true}) {
        SCOPED_TRACE(market);
        Achievements g;
        // Called for its effect: it tells the window whether a shop lies beneath, which decides if
        // closing resumes the level.
        g.logic().module<ui::achieve>().IsMarketOpen(market);
        const size_t boot = g.journal().count("save", "record saved");  // the starting pet's
        // Two rounds give the two scores and two saves counted below. With a shop beneath, the
        // level is still paused from the first round when the second begins.
        for (int i = 0; i < 2; ++i) {
            g.open();
            EXPECT_TRUE(g.host().level().IsPause());
            EXPECT_FALSE(g.host().core().render3d);
            ASSERT_TRUE(g.Click("achieve", "Close"));
            g.Frames(10);
            EXPECT_EQ(g.host().level().IsPause(), market);
            // 3D rendering comes back in both cases; only the pause depends on the shop.
            EXPECT_TRUE(g.host().core().render3d);
        }
        EXPECT_EQ(g.journal().of("score").size(), 2u);
        EXPECT_EQ(g.journal().count("save", "record saved") - boot, 2u);
    }
}

TEST(Achievements, FromTheSceneSelectTheCloseLeavesTheSceneOffOnce) {
    Achievements g;
    g.logic().module<ui::achieve>().ScenceToAchv();
    g.open();
    EXPECT_TRUE(g.PressKey(ui::KEY_ESC));
    g.Frames(10);
    EXPECT_FALSE(g.shown("achieve"));
    EXPECT_FALSE(g.host().core().render3d);
    // The first close uses up the mark set by ScenceToAchv, so this ordinary open and close turns
    // 3D rendering back on.
    g.open();
    ASSERT_TRUE(g.Click("achieve", "Close"));
    g.Frames(10);
    EXPECT_TRUE(g.host().core().render3d);
}

TEST(Achievements, PlatformButtons) {
    struct Case {
        const char* button;
        const char* request;
    } cases[] = {{"TakePhoto", "1"}, {"Ranking", "2"}, {"GameCenter", "3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // A new game per button keeps earlier requests out of the journal; the comparison also
        // fails on an extra request.
        Achievements g;
        g.logic().module<ui::channel>().m_bSharePhoto = true;  // a channel that shares photos
        g.open();
        g.Frames(10);
        ASSERT_TRUE(g.Click("achieve", c.button));
        EXPECT_EQ(g.journal().of("system"), std::vector<std::string>{c.request});
    }
}

}  // namespace
}  // namespace ck
