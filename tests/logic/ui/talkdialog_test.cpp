#include "logic/ui/talkdialog.h"

#include <gtest/gtest.h>

#include "tests/logic/ui/uikit_fixture.h"

namespace ck {
namespace {

using testing::UiKit;

size_t Routed(UiKit& g, double event) {
    return g.journal().count("route", "playerteach_ui.HandleClickEvent(lp,wp," + FormatNumber(event) + ")");
}

TEST(TalkBubble, DirectEventRoutesAfterItsTimerWithoutOk) {
    UiKit g;
    auto& ok = g.control("talkdialog", "OK");
    g.ws().ShowWindow("talkdialog", true);
    g.call("talkdialog", "SetDirectEventType", {37});
    g.call("talkdialog", "SetTimingMsg", {6});
    g.Seconds(5.9);
    EXPECT_EQ(Routed(g, 37), 0u);
    g.Seconds(0.2);
    EXPECT_EQ(Routed(g, 37), 1u);
    EXPECT_FALSE(ok.visible);
    EXPECT_FALSE(g.shown("talkdialog"));  // the hungry-pet handler hid it
    // The next timer shows OK again.
    g.call("talkdialog", "SetTimingMsg", {2});
    g.Seconds(2.1);
    EXPECT_TRUE(ok.visible);
    EXPECT_EQ(Routed(g, 37), 1u);
}

TEST(TalkBubble, TimedOkIsUsableAndItsTapIsDelivered) {
    UiKit g;
    // 47: an event that moves no lesson on, so nothing shows the bubble again.
    auto& ok = g.control("talkdialog", "OK");
    EXPECT_FALSE(ok.usable);
    g.call("talkdialog", "SetText", {"teach_drug_cure"});
    g.call("talkdialog", "SetEventType", {47});
    g.call("talkdialog", "SetTimingMsg", {2});
    g.ws().ShowWindow("talkdialog", true);
    g.Seconds(2.1);
    EXPECT_TRUE(ok.visible);
    EXPECT_TRUE(ok.usable);
    EXPECT_EQ(ok.animation, -1);
    EXPECT_TRUE(g.ws().click("talkdialog", "OK"));
    EXPECT_EQ(Routed(g, 47), 1u);
    EXPECT_FALSE(g.shown("talkdialog"));
    EXPECT_FALSE(ok.visible);
    EXPECT_FALSE(ok.usable);
    // Spent: a second OK sends "none", which the driver ignores.
    g.call("talkdialog", "OnOk", {});
    EXPECT_EQ(Routed(g, 10000), 1u);
}

// The revive offer hides every window and its revive brings them back: a bubble
// whose OK was up must still take the tap, or the lesson waiting for it hangs.
TEST(TalkBubble, OkUpWhenEveryWindowIsHiddenTakesTheTapWhenItReturns) {
    UiKit g;
    auto& ok = g.control("talkdialog", "OK");
    g.call("talkdialog", "SetEventType", {12});
    g.call("talkdialog", "SetTimingMsg", {2});
    g.ws().ShowWindow("talkdialog", true);
    g.Seconds(2.1);
    ASSERT_TRUE(ok.usable);
    g.ws().HideAll();
    EXPECT_FALSE(g.ws().click("talkdialog", "OK"));
    g.ws().ShowAll();
    EXPECT_TRUE(ok.visible);
    EXPECT_TRUE(ok.usable);
    EXPECT_TRUE(g.ws().click("talkdialog", "OK"));
    EXPECT_EQ(Routed(g, 12), 1u);
}

// A bubble closed with its OK up must not hand that OK to the next one: each bubble the
// driver places waits for its own timer before its OK shows and takes a tap.
TEST(TalkBubble, EachPlacedBubbleStartsWithItsOkHidden) {
    UiKit g;
    auto& ok = g.control("talkdialog", "OK");
    g.call("talkdialog", "SetEventType", {12});
    g.call("talkdialog", "SetTimingMsg", {2});
    g.call("playerteach_ui", "OnShowTalkPanel", {"mainmenu", "start", 0});
    g.Seconds(2.1);
    ASSERT_TRUE(ok.visible);
    g.call("playerteach_ui", "OnCloseTalkPane", {"mainmenu", "start", 0});
    ASSERT_FALSE(g.shown("talkdialog"));

    g.call("talkdialog", "SetEventType", {13});
    g.call("talkdialog", "SetTimingMsg", {2});
    g.call("playerteach_ui", "OnShowTalkPanel", {"mainmenu", "start", 1});
    EXPECT_TRUE(g.shown("talkdialog"));
    EXPECT_FALSE(ok.visible);
    EXPECT_FALSE(ok.usable);
    EXPECT_FALSE(g.ws().click("talkdialog", "OK"));
    g.Seconds(1.9);
    EXPECT_FALSE(ok.visible);
    EXPECT_TRUE(g.shown("talkdialog"));
    g.Seconds(0.2);
    EXPECT_TRUE(ok.visible);
    EXPECT_TRUE(g.ws().click("talkdialog", "OK"));
    EXPECT_EQ(Routed(g, 12), 0u);
    EXPECT_EQ(Routed(g, 13), 1u);
}

}  // namespace
}  // namespace ck
