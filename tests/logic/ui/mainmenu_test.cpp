/*
 * Boots a headless game on a chosen channel and follows it from the logos to the main menu, then
 * presses the menu's buttons. The Front fixture steps in quarter-second frames, and pastLogos()
 * runs frames until the menu shows; tests that press buttons then run four more frames, one
 * second, for its show effect. What a press did is read from window visibility, from the globals
 * and from the journal of sounds, analytics and system requests. Channel flags decide which logos
 * and buttons appear.
 */
#include "logic/ui/mainmenu.h"

#include <gtest/gtest.h>

#include "logic/scripts/global.h"
#include "logic/ui/channel.h"
#include "logic/ui/uiglobal.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

using testing::HeadlessGame;

// A game booted on a channel, stepped in quarter seconds.
struct Front : HeadlessGame {
    // The game is booted in the constructor, so a test can change globals after the boot but
    // before the menu shows.
    explicit Front(const char* channel = "android") : HeadlessGame(options(channel)) { Boot(); }
    // Static because it is called to build the base class, before any member of Front exists.
    static headless::HeadlessOptions options(const char* channel) {
        headless::HeadlessOptions o = testing::WithFrameTime(0.25);
        o.channel = channel;
        return o;
    }
    headless::WindowSystem& ws() { return host().windows(); }
    bool shown(const char* w) { return ws().isVisible(w); }
    // A missing control is reported as a failure and read as not visible, so a renamed control
    // can't pass for a hidden one and null is not followed.
    bool visible(const char* w, const char* c) {
        headless::HNode* n = ws().findControl(w, c);
        EXPECT_NE(n, nullptr) << w << "." << c;
        return n && n->st.visible;
    }
    // The host's time at which the window is first seen shown (checked after every
    // frame), -1 when it does not show within n frames.
    double shownAt(const char* w, int n = 80) {
        // The check comes before the step, so a window already on screen returns the current time
        // without running a frame. The default of 80 frames covers about 20 s.
        for (int i = 0; i <= n; ++i) {
            if (shown(w)) return host().core().time;
            Frames(1);
        }
        return -1;
    }
    // A failed assertion here leaves only this helper; the calling test goes on after it.
    void pastLogos() { ASSERT_GE(shownAt("mainmenu"), 0); }
    scripts::global& gl() { return logic().global(); }
};

// Quarter-second frames: a window is seen shown at the end of a frame, so its time
// on screen is read to within one frame.
constexpr double kFrame = 0.25;

TEST(Logos, PublisherLogoOnlyWithItsChannelFlag) {
    struct Case {
        const char* channel;
        bool publisher;
    } cases[] = {{"android", true}, {"android_kastrel", true}, {"ios_formal", false}, {"no_such_channel", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channel);
        Front g(c.channel);
        if (c.channel == std::string("no_such_channel")) g.ignoreUnknownNames();
        // The first window to wait for depends on the flag, and its time is the start from which
        // the later times are measured.
        const double logo = g.shownAt(c.publisher ? "tolviclogo" : "logofrm");
        ASSERT_GE(logo, 0);
        EXPECT_FALSE(g.ws().gameInput());
        EXPECT_EQ(g.host().core().render3d, !c.publisher);  // only the publisher logo turns 3D off
        // Without a publisher logo the second stage begins at the first logo itself, so the 3 s
        // check below works for both paths.
        double game = logo;
        if (c.publisher) {
            game = g.shownAt("logofrm");
            EXPECT_NEAR(game - logo, 1.5, kFrame);
            EXPECT_FALSE(g.shown("tolviclogo"));
            EXPECT_FALSE(g.host().core().render3d);
        }
        EXPECT_FALSE(g.ws().gameInput());
        // With the publisher logo the menu comes 1.5 + 3 = 4.5 s after the first logo, without it
        // after 3 s, each stage read to within one frame.
        EXPECT_NEAR(g.shownAt("mainmenu") - game, 3, kFrame);
        EXPECT_FALSE(g.shown("logofrm"));
        EXPECT_TRUE(g.host().core().render3d);
        g.Frames(4);  // the menu's show effect
        EXPECT_TRUE(g.ws().gameInput());
    }
}

TEST(MainMenu, ShowsWhatTheChannelAndThePlatformOffer) {
    struct Case {
        const char* channel;
        bool newer;
    } cases[] = {{"android", false}, {"android", true}, {"ios_formal", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.channel) + (c.newer ? " with a newer version" : ""));
        Front g(c.channel);
        // Set before the logos are over, because the menu has to know it when it shows.
        g.host().global().newerVersion = c.newer;
        g.pastLogos();
        g.Frames(4);
        EXPECT_EQ(g.visible("mainmenu", "NewVersion"), c.newer);
        EXPECT_EQ(g.visible("mainmenu", "VersionButton"), c.newer);
        EXPECT_FALSE(g.visible("mainmenu", "ShareTex"));
        // The expected buttons come from the channel module's own flags, so a new channel row
        // needs no list of what it offers.
        const auto& ch = g.logic().module<ui::channel>();
        EXPECT_EQ(g.visible("mainmenu", "GameQulity"), ch.m_bGraphicQuality);
        EXPECT_EQ(g.visible("mainmenu", "GameCenterSur"), ch.m_bGameCenter);
        EXPECT_EQ(g.visible("mainmenu", "AtakePhoto"), ch.m_bSharePhoto);
        EXPECT_TRUE(g.journal().contains("system", "12"));
    }
}

TEST(MainMenu, StartTakesANewPlayerStraightIntoTheFirstLevel) {
    Front g;
    g.pastLogos();
    g.Frames(4);
    // This entry must be true for the direct start. The next test clears it with SetUnlockNum(2,
    // 0) and gets the select window instead.
    ASSERT_TRUE(g.gl().g_lockInfo[1][2]);
    ASSERT_TRUE(g.Click("mainmenu", "start"));
    EXPECT_FALSE(g.shown("mainmenu"));
    EXPECT_FALSE(g.shown("selectsence"));
    EXPECT_EQ(g.gl().g_curScene, 2);
    EXPECT_EQ(g.gl().g_curLevel, 1);
    EXPECT_EQ(g.logic().module<ui::uiglobal>().g_uiCurGameModle, 0);
    EXPECT_TRUE(g.journal().contains("camera", "track 6"));
    EXPECT_EQ(g.journal().count("analytics", "fist_start"), 1u);
    EXPECT_FALSE(g.gl().g_bFirstClickStartBtn);
    EXPECT_EQ(g.journal().count("sound", "audio/ui_youxikaishixx.ogg"), 1u);
    // The click only sets the load going, so 32 frames are run before the journal is searched for
    // the scene.
    g.Seconds(8);
    EXPECT_TRUE(g.journal().contains("scene", "load scene/levels/acdemy_1r/acdemy_1r.lv 2 1"));
}

TEST(MainMenu, StartOpensTheSelectOnceTheSecondLevelIsOpenAndCountsTheFirstPressOnce) {
    Front g;
    g.pastLogos();
    g.Frames(4);
    g.gl().SetUnlockNum(2, 0);
    ASSERT_FALSE(g.gl().g_lockInfo[1][2]);
    auto& menu = g.logic().module<ui::mainmenu>();
    // Both presses must open the select window, but "fist_start" is counted once in total, which
    // shows that only the first press is reported.
    for (int press = 0; press < 2; ++press) {
        g.ws().ShowWindow("mainmenu", true);
        ASSERT_TRUE(g.Click("mainmenu", "start"));
        EXPECT_TRUE(g.shown("selectsence"));
        EXPECT_TRUE(menu.m_bUpdatePlayerInfo);
        // Hidden again so that the second round can't pass on the window left from the first.
        g.ws().ShowWindow("selectsence", false);
    }
    EXPECT_EQ(g.journal().count("analytics", "fist_start"), 1u);
    EXPECT_FALSE(g.journal().contains("camera", "track 6"));
}

TEST(MainMenu, ButtonsOpenTheirWindowsOrAskThePlatform) {
    struct Case {
        const char* button;
        const char* channel;
        const char* opens;   // window shown over or instead of the menu, "" none
        bool menuStays;
        const char* request; // the system request sent, "" none
        const char* sound;
    } cases[] = {
        {"CreditBt", "android", "credit", false, "", "audio/ui_youxikaishixx.ogg"},
        {"GameQulity", "android", "gamequlity", false, "", "audio/ui_youxikaishixx.ogg"},
        {"Achieve", "android", "achieve", true, "", ""},
        {"AtakePhoto", "android", "", true, "1", "audio/ui_jietu.ogg"},
        {"GameCenterSur", "ios_formal", "", true, "3", ""},
        {"VersionButton", "android", "", true, "13", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        Front g(c.channel);
        g.host().global().newerVersion = true;
        g.pastLogos();
        g.Frames(4);
        // Counts are taken just before the click, because the boot and the menu have already
        // written entries of their own.
        const size_t sounds = g.journal().of("sound").size();
        const size_t requests = g.journal().of("system").size();
        ASSERT_TRUE(g.Click("mainmenu", c.button));
        // An empty string in the table ends at its first character, which makes this test false
        // for cases that open no window.
        if (*c.opens) EXPECT_TRUE(g.shown(c.opens));
        EXPECT_EQ(g.shown("mainmenu"), c.menuStays);
        const auto sys = g.journal().of("system");
        if (*c.request) {
            // Exactly one new request is allowed, so the last entry is the one this click sent.
            ASSERT_EQ(sys.size(), requests + 1);
            EXPECT_NE(sys.back().find(c.request), std::string::npos);
        } else {
            EXPECT_EQ(sys.size(), requests);
        }
        EXPECT_EQ(g.journal().of("sound").size(), sounds + (*c.sound ? 1 : 0));
        if (*c.sound) EXPECT_TRUE(g.journal().contains("sound", c.sound));
    }
}

TEST(MainMenu, LeavesTheBackKeyToTheHost) {
    Front g;
    g.pastLogos();
    g.Frames(4);
    // A false result means that the menu did not take the key. The menu must also stay open, so
    // neither key closes it.
    EXPECT_FALSE(g.PressKey(ui::KEY_ESC));
    EXPECT_FALSE(g.PressKey(13));
    EXPECT_TRUE(g.shown("mainmenu"));
}

TEST(LogoChain, EachLogoHidesAtItsShowEffectAndTheFirstHandsOver) {
    Front g;
    g.pastLogos();
    g.ws().ShowWindow("coplogo", true);
    EXPECT_FALSE(g.shown("coplogo"));
    EXPECT_FALSE(g.shown("enginelogo"));  // hidden by its own show effect once shown
    // Visibility can't prove the handover, since "enginelogo" is already hidden when the call
    // returns. The journal keeps the show and proves that it happened once.
    EXPECT_EQ(g.journal().count("window", "show enginelogo"), 1u);
    g.ws().ShowWindow("enginelogo", true);
    EXPECT_FALSE(g.shown("enginelogo"));
}

}  // namespace
}  // namespace ck
