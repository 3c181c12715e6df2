/*
 * Checks the tables of the three goblin kinds: cries picked by random draws, a death credited
 * once, a drop paid once, and no state shared between two instances. A test makes an enemy,
 * scripts its draws, raises events and then compares the sound journal, the global counters or the
 * placed pickups. Kill credit belongs to msg_die and loot to msg_drop, each with its own flag on
 * the enemy's table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logic/scripts/actor_callback.h"
#include "logic/scripts/actor_callback_goblins.h"
#include "logic/scripts/moneycontrol.h"
#include "tests/support/enemy_battle.h"

namespace ck {
namespace {

using testing::EnemyBattle;

struct GoblinCase {
    const char* name;
    const char* atkSound;
};
const GoblinCase kGoblins[] = {
    {"gbl_ft", "audio/gbl_ft_atk2.ogg"},
    {"gbl_ac", "audio/gbl_ac_atk.ogg"},
    {"gbl_wd", "audio/gbl_wd_attack.ogg"},
};

// Builds the journal's form of a sound, its path followed by the tag of the enemy that plays it,
// so a cry from another entity does not match.
std::string At(EnemyBattle& b, const scripts::EnemyMade& m, const char* sound) {
    return std::string(sound) + " at " + b.H(m.enemy).tag();
}

TEST(Goblins, AttackCryByDraw) {
    for (const auto& c : kGoblins) {
        SCOPED_TRACE(c.name);
        EnemyBattle b;
        auto m = b.make(c.name);
        b.draws({0.0999, 0.1});
        b.raise(m, "msg_atk");
        b.raise(m, "msg_atk");
        EXPECT_EQ(b.count("sound", At(b, m, c.atkSound)), 1u);
    }
}

TEST(Goblins, DeathCreditsOnceWhateverFollows) {
    for (const auto& c : kGoblins) {
        SCOPED_TRACE(c.name);
        EnemyBattle b;
        auto m = b.make(c.name);
        const size_t from = b.mark();
        b.raise(m, "msg_die");
        // The repeat must change nothing: the total stays 1, the score stays one m_level and no
        // second cry is journalled.
        b.raise(m, "msg_die");
        EXPECT_EQ(b.global().g_totalKill, 1);
        EXPECT_EQ(b.global().g_curLevelScore, m.table->m_level);
        EXPECT_TRUE(m.table->m_bDead);
        EXPECT_EQ(b.since(from, "sound").size(), 1u);  // one death cry
    }
}

TEST(Goblins, WarriorDeathCryByDraw) {
    for (const auto& [draw, sound] : {std::pair{0.05, "audio/gbl_ft_die.ogg"}, std::pair{0.1, "audio/gbl_ft_die2.ogg"}}) {
        EnemyBattle b;
        auto m = b.make("gbl_ft");
        b.draws({draw});
        b.raise(m, "msg_die");
        EXPECT_EQ(b.count("sound", At(b, m, sound)), 1u) << draw;
    }
}

TEST(Goblins, WarriorTauntByDrawAndHearing) {
    struct Case {
        double draw, playerAway;
        const char* sound;  // nullptr: silent
    };
    // The first and third rows share a draw and differ in distance: heard at 80, silent at 81. The
    // second and fourth differ in the draw: 0.05 still sounds, 0.06 is silent.
    const Case cases[] = {
        {0.01, 80, "audio/gbl_ft_snicker1.ogg"},
        {0.05, 10, "audio/gbl_ft_snicker2.ogg"},
        {0.01, 81, nullptr},
        {0.06, 10, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.draw);
        SCOPED_TRACE(c.playerAway);
        EnemyBattle b;
        auto m = b.make("gbl_ft");
        b.player().SetPos({c.playerAway, 0, 0});
        b.draws({c.draw});
        const size_t from = b.mark();
        b.raise(m, "msg_snicker");
        auto sounds = b.since(from, "sound");
        if (c.sound) EXPECT_EQ(sounds, std::vector<std::string>{At(b, m, c.sound)});
        else EXPECT_TRUE(sounds.empty());
    }
}

TEST(Goblins, DropGoesToTheLootOnce) {
    EnemyBattle b;
    auto m = b.make("gbl_ac", {4, 0, 5});
    // A fresh budget pays the first kill: a coin where the goblin fell.
    b.raise(m, "msg_drop");
    b.raise(m, "msg_drop");
    auto placed = b.pickups();
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0]->m_func.kind, "coin");
    EXPECT_EQ(placed[0]->m_pos, Vector3(4, 1.5, 5));
    // The drop points equal one m_level, so the second msg_drop paid nothing more.
    EXPECT_EQ(b.g.logic().module<scripts::MoneyControl>().m_DropPoint, m.table->m_level);
    EXPECT_TRUE(m.table->m_bDroped);
    // The drop credits nothing: the death does.
    EXPECT_EQ(b.global().g_totalKill, 0);
}

TEST(Goblins, TwoMadeInOneFrameShareNothing) {
    EnemyBattle b;
    auto one = b.make("gbl_ft");
    auto two = b.make("gbl_ft");
    const auto& proto = b.g.logic().module<scripts::actor_callback>().cb_gbl_ft();
    const auto protoItems = proto.m_dropItems;
    // Both a whole assignment and an append are tried on one, so neither the other goblin nor the
    // prototype may share the list's storage.
    one.table->m_dropItems = scripts::Kinds({"dtp"});
    one.table->m_dropRates = {1};
    one.table->m_dropItems.push_back({"coin"});
    EXPECT_NE(two.table->m_dropItems, one.table->m_dropItems);
    EXPECT_EQ(two.table->m_dropItems, protoItems);
    EXPECT_EQ(proto.m_dropItems, protoItems);
    EXPECT_EQ(two.table->m_dropRates, proto.m_dropRates);
    b.raise(one, "msg_die");
    EXPECT_FALSE(two.table->m_bDead);
    EXPECT_FALSE(proto.m_bDead);
}

}  // namespace
}  // namespace ck
