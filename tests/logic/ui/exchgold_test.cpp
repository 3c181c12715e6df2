/*
 * Drives the diamond-to-gold window through the headless UI: a row is picked in the batch list, Ok
 * is clicked, and the balances, greyed rows, displayed gold, analytics entries and sounds are
 * compared. The fixture sets both balances before it shows the window, since what the window
 * offers depends on them. Rows 0, 1 and 2 stand for 1, 10 and 100 diamonds, and a diamond pays
 * 1000 gold. One test calls the row handler directly to reach a state that a tap should not
 * produce.
 */
#include "logic/ui/exchgold.h"

#include <gtest/gtest.h>

#include "headless/ui/controls.h"
#include "logic/ui/uisound.h"
#include "tests/logic/ui/uikit_fixture.h"

namespace ck {
namespace {

using testing::ControlOf;
using testing::UiKit;

struct Exchange : UiKit {
    explicit Exchange(double diamonds) {
        host().items().SetDiamond(diamonds);
        host().items().SetGold(0);
        ws().ShowWindow("exchgold", true);
    }
    headless::HTabControl& batches() { return ControlOf<headless::HTabControl>(*this, "exchgold", "CtrlDia"); }
    std::vector<bool> usable() {
        std::vector<bool> out;
        for (const auto& l : batches().labels) out.push_back(l.usable);
        return out;
    }
    ui::exchgold& ex() { return logic().module<ui::exchgold>(); }
};

// (balance, batch chosen, exchanges) -> (gold, diamonds left, batches usable, selected,
// the gold shown, events)
TEST(Exchange, TheBatchLadder) {
    // Gold starts at 0, so `gold` is the whole gain. `shown` is what the window offers for the
    // next exchange, not what was just paid.
    struct Case {
        const char* name;
        double diamonds;
        int choose;  // -1 keeps the first
        int times;
        double gold, left;
        std::vector<bool> usable;
        double selected, shown;
        std::vector<std::string> events;
    } cases[] = {
        {"100 with x100: all greyed after", 100, 2, 1, 100000, 0, {false, false, false}, 2, 0, {"exchange 3"}},
        {"150 with x100: x10 after", 150, 2, 1, 100000, 50, {true, true, false}, 1, 10000, {"exchange 3"}},
        {"9: x1 only, twice", 9, -1, 2, 2000, 7, {true, false, false}, 0, 1000, {"exchange 1", "exchange 1"}},
        {"15 with x10: x1 after", 15, 1, 1, 10000, 5, {true, false, false}, 0, 1000, {"exchange 2"}},
        {"none: nothing to exchange", 0, -1, 1, 0, 0, {false, false, false}, 0, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Exchange g(c.diamonds);
        if (c.choose >= 0) ASSERT_TRUE(g.TapRow("exchgold", "CtrlDia", c.choose));
        for (int i = 0; i < c.times; ++i) ASSERT_TRUE(g.Click("exchgold", "Ok"));
        EXPECT_EQ(g.gl().GetGold(), c.gold);
        EXPECT_EQ(g.gl().GetDiamond(), c.left);
        EXPECT_EQ(g.usable(), c.usable);
        // With no diamonds left every row is grey and the selection is not compared, so `selected`
        // has no effect in the cases that end at 0.
        if (c.left > 0) EXPECT_EQ(g.batches().current, c.selected);
        EXPECT_EQ(g.text("exchgold", "GoldNum"), FormatNumber(c.shown));
        std::vector<std::string> events;  // an achievement the new balance reaches reports too
        for (const auto& e : g.journal().of("analytics"))
            if (e.starts_with("exchange")) events.push_back(e);
        EXPECT_EQ(events, c.events);
        // The exchange sound, except when the last diamond went.
        EXPECT_EQ(g.sounds(ui::uisound.bt_exch_ok), c.left > 0 ? static_cast<size_t>(c.times) : 0u);
        g.ignoreUnknownNames();
    }
}

TEST(Exchange, OnShowStartsOnTheFirstBatchAndFollowsTheBalance) {
    Exchange g(100);
    EXPECT_EQ(g.usable(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(g.ex().curdia, 1);
    EXPECT_EQ(g.text("exchgold", "GoldNum"), "1000");
    EXPECT_EQ(g.text("exchgold", "Title"), "title_exchg");
}

// A greyed batch that still reaches the window (the host must not report one) changes
// nothing.
TEST(Exchange, ABatchBeyondTheBalanceExchangesNothing) {
    Exchange g(9);
    g.ex().OnClickLable(Value(&g.batches().ui()), 2);
    // `curdia` holds the batch's diamonds, not its row: row 2 gives 100. The handler accepts it
    // with only 9 owned, so the refusal has to come at Ok.
    EXPECT_EQ(g.ex().curdia, 100);
    ASSERT_TRUE(g.Click("exchgold", "Ok"));
    EXPECT_EQ(g.gl().GetDiamond(), 9);
    EXPECT_EQ(g.gl().GetGold(), 0);
    EXPECT_TRUE(g.journal().of("analytics").empty());
    EXPECT_EQ(g.sounds(ui::uisound.bt_exch_ok), 0u);
    ASSERT_TRUE(g.Click("exchgold", "Cancel"));
    EXPECT_FALSE(g.shown("exchgold"));
    g.ignoreUnknownNames();
}

}  // namespace
}  // namespace ck
