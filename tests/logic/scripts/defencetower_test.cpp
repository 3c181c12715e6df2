// Tower sites driven as a player drives them: walking up, touching the buttons the
// host shows, watching the gold, the counters and the actor through charges and
// level-ups, and through the player's death and a lost level.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "headless/sim/towers.h"
#include "logic/scripts/defencetower.h"
#include "logic/scripts/global.h"
#include "logic/scripts/wavemanager.h"
#include "logic/ui/uiglobal.h"
#include "logic/ui/uisound.h"
#include "tests/support/headless_game.h"
#include "tests/support/held_waves.h"

namespace ck {
namespace {

using namespace scripts;
using testing::WithFrameTime;

constexpr double kFrame = 0.25;
// The tower stands at the site raised by 2.13; the player walks at that height, so
// squared distances come out exact.
const Vector3 kNear{3, 2.13, 0};
const Vector3 kFar{30, 2.13, 0};

// A level's tower manager with one site at the origin (more on request), all three
// elements unlocked to level 3, the player next to the tower.
struct Sites {
    explicit Sites(double scene = 2) : g(WithFrameTime(kFrame)) {
        g.logic().host().ui().LoadFile("ui/ui.lyt");
        gl().g_curScene = scene;
        unlock(3, 3, 3);
        wave.reset(&level);
        newLevel();
    }
    // A level's Init: a fresh manager copied from the prototype, its sites.
    void newLevel() {
        towers.clear();
        mgr = std::make_unique<DefTowerMgr>(dt().prototype());
        mgr->init();
        addSite({0, 0, 0});
        walkTo(kNear);
        frames(1);  // the tower offers its buttons
    }
    DefTower& addSite(const Vector3& pos) {
        towers.push_back(dt().AddDefTower(pos, *mgr));
        towers.back()->init();
        return *towers.back();
    }
    // One frame: the host's, then the level updates its towers in order.
    void frames(long n) {
        for (long i = 0; i < n; ++i) {
            g.Frames(1);
            for (auto& t : towers) t->update();
        }
    }
    void unlock(double f, double i, double l) {
        gl().g_dt_fire_level = f;
        gl().g_dt_ice_level = i;
        gl().g_dt_lightning_level = l;
    }
    void walkTo(const Vector3& p) { g.host().world().GetPlayer().SetPos(p); }
    bool touch(InteractiveEntity* b) { return g.host().world().touch(b); }
    // A touch function called by name, as the host may call it.
    void call(std::string_view fn, const Value& button, const Value& owner) {
        Value args[] = {button, owner};
        g.logic().CallFunction(fn, args);
    }
    InteractiveEntity* button(std::string_view element) {
        return mgr->elementButton(*FindDtElement(element));
    }
    // Opens the element buttons when they are closed, then touches one.
    bool order(std::string_view element) {
        if (!tower().m_bShowElement) touch(mgr->m_mainButton);
        return touch(button(element));
    }

    DefTower& tower(size_t i = 0) { return *towers.at(i); }
    headless::HDefenseTower& actor(size_t i = 0) { return dynamic_cast<headless::HDefenseTower&>(*tower(i).m_actor); }
    static headless::HInteractive& bt(InteractiveEntity* b) { return dynamic_cast<headless::HInteractive&>(*b); }
    global& gl() { return g.logic().global(); }
    defencetower& dt() { return g.logic().module<defencetower>(); }
    headless::HStatic& notice() { return testing::ControlOf<headless::HStatic>(g, "warming", "Font"); }
    size_t count(std::string_view kind, std::string_view text) { return g.journal().count(kind, text); }

    testing::HeadlessGame g;
    testing::TestLevel level{g.logic()};
    WaveMgr wave{g.logic()};
    std::unique_ptr<DefTowerMgr> mgr;
    std::vector<std::unique_ptr<DefTower>> towers;
};

std::string Icon(std::string_view name) { return "scene/effects/ui/" + std::string(name) + ".fxp"; }

// One tower through every kind of order and refusal. Each row sets the gold (and
// whatever else it needs), touches one element and lets the order run to its end.
TEST(DefenceTower, TransitionTableThroughTheTouchFunctions) {
    enum Notice { None, NoMoney, LevelMaxRed, LevelMaxGreen };
    struct Row {
        const char* what;
        std::function<void(Sites&)> prep;
        double gold;
        const char* touch;
        double goldAfter, level;
        const char* element;
        double counted;     // levels added to g_towerMaxNum and the score
        double activation;  // added to g_curDtActivedSum
        Notice notice;
        const char* fireIcon;
        const char* iceIcon;
        const char* lightningIcon;
    };
    auto none = [](Sites&) {};
    const Row rows[] = {
        {"no gold for a build", none, 99, "fire", 99, 0, "fire", 0, 0, NoMoney, "ui_active_fire", "ui_active_ice",
         "ui_active_lightning"},
        {"build at exactly 100", none, 100, "fire", 0, 1, "fire", 1, 1, None, "dec_fire_lv1_up", "dec_ice_lv1",
         "dec_thunder_lv1"},
        {"upgrade short of 500", none, 499, "fire", 499, 1, "fire", 0, 0, NoMoney, "dec_fire_lv1_up", "dec_ice_lv1",
         "dec_thunder_lv1"},
        {"upgrade to 2 for 500", none, 500, "fire", 0, 2, "fire", 2, 0, None, "dec_fire_lv2_up", "dec_ice_lv2",
         "dec_thunder_lv2"},
        {"switch short of the tier price", none, 499, "ice", 499, 2, "fire", 0, 0, NoMoney, "dec_fire_lv2_up",
         "dec_ice_lv2", "dec_thunder_lv2"},
        {"switch at level 2 for 500", none, 700, "ice", 200, 2, "ice", 2, 0, None, "dec_fire_lv2", "dec_ice_lv2_up",
         "dec_thunder_lv2"},
        {"locked by setButtonAlone: silent", [](Sites& s) { s.tower().setButtonAlone("ice", true); }, 5000,
         "lightning", 5000, 2, "ice", 0, 0, None, "dec_fire_lv2", "dec_ice_lv2_up", "dec_thunder_lv2"},
        {"game's one-time-free flag skips the payment",
         [](Sites& s) {
             s.tower().setButtonAlone("ice", false);
             s.gl().SetOneTimeFree(true);
         },
         1000, "ice", 1000, 3, "ice", 3, 0, None, "dec_fire_lv3", "dec_ice_max", "dec_thunder_lv3"},
        {"no level above 3: red notice", none, 5000, "ice", 5000, 3, "ice", 0, 0, LevelMaxRed, "dec_fire_lv3",
         "dec_ice_max", "dec_thunder_lv3"},
        {"element unlocked below the level: silent", [](Sites& s) { s.unlock(3, 3, 2); }, 5000, "lightning", 5000, 3,
         "ice", 0, 0, None, "dec_fire_lv3", "dec_ice_max", "dec_dt_lock_lightning"},
        {"switch at level 3 for 1000", [](Sites& s) { s.unlock(3, 3, 3); }, 1000, "lightning", 0, 3, "lightning", 3, 0,
         None, "dec_fire_lv3", "dec_ice_lv3", "dec_thunder_max"},
        {"the tower's free mark needs no gold", [](Sites& s) { s.tower().setDtOneTimeFree(true); }, 0, "fire", 0, 3,
         "fire", 3, 0, None, "dec_fire_max", "dec_ice_lv3", "dec_thunder_lv3"},
        {"talents reset: locked and silent", [](Sites& s) { s.unlock(0, 0, 0); }, 5000, "ice", 5000, 3, "fire", 0, 0,
         None, "dec_fire_max", "dec_dt_lock_ice", "dec_dt_lock_lightning"},
    };
    Sites s;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        r.prep(s);
        s.gl().setGold(r.gold);
        s.notice().st.text.clear();
        const size_t errors = s.count("sound", ui::uisound.event_error);
        const double maxNum = s.gl().g_towerMaxNum, score = s.gl().g_curLevelScore, actives = s.gl().g_curDtActivedSum;
        ASSERT_TRUE(s.order(r.touch));
        s.frames(12);  // the charge and any level-up effect are over
        DefTower& t = s.tower();
        EXPECT_EQ(s.gl().GetGold(), r.goldAfter);
        EXPECT_EQ(t.m_curLv, r.level);
        EXPECT_EQ(t.m_element, r.element);
        EXPECT_EQ(s.gl().g_towerMaxNum - maxNum, r.counted);
        EXPECT_EQ(s.gl().g_curLevelScore - score, r.counted * RP_DT);
        EXPECT_EQ(s.gl().g_curDtActivedSum - actives, r.activation);
        EXPECT_FALSE(s.gl().IfOneTimeFree());
        EXPECT_FALSE(t.m_bOneTimeFree);
        const char* text = r.notice == NoMoney ? "wn_nomoney" : r.notice == None ? "" : "wn_levelmax";
        EXPECT_EQ(s.notice().st.text, text);
        if (r.notice != None) {
            EXPECT_EQ(s.notice().st.g, r.notice == LevelMaxGreen ? 255 : 0);
        }
        const bool red = r.notice == NoMoney || r.notice == LevelMaxRed;
        EXPECT_EQ(s.count("sound", ui::uisound.event_error) - errors, red ? 1u : 0u);
        if (r.counted > 0) {
            EXPECT_EQ(s.count("analytics", "active_dt " + std::string(r.element) + "_" + FormatNumber(r.level)), 1u);
        } else {
            EXPECT_DOUBLE_EQ(Sites::bt(s.button(r.touch)).fade, 0.3);  // the button bounced
        }
        // The icons as the main button's next touch shows them.
        s.mgr->updateLevel(t);
        EXPECT_EQ(Sites::bt(s.mgr->m_fireButton).effect, Icon(r.fireIcon));
        EXPECT_EQ(Sites::bt(s.mgr->m_iceButton).effect, Icon(r.iceIcon));
        EXPECT_EQ(Sites::bt(s.mgr->m_thunderButton).effect, Icon(r.lightningIcon));
        // A built tower fights with what it is now; the buttons are back, closed.
        if (t.m_curLv > 0) {
            const DtElement& el = *FindDtElement(t.m_element);
            EXPECT_TRUE(s.actor().active);
            EXPECT_EQ(s.actor().GetID(), (*el.attribute)[static_cast<size_t>(t.m_curLv) - 1]);
            EXPECT_EQ(s.actor().interval, (*el.atkInterval)[static_cast<size_t>(t.m_curLv) - 1]);
            EXPECT_EQ(s.actor().activeLook, (*el.active)[static_cast<size_t>(t.m_curLv) - 1]);
        }
        if (r.counted > 0) {
            EXPECT_TRUE(Sites::bt(s.mgr->m_mainButton).shown);
            EXPECT_TRUE(Sites::bt(s.mgr->m_mainButton).enabled);
            EXPECT_FALSE(t.m_bShowElement);
        }
    }
}

// Fire's own "no further level" is the green, silent notice, and its own icon locks.
TEST(DefenceTower, FireAtItsUnlockLevelGetsTheGreenNotice) {
    Sites s;
    s.unlock(1, 3, 3);
    s.gl().setGold(1000);
    s.order("fire");
    s.frames(8);
    ASSERT_EQ(s.tower().m_curLv, 1);
    const size_t errors = s.count("sound", ui::uisound.event_error);
    s.order("fire");
    EXPECT_EQ(s.notice().st.text, "wn_levelmax");
    EXPECT_EQ(s.notice().st.g, 255);
    EXPECT_EQ(s.notice().st.r, 0);
    EXPECT_EQ(s.count("sound", ui::uisound.event_error), errors);
    EXPECT_EQ(Sites::bt(s.mgr->m_fireButton).effect, Icon("dec_dt_lock_fire"));
    EXPECT_EQ(s.gl().GetGold(), 900);
}

TEST(DefenceTower, PresetTowerFightsFromTheStartAndCountsNothing) {
    Sites s;
    DefTower& far = s.addSite({40, 0, 0});
    far.SetCurLv("lightning", 2);
    EXPECT_TRUE(s.actor(1).active);
    EXPECT_TRUE(far.m_bOpenTower);
    EXPECT_EQ(s.actor(1).GetID(), "dt_thunder_lv2");
    EXPECT_EQ(s.actor(1).interval, 3);
    EXPECT_EQ(s.actor(1).activeLook, res_t[1]);
    EXPECT_EQ(s.actor(1).unbuilt, res_un);  // the other looks stay those of the site
    EXPECT_EQ(s.actor(1).transition, res_f_tran);
    s.frames(10);
    EXPECT_TRUE(s.actor(1).active);
    EXPECT_EQ(s.gl().g_towerMaxNum, 0);
    EXPECT_EQ(s.gl().g_curLevelScore, 0);
    EXPECT_EQ(s.gl().g_curDtActivedSum, 0);
    // Anything but the three elements and levels 1 to 3 is refused with a line.
    s.tower().SetCurLv("poison", 1);
    s.tower().SetCurLv("ice", 4);
    EXPECT_EQ(s.tower().m_curLv, 0);
    EXPECT_FALSE(s.actor().active);
    EXPECT_EQ(s.count("print", "DefTower:SetCurLv needs fire, ice or lightning at level 1 to 3, got poison 1"), 1u);
}

// At 1000 with neither of the first two granted, one charge grants only the first;
// the next charge grants the second.
TEST(DefenceTower, OneTowerAchievementPerCompletedCharge) {
    Sites s;
    s.gl().g_towerMaxNum = 1000;
    s.gl().setGold(600);
    s.order("fire");
    s.frames(8);
    EXPECT_TRUE(s.gl().g_achvInfo[ACHV_DT_LV1]);
    EXPECT_FALSE(s.gl().g_achvInfo[ACHV_DT_LV2]);
    EXPECT_EQ(s.gl().PROG_DT_LV1, 1);
    EXPECT_EQ(s.gl().PROG_DT_LV2, 1);
    EXPECT_DOUBLE_EQ(s.gl().PROG_DT_LV3, 1001.0 / 10000);
    s.order("fire");
    s.frames(12);
    EXPECT_TRUE(s.gl().g_achvInfo[ACHV_DT_LV2]);
    EXPECT_FALSE(s.gl().g_achvInfo[ACHV_DT_LV3]);
    EXPECT_EQ(s.gl().g_towerMaxNum, 1003);
}

// The price is taken at the charge's first update, once, whatever that update's time;
// the tower is what was ordered at once, while its actor keeps its former values until
// the level-up effect has run for more than a second.
TEST(DefenceTower, OrderPaidOnceAndActorChangesOnlyAfterTheLevelUp) {
    Sites s;
    s.tower().SetCurLv("fire", 1);
    s.gl().setGold(1200);
    s.order("ice");
    EXPECT_EQ(s.tower().m_element, "ice");
    EXPECT_EQ(s.gl().GetGold(), 1200);  // nothing paid by the touch itself
    EXPECT_EQ(s.dt().GetDtMsg(), Value("msg_element"));
    EXPECT_FALSE(Sites::bt(s.mgr->m_mainButton).shown);  // all six hidden
    EXPECT_TRUE(s.actor().st.stateBar);
    s.g.host().core().elapsed = 0;
    s.tower().update();
    s.tower().update();
    EXPECT_EQ(s.gl().GetGold(), 1100);
    EXPECT_EQ(s.tower().m_chargingTimer, 0);
    EXPECT_EQ(s.dt().GetDtMsg(), Value("dt_charging"));
    s.frames(5);  // 125 a frame: full at the fourth, over at the fifth
    EXPECT_FALSE(s.tower().m_bCharging);
    EXPECT_EQ(s.actor().GetCurHP(), 0);
    EXPECT_FALSE(s.actor().st.stateBar);
    EXPECT_TRUE(s.tower().m_bLevelUpEffect);
    EXPECT_EQ(s.gl().GetGold(), 1100);
    EXPECT_EQ(s.actor().GetID(), "dt_fire");  // still fighting as it was
    EXPECT_EQ(s.count("effect", std::string(dec_ice_lvup) + " at (0,-1.87,0)"), 1u);
    s.frames(3);
    EXPECT_EQ(s.actor().GetID(), "dt_fire");
    EXPECT_FALSE(Sites::bt(s.mgr->m_mainButton).shown);
    s.frames(2);
    EXPECT_FALSE(s.tower().m_bLevelUpEffect);
    EXPECT_EQ(s.actor().GetID(), "dt_ice");
    EXPECT_EQ(s.actor().interval, 2.5);
    EXPECT_EQ(s.actor().activeLook, res_i[0]);
    EXPECT_TRUE(Sites::bt(s.mgr->m_mainButton).shown);
    EXPECT_EQ(Sites::bt(s.mgr->m_mainButton).effect, kMainClosedLook);
    EXPECT_EQ(s.count("sound", ui::uisound.bt_active_ice), 1u);
}

// Squared distance 80 exactly changes nothing either way; leaving closes the element
// buttons and hides the range circle.
TEST(DefenceTower, ReachBoundary) {
    Sites s;
    s.walkTo(kFar);
    s.frames(1);
    const auto& main = Sites::bt(s.mgr->m_mainButton);
    const Vector3 edge{8, 2.13, 4};  // 64 + 16
    ASSERT_EQ(s.tower().m_position.Distance2(edge), kDtReach2);
    s.walkTo(edge);
    s.frames(2);
    EXPECT_FALSE(s.tower().m_bShowButton);
    EXPECT_FALSE(main.shown);
    s.walkTo({8, 2.13, 3.9});
    s.frames(1);
    EXPECT_TRUE(s.tower().m_bShowButton);
    EXPECT_TRUE(main.shown);
    EXPECT_TRUE(main.enabled);
    EXPECT_EQ(s.mgr->m_tower, &s.tower());
    // An unbuilt tower opens its element buttons without a circle.
    s.touch(s.mgr->m_mainButton);
    EXPECT_TRUE(s.tower().m_bShowElement);
    EXPECT_FALSE(Sites::bt(s.mgr->m_rangeCircle).shown);
    EXPECT_EQ(main.effect, kMainOpenLook);
    s.walkTo(edge);
    s.frames(2);
    EXPECT_TRUE(s.tower().m_bShowButton);
    EXPECT_TRUE(s.tower().m_bShowElement);
    s.walkTo({8, 2.13, 4.1});
    s.frames(1);
    EXPECT_FALSE(s.tower().m_bShowButton);
    EXPECT_FALSE(s.tower().m_bShowElement);
    EXPECT_FALSE(main.enabled);
    EXPECT_DOUBLE_EQ(main.fade, -0.5);
    EXPECT_FALSE(Sites::bt(s.mgr->m_fireButton).enabled);
    EXPECT_EQ(s.dt().GetDtMsg(), Value("dt_main"));
    EXPECT_FALSE(s.touch(s.mgr->m_fireButton));  // out of reach, out of touch
}

TEST(DefenceTower, BuiltTowerShowsItsRangeCircle) {
    Sites s;
    s.tower().SetCurLv("lightning", 3);
    s.frames(1);
    s.touch(s.mgr->m_mainButton);
    const auto& circle = Sites::bt(s.mgr->m_rangeCircle);
    EXPECT_TRUE(circle.shown);
    EXPECT_FALSE(circle.enabled);
    EXPECT_DOUBLE_EQ(circle.scale, headless::FindTowerRecord("dt_thunder_lv3")->range / 10);
    s.touch(s.mgr->m_mainButton);
    EXPECT_FALSE(circle.shown);
    EXPECT_EQ(s.dt().GetDtMsg(), Value("dt_main"));
}

// The charge goes on without the player; the buttons come back only when the player does.
TEST(DefenceTower, WalkingAwayWhileCharging) {
    Sites s;
    s.gl().setGold(100);
    s.order("ice");
    s.frames(1);
    s.walkTo(kFar);
    s.frames(2);
    EXPECT_TRUE(s.tower().m_bCharging);
    EXPECT_FALSE(s.tower().m_bShowButton);
    EXPECT_EQ(s.dt().GetDtMsg(), Value("dt_charging"));
    s.frames(3);
    EXPECT_TRUE(s.tower().m_bOpenTower);
    EXPECT_TRUE(s.actor().active);
    EXPECT_EQ(s.gl().g_curDtActivedSum, 1);
    EXPECT_FALSE(Sites::bt(s.mgr->m_mainButton).shown);
    s.walkTo(kNear);
    s.frames(1);
    EXPECT_TRUE(Sites::bt(s.mgr->m_mainButton).shown);
    EXPECT_TRUE(Sites::bt(s.mgr->m_mainButton).enabled);
}

TEST(DefenceTower, PlayerDeathSwitchesOpenTowersOffUntilTheyLive) {
    Sites s;
    s.tower().SetCurLv("fire", 1);
    auto& player = s.g.host().world().GetPlayer();
    s.g.host().world().Damage(&player, 1e9, nullptr, headless::World::Hit::Projectile);
    ASSERT_TRUE(player.IsLifeOver());
    s.frames(3);
    EXPECT_FALSE(s.actor().active);
    EXPECT_TRUE(s.tower().m_bOpenTower);
    player.SetCurHP(player.GetMaxHP());
    s.frames(1);
    EXPECT_TRUE(s.actor().active);
}

// Once the level is lost every open tower goes off for good, also one whose build ends
// after the loss; the next level's towers fight again.
TEST(DefenceTower, LostLevelLeavesTowersOffAndTheNextLevelFights) {
    Sites s;
    DefTower& preset = s.addSite({40, 0, 0});
    preset.SetCurLv("ice", 1);
    s.gl().setGold(100);
    s.order("fire");
    s.frames(1);
    s.g.logic().module<ui::uiglobal>().GameLose();
    s.frames(1);
    EXPECT_FALSE(s.actor(1).active);
    EXPECT_FALSE(preset.m_bOpenTower);
    s.frames(3);  // the build's charge ends: switched on, then off at the next update
    EXPECT_TRUE(s.tower().m_bOpenTower);
    EXPECT_TRUE(s.actor().active);
    s.frames(1);
    EXPECT_FALSE(s.actor().active);
    EXPECT_FALSE(s.tower().m_bOpenTower);
    s.frames(20);
    EXPECT_FALSE(s.actor().active);
    EXPECT_FALSE(s.actor(1).active);

    s.wave.reset(&s.level);  // the next level starts
    s.newLevel();
    s.tower().SetCurLv("lightning", 1);
    s.gl().setGold(100);
    s.walkTo({40, 2.13, 3});
    DefTower& other = s.addSite({40, 0, 0});
    s.frames(1);
    s.order("fire");
    s.frames(8);
    EXPECT_TRUE(s.actor(0).active);
    EXPECT_TRUE(s.actor(1).active);
    EXPECT_TRUE(other.m_bOpenTower);
}

TEST(DefenceTower, ManagerInitAndTheTalentUnlockCall) {
    for (double scene : {3.0, 4.0}) {
        SCOPED_TRACE(scene);
        Sites s(scene);
        EXPECT_EQ(s.gl().g_dtUnlockLv, scene > 3 ? 3 : 0);
    }
    Sites s;
    s.unlock(0, 2, 0);
    DefTowerMgr fresh(s.dt().prototype());
    fresh.init();
    EXPECT_EQ(Sites::bt(fresh.m_fireButton).effect, "scene/effects/ui/dec_dt_lock_fire.fxp");
    EXPECT_EQ(Sites::bt(fresh.m_iceButton).effect, "scene/effects/ui/ui_active_ice.fxp");
    EXPECT_EQ(Sites::bt(fresh.m_mainButton).effect, kMainClosedLook);
    EXPECT_EQ(Sites::bt(fresh.m_rangeCircle).func, "RangeCircle");
    EXPECT_FALSE(Sites::bt(fresh.m_chargeButton).shown);
    EXPECT_TRUE(s.g.host().world().inGroup(fresh.m_chargeButton, group::kClickable));

    struct Case {
        Value element, n;
        double fire, ice, lightning, general;
    } cases[] = {
        {0, 2, 2, 2, 0, 0}, {1, 3, 2, 3, 0, 0}, {2, 1, 2, 3, 1, 0}, {7, 2, 2, 3, 1, 2},
        {"fire", 1, 2, 3, 1, 1}, {Value(), 3, 2, 3, 1, 1}, {0, Value(), 2, 3, 1, 1},
    };
    DefTowerMgr& proto = s.dt().prototype();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element.toString() + " " + c.n.toString());
        proto.setDtUnlockLv(c.element, c.n);
        EXPECT_EQ(s.gl().g_dt_fire_level, c.fire);
        EXPECT_EQ(s.gl().g_dt_ice_level, c.ice);
        EXPECT_EQ(s.gl().g_dt_lightning_level, c.lightning);
        EXPECT_EQ(s.gl().g_dtUnlockLv, c.general);
    }
}

TEST(DefenceTower, SetButtonAloneLocksTheOtherTwo) {
    Sites s;
    DefTower& t = s.tower();
    t.setButtonAlone("lightning", true);
    EXPECT_TRUE(t.m_bFireBtLock && t.m_bIceBtLock && !t.m_bLightningBtLock);
    t.setButtonAlone("poison", true);
    EXPECT_TRUE(t.m_bFireBtLock && t.m_bIceBtLock && !t.m_bLightningBtLock);
    EXPECT_EQ(s.count("print", "DefTower:setButtonAlone unknown element: poison"), 1u);
    t.setButtonAlone("poison", false);
    EXPECT_FALSE(t.m_bFireBtLock || t.m_bIceBtLock || t.m_bLightningBtLock);
}

// Touches that reach no shown button, or name no manager, change nothing.
TEST(DefenceTower, StrayTouchesChangeNothing) {
    Sites s;
    s.gl().setGold(5000);
    Value mgr(static_cast<LogicTable*>(s.mgr.get()));
    Value btn(static_cast<HostObject*>(s.mgr->m_fireButton));
    s.call("OnFireClicked", btn, mgr);  // element buttons closed
    s.call("OnFireClicked", btn, Value());
    s.call("OnMainClicked", btn, Value("mgr"));
    s.frames(8);
    EXPECT_EQ(s.tower().m_curLv, 0);
    EXPECT_EQ(s.gl().GetGold(), 5000);
    EXPECT_EQ(s.count("print", "OnFireClicked: the element buttons are not open"), 1u);
    EXPECT_EQ(s.count("print", "OnFireClicked: the touched button belongs to no tower manager of this level"), 1u);
    // A touch during an order reaches nothing either.
    s.order("fire");
    s.call("OnMainClicked", btn, mgr);
    EXPECT_EQ(s.count("print", "OnMainClicked: the main button is not shown"), 1u);
}

// Neither handler has a shown button; called by name they do as documented.
TEST(DefenceTower, ChargeAndOffHandlersByName) {
    Sites s;
    s.tower().SetCurLv("fire", 1);
    s.frames(1);
    Value mgr(static_cast<LogicTable*>(s.mgr.get()));
    Value charge(static_cast<HostObject*>(s.mgr->m_chargeButton));
    s.gl().setGold(600);
    s.call("OnChargeClicked", charge, mgr);
    EXPECT_TRUE(s.tower().m_bCharging);
    EXPECT_EQ(s.gl().GetGold(), 100);  // price of its tier, taken here
    s.frames(6);
    EXPECT_EQ(s.gl().GetGold(), 100);  // and not again by the charge
    EXPECT_EQ(s.tower().m_curLv, 1);
    EXPECT_EQ(s.gl().g_towerMaxNum, 1);

    s.call("OnOffClicked", charge, mgr);
    EXPECT_FALSE(s.actor().active);
    EXPECT_EQ(s.gl().g_dtPoint, 1);
    EXPECT_EQ(s.g.host().functions().towerNumber, 1);
    EXPECT_FALSE(Sites::bt(s.mgr->m_chargeButton).shown);
    s.frames(1);
    EXPECT_TRUE(s.actor().active);  // still open: on again at the next update
}

}  // namespace
}  // namespace ck
