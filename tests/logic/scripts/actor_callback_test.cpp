/*
 * Checks the player's callback table and the enemy kinds' tables inside a headless game. Player
 * tests raise host events such as msg_die and msg_revive, run frames so the table's update moves
 * its timers, then read HP, window visibility, the journal and the global message slot. Results of
 * the revive offer and of the crystal's fall go through that slot, and WaveMgr is stepped by hand
 * where a test needs it. The enemy tests compare trigger maps and drop packs with literal lists
 * and follow kills into score, experience and achievement flags.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "logic/scripts/ac_summoner.h"
#include "logic/scripts/actor_callback.h"
#include "logic/scripts/actor_callback_carriers.h"
#include "logic/scripts/global.h"
#include "logic/scripts/library.h"
#include "logic/scripts/property.h"
#include "logic/scripts/property_pet.h"
#include "logic/scripts/wavemanager.h"
#include "logic/ui/fight.h"
#include "logic/ui/playerteach_ui.h"
#include "logic/ui/revive.h"
#include "logic/ui/uiglobal.h"
#include "tests/support/enemy_battle.h"
#include "tests/support/headless_game.h"
#include "tests/support/held_waves.h"

namespace ck {
namespace {

using scripts::PlayerCallback;

using testing::WithFrameTime;

// A level with the player placed and its shared table attached, as a level load leaves it.
struct PlayerLevel {
    // Attaches the one shared table and then places the player through library::setPlayer, which
    // also clears the death state and refills HP, so a test starts alive at full health.
    explicit PlayerLevel(headless::HeadlessOptions o = {}) : g(std::move(o)) {
        player().SetScriptCallback(pcPtr());
        g.logic().module<scripts::library>().setPlayer({0, 0, 0});
    }
    Player& player() { return g.host().world().GetPlayer(); }
    PlayerCallback& pc() { return *g.logic().module<scripts::actor_callback>().PlayerCallback(); }
    std::shared_ptr<PlayerCallback> pcPtr() { return g.logic().module<scripts::actor_callback>().PlayerCallback(); }
    scripts::global& global() { return g.logic().global(); }
    void raise(std::string_view event, std::vector<Value> extra = {}) {
        g.host().world().raise(&player(), event, std::move(extra));
    }
    // A death takes two events: msg_die marks the table dead and msg_revive then opens the timed
    // offer, whose window is up after the next frame.
    void die() {
        raise("msg_die");
        raise("msg_revive");
    }
    std::string timeCount() { return testing::ControlOf<headless::HStatic>(g, "revive", "TimeCount").st.text; }
    UiButton& drugBt() { return testing::ControlOf<headless::HButton>(g, "revive", "DrugBt"); }
    bool visible(std::string_view w) { return g.host().windows().isVisible(w); }
    Value mailbox() { return global().GetGlobalMsg().first; }

    testing::HeadlessGame g;
};

TEST(PlayerRevive, OfferCountsThirtyAndTimesOutAtThirtyFirstCount) {
    struct Case {
        double frameTime;
        // A count ends when the gathered time passes 1 s, and the gathering then starts again from
        // 0. Four frames of 0.25 s only reach 1 s, so it takes five; four frames of 0.3 s make 1.2
        // s, and carrying over the 0.2 s would make the next count take three.
        long framesPerCount;
    } cases[] = {{0.25, 5}, {0.3, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frameTime);
        PlayerLevel l(WithFrameTime(c.frameTime));
        l.g.host().windows().ShowWindow("fight", true);
        l.die();
        EXPECT_EQ(l.global().GetDeathCount(), 1);
        l.g.Frames(1);
        EXPECT_TRUE(l.visible("revive"));
        EXPECT_FALSE(l.visible("fight"));
        // Thirty counts bring the text down and the 31st ends the offer: 31 * 5 = 155 frames at
        // 0.25 s, 31 * 4 = 124 at 0.3 s.
        const long timeout = 31 * c.framesPerCount;
        for (long n = 1; n < timeout; ++n) {
            // Frame 1 has already run above, so the loop steps from its second pass on.
            if (n > 1) l.g.Frames(1);
            long count = n / c.framesPerCount;
            // The text stops at 1: count 29 shows 1, and count 30 shows 1 as well instead of 0.
            ASSERT_EQ(l.timeCount(), std::to_string(std::max(30 - count, 1L))) << "frame " << n;
            ASSERT_NE(l.mailbox(), Value("msg_dielose")) << "frame " << n;
            ASSERT_EQ(l.player().GetCurHP(), 1);
        }
        // This is frame 155 or 124, the first on which the loss may be posted.
        l.g.Frames(1);
        EXPECT_EQ(l.mailbox(), Value("msg_dielose"));
        EXPECT_FALSE(l.visible("revive"));
        EXPECT_TRUE(l.pc().m_bDead);
        EXPECT_FALSE(l.pc().m_bWaitPayRevive);
        EXPECT_FALSE(l.g.logic().module<ui::uiglobal>().g_bShowRevive);
    }
}

TEST(PlayerRevive, PaidPressRevivesAndSecondDeathStartsAgain) {
    PlayerLevel l;
    l.global().setDiamond(10);
    l.g.host().windows().ShowWindow("fight", true);
    for (int death = 1; death <= 2; ++death) {
        SCOPED_TRACE(death);
        l.die();
        // At 1/30 s a frame, 40 frames hold one count (31 frames) and not yet a second (62), so 30
        // becomes 29.
        l.g.Frames(40);
        EXPECT_EQ(l.timeCount(), "29");
        l.g.Click("revive", "DrugBt");
        // The press charges and leaves the button in state 1; the next frame sees that state,
        // revives the player and puts it back to 0.
        EXPECT_EQ(l.drugBt().GetButtonState(), 1);
        l.g.Frames(1);
        EXPECT_EQ(l.player().GetCurHP(), l.player().GetMaxHP());
        EXPECT_FALSE(l.pc().m_bDead);
        EXPECT_TRUE(l.visible("fight"));
        EXPECT_FALSE(l.visible("revive"));
        EXPECT_EQ(l.drugBt().GetButtonState(), 0);
        EXPECT_TRUE(l.g.journal().contains("analytics", "revive " + std::to_string(death)));
        EXPECT_TRUE(l.g.journal().contains("effect", "scene/effects/characters/resurrection.fxp at (0,0,0)"));
    }
    EXPECT_EQ(l.global().GetDiamond(), 10 - 1 - 2);  // the price rises with the death count
}

TEST(PlayerRevive, TwoPressesInOneFrameChargeOnce) {
    PlayerLevel l;
    l.global().setDiamond(10);
    l.die();
    l.g.Frames(2);
    l.g.Click("revive", "DrugBt");
    // State 1 from the first press is still waiting for a frame, so this press must neither charge
    // nor cancel it.
    l.g.Click("revive", "DrugBt");
    EXPECT_EQ(l.global().GetDiamond(), 9);
    EXPECT_EQ(l.g.host().windows().findControl("figure", "DiaSt")->st.text, "9");  // the HUD follows the charge
    l.g.Frames(1);
    EXPECT_FALSE(l.pc().m_bDead);
    l.die();  // the next offer charges again, at its own price
    l.g.Frames(2);
    l.g.Click("revive", "DrugBt");
    EXPECT_EQ(l.global().GetDiamond(), 7);
}

TEST(PlayerRevive, PressWithoutDiamondsIsNeverARevive) {
    PlayerLevel l;
    l.die();
    l.g.Frames(2);
    l.g.Click("revive", "DrugBt");
    // With no diamonds the state goes back to 0 at once, so no pending revive is left for the next
    // frame to find.
    EXPECT_EQ(l.drugBt().GetButtonState(), 0);
    EXPECT_TRUE(l.visible("nomoneytip"));
    EXPECT_TRUE(l.g.host().level().IsPause());
    // The tip paused the level. Resuming first lets the frame below run as in play, so a revive
    // left pending would show.
    l.g.host().level().Resume();
    l.g.Frames(1);
    EXPECT_TRUE(l.pc().m_bDead);
    EXPECT_EQ(l.player().GetCurHP(), 1);
}

TEST(PlayerRevive, GiveUpAndLoss) {
    {
        PlayerLevel l;
        l.die();
        l.g.Frames(3);
        // Giving up takes effect in the next frame and posts the same msg_dielose as a timeout.
        l.g.logic().CallTable("revive", "OnFailed", {});
        l.g.Frames(1);
        EXPECT_TRUE(l.g.journal().contains("print", "player:msg_giveup_revive"));
        EXPECT_EQ(l.mailbox(), Value("msg_dielose"));
        EXPECT_FALSE(l.visible("revive"));
        EXPECT_TRUE(l.pc().m_bDead);
        EXPECT_FALSE(l.pc().m_bWaitPayRevive);
    }
    {
        PlayerLevel l;
        l.global().setDiamond(10);
        l.die();
        l.g.Frames(3);
        // A loss from elsewhere closes the offer and sets m_bLose: the table stays dead, the count
        // freezes and no msg_dielose replaces the message already posted.
        l.global().SendGlobalMsg("msg_lose");
        l.g.Frames(1);
        EXPECT_FALSE(l.visible("revive"));
        EXPECT_TRUE(l.pc().m_bLose);
        std::string shown = l.timeCount();
        l.drugBt().SetButtonState(1);  // a press after the loss is not honoured
        l.g.Frames(20);
        EXPECT_TRUE(l.pc().m_bDead);
        EXPECT_EQ(l.timeCount(), shown);  // the offer stopped where it was
        EXPECT_NE(l.mailbox(), Value("msg_dielose"));
    }
}

TEST(PlayerRevive, SelfRecoveryWhenDeathDoesNotLose) {
    PlayerLevel l;
    l.player().SetCurHP(0);
    l.raise("msg_die");
    l.pc().StartSelfRecovery(&l.player());  // what msg_revive starts where a death does not lose
    // Recovery takes 8 s: after one frame and 4 s the HP is between empty and full, and the
    // further 4.2 s go past the end.
    EXPECT_EQ(l.timeCount(), "8");
    l.g.Frames(1);
    EXPECT_TRUE(l.visible("revive"));
    l.g.Seconds(4);
    EXPECT_GT(l.player().GetCurHP(), 0);
    EXPECT_LT(l.player().GetCurHP(), l.player().GetMaxHP());
    l.g.Seconds(4.2);
    EXPECT_EQ(l.player().GetCurHP(), l.player().GetMaxHP());
    EXPECT_FALSE(l.pc().m_bDead);
    EXPECT_FALSE(l.visible("revive"));
}

TEST(PlayerHeal, WaveBreakHeal) {
    {  // at full HP it ends in its first frame
        PlayerLevel l;
        l.g.host().global().SendMessage(&l.player(), "msg_recover");
        EXPECT_TRUE(l.pc().m_bRecover);
        l.g.Frames(1);
        EXPECT_FALSE(l.pc().m_bRecover);
        EXPECT_EQ(l.player().GetCurHP(), l.player().GetMaxHP());
    }
    {  // from 1 HP it is full just under 3 s after
        PlayerLevel l;
        l.player().SetCurHP(1);
        l.g.host().global().SendMessage(&l.player(), "msg_recover");
        l.g.Frames(89);
        EXPECT_TRUE(l.pc().m_bRecover);
        EXPECT_LT(l.player().GetCurHP(), l.player().GetMaxHP());
        l.g.Frames(1);
        EXPECT_FALSE(l.pc().m_bRecover);
        EXPECT_EQ(l.player().GetCurHP(), l.player().GetMaxHP());
    }
    {  // a death ends it: the offer runs as after any death
        PlayerLevel l;
        l.g.host().windows().ShowWindow("fight", true);
        l.player().SetCurHP(1);
        l.g.host().global().SendMessage(&l.player(), "msg_recover");
        l.g.Frames(30);
        l.die();
        // At 31 frames to a count, 120 frames hold three counts (93) and not a fourth (124), so
        // the text is 30 - 3 = 27.
        l.g.Frames(120);
        EXPECT_FALSE(l.pc().m_bRecover);
        EXPECT_TRUE(l.pc().m_bDead);
        EXPECT_TRUE(l.pc().m_bWaitPayRevive);
        EXPECT_EQ(l.player().GetCurHP(), 1);
        EXPECT_TRUE(l.visible("revive"));
        EXPECT_EQ(l.timeCount(), "27");
    }
    {  // during the revive offer it changes nothing
        PlayerLevel l;
        // The offer holds the HP at 1, and msg_recover must not set m_bRecover, or the player
        // would heal while still dead.
        l.die();
        l.g.Frames(2);
        l.g.host().global().SendMessage(&l.player(), "msg_recover");
        EXPECT_FALSE(l.pc().m_bRecover);
        l.g.Frames(10);
        EXPECT_EQ(l.player().GetCurHP(), 1);
    }
}

TEST(PlayerLesson, CurePotionLessonTrigger) {
    struct Case {
        double step, unlock, state, hpShare;
        bool starts;
    } cases[] = {
        {4, 6, BT_BURNING, 0.39, true}, {4, 6, BT_FROZEN, 0.2, true}, {4, 1, BT_POISON, 0.39, true},
        {4, 6, BT_BURNING, 0.4, false}, {4, 6, BT_COLD, 0.1, false},  {4, 6, BT_STUN, 0.1, false},
        {5, 6, BT_BURNING, 0.1, false}, {4, 7, BT_BURNING, 0.1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.step << " " << c.unlock << " " << c.state << " " << c.hpShare);
        PlayerLevel l;
        l.global().SetDrugTeachNum(c.step);
        l.global().g_unlockNum = c.unlock;
        l.player().SetCurHP(l.player().GetMaxHP() * c.hpShare);
        l.raise("AddBuff", {c.state});
        EXPECT_EQ(l.g.host().level().IsPause(), c.starts);
        EXPECT_EQ(l.g.journal().contains("route", "playerteach_ui.DrugTeach(wp,lp,9)"), c.starts);
        // A started lesson moves the step to 5, which also keeps a later buff from starting it
        // again, as the step 5 row shows.
        EXPECT_EQ(l.global().GetDrugTeachNum(), c.starts ? 5 : c.step);
    }
}

TEST(PlayerSounds, DrawsPickTheSounds) {
    struct Case {
        const char* event;
        double draw;
        const char* attacker;  // the attacker's id for MeleeHurt
        std::vector<std::string> sounds;
    } cases[] = {
        {"msg_step1", 0.35, nullptr, {"audio/foot_stone_kessra3.ogg"}},
        {"msg_step2", 0.95, nullptr, {"audio/foot_stone_kessra6.ogg"}},
        {"msg_step1", 0.0, nullptr, {"audio/foot_stone_kessra1.ogg"}},
        {"MeleeHurt", 0.12, "trl", {"audio/kessra_hurt3.ogg", "audio/hit_heavy.ogg"}},
        {"MeleeHurt", 0.5, "gbl", {"audio/hit_stick.ogg"}},
        {"FlyHit", 0.07, nullptr, {"audio/kessra_hurt2.ogg"}},
        {"msg_atk", 0.035, nullptr, {"audio/kessra_attack2.ogg"}},
        {"msg_atk", 0.05, nullptr, {}},
        {"msg_die", 0.6, nullptr, {"audio/kessra_die.ogg"}},
        {"msg_die", 0.5, nullptr, {"audio/kessra_die2.ogg"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.event << " " << c.draw);
        PlayerLevel l;
        std::vector<Value> extra;
        if (c.attacker) {
            Enemy& e = l.g.host().world().NewEnemy(EnemyClass::GoblinWarrior);
            static_cast<headless::HEnemy&>(e).st.attribute = c.attacker;  // its id, without a record
            extra.push_back(Value(static_cast<HostObject*>(&e)));
        }
        l.g.host().random().script({c.draw});
        // Counting first leaves out sounds journalled while the level was set up.
        size_t before = l.g.journal().of("sound").size();
        l.raise(c.event, extra);
        auto sounds = l.g.journal().of("sound");
        std::vector<std::string> played(sounds.begin() + before, sounds.end());
        std::vector<std::string> expected;
        for (const auto& s : c.sounds) expected.push_back(s + " at Player#1");
        EXPECT_EQ(played, expected);
    }
}

TEST(PlayerLevelUp, RewardsAndHudCall) {
    PlayerLevel l;
    // One raised event has to give the sound, two talent points, an effect bound to a bone and a
    // routed call to fight.OnLevelUp.
    l.raise("msg_levelup");
    auto& j = l.g.journal();
    EXPECT_TRUE(j.contains("print", "player level up!!!"));
    EXPECT_TRUE(j.contains("sound", "audio/event_player_levelup.ogg at Player#1"));
    EXPECT_EQ(l.g.host().talents().GetCommonPoint(), 2);
    EXPECT_TRUE(j.contains("effect", "scene/effects/characters/dec_player_lvup.fxp on Player#1:Bip01 Spine1"));
    EXPECT_TRUE(j.contains("route", "fight.OnLevelUp(lp,wp,0)"));
}

TEST(PlayerState, ResetKeepsTheFreeDiamondBar) {
    PlayerLevel l(WithFrameTime(0.5));
    testing::TestLevel level(l.g.logic());
    WaveMgr wave(l.g.logic());
    testing::HoldWaves(wave);
    wave.reset(&level);
    wave.SetCrystalAdding(true);
    // Six frames of 0.5 s: the timer passes 1 s on the third frame, restarts from 0 and passes it
    // again on the sixth, each time adding 1/600.
    for (int i = 0; i < 6; ++i) {
        l.g.Frames(1);
        wave.update();
    }
    EXPECT_DOUBLE_EQ(l.pc().m_crystalRate, 2.0 / 600);  // once past each whole second: at 1.5 s and 3 s
    // Dying first gives the reset something to clear: the dead and waiting flags, the death count
    // and the HP of 1. The fill in m_crystalRate has to survive while its timer goes back to 0.
    l.die();
    l.g.Frames(1);
    // The next level places the player again.
    l.g.logic().module<scripts::library>().setPlayer({5, 0, 5});
    EXPECT_DOUBLE_EQ(l.pc().m_crystalRate, 2.0 / 600);
    EXPECT_EQ(l.pc().m_crystalTimer, 0);
    EXPECT_FALSE(l.pc().m_bDead);
    EXPECT_FALSE(l.pc().m_bWaitPayRevive);
    EXPECT_EQ(l.global().GetDeathCount(), 0);
    EXPECT_EQ(l.player().GetCurHP(), l.player().GetMaxHP());
    EXPECT_EQ(l.player().GetPos(), Vector3(5, 0, 5));
}

TEST(PlayerState, PetPropertyOnlyWhileAPetIsSummoned) {
    PlayerLevel l;
    l.g.host().items().AddItem("pet", "pet1");
    l.g.host().world().pets().tableFor = [](std::string_view) { return nullptr; };  // no summon handler runs
    l.player().SummonPet("pet1");
    // The lookup goes through m_curpet, so a summoned name without a recorded pet gives null.
    EXPECT_EQ(l.pc().GetPetProperty(), nullptr);  // named, but no pet object recorded
    l.pc().m_curpet = &l.g.host().pets().pet("pet1");  // as the summon handler records it
    ASSERT_NE(l.pc().m_curpet, nullptr);
    const auto* record = l.pc().GetPetProperty();
    ASSERT_NE(record, nullptr);
    // Pointers are compared: the result is the record inside the property table, not a copy.
    EXPECT_EQ(record, l.g.logic().module<scripts::property>().pet.Find("pet1"));
}

TEST(PlayerState, EveryLevelLoadAttachesTheOneSharedTable) {
    testing::HeadlessGame g;
    auto shared = g.logic().module<scripts::actor_callback>().PlayerCallback();
    // Loading a second level must attach the same object again; a new table per level would lose
    // what it carries over, such as the free-diamond fill.
    for (double level : {1, 2}) {
        g.logic().LoadOver(2, level);
        EXPECT_EQ(g.host().world().GetPlayer().GetScriptCallback(), shared) << level;
    }
}

// The crystal's fall posts the loss at once; a death after it changes nothing, and
// the defeat screen comes with the crystal's own cut-scene.
TEST(WaveDefeat, CrystalDownPostsLossAndALaterDeathKeepsItsCutScene) {
    PlayerLevel l(WithFrameTime(0.5));
    testing::TestLevel level(l.g.logic());
    GameMusic music;
    music.m_mscList = {{"lose", "audio/lose.ogg"}};
    level.m_music = &music;
    level.m_crystal = l.g.logic().module<scripts::library>().addCrystal({0, 0, 0});
    WaveMgr wave(l.g.logic());
    testing::HoldWaves(wave);
    wave.reset(&level);
    l.g.host().windows().ShowWindow("fight", true);
    // The pause is set so that the check below can see the defeat resume the level.
    l.g.host().level().Pause();
    level.m_crystal->SetCurHP(0);
    wave.update();
    EXPECT_EQ(l.mailbox(), Value("msg_lose"));
    EXPECT_FALSE(l.visible("fight"));
    EXPECT_FALSE(l.g.host().level().IsPause());
    EXPECT_FALSE(l.visible("losemenu"));  // the crystal's defeat has its own sequence
    // The loss is already running, so this message must not set m_bLoseDie and switch to the
    // defeat sequence of a dead player.
    l.global().SendGlobalMsg("msg_dielose");
    // 19 frames of 0.5 s make 9.5 s, still before the defeat screen; the six after that reach 12.5
    // s.
    for (int i = 0; i < 19; ++i) {
        l.g.Frames(1);
        wave.update();
    }
    EXPECT_FALSE(wave.m_bLoseDie);
    EXPECT_FALSE(l.visible("losemenu"));  // 9.5 s
    for (int i = 0; i < 6; ++i) {  // one step a frame: the ones due by now, then the defeat screen
        l.g.Frames(1);
        wave.update();
    }
    EXPECT_TRUE(l.visible("losemenu"));
    // The whole music list is compared, so the defeat music starts once and nothing else plays.
    EXPECT_EQ(l.g.journal().of("music"), std::vector<std::string>{"audio/lose.ogg once fade 2"});
}

TEST(WaveDefeat, FullBarShowsTheTakeButtonAndStopsFilling) {
    // A frame of 1.5 s passes the 1 s tick by itself, so each frame adds at most one step of
    // 1/600.
    PlayerLevel l(WithFrameTime(1.5));
    l.g.logic().module<ui::uiglobal>().KeepFigureWindow();
    testing::TestLevel level(l.g.logic());
    WaveMgr wave(l.g.logic());
    testing::HoldWaves(wave);
    wave.reset(&level);
    // One step short of full, so the first frame fills the bar exactly.
    l.pc().m_crystalRate = 1 - 1.0 / 600;
    wave.SetCrystalAdding(true);
    l.g.Frames(1);
    wave.update();
    EXPECT_DOUBLE_EQ(l.pc().m_crystalRate, 1);
    EXPECT_TRUE(l.global().g_bCrystalBarMax);
    EXPECT_FALSE(l.global().g_bCrystalTaken);
    EXPECT_TRUE(testing::ControlOf<headless::HButton>(l.g, "figure", "GetDiaBt").st.visible);
    EXPECT_EQ(l.g.logic().CallFunction("GetCrystalPointRate", {}), Value(1));
    l.g.Frames(1);
    // A full bar takes no more steps: the fill stays at 1 instead of 1 + 1/600.
    wave.update();
    EXPECT_DOUBLE_EQ(l.pc().m_crystalRate, 1);
    // Taking the diamond takes a bar off the fill, which then fills again.
    l.global().TakeFreeCrystal();  // what the money panel's take button calls
    l.g.Frames(1);
    // The update after the take removes 1 from the fill and adds no step; the next one adds 1/600.
    // The comparisons are near ones because 599/600 + 1/600 - 1 may leave a rounding rest.
    wave.update();
    EXPECT_FALSE(l.global().g_bCrystalBarMax);
    EXPECT_NEAR(l.pc().m_crystalRate, 0, 1e-12);
    l.g.Frames(1);
    wave.update();
    EXPECT_NEAR(l.pc().m_crystalRate, 1.0 / 600, 1e-12);
}

TEST(RoutedLessons, LevelUpGradeBandsAndCurePotionLesson) {
    // The achievement follows from the current grade alone: 10 and 19 give the first, 20 the
    // second, 59 the third, 60 the fourth, and a player set straight to 60 does not get the lower
    // ones too.
    struct Case {
        double grade;
        int achievement;  // 0: none
    } cases[] = {{9, 0}, {10, ACHV_LV_1}, {19, ACHV_LV_1}, {20, ACHV_LV_2}, {59, ACHV_LV_3}, {60, ACHV_LV_4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grade);
        PlayerLevel l;
        l.player().SetCurGrade(c.grade);
        EXPECT_EQ(l.g.logic().CallTable("fight", "OnLevelUp", {}), Value(1));
        for (int id : {ACHV_LV_1, ACHV_LV_2, ACHV_LV_3, ACHV_LV_4}) EXPECT_EQ(l.global().achieved(id), id == c.achievement);
        EXPECT_EQ(l.g.journal().count("window", "show popwnd"), c.achievement ? 1u : 0u);
    }
    PlayerLevel l;
    // The arguments have the same shape as the routed lesson call: wp, lp and the item index.
    Value a[] = {"wp", "lp", ui::TeachItemNameIndex::ITEM_DRUG_CURE};
    EXPECT_EQ(l.g.logic().CallTable("playerteach_ui", "DrugTeach", a), Value(1));
    // With the drawer closed the lesson points at its button; the cure comes when it opens.
    EXPECT_EQ(l.g.host().items().GetItemNum("drug", "rdcpoison"), 0);
    EXPECT_TRUE(l.visible("prompt"));
}

// A table whose handlers answer, to see which answers reach the host.
class Answering : public CallbackTableOf<Answering> {
public:
    // A value that can be told from nil and 0 when it comes back through raise.
    double Answer(Entity*) { return 7; }
    static const MethodTable& Methods() {
        // Built once on first use; raise finds the handler by the name that Triggers gives for the
        // event.
        static const MethodTable t{{"Answer", &Answering::Answer}};
        return t;
    }
    const MethodTable& methods() const override { return Methods(); }
};

TEST(CallbackProtocol, DecisionResultsAndScriptMessages) {
    testing::HeadlessGame g;
    auto& world = g.host().world();
    Enemy& e = world.NewEnemy(EnemyClass::GoblinWarrior);
    world.AddEntityRef(&e, group::kEnemy);
    auto table = std::make_shared<Answering>();
    // All four events go to the same handler, so a difference in what raise returns comes from the
    // event: the three decision events hand back 7 and msg_atk yields nil.
    table->Triggers = {{"msg_decide", "Answer"}, {"msg_getskill", "Answer"}, {"msg_getattackid", "Answer"},
                       {"msg_atk", "Answer"}};
    e.SetScriptCallback(table);
    for (const char* ev : {"msg_decide", "msg_getskill", "msg_getattackid"}) EXPECT_EQ(world.raise(&e, ev, {}), Value(7));
    EXPECT_TRUE(world.raise(&e, "msg_atk", {}).isNil());
    // Every table of this module names only handlers it has.
    EXPECT_NE(g.logic().table("PlayerCallback"), nullptr);
    EXPECT_NE(g.logic().table("cb_crystal"), nullptr);
}

// Calls by name with missing or odd values reach handlers as none, 0 or "": none may crash.
TEST(CallbackProtocol, CallsByNameWithoutOrWithOddValues) {
    std::vector<std::pair<std::string, std::string>> calls = {
        {"fight", "OnLevelUp"}, {"playerteach_ui", "DrugTeach"}, {"revive", "OnShow"},
        {"revive", "OffShow"},  {"revive", "OnDrug"},            {"revive", "OnResetReviveBt"},
        {"revive", "OnFailed"},
    };
    // Walking the method tables puts new handlers under this test without a change here.
    for (const auto& e : PlayerCallback::Methods().entries()) calls.emplace_back("PlayerCallback", e.name);
    for (const auto& e : scripts::cb_crystal::Methods().entries()) calls.emplace_back("cb_crystal", e.name);
    // One call with no arguments at all, one with a string, a number and nil where handlers may
    // expect entities or numbers.
    const std::vector<std::vector<Value>> argLists = {{}, {Value("odd"), Value(3), Value()}};
    for (const auto& args : argLists) {
        // One level serves a whole pass, so later calls also run in the state that earlier ones
        // left.
        PlayerLevel l;
        for (const auto& [table, method] : calls) {
            SCOPED_TRACE(table + "." + method);
            l.g.logic().CallTable(table, method, args);
        }
        l.g.logic().CallFunction("cb_RefreshComboData", args);
        // Two frames then run the updates on whatever state the odd calls left behind.
        l.g.Frames(2);
        for (const auto& line : l.g.journal().of("print")) EXPECT_EQ(line.find("unknown"), std::string::npos) << line;
    }
}

// --- The enemy kinds' tables -------------------------------------------------

TEST(EnemyPrototypes, EveryKindMapsItsEvents) {
    using Map = std::map<std::string, std::string, std::less<>>;
    // Events that the goblins, cb_dw, cb_trl, cb_cc and cb_sm have in common; the other kinds list
    // theirs in full.
    const Map shared{
        {"EnterRun", "OnEnterRun"}, {"ExitRun", "OnExitRun"},     {"msg_atk", "OnAtk"},     {"msg_die", "OnDie"},
        {"msg_run", "OnRun"},       {"msg_snicker", "OnSnicker"}, {"msg_provo", "OnProvo"}, {"msg_idle", "OnIdle"},
        {"msg_spell", "OnSpell"},   {"msg_drop", "OnDrop"},
    };
    auto with = [&](Map more) {
        Map m = shared;
        // insert keeps a key that is already there, so an addition can extend the shared events
        // but not redirect one of them.
        m.insert(more.begin(), more.end());
        return m;
    };
    const Map wagon{{"msg_yd", "Onyidong"},     {"msg_slowdown", "OnSlowDown"}, {"msg_speedUp", "OnSpeedUp"},
                    {"msg_remove", "OnRemove"}, {"msg_drop", "OnDrop"},         {"msg_atkCry", "OnAtkCry"}};
    const Map demon{{"msg_die", "OnDie"}, {"msg_drop", "OnDrop"}};
    struct Case {
        const char* table;
        Map triggers;
        const char* update;
    } cases[] = {
        {"cb_gbl_ft", shared, ""},
        {"cb_gbl_ac", shared, ""},
        {"cb_gbl_wd", shared, ""},
        {"cb_dw",
         with({{"msg_decide", "OnDecide"},
               {"msg_summoning", "OnSummoning"},
               {"msg_getskill", "OnSkillDecide"},
               {"msg_getattackid", "OnAnimDecide"},
               {"msg_effect_blackball", "OnBlackBallEffect"},
               {"msg_effect_blackblade", "OnBlacBladeEffect"},
               {"msg_effect_summon", "OnSummonEffect"},
               {"msg_siwang", "Onsiwang"},
               {"msg_heiqiu", "Onheiqiu"},
               {"msg_heiren", "Onheiren"},
               {"msg_zhaohuan", "Onzhaohuan"}}),
         "OnUpdate"},
        {"cb_trl",
         with({{"msg_hitground", "OnHitGround"},
               {"msg_hit1", "OnHit1"},
               {"msg_hit2", "OnHit2"},
               {"msg_hit3", "OnHit3"},
               {"msg_houjiao", "OnHoujiao"},
               {"msg_houjiao1", "OnHoujiao1"},
               {"msg_houjiao2", "OnHoujiao2"},
               {"msg_siwang", "Onsiwang"}}),
         "OnUpdate"},
        {"cb_trl_mine",
         {{"msg_siwang", "Onsiwang"},
          {"msg_drop", "OnDrop"},
          {"msg_yidong", "Onyidong"},
          {"msg_yidongy", "Onyidongy"},
          {"msg_gongji1", "Ongongji1"},
          {"msg_gongji2", "Ongongji2"},
          {"msg_gongji3", "Ongongji3"},
          {"msg_cjb", "Oncjb"},
          {"msg_fire", "Onfire"}},
         "OnUpdate"},
        {"cb_cc", with({{"msg_yidong", "Onyidong"}, {"msg_siwang", "Onsiwang"}, {"msg_gongji", "Ongongji"}}), ""},
        {"cb_sm", with({{"msg_siwang", "Onsiwang"}, {"msg_zibao", "Onzibao"}}), ""},
        {"cb_evil_cannon", {{"msg_drop", "OnDrop"}}, ""},
        {"cb_cannon", {}, "update"},
        {"cb_wagon", wagon, "update"},
        {"cb_evil_wagon", wagon, "update"},
        {"cb_abyss_demon_m", demon, "update"},
        {"cb_abyss_demon_r", demon, "update"},
        {"cb_demon", demon, "update"},
        {"cb_summoner",
         {{"msg_drop", "OnDrop"},
          {"msg_action", "OnSummon"},
          {"msg_summon_begin", "OnSummonBegin"},
          {"msg_atk_sound", "OnAtkSound"},
          {"msg_born_sound", "OnBornSound"},
          {"msg_die_sound", "OnDieSound"}},
         "OnUpdate"},
    };
    testing::HeadlessGame g;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        auto* t = dynamic_cast<CallbackTable*>(g.logic().table(c.table));
        ASSERT_NE(t, nullptr);
        // Whole maps are compared, so a trigger too many fails as well as one missing.
        EXPECT_EQ(t->Triggers, c.triggers);
        EXPECT_EQ(t->Update, c.update);
        // An empty answer means that no handler named by the table is missing from it.
        EXPECT_EQ(t->missingHandler(), "");
    }
    // No trigger names OnAfterPhase, so the loop cannot cover it; it must still be callable by
    // name.
    EXPECT_TRUE(g.logic().HasMethod("cb_evil_cannon", "OnAfterPhase"));
}

// Packs are compared as "kind weight" or "coin amount weight", in table order.
std::vector<std::string> PackRows(const scripts::DropItems& pack) {
    std::vector<std::string> out;
    // An item holding a coin amount prints as coins and its kind is ignored: 100 at weight 4 gives
    // "coin 100 4".
    for (const auto& i : pack)
        out.push_back(i.coin ? "coin " + FormatNumber(*i.coin) + " " + FormatNumber(i.weight)
                             : i.kind + " " + FormatNumber(i.weight));
    return out;
}

TEST(EnemyPrototypes, PacksTheFactoryHandsOut) {
    using Rows = std::vector<std::string>;
    // One row for each amount, all with the same weight text.
    auto coins = [](std::initializer_list<int> amounts, const char* w) {
        Rows out;
        for (int a : amounts) out.push_back("coin " + std::to_string(a) + " " + w);
        return out;
    };
    auto cat = [](std::initializer_list<Rows> parts) {
        Rows out;
        for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
        return out;
    };
    testing::HeadlessGame g;
    const auto& w = g.logic().module<scripts::actor_callback>().evilWagonPacks();
    // Coin rows of the three tiers. Poison packs are just these; fire and ice packs add stones,
    // and the first ice pack an egg.
    const Rows c1 = coins({100, 150, 200, 250, 300}, "4"), c2 = coins({300, 400, 200, 250, 300}, "4"),
               c3 = coins({800, 700, 200, 250, 300}, "4");
    struct Case {
        const char* name;
        // A reference into the module's tables, so g has to outlive the cases.
        const scripts::DropItems& pack;
        Rows rows;
    };
    const Rows potions{"drug_defup 1", "drug_curedebuff 1", "drug_speedup 1",
                       "drug_sandglass 1", "drug_crycure 1", "drug_pot 1"};
    const Rows stones{"item_fire_stone_2 1", "item_ice_stone_2 1", "item_lightning_stone_2 1",
                      "item_fire_stone 1", "item_ice_stone 1", "item_lightning_stone 1"};
    const auto& s = g.logic().module<scripts::ac_summoner>();
    // Weights are matched to the kinds by position, so a call passes eight, in this order: health,
    // five coin amounts, the stone, the great one.
    auto mirror = [](const char* stone, const char* great, std::initializer_list<const char*> weights) {
        const char* kinds[] = {"health", "coin 100", "coin 150", "coin 200", "coin 250", "coin 300", stone, great};
        Rows out;
        size_t i = 0;
        for (const char* wt : weights) out.push_back(std::string(kinds[i++]) + " " + wt);
        return out;
    };
    const Case cases[] = {
        {"fire 0", w.evil_wagon_fire_dropItems, cat({c1, {"item_fire_stone 4"}})},
        {"fire 1", w.evil_wagon_fire_dropItems2, cat({c2, {"item_fire_stone 4", "item_fire_stone_2 1"}})},
        {"fire 2", w.evil_wagon_fire_dropItems3, cat({c3, {"item_fire_stone 4", "item_fire_stone_2 2"}})},
        {"ice 0", w.evil_wagon_ice_dropItems, cat({c1, {"pet_egg_1 1", "item_ice_stone 4"}})},
        {"ice 1", w.evil_wagon_ice_dropItems2, cat({c2, {"item_ice_stone 4", "item_ice_stone_2 1"}})},
        {"ice 2", w.evil_wagon_ice_dropItems3, cat({c3, {"item_ice_stone 4", "item_ice_stone_2 2"}})},
        {"poison 0", w.evil_wagon_poison_dropItems, c1},
        {"poison 1", w.evil_wagon_poison_dropItems2, c2},
        {"poison 2", w.evil_wagon_poison_dropItems3, c3},
        {"summoner 0", s.cb_summoner().m_dropItems,
         cat({coins({100, 150, 200, 250, 300}, "2"), potions, {"pet_egg_1 2.5", "pet_egg_2 1"}, stones})},
        {"summoner 1", *s.cb_summoner().m_dropItems2,
         cat({coins({300, 350, 400, 500, 600}, "2"), potions, {"pet_egg_1 2.1", "pet_egg_2 1.4", "pet_egg_3 1"}, stones})},
        {"summoner 2", *s.cb_summoner().m_dropItems3,
         cat({coins({500, 600, 700, 800, 900}, "2"), potions, {"pet_egg_1 2", "pet_egg_2 2", "pet_egg_3 2"}, stones})},
        {"red 0", s.cb_summoner_fire().m_dropItems,
         mirror("item_fire_stone", "item_fire_stone_2", {"3", "3", "1", "1", "1", "1", "6", "1"})},
        {"red 1", *s.cb_summoner_fire().m_dropItems2,
         mirror("item_fire_stone", "item_fire_stone_2", {"2", "2", "2", "1", "1", "1", "8", "2"})},
        {"red 2", *s.cb_summoner_fire().m_dropItems3,
         mirror("item_fire_stone", "item_fire_stone_2", {"2", "2", "2", "2", "2", "2", "8", "4"})},
        {"blue 0", s.cb_summoner_ice().m_dropItems,
         mirror("item_ice_stone", "item_ice_stone_2", {"3", "3", "1", "1", "1", "1", "6", "1"})},
        {"blue 1", *s.cb_summoner_ice().m_dropItems2,
         mirror("item_ice_stone", "item_ice_stone_2", {"2", "2", "2", "1", "1", "1", "8", "2"})},
        {"blue 2", *s.cb_summoner_ice().m_dropItems3,
         mirror("item_ice_stone", "item_ice_stone_2", {"2", "2", "2", "2", "2", "2", "8", "4"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows are compared in order, so moving an item within a pack fails too.
        EXPECT_EQ(PackRows(c.pack), c.rows);
    }
    EXPECT_TRUE(s.cb_summoner_fire().m_bMirror);
    EXPECT_TRUE(s.cb_summoner_ice().m_bMirror);
    EXPECT_FALSE(s.cb_summoner().m_bMirror);
}

// --- The kill credit ---------------------------------------------------------

TEST(KillCredit, ScoreExperienceCountAndProgress) {
    testing::EnemyBattle b;
    auto gob = b.make("gbl_wd");
    b.H(gob.enemy).st.exp = 7;
    // One more kill makes 10000. The first two progress values are then at 1, while the third
    // shows 10000 / 50000 = 0.2.
    b.global().g_totalKill = 9999;
    // The first argument goes to the level score, the experience comes from the enemy.
    b.g.logic().module<scripts::actor_callback>().RefreshTotalKill(3, gob.enemy);
    EXPECT_EQ(b.global().g_curLevelScore, 3);
    EXPECT_EQ(b.g.host().world().player().exp, 7);
    EXPECT_EQ(b.global().g_totalKill, 10000);
    EXPECT_EQ(b.global().PROG_KILL_LV1, 1);  // capped
    EXPECT_EQ(b.global().PROG_KILL_LV2, 1);
    EXPECT_DOUBLE_EQ(b.global().PROG_KILL_LV3, 0.2);
}

// One kill sets at most one flag, the lowest still missing whose count is reached. From 6000 the
// first kill sets ACHV_KILL_LV1 and the second ACHV_KILL_LV2; the third sets nothing, as 6003 is
// below the last tier. From 60000 three kills set all three in turn.
TEST(KillCredit, OneKillAchievementPerKillInTierOrder) {
    struct Case {
        const char* name;
        double before;                  // lifetime kills before
        std::vector<std::vector<int>> flagsAfterEachKill;  // the kill flags set after kill 1, 2, ...
    };
    const Case cases[] = {
        {"199 then the 200th", 198, {{}, {ACHV_KILL_LV1}, {ACHV_KILL_LV1}}},
        {"a count of 6000 with no flags", 6000, {{ACHV_KILL_LV1}, {ACHV_KILL_LV1, ACHV_KILL_LV2}, {ACHV_KILL_LV1, ACHV_KILL_LV2}}},
        {"past 50000", 60000,
         {{ACHV_KILL_LV1}, {ACHV_KILL_LV1, ACHV_KILL_LV2}, {ACHV_KILL_LV1, ACHV_KILL_LV2, ACHV_KILL_LV3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::EnemyBattle b;
        auto& credit = b.g.logic().module<scripts::actor_callback>();
        b.global().g_totalKill = c.before;
        for (const auto& want : c.flagsAfterEachKill) {
            // The kill is counted without an enemy, so null has to be accepted.
            credit.RefreshTotalKill(1, nullptr);
            // The flags are checked after each kill, both set and unset, so an achievement given
            // too early fails.
            for (int id : {ACHV_KILL_LV1, ACHV_KILL_LV2, ACHV_KILL_LV3})
                EXPECT_EQ(b.global().g_achvInfo[id], std::find(want.begin(), want.end(), id) != want.end()) << id;
        }
        // Each achievement popped once.
        for (int id : {ACHV_KILL_LV1, ACHV_KILL_LV2, ACHV_KILL_LV3})
            EXPECT_LE(b.count("print", "the ID is .....:" + std::to_string(id)), 1u);
    }
}

}  // namespace
}  // namespace ck
