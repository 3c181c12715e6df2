/*
 * Steps a headless game by a fixed frame time and checks on which frame timers, effects, loading
 * bars and cooldown masks report their end. Frame times of 0.25 and 0.5 add up exactly in binary,
 * so a test can look one frame before the end and again on it. Recorders stand in for the window
 * modules and show both how often an event came and which object it carried.
 */
#include <gtest/gtest.h>

#include "tests/headless/ui_recorder.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

long Count(const std::vector<std::string>& log, const char* ev) { return std::count(log.begin(), log.end(), ev); }

TEST(UiTimers, OnTimingMsgFiresOnceAfterItsSeconds) {
    testing::HeadlessGame g(testing::WithFrameTime(0.25));
    testing::UiRecorder rec;
    g.logic().registerTable("talkdialog", rec);
    // The window is not shown in this test; its timer runs all the same.
    UiWindow& w = g.host().windows().GetFrame("talkdialog");
    w.SetTimingMsg(1);
    // Three frames make 0.75 seconds, short of the one second set; the fourth reaches it.
    g.Frames(3);
    EXPECT_EQ(Count(rec.log, "OnTimingMsg"), 0);
    g.Frames(1);
    ASSERT_EQ(Count(rec.log, "OnTimingMsg"), 1);
    EXPECT_EQ(rec.objects.back(), &w);
    // Ten more seconds without an event: the timer does not repeat.
    g.Frames(40);
    EXPECT_EQ(Count(rec.log, "OnTimingMsg"), 1);
}

TEST(UiTimers, ReArmingReplacesThePendingTimer) {
    testing::HeadlessGame g(testing::WithFrameTime(0.25));
    testing::UiRecorder rec;
    g.logic().registerTable("talkdialog", rec);
    UiWindow& w = g.host().windows().GetFrame("talkdialog");
    w.SetTimingMsg(1);
    g.Frames(2);
    w.SetTimingMsg(2);
    // The first timer would have been due two frames after the re-arming. Seven frames make 1.75
    // of the new two seconds, and the eighth completes them, counted from the second call.
    g.Frames(7);
    EXPECT_EQ(Count(rec.log, "OnTimingMsg"), 0);
    g.Frames(1);
    EXPECT_EQ(Count(rec.log, "OnTimingMsg"), 1);
    g.Frames(20);
    EXPECT_EQ(Count(rec.log, "OnTimingMsg"), 1);
}

TEST(UiTimers, AControlTimerReachesItsWindowModuleWithTheControl) {
    testing::HeadlessGame g(testing::WithFrameTime(0.5));
    testing::UiRecorder rec;
    g.logic().registerTable("popwnd", rec);
    UiWindow& w = g.host().windows().GetFrame("popwnd");
    auto& symbol = w.Child<UiStatic>("Symbol");
    symbol.SetTimingMsg(3);
    w.SetTimingMsg(1);  // the window's own timer runs apart
    // The window's timer ends after one second and the symbol's after three, which fixes the order
    // of the two recorded objects.
    g.Seconds(3);
    ASSERT_EQ(Count(rec.log, "OnTimingMsg"), 2);
    EXPECT_EQ(rec.objects[0], &w);
    EXPECT_EQ(rec.objects[1], &symbol);
}

TEST(UiTimers, TimersRunWhileTheLevelIsPaused) {
    testing::HeadlessGame g(testing::WithFrameTime(0.5));
    testing::UiRecorder rec;
    g.logic().registerTable("warming", rec);
    // Pausing the level must not hold up the interface, or a timed message shown during a pause
    // would never end.
    g.host().level().Pause();
    g.host().windows().GetFrame("warming").SetTimingMsg(1);
    g.Seconds(1);
    EXPECT_EQ(Count(rec.log, "OnTimingMsg"), 1);
}

TEST(UiTimers, TheTakeEffectOfTheDiamondBarEndsInAddCrystalEnd) {
    testing::HeadlessGame g(testing::WithFrameTime(0.25));
    int ended = 0;
    g.logic().registerFunction("AddCrystalEnd", [&](Args) { ++ended; return Value(); });
    auto& bar = g.host().windows().GetFrame("figure").Child<UiRatioBar>("AddDiaBar");
    bar.PlayeEffect();
    // Stops one frame short of the effect's length, so the next frame is the one that must call
    // the function.
    g.Seconds(headless::HRatioBar::kTakeEffectTime - 0.25);
    EXPECT_EQ(ended, 0);
    g.Seconds(0.25);
    EXPECT_EQ(ended, 1);
    g.Seconds(3);
    EXPECT_EQ(ended, 1);
}

// A full loading bar and a cooled-down mask each report with themselves.
TEST(UiTimers, LoadingBarsAndCooldownMasksReportTheirEndWithThemselves) {
    testing::HeadlessGame g(testing::WithFrameTime(0.25));
    testing::UiRecorder loading, traplist;
    g.logic().registerTable("loading", loading);
    g.logic().registerTable("traplist", traplist);
    auto& ui = g.host().windows();
    auto& bar = ui.GetFrame("loading").Child<UiLoadingBar>("Bar");
    bar.SetLifeTime(1);
    // SetLifeTime only sets the length; this call starts the run.
    bar.EnterLoadingState();
    g.Frames(3);
    EXPECT_EQ(Count(loading.log, "OnLoadingOver"), 0);
    g.Frames(1);
    ASSERT_EQ(Count(loading.log, "OnLoadingOver"), 1);
    EXPECT_EQ(loading.objects.back(), &bar);

    auto& table = ui.GetFrame("traplist").Child<UiTable>("TrapItemList");
    table.AddItem("trapitemfrm", "trap", "trap1", 1);
    auto& mask = table.GetItem(0).Child<UiCooldownMask>("MaskSt");
    mask.SetLifeTime(0.5);
    mask.SetCdTime(0.5);
    mask.EnterLifeTime();
    // Life time and cooldown follow one another: 0.5 and 0.5 make one second, or four frames.
    // After three the mask is in its cooldown, still inactive, and has reported nothing.
    g.Frames(3);
    EXPECT_EQ(Count(traplist.log, "OnCdTimeOver"), 0);
    EXPECT_FALSE(mask.IsItemActive());
    g.Frames(1);
    ASSERT_EQ(Count(traplist.log, "OnCdTimeOver"), 1);
    // The mask sits in a row, yet the event goes to the module of the window that holds the table.
    EXPECT_EQ(traplist.objects.back(), &mask);
    EXPECT_TRUE(mask.IsItemActive());
}

}  // namespace
}  // namespace ck
