// A running level frame by frame: the player's table, the crystal's, the wave
// manager and the mailbox between them, in the orders a battle can bring.
#include <gtest/gtest.h>

#include <string>

#include "logic/scripts/actor_callback.h"
#include "logic/scripts/global.h"
#include "logic/scripts/library.h"
#include "logic/scripts/wavemanager.h"
#include "logic/ui/revive.h"
#include "tests/support/headless_game.h"
#include "tests/support/held_waves.h"

namespace ck {
namespace {

using testing::WithFrameTime;

// A level as its Init leaves it: player placed with its table, crystal, wave manager.
struct Battle {
    explicit Battle(double frameTime = 0.25) : g(WithFrameTime(frameTime)) {
        g.logic().host().ui().LoadFile("ui/ui.lyt");  // the windows' own Init, as at start-up
        auto& world = g.host().world();
        world.GetPlayer().SetScriptCallback(g.logic().module<scripts::actor_callback>().PlayerCallback());
        start();
    }
    void start() {
        g.logic().module<scripts::library>().setPlayer({0, 0, 0});
        crystal = g.logic().module<scripts::library>().addCrystal({0, 0, 0});
        level.m_crystal = crystal;
        music.m_mscList = {{"lose", "audio/lose.ogg"}};
        level.m_music = &music;
        testing::HoldWaves(wave);
        wave.reset(&level);
        g.host().windows().ShowWindow("fight", true);
    }
    // One frame as the host runs it: the level's Update (the wave manager), then the actors.
    void frames(long n) {
        for (long i = 0; i < n; ++i) {
            if (!g.host().level().IsPause()) wave.update();
            g.Frames(1);
        }
    }
    Player& player() { return g.host().world().GetPlayer(); }
    scripts::PlayerCallback& pc() { return *g.logic().module<scripts::actor_callback>().PlayerCallback(); }
    scripts::global& global() { return g.logic().global(); }
    Value mailbox() { return global().GetGlobalMsg().first; }
    UiButton& drugBt() { return testing::ControlOf<headless::HButton>(g, "revive", "DrugBt"); }
    void killPlayer() { g.host().world().Damage(&player(), 1e9, nullptr, headless::World::Hit::Projectile); }
    void killCrystal() { g.host().world().Damage(crystal, 1e9, nullptr, headless::World::Hit::Projectile); }

    testing::HeadlessGame g;
    testing::TestLevel level{g.logic()};
    GameMusic music;
    WaveMgr wave{g.logic()};
    CrystalTower* crystal = nullptr;
};

// A revive press that is charged in the frame the offer ends without a revive (its time
// runs out, the player gives up, the crystal falls) must not keep the diamonds, nor
// leave a press behind that revives the player at the next death unasked.
TEST(BattleRevive, ChargedPressTheOfferCannotHonourIsGivenBack) {
    enum class End { TimeOut, GiveUp, CrystalDown };
    for (End end : {End::TimeOut, End::GiveUp, End::CrystalDown}) {
        SCOPED_TRACE(static_cast<int>(end));
        Battle b;
        b.global().setDiamond(10);
        const double gained = b.global().g_diamondTotal;
        b.killPlayer();
        b.frames(end == End::TimeOut ? 31 * 5 - 1 : 20);  // 5 frames a count at 0.25 s
        ASSERT_TRUE(b.g.Visible("revive"));
        ASSERT_TRUE(b.g.Click("revive", "DrugBt"));
        EXPECT_EQ(b.global().GetDiamond(), 9);
        if (end == End::GiveUp) b.g.logic().CallTable("revive", "OnFailed", {});
        if (end == End::CrystalDown) b.killCrystal();
        b.frames(1);
        EXPECT_TRUE(b.pc().m_bDead);
        EXPECT_EQ(b.global().GetDiamond(), 10);
        EXPECT_EQ(b.global().g_diamondTotal, gained);  // given back, not gained
        EXPECT_EQ(testing::ControlOf<headless::HStatic>(b.g, "figure", "DiaSt").st.text, "10");
        EXPECT_EQ(b.drugBt().GetButtonState(), 0);
        // The next level: a death opens a fresh offer that waits for the player.
        b.start();
        b.killPlayer();
        b.frames(3);
        EXPECT_TRUE(b.pc().m_bDead);
        EXPECT_TRUE(b.g.Visible("revive"));
        EXPECT_EQ(b.player().GetCurHP(), 1);
    }
}

// A death in the frame the level is lost leaves no offer behind: the next level's first
// wave-break heal of a hurt player opens no revive window and takes no diamonds.
TEST(BattleRevive, DeathAsTheLevelIsLostLeavesNoOfferForTheNextLevel) {
    Battle b;
    b.global().setDiamond(10);
    b.killCrystal();
    b.killPlayer();
    b.frames(3);
    ASSERT_EQ(b.mailbox(), Value("msg_lose"));
    EXPECT_FALSE(b.g.Visible("revive"));
    b.start();
    b.g.host().world().Damage(&b.player(), b.player().GetMaxHP() / 2, nullptr, headless::World::Hit::Projectile);
    b.g.host().global().SendMessage(&b.player(), "msg_recover");
    b.frames(2);
    EXPECT_FALSE(b.g.Visible("revive"));
    EXPECT_FALSE(b.g.Click("revive", "DrugBt"));
    b.g.journal().clearErrors();
    b.frames(20);
    EXPECT_EQ(b.player().GetCurHP(), b.player().GetMaxHP());
    EXPECT_EQ(b.global().GetDiamond(), 10);
    EXPECT_TRUE(b.g.host().windows().gameInput());
}

// A reset starts the run afresh, its defeat latches too: a second run can be lost again.
TEST(BattleDefeat, EveryStartOfALevelCanBeLostAgain) {
    Battle b;
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        b.killPlayer();
        b.frames(31 * 5 + 1);
        EXPECT_TRUE(b.g.Visible("losemenu"));
        b.g.host().windows().ShowWindow("losemenu", false);
        b.start();
    }
    EXPECT_EQ(b.g.journal().count("music", "audio/lose.ogg once fade 2"), 2u);
}

// A death and the crystal's fall, in either order, give one defeat.
TEST(BattleDefeat, DeathAndCrystalDefeatInEitherOrder) {
    {  // the death defeat, then the crystal falls
        Battle b;
        b.wave.SetCrystalAdding(true);
        b.killPlayer();
        b.frames(31 * 5 + 1);
        ASSERT_TRUE(b.g.Visible("losemenu"));
        b.killCrystal();
        b.frames(3);
        EXPECT_TRUE(b.g.Visible("losemenu"));
        EXPECT_EQ(b.mailbox(), Value("msg_dielose"));
        EXPECT_FALSE(b.pc().m_bAddCrystal);
    }
    {  // the crystal falls during the offer, then the player gives up
        Battle b;
        b.wave.SetCrystalAdding(true);
        b.killPlayer();
        b.frames(10);
        b.killCrystal();
        b.frames(1);
        EXPECT_EQ(b.mailbox(), Value("msg_lose"));
        EXPECT_FALSE(b.g.Visible("revive"));
        EXPECT_FALSE(b.pc().m_bAddCrystal);
        b.g.logic().CallTable("revive", "OnFailed", {});
        b.frames(31 * 5);
        EXPECT_TRUE(b.g.Visible("losemenu"));  // from the crystal's own sequence, once
        EXPECT_EQ(b.g.journal().count("music", "audio/lose.ogg once fade 2"), 1u);
        EXPECT_NE(b.mailbox(), Value("msg_dielose"));
        EXPECT_FALSE(b.wave.m_bLoseDie);
    }
}

// The no-money dialog pauses the offer; closing it, by its button or by Escape, lets the
// offer run on from where it stood, and a press with the diamonds then revives.
TEST(BattleRevive, NoMoneyDialogPausesTheOfferUntilClosed) {
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey);
        Battle b;
        b.killPlayer();
        b.frames(12);
        ASSERT_TRUE(b.g.Click("revive", "DrugBt"));
        EXPECT_TRUE(b.g.Visible("nomoneytip"));
        EXPECT_TRUE(b.g.host().level().IsPause());
        std::string shown = testing::ControlOf<headless::HStatic>(b.g, "revive", "TimeCount").st.text;
        b.frames(200);  // paused: the count stands
        EXPECT_EQ(testing::ControlOf<headless::HStatic>(b.g, "revive", "TimeCount").st.text, shown);
        EXPECT_TRUE(byKey ? b.g.PressKey(27) : b.g.Click("nomoneytip", "Cancel"));
        EXPECT_FALSE(b.g.Visible("nomoneytip"));
        EXPECT_TRUE(b.g.Visible("revive"));
        EXPECT_FALSE(b.g.host().level().IsPause());
        b.frames(1);
        EXPECT_TRUE(b.pc().m_bDead);
        b.global().setDiamond(1);
        ASSERT_TRUE(b.g.Click("revive", "DrugBt"));
        b.frames(1);
        EXPECT_FALSE(b.pc().m_bDead);
        EXPECT_EQ(b.global().GetDiamond(), 0);
        EXPECT_TRUE(b.g.Visible("fight"));
    }
}

}  // namespace
}  // namespace ck
