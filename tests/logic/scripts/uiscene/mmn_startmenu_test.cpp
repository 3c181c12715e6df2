/*
 * Checks the start menu on a headless game: where it parks player and crystal, its pointer and
 * music, and the button that opens the scene select. Menu boots into the start menu and can load
 * other scenes, while Trigger adds a MenuTrigger that the tests update by hand, so the button
 * changes only when a test calls Update or touches it. Results are read from the simulated
 * entities, the windows and the journal.
 */
#include "logic/scripts/uiscene/mmn_startmenu.h"

#include <gtest/gtest.h>

#include <memory>

#include "headless/sim/entities.h"
#include "logic/core/game.h"
#include "logic/scripts/global.h"
#include "logic/scripts/library.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

using scripts::uiscene::MenuTrigger;
using scripts::uiscene::mmn_startmenu;
using scripts::uiscene::mmn_startmenu_module;

struct Menu : testing::HeadlessGame {
    Menu() {
        Boot();
        Frames(2);  // the start menu's load callbacks and its Init
    }
    scripts::global& gl() { return logic().global(); }
    // Null whenever the current level is of another type; the return test relies on this to see
    // that the menu was left.
    mmn_startmenu* table() {
        return dynamic_cast<mmn_startmenu*>(logic().module<scripts::LevelTables>().current());
    }
    mmn_startmenu_module& module() { return logic().module<mmn_startmenu_module>(); }
    Player& player() { return host().world().GetPlayer(); }
    // Setting g_bLoading only requests the load. It takes place in the frames that follow, so the
    // two seconds must run before a test looks at the new level.
    void enter(double scene, double level) {
        gl().g_curScene = scene;
        gl().g_curLevel = level;
        gl().g_bLoading = true;
        Seconds(2);
    }
};

TEST(StartMenu, ParksPlayerAndCrystalPointsAtThePropAndPlaysTheMenuTrack) {
    Menu g;
    mmn_startmenu* menu = g.table();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(g.gl().g_curLevelEntity, menu);
    EXPECT_TRUE(g.journal().contains("camera", "switch Camera_1"));

    ASSERT_EQ(menu->m_player, &g.player());
    EXPECT_EQ(g.player().GetPos(), Vector3(5.08, -40000.09, -48.04));
    auto& hp = static_cast<headless::HPlayer&>(g.player());
    EXPECT_TRUE(hp.st.frozen);

    ASSERT_NE(menu->m_crystal, nullptr);
    EXPECT_EQ(menu->m_crystal->GetPos(), Vector3(5.08, -40000.09, -80.04));
    EXPECT_FALSE(static_cast<headless::HCrystal*>(menu->m_crystal)->st.stateBar);

    // A static_cast of a null pointer stays null, so the assertion after it still catches a
    // missing icon.
    auto* pointer = static_cast<headless::HInteractive*>(menu->m_touchIcon);
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(pointer->func, "OnTouch");
    EXPECT_EQ(pointer->effect, "scene/effects/ui/ui_pointer.fxp");
    EXPECT_EQ(pointer->GetPos(), Vector3(0.42, 14.99, -2.99));
    EXPECT_TRUE(pointer->shown);
    EXPECT_TRUE(g.host().world().inGroup(pointer, group::kClickable));

    // The shared player itself holds the menu track.
    EXPECT_EQ(menu->m_music, &g.logic().module<scripts::library>().GameMusic);
    EXPECT_EQ(g.host().global().music(), "audio/msc_main.ogg");
    EXPECT_TRUE(g.journal().contains("music", "audio/msc_main.ogg loop fade 2"));
    EXPECT_TRUE(g.logic().hasFunction("OnTouch"));
}

TEST(StartMenu, TouchingThePointerChangesNothing) {
    Menu g;
    auto* pointer = g.table()->m_touchIcon;
    size_t windows = g.journal().of("window").size();
    Vector3 pos = g.player().GetPos();
    // The touch is accepted and OnTouch is journalled, so the unchanged windows, position and
    // music below come from a handler that ran, not from a touch that missed.
    EXPECT_TRUE(g.host().world().touch(pointer));
    g.Frames(3);
    EXPECT_TRUE(g.journal().contains("touch", "OnTouch"));
    EXPECT_EQ(g.journal().of("window").size(), windows);
    EXPECT_EQ(g.player().GetPos(), pos);
    EXPECT_EQ(g.host().global().music(), "audio/msc_main.ogg");
}

// A return from a level parks them again and the menu track starts afresh; OnTouch
// stood all along, since pickups in the level name it.
TEST(StartMenu, ReturningFromALevelParksAgainAndRestartsTheTrack) {
    Menu g;
    g.enter(4, 1);
    EXPECT_TRUE(g.logic().hasFunction("OnTouch"));
    EXPECT_EQ(g.table(), nullptr);
    // Moved off the parking spot, so the position checked after the return can only come from
    // parking again.
    g.player().SetPos({1, 1, 1});
    // Entering the menu at boot already logged this line, so the test looks for exactly one more
    // instead of for its presence.
    size_t plays = g.journal().count("music", "audio/msc_main.ogg loop fade 2");
    g.enter(1, 1);
    mmn_startmenu* menu = g.table();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(g.gl().g_curLevelEntity, menu);
    EXPECT_EQ(g.player().GetPos(), Vector3(5.08, -40000.09, -48.04));
    ASSERT_NE(menu->m_crystal, nullptr);
    EXPECT_EQ(g.journal().count("music", "audio/msc_main.ogg loop fade 2"), plays + 1);
    EXPECT_EQ(g.host().global().music(), "audio/msc_main.ogg");
}

// Position and player are assigned before init() and the first Update. The trigger is a member on
// top of the Menu base, so it is destroyed while the game it was built on still exists.
struct Trigger : Menu {
    Trigger() : trigger(std::make_unique<MenuTrigger>(logic())) {
        trigger->m_vPos = {0, 0, 0};
        trigger->m_Player = &player();
        trigger->init();
    }
    headless::HInteractive& button() { return *static_cast<headless::HInteractive*>(trigger->m_startButton); }
    std::unique_ptr<MenuTrigger> trigger;
};

TEST(MenuTrigger, ShowsWithinFortyHidesBeyondAndKeepsItsStateAtForty) {
    Trigger t;
    EXPECT_EQ(t.button().func, "OnStartClicked");
    EXPECT_EQ(t.button().effect, "scene/effects/ui/ui_startmission_chs.fxp");
    EXPECT_TRUE(t.host().world().inGroup(&t.button(), group::kClickable));
    // Empty until the first Update: neither shown nor hidden has been decided yet.
    EXPECT_FALSE(t.trigger->bShowButton.has_value());
    struct Step {
        double distance;
        // Strictly below 40 shows and strictly above hides, while exactly 40 keeps the last state.
        // So 40 occurs after 50 (stays hidden), after 39.9 (stays shown) and after 40.1 (stays
        // hidden).
        bool shown;
    } steps[] = {{50, false}, {40, false}, {39.9, true}, {40, true}, {10, true}, {40.1, false}, {40, false}};
    t.button().shown = false;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.distance);
        // The trigger sits at the origin, so the x coordinate alone is the distance.
        t.player().SetPos({s.distance, 0, 0});
        t.trigger->Update();
        EXPECT_EQ(t.button().shown, s.shown);
        EXPECT_EQ(t.trigger->bShowButton.value_or(false), s.shown);
    }
}

TEST(MenuTrigger, TouchingTheStartButtonOpensTheSceneSelect) {
    Trigger t;
    t.player().SetPos({3, 0, 0});
    t.trigger->Update();
    ASSERT_TRUE(t.button().shown);
    // Input is switched on first, so that the final "off" in the journal belongs to the touch.
    t.host().windows().EnableGameInput(true);
    EXPECT_TRUE(t.host().world().touch(&t.button()));
    EXPECT_TRUE(t.Visible("selectsence"));
    EXPECT_TRUE(t.journal().contains("sound", "audio/ui_guankacd.ogg"));
    EXPECT_EQ(t.journal().of("input").back(), "off");
    EXPECT_FALSE(t.button().shown);
    // An empty optional does not equal false, so the touch must leave a definite "hidden". That
    // lets the next Update notice the player within range and show the button again.
    EXPECT_EQ(t.trigger->bShowButton, false);
    // Still near: the next frame shows it again.
    t.trigger->Update();
    EXPECT_TRUE(t.button().shown);
}

TEST(MenuTrigger, AButtonWhoseTriggerIsGoneOpensNothing) {
    Trigger t;
    // Taken before the reset, since button() reads through the trigger. The button itself stays in
    // the world and can still be touched.
    auto& button = t.button();
    t.trigger.reset();
    EXPECT_TRUE(t.host().world().touch(&button));
    EXPECT_FALSE(t.Visible("selectsence"));
    EXPECT_TRUE(t.journal().contains("print", "OnStartClicked: the owner is no menu button of this game"));
    // A call by name with no owner at all is refused the same way.
    Value none[] = {Value(), Value()};
    t.logic().CallFunction("OnStartClicked", none);
    EXPECT_FALSE(t.Visible("selectsence"));
}

}  // namespace
}  // namespace ck
