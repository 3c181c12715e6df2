/*
 * Checks what a reset of talent points costs and changes, for common points (state 0) and tower
 * points (state 1). Each priced case builds a fresh player, sets counter and balance, opens the
 * dialog from the window that belongs to the state and clicks its diamond button. Price, balance,
 * counter, points in use, saves and analytics are then compared with the table. Both kinds share
 * one counter, so a reset of either raises the price of the next.
 */
#include "logic/ui/resettalent.h"

#include <gtest/gtest.h>

#include "host/entity.h"
#include "logic/ui/nomoneytip.h"
#include "tests/logic/ui/uikit_fixture.h"

namespace ck {
namespace {

// A level-5 player with two common and two tower points in use, the dialog opened
// from the market (state 0) or the talent tree (state 1).
struct Reset : testing::UiKit {
    Reset() {
        host().world().GetPlayer().SetCurGrade(5);
        host().items().InitPlayerGrade(5);
        host().talents().SetCommonPoint(8);
        host().talents().SetPlayerPoint(4);
        // boot is still 0 here, so this stores the raw count of saves made during setup, and later
        // calls report only the saves after it.
        boot = saves();
    }
    void useCommon() { host().talents().AddCommonTalent("PlayerMaxHpAdd", "PlayerHpAdd", 2); }
    void useTowers() { host().talents().AddTalent("FireTower", "Grade1", 2); }
    // A failed ASSERT returns from this helper only; the calling test goes on.
    void open(double state) {
        ws().ShowWindow(state == 1 ? "talenttree" : "market", true);
        ASSERT_TRUE(Click(state == 1 ? "talenttree" : "market", state == 1 ? "ResetPlayerPt_Bt" : "ResetCommonTalent"));
        ASSERT_TRUE(shown("resettalent"));
    }
    double inUse(double state) {
        return state == 1 ? host().talents().GetPlayerCurPoint() : host().talents().GetCommonCurPoint();
    }
    size_t saves() { return journal().count("save", "record saved") - boot; }
    size_t boot = 0;
};

TEST(ResetTalent, PriceChargeAndOutcomeByCounterBalanceAndPointsInUse) {
    // Example: counter 4 with 25 diamonds shows the price 20, leaves 5 and moves the counter to 5.
    // reset and saved are separate columns because a click without enough diamonds resets nothing
    // yet still saves once, while a click with nothing in use does not save at all.
    struct Case {
        const char* name;
        double state, counter, balance;
        bool inUse;
        bool otherFirst;  // a free reset of the other kind just before
        const char* price;
        double balanceAfter, counterAfter;
        bool reset, saved, noMoney;
    } cases[] = {
        {"saved 0 reads as 1: free", 0, 0, 0, true, false, "0", 0, 2, true, true, false},
        {"counter 1 free, points back", 1, 1, 7, true, false, "0", 7, 2, true, true, false},
        {"counter 2 costs 5, exact balance", 0, 2, 5, true, false, "5", 0, 3, true, true, false},
        {"counter 3 costs 10", 1, 3, 10, true, false, "10", 0, 4, true, true, false},
        {"counter 4 costs 20", 0, 4, 25, true, false, "20", 5, 5, true, true, false},
        {"counter 5 costs 30", 1, 5, 30, true, false, "30", 0, 6, true, true, false},
        {"counter 6 costs 30", 0, 6, 30, true, false, "30", 0, 7, true, true, false},
        {"counter 9 costs 30", 1, 9, 30, true, false, "30", 0, 10, true, true, false},
        {"nothing in use: no charge, no save", 0, 3, 50, false, false, "10", 50, 3, false, false, false},
        {"nothing in use, towers", 1, 3, 50, false, false, "10", 50, 3, false, false, false},
        {"one short: no-diamonds dialog", 0, 3, 9, true, false, "10", 9, 3, false, true, true},
        {"one short, towers", 1, 2, 4, true, false, "5", 4, 2, false, true, true},
        {"a common reset prices the tower reset", 1, 1, 5, true, true, "5", 0, 3, true, true, false},
        {"a tower reset prices the common reset", 0, 1, 5, true, true, "5", 0, 3, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset g;
        // Written to the raw field, since a stored 0 counts as 1: the first case starts at 0, is
        // free and ends at 2.
        g.gl().g_resetTimes = c.counter;
        g.useCommon();
        g.useTowers();
        if (c.otherFirst) {
            // 1 - state picks the other kind. From counter 1 that reset is free and leaves 2, so
            // the reset under test costs 5 and leaves 3.
            g.open(1 - c.state);
            ASSERT_TRUE(g.Click("resettalent", "DiaBt"));
            g.ws().ShowWindow(c.state == 1 ? "market" : "talenttree", false);
        }
        // ResetSuc called directly takes the points out of use without passing through the dialog,
        // so the counter keeps the 3 these cases start with.
        if (!c.inUse && c.state == 1) g.call("talenttree", "ResetSuc", {});
        if (!c.inUse && c.state == 0) g.call("market", "ResetSuc", {});
        g.host().items().SetDiamond(c.balance);
        // Both counts are taken after the preparation, so a save or an event from the earlier free
        // reset is not charged to the click under test.
        const size_t saved = g.saves();
        const size_t events = g.journal().count("analytics", c.state == 1 ? "reset_talent" : "reset_common");
        g.open(c.state);
        EXPECT_EQ(g.text("resettalent", "DiaValue"), c.price);
        EXPECT_EQ(g.control("resettalent", "dialoguefont").text,
                  c.state == 1 ? "bt_point_replace_dt" : "bt_point_replace_pl");
        const double before = g.inUse(c.state);
        ASSERT_TRUE(g.Click("resettalent", "DiaBt"));
        EXPECT_FALSE(g.shown("resettalent"));
        // The event is logged once per click whatever the outcome, even when nothing is in use or
        // the diamonds fall short.
        EXPECT_EQ(g.journal().count("analytics", c.state == 1 ? "reset_talent" : "reset_common"), events + 1);
        EXPECT_EQ(g.host().items().GetDiamond(), c.balanceAfter);
        EXPECT_EQ(g.gl().GetResetTalentTimes(), c.counterAfter);
        EXPECT_EQ(g.inUse(c.state), c.reset ? 0 : before);
        if (c.reset) {
            // A reset gives the whole pool back: the 4 tower or 8 common points set by the
            // fixture.
            EXPECT_EQ(c.state == 1 ? g.host().talents().GetPlayerCurRemainPoint()
                                   : g.host().talents().GetCommonCurRemainPoint(),
                      c.state == 1 ? 4 : 8);
        }
        EXPECT_EQ(g.saves() - saved, c.saved ? 1u : 0u);
        EXPECT_EQ(g.shown("nomoneytip"), c.noMoney);
        if (c.noMoney) {
            EXPECT_FALSE(g.logic().module<ui::nomoneytip>().b_IsResume);
        }
    }
}

// The back key and the close button leave everything as it was.
TEST(ResetTalent, CloseAndBackKeyChangeNothing) {
    Reset g;
    g.useCommon();
    g.host().items().SetDiamond(40);
    // Both rounds share one player, so the second also relies on the first having changed nothing.
    for (bool key : {false, true}) {
        g.open(0);
        if (key) {
            EXPECT_TRUE(g.PressKey(ui::KEY_ESC));
        } else {
            ASSERT_TRUE(g.Click("resettalent", "Close"));
        }
        EXPECT_FALSE(g.shown("resettalent"));
        EXPECT_EQ(g.inUse(0), 2);
        EXPECT_EQ(g.host().items().GetDiamond(), 40);
        // Still 1, the value of a player who has not reset yet; a counted reset would read 2.
        EXPECT_EQ(g.gl().GetResetTalentTimes(), 1);
        EXPECT_EQ(g.saves(), 0u);
    }
}

}  // namespace
}  // namespace ck
