// The dark portal: its arming, its walk-in, the entry that abandons the running level for
// good and asks once for the arena, and the expiry of a portal nobody entered.
#include "logic/scripts/portal_arena.h"

#include <gtest/gtest.h>

#include <memory>

#include "cli/play.h"
#include "headless/sim/entities.h"
#include "logic/core/game.h"
#include "logic/scripts/global.h"
#include "logic/scripts/levels/level_table.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

// The night town's second level: its frame updates the waves without the wave switch.
struct PortalLevel {
    PortalLevel() : run(g.host(), g.logic(), {.scene = 5, .level = 2, .agent = "idle"}) {
        EXPECT_TRUE(run.Boot()) << run.error();
        run.Enter();
        EXPECT_TRUE(run.WaitForStart()) << run.error();
        while (gl().g_bLoading) g.Frames(1);  // the load's last step
    }
    scripts::LevelScriptTable& level() { return *g.logic().module<scripts::LevelTables>().current(); }
    scripts::global& gl() { return g.logic().global(); }
    headless::HPlayer& player() { return g.host().world().player(); }
    scripts::portal_arena& portals() { return g.logic().module<scripts::portal_arena>(); }
    // A portal dropped where it is given, or by the player.
    std::shared_ptr<scripts::PortalArena> open(Vector3 at) { return portals().AddPortalArena(at); }
    bool inScene(const scripts::PortalArena& p) {
        return headless::World::state(p.m_actor).inGroup(group::kClickable);
    }

    testing::HeadlessGame g;
    play::LevelPlay run;
};

TEST(PortalArena, ArmsAfterThreeSecondsAndTakesInTheLivingPlayerOnly) {
    PortalLevel l;
    const Vector3 at = l.player().GetPos();
    auto portal = l.open(at);
    EXPECT_TRUE(l.portals().Portal_arena.m_bOpened);
    EXPECT_EQ(portal->m_actor->GetPos(), at.Add({0, 3, 0}));
    EXPECT_TRUE(l.g.journal().contains("sound", "audio/dec_portal_dw_drop.ogg"));
    // Its touch function does nothing, and the entity takes no touch; the player standing
    // in it is not taken in before 3 s.
    EXPECT_TRUE(l.g.logic().hasFunction("OnPortalClick"));
    EXPECT_FALSE(headless::World::state(portal->m_actor).inGroup(group::kClickable) &&
                 dynamic_cast<headless::HInteractive*>(portal->m_actor)->enabled);
    l.g.Seconds(2.9);
    EXPECT_FALSE(portal->m_bEnabled);
    EXPECT_FALSE(portal->m_bEntered);
    // Armed while the player lies dead in reach: he waits for his revive.
    const double hp = l.player().GetMaxHP();
    l.player().SetCurHP(0);
    l.g.Seconds(0.5);
    EXPECT_TRUE(portal->m_bEnabled);
    EXPECT_FALSE(portal->m_bEntered);
    l.player().SetCurHP(hp);
    l.g.Frames(1);
    EXPECT_TRUE(portal->m_bEntered);
    EXPECT_FALSE(l.portals().Portal_arena.m_bOpened);
    EXPECT_TRUE(l.level().m_waveMgr.m_bAbandoned);
    EXPECT_FALSE(l.level().m_bWaveOn);
    EXPECT_TRUE(l.g.journal().contains("sound", "audio/dec_portal_dw_entered.ogg"));
}

// From the entry on, the level decides nothing: fields emptied, a death, a victory's
// conditions: no screen, no unlock. The arena is asked for once.
TEST(PortalArena, EntryAbandonsTheLevelAndAsksForTheArenaOnce) {
    PortalLevel l;
    auto& waves = l.level().m_waveMgr;
    const double unlocked = l.gl().g_unlockNum;
    const size_t saves = l.g.journal().of("save").size();
    // Every point past its list and no enemy: the next decision would be the victory,
    // its screen 3 s later.
    l.gl().msg_SkipCount = true;
    for (RespawnPoint& p : waves.m_respList) p.m_bOver = true;
    waves.m_bBegin = true;
    auto portal = l.open(l.player().GetPos());
    portal->m_timer = 3;  // armed: the walk-in comes with the next frame
    l.g.Frames(1);
    ASSERT_TRUE(portal->m_bEntered);
    l.gl().SendGlobalMsg("msg_dielose");  // a death during the passage gives no defeat
    l.g.Seconds(2.4);
    EXPECT_EQ(portal->m_step, 2);
    EXPECT_EQ(l.player().GetPos(), Vector3(0, -10000, 0));
    EXPECT_FALSE(l.gl().g_bLoading);
    l.g.Seconds(2.1);
    EXPECT_TRUE(l.gl().g_bLoading);
    EXPECT_EQ(l.gl().g_curScene, 0);
    EXPECT_EQ(l.gl().g_curLevel, 1);
    EXPECT_FALSE(waves.m_bLoseDie);
    EXPECT_FALSE(l.g.Visible("winmenu"));
    EXPECT_FALSE(l.g.Visible("losemenu"));
    EXPECT_EQ(l.gl().g_unlockNum, unlocked);
    EXPECT_EQ(l.g.journal().of("save").size(), saves);
    // Once asked, a portal that outlived the load does not ask again.
    l.gl().g_bLoading = false;
    l.gl().g_curScene = 5;
    for (int i = 0; i < 30; ++i) portal->OnUpdate({});
    EXPECT_FALSE(l.gl().g_bLoading);
    EXPECT_EQ(l.gl().g_curScene, 5);
}

// Without the entry the same field gives the victory: the fixture above held one back.
TEST(PortalArena, TheSameFieldWithoutAnEntryIsWon) {
    PortalLevel l;
    auto& waves = l.level().m_waveMgr;
    const double unlocked = l.gl().g_unlockNum;
    const size_t saves = l.g.journal().of("save").size();
    l.gl().msg_SkipCount = true;
    for (RespawnPoint& p : waves.m_respList) p.m_bOver = true;
    waves.m_bBegin = true;
    l.g.Seconds(4.5);
    EXPECT_TRUE(waves.m_bWin);
    EXPECT_TRUE(l.g.Visible("winmenu"));
    EXPECT_NE(l.gl().g_unlockNum, unlocked);
    EXPECT_GT(l.g.journal().of("save").size(), saves);
}

// An unentered portal fades from 60 s and leaves the scene at 63 s: it can be walked into
// during the fade, not after it has gone. No second portal opens in the attempt.
TEST(PortalArena, AnExpiredPortalIsOutOfReach) {
    for (double walkInAt : {61.0, 64.0}) {
        SCOPED_TRACE(walkInAt);
        PortalLevel l;
        const Vector3 at = l.player().GetPos().Add({20, 0, 0});
        auto portal = l.open(at);
        l.g.Seconds(walkInAt);
        EXPECT_TRUE(portal->m_bTimerOver);
        EXPECT_EQ(l.inScene(*portal), walkInAt < 63);
        l.player().SetPos(at);
        l.g.Frames(1);
        EXPECT_EQ(portal->m_bEntered, walkInAt < 63);
        if (walkInAt > 63) EXPECT_TRUE(l.portals().Portal_arena.m_bOpened);
    }
}

}  // namespace
}  // namespace ck
