/*
 * Checks the dialogs shown when the player cannot pay, and the related shop notices, mainly for
 * what closing them does to the level and to the windows underneath. Flags set beforehand decide
 * this: b_IsResume whether Cancel lets the level run again, and b_ShowRevive whether it brings the
 * revive offer back. The tests set these flags, show the window, pause the level and then close
 * the dialog, so the final pause state shows the effect of the closing alone.
 */
#include "logic/ui/nomoneytip.h"

#include <gtest/gtest.h>

#include "headless/ui/controls.h"
#include "logic/ui/market.h"
#include "tests/logic/ui/uikit_fixture.h"

namespace ck {
namespace {

using testing::UiKit;

TEST(NoMoneyDialogs, CancelResumesOnlyWhenAskedAndLeavesARunningReviveOffer) {
    struct Case {
        bool resume, reviveUp;
    } cases[] = {{true, false}, {false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resume);
        UiKit g;
        // Written straight to the field so that both values are tried: true must leave the level
        // running after Cancel, false must leave it paused.
        g.logic().module<ui::nomoneytip>().b_IsResume = c.resume;
        g.ws().ShowWindow("revive", true);  // showing it raises the flag; the case sets it after
        g.kit().g_bShowRevive = c.reviveUp;
        g.ws().ShowWindow("nomoneytip", true);
        g.host().level().Pause();
        EXPECT_TRUE(g.Click("nomoneytip", "Cancel"));
        EXPECT_FALSE(g.shown("nomoneytip"));
        // The revive window is open in both cases, so the flag alone decides: with g_bShowRevive
        // false Cancel hides the window, with true it stays.
        EXPECT_EQ(g.shown("revive"), c.reviveUp);
        EXPECT_EQ(g.host().level().IsPause(), !c.resume);
        // Cancel leaves the flag true in both cases, so a false lasts for one showing only and has
        // to be set again for the next.
        EXPECT_TRUE(g.logic().module<ui::nomoneytip>().b_IsResume);
    }
    UiKit g;
    g.call("nogoldtip", "SetResumeGame", {true});
    g.ws().ShowWindow("nogoldtip", true);
    g.host().level().Pause();
    // The back key closes the gold notice without resuming, even though SetResumeGame was given
    // true.
    g.PressKey(ui::KEY_ESC);
    EXPECT_FALSE(g.shown("nogoldtip"));
    EXPECT_TRUE(g.host().level().IsPause());
}

TEST(NoMoneyDialogs, OverTheReviveOfferCancelResumesAndBringsTheOfferBack) {
    UiKit g;
    g.ws().ShowWindow("revive", true);
    // Set to a nonzero state by hand, so the 0 expected at the end proves that bringing the offer
    // back resets the button.
    testing::ControlOf<headless::HButton>(g, "revive", "DrugBt").state = 1;
    g.call("nomoneytip", "SetResumeGame", {true});
    g.call("nomoneytip", "EnableShowRevive", {true});
    g.ws().ShowWindow("revive", false);
    g.ws().ShowWindow("nomoneytip", true);
    g.host().level().Pause();
    ASSERT_TRUE(g.Click("nomoneytip", "Cancel"));
    EXPECT_FALSE(g.host().level().IsPause());
    EXPECT_TRUE(g.shown("revive"));
    EXPECT_EQ(testing::ControlOf<headless::HButton>(g, "revive", "DrugBt").state, 0);
    // The request to bring the offer back is used up by one Cancel.
    EXPECT_FALSE(g.logic().module<ui::nomoneytip>().b_ShowRevive);
    EXPECT_EQ(g.text("nomoneytip", "dialoguefont"), "nomoney");
}

TEST(NoMoneyDialogs, AShortageInTheMarketKeepsTheMarketAndThePause) {
    UiKit g;
    g.host().world().LoadProperty("scripts/property");
    g.gl().setDiamond(0);
    g.ws().ShowWindow("market", true);
    g.host().level().Pause();
    g.logic().module<ui::market>().ChooseLable(3);
    auto& table = testing::ControlOf<headless::HTable>(g, "tabdrugframe", "drugtable");
    // OnSelectByName gives the row number for the item, which RowEvent needs to reach that row's
    // pay button; with zero diamonds the purchase ends in the notice.
    ASSERT_TRUE(g.RowEvent("tabdrugframe", "drugtable", table.OnSelectByName("addspeed"), "diamondpay"));
    ASSERT_TRUE(g.shown("nomoneytip"));
    ASSERT_TRUE(g.Click("nomoneytip", "Cancel"));
    EXPECT_FALSE(g.shown("nomoneytip"));
    EXPECT_TRUE(g.shown("market"));
    EXPECT_TRUE(g.host().level().IsPause());
}

// The notices no script shows: keyed at Init, closed by their button or the back key.
TEST(ShopNotices, TheUnusedNoticesCloseByButtonAndKey) {
    struct Case {
        const char* window;
        const char* close;
        const char* message;
        bool sound;
    } cases[] = {{"nodia", "Cancel", "nodia", false},
                 {"tiphasbuy", "Close", "tiphasbuy", false},
                 {"tipnotbuy", "Close", "notbuy", false},
                 {"storewarm", "Close", "warmcontent", true}};
    for (const Case& c : cases) {
        for (bool key : {false, true}) {
            SCOPED_TRACE(std::string(c.window) + (key ? " key" : " button"));
            UiKit g;
            g.ws().ShowWindow(c.window, true);
            EXPECT_EQ(g.text(c.window, "dialoguefont"), c.message);
            // Taken after the window is shown, so the comparison covers the closing only;
            // storewarm alone adds one.
            const size_t sounds = g.sounds("audio/ui_guanbicd.ogg");
            if (key) EXPECT_TRUE(g.PressKey(ui::KEY_ESC));
            else ASSERT_TRUE(g.Click(c.window, c.close));
            EXPECT_FALSE(g.shown(c.window));
            EXPECT_EQ(g.sounds("audio/ui_guanbicd.ogg"), sounds + (c.sound ? 1 : 0));
        }
    }
    UiKit g;
    g.ws().ShowWindow("nodia", true);
    ASSERT_TRUE(g.Click("nodia", "Ok"));
    EXPECT_FALSE(g.shown("nodia"));
    EXPECT_TRUE(g.shown("market"));
    // The test never pauses the level itself, so the pause has to come with the way to the market.
    EXPECT_TRUE(g.host().level().IsPause());
}

}  // namespace
}  // namespace ck
