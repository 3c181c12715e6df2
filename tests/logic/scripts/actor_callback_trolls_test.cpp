/*
 * Raises script messages on freshly spawned trolls and reads back what they changed: the attack
 * value, the journalled camera, sound and print entries, the kill and score totals, and the group
 * of clickable entities. Each test, and each case of a table, builds its own EnemyBattle, so no
 * totals or journal entries carry over. Random outcomes are pinned by queueing numbers with draws
 * before raising the message that uses them.
 */
#include <gtest/gtest.h>

#include "host/interactive_entity.h"

#include <algorithm>
#include <string>
#include <vector>

#include "logic/scripts/actor_callback_trolls.h"
#include "tests/support/enemy_battle.h"

namespace ck {
namespace {

using scripts::cb_trl;
using testing::EnemyBattle;

TEST(Troll, BlowExtremesPerDifficulty) {
    struct Case {
        const char* event;
        double difficulty;
        double base, spread;
    };
    const Case cases[] = {
        {"msg_hit1", 0, 200, 1},  {"msg_hit1", 1, 2000, 9}, {"msg_hit1", 2, 4000, 14},
        {"msg_hit2", 0, 80, 1},   {"msg_hit2", 1, 800, 9},  {"msg_hit2", 2, 1600, 14},
        {"msg_hit3", 0, 100, 1},  {"msg_hit3", 1, 1000, 9}, {"msg_hit3", 2, 2000, 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.event) + " at " + std::to_string(c.difficulty));
        EnemyBattle b;
        b.difficulty(c.difficulty);
        auto m = b.make("troll");
        // One number is used per blow: 0 gives the lowest attack, 0.5 the base and 0.999999 almost
        // the highest. For msg_hit1 at difficulty 1 that is 2000 - 3 * 9 = 1973, then 2000, then
        // just under 2027.
        b.draws({0, 0.5, 0.999999});
        b.raise(m, c.event);
        EXPECT_DOUBLE_EQ(b.H(m.enemy).attack, c.base - 3 * c.spread);
        b.raise(m, c.event);
        EXPECT_DOUBLE_EQ(b.H(m.enemy).attack, c.base);
        b.raise(m, c.event);
        EXPECT_LT(b.H(m.enemy).attack, c.base + 3 * c.spread);
        // The top is approached but not reached. With the widest spread the range is 6 * 14 = 84,
        // so this draw falls about 0.000084 short, well inside the 0.001 margin.
        EXPECT_GT(b.H(m.enemy).attack, c.base + 3 * c.spread - 0.001);
    }
}

TEST(Troll, GroundSlamShakesOnlyForANearPlayer) {
    // The limit is exclusive: 29.9 still shakes the camera and plays the sound, exactly 30 does
    // neither.
    for (const auto& [away, shakes] : {std::pair{29.9, true}, std::pair{30.0, false}}) {
        SCOPED_TRACE(away);
        EnemyBattle b;
        auto m = b.make("troll");
        b.player().SetPos({away, 0, 0});
        b.raise(m, "msg_hitground");
        EXPECT_EQ(b.count("camera", "shake 4 0.3 1.5"), shakes ? 1u : 0u);
        EXPECT_EQ(b.count("sound", "audio/hit_ground.ogg at " + b.H(m.enemy).tag()), shakes ? 1u : 0u);
    }
}

TEST(Troll, TurnsOnTheCrystalWithinItsDistance) {
    EnemyBattle b;
    auto m = b.make("troll", {0, 0, 0});
    // A reference into the troll's own table, so the distance set here is the one its frame code
    // compares with.
    auto& t = b.table<cb_trl>(m);
    t.m_dist = 15;
    b.g.Frames(1);  // no crystal: the attack behaviour stays
    EXPECT_EQ(headless::World::state(m.enemy).attackAI, 2);
    auto crystal = b.make("gbl_ac", {16, 0, 0});  // any entity stands in for the crystal
    b.level.m_crystal = crystal.enemy;
    b.g.Frames(1);
    EXPECT_EQ(headless::World::state(m.enemy).attackAI, 2);
    crystal.enemy->SetPos({14.9, 0, 0});
    b.g.Frames(1);
    EXPECT_EQ(headless::World::state(m.enemy).attackAI, 0);
    b.level.m_crystal = nullptr;
}

TEST(Troll, DeathCreditsOnceSilently) {
    EnemyBattle b;
    auto m = b.make("troll");
    // Marked after the spawn, so that only sounds from the deaths count.
    const size_t from = b.mark();
    b.raise(m, "msg_die");
    // The repeated message must add nothing: the total stays at 1 and the score at a single
    // m_level.
    b.raise(m, "msg_die");
    EXPECT_EQ(b.global().g_totalKill, 1);
    EXPECT_EQ(b.global().g_curLevelScore, m.table->m_level);
    EXPECT_TRUE(b.since(from, "sound").empty());
}

TEST(Troll, PortalDropOddsByKindLessonAndOpenPortal) {
    struct Case {
        const char* name;
        double draw;
        bool lessonOver, portalBefore;
        bool opens;
    };
    // A troll opens the portal on a draw below 0.1, and only once the lesson is over. A troll_mine
    // needs a draw strictly between 0.4 and 0.5, whatever the lesson's state. A portal that is
    // already open blocks both kinds.
    const Case cases[] = {
        {"troll", 0.09, true, false, true},       {"troll", 0.09, false, false, false},
        {"troll", 0.1, true, false, false},       {"troll", 0.05, true, true, false},
        {"troll_mine", 0.45, false, false, true}, {"troll_mine", 0.4, false, false, false},
        {"troll_mine", 0.5, false, false, false}, {"troll_mine", 0.05, false, false, false},
        {"troll_mine", 0.45, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.draw));
        EnemyBattle b;
        auto m = b.make(c.name, {1, 0, 2});
        b.global().g_bRewardPet1 = c.lessonOver;
        b.g.logic().module<scripts::portal_arena>().Portal_arena.m_bOpened = c.portalBefore;
        b.draws({c.draw});
        const size_t from = b.mark();
        b.raise(m, "msg_drop");
        EXPECT_EQ(m.table->m_actor, m.enemy);
        EXPECT_EQ(m.table->m_bDroped, !c.opens);  // the portal takes the loot's place
        auto portals = b.g.host().world().group(group::kClickable);
        std::erase_if(portals, [](Entity* e) {  // the loot's pickups share the group
            auto* i = dynamic_cast<InteractiveEntity*>(e);
            return !i || i->GetFuncName() != "OnPortalClick";
        });
        EXPECT_EQ(portals.size(), c.opens ? 1u : 0u);
        auto prints = b.since(from, "print");
        // The flag picks which of the two lines to look for; a troll prints it whether or not the
        // portal opens, a troll_mine prints neither.
        const bool lessonLine = std::find(prints.begin(), prints.end(),
                                          c.lessonOver ? "pet teach over" : "pet teach not over") != prints.end();
        EXPECT_EQ(lessonLine, std::string(c.name) == "troll");
    }
}

TEST(Troll, MineTrollCreditsNothingAndStepsByDraw) {
    EnemyBattle b;
    auto m = b.make("troll_mine");
    b.raise(m, "msg_die");
    EXPECT_EQ(b.global().g_totalKill, 0);
    // Each step message uses one draw: 0.49 selects the first sound and 0.5 already selects the
    // second.
    b.draws({0.49, 0.5});
    b.raise(m, "msg_yidong");
    b.raise(m, "msg_yidongy");
    const std::string at = " at " + b.H(m.enemy).tag();
    EXPECT_EQ(b.count("sound", "audio/trlm_step1.ogg" + at), 1u);
    EXPECT_EQ(b.count("sound", "audio/trlm_step2.ogg" + at), 1u);
}

}  // namespace
}  // namespace ck
