/*
 * Drives the cb_dw table through raised events and checks its summoning cycle, spell choice, death
 * and drop. Frame updates gather time in m_timer, msg_decide compares it with m_summonInterval and
 * answers 1 or 0 from the live enemy count, a random draw and m_summonTimes, and msg_summoning
 * then creates a group. Draws are scripted ahead of the raises, so their order is part of what is
 * tested.
 */
#include <gtest/gtest.h>

#include "host/interactive_entity.h"

#include <string>
#include <vector>

#include "logic/scripts/actor_callback_darkwizard.h"
#include "tests/support/enemy_battle.h"

namespace ck {
namespace {

using scripts::cb_dw;
using testing::EnemyBattle;

struct Wizard : EnemyBattle {
    // The member order matters: dw is initialised first because t refers to the table that dw
    // holds.
    Wizard() : dw(make("dw", {10, 0, 10})), t(table<cb_dw>(dw)) {}
    // A decision with the timer past the interval.
    double decide() {
        t.m_timer = t.m_summonInterval + 0.01;
        return raise(dw, "msg_decide").asNumber();
    }
    scripts::EnemyMade dw;
    cb_dw& t;
};

TEST(DarkWizard, RateBandsByLiveEnemies) {
    struct Case {
        double enemies;
        double rate;  // the rate afterwards
        bool decided;  // the interval was set again
    };
    const Case cases[] = {
        {1, 0.9, true},   {2, 0.9, true},   {3, 0.4, true},  {7, 0.4, true},  {8, 0.25, true},
        {13, 0.25, true}, {14, 0.1, true},  {19, 0.1, true}, {20, 0.1, true}, {21, 0.2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.enemies);
        Wizard w;
        w.fillEnemies(c.enemies);
        w.dw.enemy->SetCurHP(w.dw.enemy->GetMaxHP() / 2);
        // The draw lies 0.001 under the expected rate, so a decision with a free field succeeds.
        // At 21 enemies the draw 0.199 is under the kept rate 0.2 and the answer is still 0, so
        // the refusal comes from the count.
        w.draws({c.rate - 0.001});
        const double answer = w.decide();
        EXPECT_DOUBLE_EQ(w.t.m_summonRate, c.rate);
        EXPECT_EQ(w.t.m_timer, 0);  // the timer restarts even when the field is full
        EXPECT_EQ(answer, c.decided ? 1 : 0);
        // Half health: decisions every 6 s.
        EXPECT_DOUBLE_EQ(w.t.m_summonInterval, c.decided ? 6 : 2);
    }
}

TEST(DarkWizard, NoEnemiesCountedKeepsTheLastRate) {
    Wizard w;
    // The wizard itself out of the count; its table asked directly.
    w.g.host().world().RemoveEntityRef(w.dw.enemy, group::kEnemy, false);
    ASSERT_EQ(w.g.host().world().GetEnemyCount(), 0);
    // The kept rate is 0.2, so 0.19 summons and 0.21 does not.
    w.draws({0.19, 0.21});
    for (double want : {1, 0}) {
        w.t.m_timer = w.t.m_summonInterval + 0.01;
        EXPECT_EQ(w.t.OnDecide(w.dw.enemy), want);
    }
    EXPECT_DOUBLE_EQ(w.t.m_summonRate, 0.2);
}

TEST(DarkWizard, DecidesOnlyPastTheIntervalAndAtMostTwentyOneTimes) {
    Wizard w;
    // The timer must be greater than the interval; an equal one answers 0 and is not restarted.
    w.t.m_timer = w.t.m_summonInterval;  // not passed yet
    EXPECT_EQ(w.raise(w.dw, "msg_decide").asNumber(), 0);
    EXPECT_EQ(w.t.m_timer, w.t.m_summonInterval);
    // With 20 counted, a decision still passes; once the decision and its summoning have brought
    // the count to 21, even a draw of 0 is refused.
    w.t.m_summonTimes = 20;
    w.draws({0});
    EXPECT_EQ(w.decide(), 1);
    w.draws({0});
    w.raise(w.dw, "msg_summoning");
    EXPECT_EQ(w.t.m_summonTimes, 21);
    w.draws({0});
    EXPECT_EQ(w.decide(), 0);
}

TEST(DarkWizard, UpdateGathersFrameTime) {
    Wizard w;
    w.g.Frames(3);
    EXPECT_NEAR(w.t.m_timer, 3.0 / 30, 1e-9);
}

TEST(DarkWizard, SummonsAWholeGroupAtItsRefreshPoints) {
    struct Case {
        double draw;
        std::vector<std::string> ids;
    };
    const Case cases[] = {
        {0.0, {"cc", "cc", "cc"}},  // never below group 1
        {0.99, {"troll"}},
        {0.2, {"gbl_ft_lv4", "gbl_ft_lv4", "gbl_ft_lv4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.draw);
        Wizard w;
        auto& world = w.g.host().world();
        const size_t before = world.group(group::kEnemy).size();
        w.draws({c.draw});
        const size_t from = w.mark();
        w.raise(w.dw, "msg_summoning");
        auto all = world.group(group::kEnemy);
        ASSERT_EQ(all.size() - before, c.ids.size());
        // Each enemy stands at the point asked for it, and the summon effect plays 1 above it.
        std::vector<std::string> ids, effects;
        for (size_t i = before; i < all.size(); ++i) {
            ids.push_back(std::dynamic_pointer_cast<scripts::EnemyCallback>(all[i]->GetScriptCallback())->m_name);
            // The text is rebuilt from each enemy's own position, so the comparison below covers
            // the order of the effects as well as their places.
            effects.push_back(std::string(cb_dw::SUMMONEFFECT) + " at " + all[i]->GetPos().Add({0, 1, 0}).ToString());
            EXPECT_LT(all[i]->GetPos().Distance(w.dw.enemy->GetPos()), 3);
        }
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(w.t.m_curPawn, all.back());
        std::vector<std::string> played;
        for (const auto& l : w.since(from, "effect"))
            if (l.starts_with(cb_dw::SUMMONEFFECT)) played.push_back(l);
        EXPECT_EQ(played, effects);
    }
}

TEST(DarkWizard, SummonedWarriorsSeeFarOnTheDrawAfterTheirWeaponDraw) {
    // Group 2: three warriors; each takes its weapon draw inside the factory, then the range draw.
    Wizard w;
    auto& world = w.g.host().world();
    const size_t before = world.group(group::kEnemy).size();
    // The first 0.2 picks the group, then the draws go in pairs of weapon and range: 0.9 with 0.4,
    // 0.6 and 0.1. Range draws 0.4 and 0.1 give 40 while 0.6 does not. One draw more or less in
    // the factory would shift the later pairs.
    w.draws({0.2, 0.9, 0.4, 0.9, 0.6, 0.9, 0.1});
    w.raise(w.dw, "msg_summoning");
    auto all = world.group(group::kEnemy);
    ASSERT_EQ(all.size() - before, 3u);
    std::vector<double> ranges;
    for (size_t i = before; i < all.size(); ++i) ranges.push_back(headless::World::state(all[i]).detectRange);
    EXPECT_EQ(ranges[0], 40);
    EXPECT_NE(ranges[1], 40);
    EXPECT_EQ(ranges[2], 40);
}

TEST(DarkWizard, SpellAndAnimationChoice) {
    Wizard w;
    // Two draws cover four raises: msg_getskill uses them, and msg_getattackid answers 0 or 1 from
    // the spell chosen just before.
    w.draws({0.49, 0.5});
    EXPECT_EQ(w.raise(w.dw, "msg_getskill").asString(), "chant_blackball");
    EXPECT_EQ(w.raise(w.dw, "msg_getattackid").asNumber(), 0);
    EXPECT_EQ(w.raise(w.dw, "msg_getskill").asString(), "chant_blackblade");
    EXPECT_EQ(w.raise(w.dw, "msg_getattackid").asNumber(), 1);
}

TEST(DarkWizard, DeathCreditsNothingAndDropMayOpenThePortalOnce) {
    struct Case {
        double draw;
        bool portalBefore;
        bool opens;
    };
    for (const auto& c : {Case{0.09, false, true}, Case{0.1, false, false}, Case{0.05, true, false}}) {
        SCOPED_TRACE(c.draw);
        Wizard w;
        w.g.logic().module<scripts::portal_arena>().Portal_arena.m_bOpened = c.portalBefore;
        w.raise(w.dw, "msg_die");
        EXPECT_EQ(w.global().g_totalKill, 0);
        // Scripted after msg_die so that this value is there for the drop.
        w.draws({c.draw});
        w.raise(w.dw, "msg_drop");
        EXPECT_EQ(w.t.m_actor, w.dw.enemy);
        EXPECT_EQ(w.t.m_bDroped, !c.opens);  // the portal takes the loot's place
        auto portals = w.g.host().world().group(group::kClickable);
        std::erase_if(portals, [](Entity* e) {  // the loot's pickups share the group
            auto* i = dynamic_cast<InteractiveEntity*>(e);
            return !i || i->GetFuncName() != "OnPortalClick";
        });
        EXPECT_EQ(portals.size(), c.opens ? 1u : 0u);
        if (c.opens) {
            // The wizard was made at (10, 0, 10); the portal stands 3 above that.
            EXPECT_EQ(portals[0]->GetPos().ToString(), Vector3(10, 3, 10).ToString());
        }
        EXPECT_EQ(w.portalOpen(), c.portalBefore || c.opens);
    }
}

}  // namespace
}  // namespace ck
