/*
 * Drives windows of a headless game through shows, hides and layout loads, and checks which events
 * reach a window's script table and in what order. The tests that watch events register a
 * UiRecorder as the table of a window before driving it, so its log starts with the first event.
 * ShowWindow, HideAll, ShowAll, LoadFile and frames then act on the host's window list, and the
 * log is compared whole. Where a test clears the log between steps, the next expectation covers
 * only what came after the clear.
 */
#include <gtest/gtest.h>

#include "headless/ui/layout_data.h"
#include "tests/headless/ui_recorder.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

using Log = std::vector<std::string>;

// One window with the whole log a show and a hide must give. The entries between the first and
// last are its key frames; a hide without key frames, like that of fight, goes straight from
// OffShow to OffShowOver.
struct EffectCase {
    const char* window;
    Log onShow;
    Log onHide;
};

TEST(UiWindowEvents, ShowAndHideRaiseTheirEventsAndKeyFramesInOrder) {
    const EffectCase cases[] = {
        {"popwnd", {"OnShow", "popOn", "OnShowOver"}, {"OffShow", "popOff", "OffShowOver"}},
        {"warming", {"OnShow", "WarmingOn", "OnShowOver"}, {"OffShow", "WarmingOff", "OffShowOver"}},
        {"blackshield", {"OnShow", "EffectOn", "OnShowOver"}, {"OffShow", "EffectOff", "OffShowOver"}},
        {"fight", {"OnShow", "FightOn", "OnShowOver"}, {"OffShow", "OffShowOver"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        // A new game for each case, so that no shown window or registered table carries over to
        // the next.
        testing::HeadlessGame g;
        testing::UiRecorder rec;
        g.logic().registerTable(c.window, rec);
        auto& layout = g.host().windows();
        // Taken before the first show, so the pointer check below also proves that showing keeps
        // the same window object.
        HostObject* self = &layout.GetFrame(c.window);

        layout.ShowWindow(c.window, true);
        EXPECT_EQ(rec.log, c.onShow);
        EXPECT_TRUE(g.Visible(c.window));
        for (HostObject* o : rec.objects) EXPECT_EQ(o, self);
        rec.clear();
        layout.ShowWindow(c.window, true);  // already shown: nothing restarts
        EXPECT_TRUE(rec.log.empty());

        layout.ShowWindow(c.window, false);
        EXPECT_EQ(rec.log, c.onHide);
        EXPECT_FALSE(g.Visible(c.window));
        rec.clear();
        layout.ShowWindow(c.window, false);
        EXPECT_TRUE(rec.log.empty());

        // The window is hidden and the log still empty here, so DoModule has to raise the full
        // show sequence by itself.
        layout.DoModule(c.window);  // opens like a show
        EXPECT_EQ(rec.log, c.onShow);
    }
}

TEST(UiWindowEvents, HidingDuringTheShowEffectCutsItShort) {
    testing::HeadlessGame g;
    testing::UiRecorder rec;
    g.logic().registerTable("whiteshield", rec);
    auto& layout = g.host().windows();
    // The hook hides the window from inside its own key frame, while the outer ShowWindow call is
    // still running.
    rec.hook = [&](std::string_view ev) {
        if (ev == "OnEffect") layout.ShowWindow("whiteshield", false);
    };
    layout.ShowWindow("whiteshield", true);
    // The hide runs to its end inside the show. OnShowOver is absent: once hidden, the outer show
    // must not report an end when it resumes.
    EXPECT_EQ(rec.log, (Log{"OnShow", "OnEffect", "OffShow", "OffEffect", "OffShowOver"}));
    EXPECT_FALSE(g.Visible("whiteshield"));
}

TEST(UiWindowEvents, HideThenShowRestartsTheShowEffect) {
    testing::HeadlessGame g;
    testing::UiRecorder rec;
    g.logic().registerTable("popwnd", rec);
    auto& layout = g.host().windows();
    layout.ShowWindow("popwnd", true);
    layout.ShowWindow("popwnd", false);
    layout.ShowWindow("popwnd", true);
    // One popOn for each show. The hide in between is what makes the second show count, as showing
    // a shown window raises nothing.
    EXPECT_EQ(std::count(rec.log.begin(), rec.log.end(), "popOn"), 2);
}

TEST(UiWindowEvents, InitOnceForEveryLayoutWindowWhenTheLayoutLoads) {
    testing::HeadlessGame g;
    testing::UiRecorder prompt, fight;
    g.logic().registerTable("prompt", prompt);
    g.logic().registerTable("fight", fight);
    auto& ui = g.host().windows();
    ui.LoadFile("ui/ipad/general.rbs");
    // Loading another file leaves the window tables alone; Init comes with the layout file.
    EXPECT_TRUE(prompt.log.empty());
    ui.LoadFile("ui/ui.lyt");
    // The second load must not raise Init again, which the single-entry logs below prove.
    ui.LoadFile("ui/ui.lyt");
    EXPECT_EQ(prompt.log, Log{"Init"});
    EXPECT_EQ(fight.log, Log{"Init"});
    EXPECT_EQ(prompt.objects[0], &ui.GetFrame("prompt"));
    EXPECT_FALSE(g.Visible("prompt"));  // windows start hidden
}

TEST(UiWindowEvents, HideAllRemembersWhatShowAllBringsBack) {
    testing::HeadlessGame g;
    testing::UiRecorder fight;
    g.logic().registerTable("fight", fight);
    auto& layout = g.host().windows();
    for (const char* w : {"fight", "figure", "map"}) layout.ShowWindow(w, true);
    fight.clear();

    layout.HideAll();
    EXPECT_EQ(fight.log, (Log{"OffShow", "OffShowOver"}));
    EXPECT_TRUE(layout.visibleWindows().empty());
    layout.ShowWindow("revive", true);  // shown meanwhile: not HideAll's to restore or hide
    fight.clear();

    layout.ShowAll();
    EXPECT_EQ(fight.log, (Log{"OnShow", "FightOn", "OnShowOver"}));
    // The first three come back from HideAll's memory, while revive was never hidden. The window
    // pause was not shown before HideAll, so ShowAll must leave it closed.
    for (const char* w : {"fight", "figure", "map", "revive"}) EXPECT_TRUE(g.Visible(w)) << w;
    EXPECT_FALSE(g.Visible("pause"));

    layout.ShowWindow("fight", false);
    layout.ShowAll();  // the memory was used up
    EXPECT_FALSE(g.Visible("fight"));
}

TEST(UiWindowEvents, EffectTimesKeepWhatMinusOneLeaves) {
    testing::HeadlessGame g;
    auto& w = static_cast<headless::HWindow&>(g.host().windows().GetFrame("blackshield"));
    w.SetEffectTime(1, 0.7, 0.7);
    // The second argument is the show time, the third the hide time, and -1 keeps the value
    // already there. From 0.7 and 0.7, the pair (2, -1) gives 2 and 0.7, then (-1, 3) gives 2 and
    // 3.
    w.SetEffectTime(1, 2, -1);
    EXPECT_EQ(w.showTime, 2);
    EXPECT_EQ(w.hideTime, 0.7);
    w.SetEffectTime(1, -1, 3);
    EXPECT_EQ(w.showTime, 2);
    EXPECT_EQ(w.hideTime, 3);
}

TEST(UiWindowEvents, EndOfSceneLoadReachesTheShownLoadingWindow) {
    testing::HeadlessGame g;
    testing::UiRecorder loading;
    g.logic().registerTable("loading", loading);
    auto& ui = g.host().windows();
    ui.sceneLoaded();
    EXPECT_TRUE(loading.log.empty());  // hidden: nothing to tell
    ui.ShowWindow("loading", true);
    // The show logged events of its own; without this clear they would stand before loadover.
    loading.clear();
    ui.sceneLoaded();
    EXPECT_EQ(loading.log, Log{"loadover"});
}

// Key frames fire at the times the layout gives, counted from the show; the effect's
// end follows the last, and a hide while it runs leaves the show without its end.
TEST(UiWindowEvents, TimedKeyFramesFireOnTheirFramesAndAHideCutsTheShowShort) {
    using headless::KeyFrame;
    // One window without controls. Its show raises popOn at once and EffectOn at 0.5, its hide
    // raises popOff at 0.25. With frames of 0.25 the timed ones fall on the second frame of a show
    // and the first of a hide.
    const std::vector<headless::WindowLayout> layout = {
        {"popwnd", {}, {KeyFrame("popOn"), KeyFrame("EffectOn", 0.5)}, {KeyFrame("popOff", 0.25)}}};
    testing::HeadlessGame g(testing::WithFrameTime(0.25));
    g.host().windows().useLayout(layout);
    testing::UiRecorder rec;
    g.logic().registerTable("popwnd", rec);
    auto& ui = g.host().windows();
    ui.ShowWindow("popwnd", true);
    EXPECT_EQ(rec.log, (Log{"OnShow", "popOn"}));
    // One frame brings the effect to 0.25, short of the 0.5 that EffectOn waits for.
    g.Frames(1);
    EXPECT_EQ(rec.log, (Log{"OnShow", "popOn"}));
    g.Frames(1);
    EXPECT_EQ(rec.log, (Log{"OnShow", "popOn", "EffectOn", "OnShowOver"}));

    ui.ShowWindow("popwnd", false);
    ui.ShowWindow("popwnd", true);  // shown again before the hide effect ended
    // The second show has already raised OnShow and popOn, so after this clear only its timed part
    // is left to come.
    rec.clear();
    g.Frames(4);
    EXPECT_EQ(rec.log, (Log{"EffectOn", "OnShowOver"}));  // the hide's key frame and end never come
    ui.ShowWindow("popwnd", false);
    ui.ShowWindow("popwnd", true);
    ui.ShowWindow("popwnd", false);  // hidden during the show effect
    rec.clear();
    // Four frames make 1.0, past both effects, so an EffectOn still pending from the cut show
    // would turn up here.
    g.Frames(4);
    EXPECT_EQ(rec.log, (Log{"popOff", "OffShowOver"}));
}

TEST(UiWindowEvents, ShowingTheChestsCarriesTheirStrip) {
    testing::HeadlessGame g;
    testing::UiRecorder rec;
    g.logic().registerTable("chest", rec);
    auto& ui = g.host().windows();
    ui.ShowWindow("chest", true);
    ASSERT_EQ(rec.log.front(), "OnShow");
    // The recorder registered for the window also hears its ChestAni control: the first OnShow
    // carries the strip as its object, not the window.
    EXPECT_EQ(rec.objects.front(), &ui.GetFrame("chest").Child<UiChestStrip>("ChestAni"));
    EXPECT_EQ(rec.objects.back(), &ui.GetFrame("chest"));  // OnShowOver: the window
}

}  // namespace
}  // namespace ck
