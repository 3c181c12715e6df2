/*
 * Drives four small windows: the credits, the graphics quality choice, the rate prompt and the
 * difficulty chooser. Each test opens its window, clicks or presses the back key, then reads what
 * is shown and what was written to the journal. Requests to the platform appear there as numbers
 * in text under "system", so the tests compare them as strings and first drop the one the main
 * menu sends.
 */
#include "logic/ui/credit.h"

#include <gtest/gtest.h>

#include "headless/ui/controls_basic.h"
#include "logic/GameEntry.h"
#include "tests/logic/ui/uikit_fixture.h"

namespace ck {
namespace {

using testing::UiKit;

// Booted, so that the channel is known when the layout loads.
struct Credits : UiKit {
    explicit Credits(const char* channel) : UiKit(options(channel), true) {}
    // Static because it builds the argument for the base class, before any part of this object
    // exists.
    static headless::HeadlessOptions options(const char* channel) {
        headless::HeadlessOptions o;
        o.channel = channel;
        return o;
    }
    bool rateShown() { return control("credit", "Grade").visible; }
};

// The rating button follows the channel flag until the credits text has rolled once,
// then the two channels that never show it.
TEST(Credits, TheRatingButtonByChannelBeforeAndAfterTheRoll) {
    // The last row tells the two rules apart: an unlisted channel hides the button at first and
    // shows it once the text has rolled.
    struct Case {
        const char* channel;
        bool before, after;
    } cases[] = {{"android_bramvel", false, false}, {"android", true, true}, {"ios_formal", true, true},
                 {"android_sulvane", false, false}, {"some_other_store", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channel);
        Credits g(c.channel);
        g.ignoreUnknownNames();
        g.ws().ShowWindow("credit", true);
        EXPECT_EQ(g.rateShown(), c.before);
        ASSERT_TRUE(g.Click("credit", "Team"));
        // While the text rolls, the button is hidden on every channel, including those that showed
        // it before.
        EXPECT_FALSE(g.rateShown());
        EXPECT_TRUE(g.control("credit", "FontMask").visible);
        EXPECT_TRUE(g.PressKey(ui::KEY_ESC));  // back to the buttons, not the menu
        EXPECT_TRUE(g.shown("credit"));
        EXPECT_FALSE(g.control("credit", "FontMask").visible);
        EXPECT_TRUE(g.control("credit", "About").visible);
        EXPECT_EQ(g.rateShown(), c.after);
        ASSERT_TRUE(g.Click("credit", "Return"));
        EXPECT_FALSE(g.shown("credit"));
        EXPECT_TRUE(g.shown("mainmenu"));
        // One sound comes from the back key that ends the roll and one from "Return"; "Team" plays
        // no closing sound.
        EXPECT_EQ(g.sounds("audio/ui_guanbicd.ogg"), 2u);
    }
}

TEST(Credits, TheRollRestartsFromItsStartAndTheLinksAskThePlatform) {
    Credits g("android");
    g.ws().ShowWindow("credit", true);
    auto& roll = testing::ControlOf<headless::HScrollText>(g, "credit", "FontMask");
    EXPECT_EQ(roll.speed, 0);
    ASSERT_TRUE(g.Click("credit", "Team"));
    // The roll stands still until "Team" starts it: the speed goes from 0 to -30 and the text is
    // placed at 300.
    EXPECT_EQ(roll.speed, -30);
    EXPECT_EQ(roll.origin, 300);
    // During the roll "Return" only brings the buttons back, which is why "About" and "Grade" can
    // be clicked next without reopening the window.
    ASSERT_TRUE(g.Click("credit", "Return"));
    ASSERT_TRUE(g.Click("credit", "About"));
    ASSERT_TRUE(g.Click("credit", "Grade"));
    std::vector<std::string> sent = g.journal().of("system");
    std::erase(sent, "12");  // the menu's version check at its show
    // "About" sends "4" and "Grade" sends "5"; the exact list also rules out a request from the
    // roll or from "Return".
    EXPECT_EQ(sent, (std::vector<std::string>{"4", "5"}));
    EXPECT_EQ(g.journal().count("analytics", "freecrystal 3"), 0u);  // rating here gives nothing
    ASSERT_TRUE(g.Click("credit", "HelpBt"));
    EXPECT_TRUE(g.shown("helpfrm"));
    // The help window opens over the credits and doesn't replace them.
    EXPECT_TRUE(g.shown("credit"));
}

// The three quality buttons each send one request, while "Return" and the back key send none; all
// five ways out lead to the menu with one closing sound.
TEST(GraphicsQuality, EachButtonAsksItsQualityAndReturnsToTheMenu) {
    struct Case {
        const char* button;
        const char* request;  // "" none
    } cases[] = {{"Advance", "9"}, {"Middle", "10"}, {"Lower", "11"}, {"Return", ""}, {"key", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        UiKit g;
        for (const char* label : {"AdvanceFont", "MiddleFont", "LowerFont"})
            EXPECT_FALSE(g.control("gamequlity", label).visible);
        g.ws().ShowWindow("gamequlity", true);
        // "key" is no control of the window; it stands for the back key.
        if (std::string(c.button) == "key") EXPECT_TRUE(g.PressKey(ui::KEY_ESC));
        else ASSERT_TRUE(g.Click("gamequlity", c.button));
        EXPECT_FALSE(g.shown("gamequlity"));
        EXPECT_TRUE(g.shown("mainmenu"));
        const std::vector<std::string> asked =
            *c.request ? std::vector<std::string>{c.request} : std::vector<std::string>{};
        std::vector<std::string> sent = g.journal().of("system");
        std::erase(sent, "12");  // the menu's version check at its show
        EXPECT_EQ(sent, asked);
        EXPECT_EQ(g.sounds("audio/ui_guanbicd.ogg"), 1u);
    }
}

// Pressing twice asks the platform twice, but the mark is made and reported only the first time,
// and the diamonds stay as they were.
TEST(RatePrompt, RateNowMarksOnceAndGivesNothing) {
    UiKit g;
    const double diamonds = g.gl().GetDiamond();
    for (int i = 0; i < 2; ++i) {
        g.ws().DoModule("gradetip");
        EXPECT_EQ(g.text("gradetip", "GradeFont"), "bt_rate_now");
        ASSERT_TRUE(g.Click("gradetip", "Ok"));
        EXPECT_FALSE(g.shown("gradetip"));
    }
    EXPECT_EQ(g.journal().count("system", "5"), 2u);
    EXPECT_EQ(g.journal().count("analytics", "freecrystal 3"), 1u);
    EXPECT_TRUE(g.gl().g_bIsFirstMark);
    EXPECT_EQ(g.gl().GetDiamond(), diamonds);
}

// The chooser greys by the select's rule; a difficulty loads its data first and hands
// the choice to the select last.
TEST(GameType, ButtonsByUnlockCountsAndTheChoiceInOrder) {
    // Each difficulty needs 16 unlocked in the one before it: 15 in normal keeps nightmare grey,
    // and 16 with 15 opens nightmare but not hell.
    struct Case {
        double normal, nightmare;
        bool night, hell;
    } cases[] = {{15, 1, false, false}, {16, 15, true, false}, {16, 16, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.normal << "/" << c.nightmare);
        UiKit g;
        // The second argument is the difficulty the count belongs to, 0 for normal and 1 for
        // nightmare.
        g.gl().SetUnlockNum(c.normal, 0);
        g.gl().SetUnlockNum(c.nightmare, 1);
        g.ws().ShowWindow("gametypefrm", true);
        EXPECT_EQ(g.text("gametypefrm", "Title"), "ui_choose_difficulty");
        EXPECT_TRUE(g.control("gametypefrm", "NormBt").usable);
        EXPECT_EQ(g.control("gametypefrm", "NightMareBt").usable, c.night);
        EXPECT_EQ(g.control("gametypefrm", "HellBt").usable, c.hell);
    }
    UiKit g;
    g.gl().SetUnlockNum(16, 0);
    g.ws().ShowWindow("gametypefrm", true);
    // Opening the chooser writes journal lines as well, so only those after this point are looked
    // at.
    const size_t from = g.journal().lines().size();
    ASSERT_TRUE(g.Click("gametypefrm", "NightMareBt"));
    std::vector<std::string> order;
    for (size_t i = from; i < g.journal().lines().size(); ++i) {
        const auto& l = g.journal().lines()[i];
        // Keeps the data load, the hiding of this window and the routed call. Comparing the whole
        // list checks their order and that each happened exactly once.
        if (l.kind == "loadxml" || (l.kind == "window" && l.text == "hide gametypefrm") || l.kind == "route")
            order.push_back(l.kind);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"loadxml", "window", "route"}));
    EXPECT_TRUE(g.journal().contains("route", "selectsence.OnChangeGameDifficulty(lp,wp,1)"));
    EXPECT_EQ(g.logic().module<GameEntry>().GetGameDifficulty(), 1);
    g.ws().ShowWindow("gametypefrm", true);
    const size_t saves = g.journal().count("save", "record saved");
    EXPECT_TRUE(g.PressKey(ui::KEY_ESC));
    EXPECT_FALSE(g.shown("gametypefrm"));
    // Leaving by the back key saves the record once.
    EXPECT_EQ(g.journal().count("save", "record saved"), saves + 1);
}

}  // namespace
}  // namespace ck
