#include "logic/scripts/levels/drawingroom.h"

#include <gtest/gtest.h>

#include <memory>

#include "headless/sim/entities.h"
#include "logic/core/game.h"
#include "logic/scripts/global.h"
#include "logic/scripts/uiscene/mmn_startmenu.h"
#include "tests/support/headless_game.h"
#include "tests/support/unlisted_level.h"

namespace ck {
namespace {

using scripts::levels::drawingroom;

struct Hub : testing::HeadlessGame {
    Hub() {
        Boot();
        Frames(2);
        logic().global().g_bFistRun = true;  // a first run (the start-up clears the flag)
        testing::EnterUnlistedLevel(*this, drawingroom::kPath);
    }
    scripts::LevelTables& levels() { return logic().module<scripts::LevelTables>(); }
    drawingroom* room() { return dynamic_cast<drawingroom*>(levels().current()); }
    scripts::global& gl() { return logic().global(); }
    Player& player() { return host().world().GetPlayer(); }
    void frames(int n) { Frames(n); }
};

TEST(Drawingroom, ItsStartButtonOpensTheSelectAndEndsTheFirstRun) {
    Hub h;
    auto* room = h.room();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(h.gl().g_curLevelEntity, room);
    EXPECT_EQ(h.host().global().music(), "audio/msc_drawingroom.ogg");
    auto& start = *static_cast<headless::HInteractive*>(room->m_startTrigger->m_startButton);
    EXPECT_EQ(start.func, "OnStartClicked");
    EXPECT_EQ(start.GetPos(), Vector3(0.13, 6.92, -23.07));
    h.player().SetPos({0, 4, -30});
    h.frames(60);  // 2 s at double speed: the move lesson shows
    EXPECT_TRUE(h.gl().g_bShowPrompt);
    EXPECT_TRUE(h.Visible("prompt"));
    ASSERT_TRUE(start.shown);
    h.host().windows().ShowWindow("map", true);
    EXPECT_TRUE(h.host().world().touch(&start));
    EXPECT_TRUE(h.Visible("selectsence"));
    EXPECT_FALSE(h.Visible("map"));
    EXPECT_FALSE(h.Visible("prompt"));
    EXPECT_FALSE(h.gl().g_bShowPrompt);
    EXPECT_TRUE(h.gl().g_bMovePrompt);
    EXPECT_FALSE(h.gl().g_bFistRun);
    EXPECT_FALSE(start.shown);
}

// Without a touch the lesson goes by itself: shown past 3 on the doubled clock, hidden past 10.
TEST(Drawingroom, TheMoveLessonRunsOnADoubledClock) {
    Hub h;
    h.player().SetPos({0, 4, -100});
    h.frames(44);  // 1.47 s: 2.93 on the clock
    EXPECT_FALSE(h.gl().g_bShowPrompt);
    h.frames(2);
    EXPECT_TRUE(h.gl().g_bShowPrompt);
    h.frames(110);  // past 10 on the clock
    EXPECT_FALSE(h.Visible("prompt"));
    EXPECT_TRUE(h.gl().g_bMovePrompt);
    EXPECT_FALSE(h.gl().g_bFistRun);
    EXPECT_TRUE(h.journal().contains("save", "record saved"));
}

// The hub's module takes the click names while it runs; the start menu takes them back.
TEST(Drawingroom, TheStartMenuTakesItsClickFunctionsBack) {
    Hub h;
    testing::EnterUnlistedLevel(h, scripts::uiscene::mmn_startmenu::kPath);
    scripts::uiscene::MenuTrigger trigger(h.logic());
    trigger.m_Player = &h.player();
    trigger.init();
    h.player().SetPos({0, 0, 0});
    trigger.Update();
    h.host().windows().ShowWindow("map", true);
    EXPECT_TRUE(h.host().world().touch(trigger.m_startButton));
    EXPECT_TRUE(h.Visible("selectsence"));
    EXPECT_TRUE(h.Visible("map"));  // the hub's own click would have hidden it
    EXPECT_TRUE(h.gl().g_bFistRun);
}

}  // namespace
}  // namespace ck
