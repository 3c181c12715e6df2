/*
 * Buys a pack of potions with diamonds through the offer window and its confirmation, then checks
 * the balance, the stock, the analytics entry and the windows that follow. Each test starts from a
 * fresh player with a chosen balance, and the normal path clicks the offer before the
 * confirmation. The last test opens the confirmation directly, without the offer ever being shown.
 */
#include "logic/ui/recommend.h"

#include <gtest/gtest.h>

#include "logic/ui/market.h"
#include "logic/ui/uiglobal.h"
#include "logic/ui/uisound.h"
#include "tests/logic/ui/uikit_fixture.h"

namespace ck {
namespace {

using testing::UiKit;

struct Bundle : UiKit {
    explicit Bundle(double diamonds, bool offered = true) {
        host().items().SetDiamond(diamonds);
        // Zeroed stocks make the counts read after a purchase equal to what the pack gave.
        for (const char* item : {"bullet1", "drug1", "crystal1"}) host().items().SetItemNum("drug", item, 0);
        if (offered) ws().ShowWindow("recommend", true);
    }
    double held(const char* item) { return host().items().GetItemNum("drug", item); }
    // True means that both clicks landed, not that the pack was sold: with 27 diamonds it still
    // returns true.
    bool buy() { return Click("recommend", "RecommendBt") && Click("recommendcf", "Ok"); }
};

TEST(Bundle, ExactlyThePriceBuysThePack) {
    Bundle g(28);
    ASSERT_TRUE(g.buy());
    EXPECT_EQ(g.gl().GetDiamond(), 0);
    EXPECT_EQ(g.held("bullet1"), 6);
    EXPECT_EQ(g.held("drug1"), 12);
    EXPECT_EQ(g.held("crystal1"), 6);
    EXPECT_TRUE(g.journal().contains("analytics", "bundle"));
    EXPECT_EQ(g.sounds(ui::uisound.bt_exch_ok), 1u);
    EXPECT_FALSE(g.shown("recommendcf"));
    EXPECT_FALSE(g.shown("recmdnomoneytip"));
}

// One diamond below the price of 28, run once per revive flag, because closing the notice shows
// the revive window only when that flag is set.
TEST(Bundle, ShortOfThePriceSpendsNothingAndTheNoticeResumes) {
    for (bool revive : {false, true}) {
        SCOPED_TRACE(revive);
        Bundle g(27);
        g.logic().module<ui::uiglobal>().g_bShowRevive = revive;
        ASSERT_TRUE(g.buy());
        EXPECT_EQ(g.gl().GetDiamond(), 27);
        EXPECT_EQ(g.held("drug1"), 0);
        EXPECT_FALSE(g.journal().contains("analytics", "bundle"));
        ASSERT_TRUE(g.shown("recmdnomoneytip"));
        EXPECT_EQ(g.text("recmdnomoneytip", "dialoguefont"), "nomoney");
        // Paused by hand, so that the check after the key proves that closing the notice resumes
        // the level.
        g.host().level().Pause();
        EXPECT_TRUE(g.PressKey(ui::KEY_ESC));
        EXPECT_FALSE(g.shown("recmdnomoneytip"));
        EXPECT_FALSE(g.host().level().IsPause());
        EXPECT_EQ(g.shown("revive"), revive);
    }
}

TEST(Bundle, CancelOfTheConfirmationGivesTheHudBack) {
    Bundle g(100);
    ASSERT_TRUE(g.Click("recommend", "RecommendBt"));
    EXPECT_FALSE(g.logic().module<ui::market>().bShowFight);
    ASSERT_TRUE(g.Click("recommendcf", "Cancel"));
    EXPECT_FALSE(g.shown("recommendcf"));
    EXPECT_TRUE(g.logic().module<ui::market>().bShowFight);
    EXPECT_EQ(g.gl().GetDiamond(), 100);
}

// Never shown, the offer holds no price: its confirmation sells nothing.
TEST(Bundle, AConfirmationWithoutTheOfferSellsNothing) {
    Bundle g(100, false);
    g.ws().DoModule("recommendcf");
    ASSERT_TRUE(g.Click("recommendcf", "Ok"));
    EXPECT_EQ(g.gl().GetDiamond(), 100);
    EXPECT_EQ(g.held("drug1"), 0);
    EXPECT_FALSE(g.shown("recmdnomoneytip"));
    EXPECT_FALSE(g.journal().contains("analytics", "bundle"));
    g.ignoreUnknownNames();
}

}  // namespace
}  // namespace ck
