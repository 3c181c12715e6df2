/*
 * Opens the settings from the pause menu of a running level, changes them, and then boots a second
 * game on the same record to see what lasted. Volumes live in the host and return to 1 in the new
 * game, while the auto-attack choice is written at the close and read back.
 */
#include "logic/ui/setting.h"

#include <gtest/gtest.h>

#include "headless/ui/controls.h"
#include "tests/support/headless_game.h"
#include "tests/support/record_folder.h"

namespace ck {
namespace {

// The settings of a running story level, opened from the pause menu.
struct Settings : testing::HeadlessGame {
    // The order matters: the level has to be entered and its loading window clicked away before
    // the pause button can be pressed.
    explicit Settings(headless::HeadlessOptions o = {}) : HeadlessGame(std::move(o)) {
        Boot();
        Frames(150);
        EnterLevel(4, 1);
        Seconds(6);
        EXPECT_TRUE(Click("loading", "ClickBt"));
        open();
    }
    void open() {
        EXPECT_TRUE(Click("pause", "PauseBt"));
        EXPECT_TRUE(Click("pausemenu", "Setting"));
    }
    double ratio(const char* slider) { return testing::ControlOf<headless::HSlider>(*this, "setting", slider).ratio; }
    headless::HGlobal& hglobal() { return host().global(); }
};

// The slider named "Volume" is the sound effects', "Effect" the music's; the host keeps both.
TEST(Settings, SlidersAreCrossedAndNeverSaved) {
    // Declared before the games, so it is destroyed after both of them and the record's folder
    // outlasts their use of it.
    testing::RecordFolder folder{"record.json"};
    headless::HeadlessOptions o;
    o.savePath = folder.path();
    {
        // The inner scope ends this game before the next one opens the same record.
        Settings g(o);
        EXPECT_EQ(g.ratio("Volume"), 1);
        ASSERT_TRUE(g.Slide("setting", "Volume", 0.25));
        EXPECT_EQ(g.hglobal().GetSoundVolume(), 0.25);
        EXPECT_EQ(g.hglobal().GetMusicVolume(), 1);
        ASSERT_TRUE(g.Slide("setting", "Effect", 0.5));
        EXPECT_EQ(g.hglobal().GetMusicVolume(), 0.5);
        ASSERT_TRUE(g.Click("setting", "Close"));
        EXPECT_TRUE(g.Visible("pausemenu"));
        ASSERT_TRUE(g.Click("pausemenu", "Setting"));
        // Reopened, the sliders take their positions from the host's volumes.
        EXPECT_EQ(g.ratio("Volume"), 0.25);
        EXPECT_EQ(g.ratio("Effect"), 0.5);
        g.hglobal().SetSoundVolume(7);  // out of range: refused
        EXPECT_EQ(g.hglobal().GetSoundVolume(), 0.25);
    }
    Settings again(o);
    EXPECT_EQ(again.hglobal().GetSoundVolume(), 1);
    EXPECT_EQ(again.hglobal().GetMusicVolume(), 1);
    EXPECT_EQ(again.ratio("Effect"), 1);
}

TEST(Settings, AutoAttackFlipsAndTheCloseSavesIt) {
    testing::RecordFolder folder{"record.json"};
    headless::HeadlessOptions o;
    o.savePath = folder.path();
    {
        Settings g(o);
        // The global flag and the player's own flag must move together on a press.
        auto& player = g.host().world().player();
        ASSERT_TRUE(g.logic().global().g_bAutoAtk);
        EXPECT_TRUE(player.autoAttack);
        EXPECT_EQ(g.host().windows().findControl("setting", "AutoAtk")->st.image, "AutoAtkD");
        ASSERT_TRUE(g.Click("setting", "AutoAtk"));
        EXPECT_FALSE(g.logic().global().g_bAutoAtk);
        EXPECT_FALSE(player.autoAttack);
        EXPECT_EQ(g.host().windows().findControl("setting", "AutoAtk")->st.image, "AutoAtk");
        EXPECT_TRUE(g.journal().contains("analytics", "attackway manual"));
        ASSERT_TRUE(g.Click("setting", "AutoAtk"));
        EXPECT_TRUE(g.logic().global().g_bAutoAtk);
        EXPECT_TRUE(g.journal().contains("analytics", "attackway auto"));
        // The third press leaves auto-attack off, the opposite of the starting value, so the
        // second game can only show it off by reading the record.
        ASSERT_TRUE(g.Click("setting", "AutoAtk"));
        // Counted just before the close, so the one extra save is the close's own.
        const long saves = g.hglobal().saves;
        ASSERT_TRUE(g.Click("setting", "Close"));
        EXPECT_EQ(g.hglobal().saves, saves + 1);
    }
    Settings again(o);
    EXPECT_FALSE(again.logic().global().g_bAutoAtk);
    EXPECT_FALSE(again.host().world().player().autoAttack);
}

}  // namespace
}  // namespace ck
