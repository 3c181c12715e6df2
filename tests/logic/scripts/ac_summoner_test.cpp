/*
 * Tests the summoner boss, whose summon takes two events: msg_summon_begin chooses what will come
 * and where, and msg_action then makes it. The fixture sets difficulty and health, raises both
 * events and names the enemies that were added. Falling below a health threshold turns the next
 * summon from a demon into a split, a red and a blue copy. The later tests cover the copies
 * themselves, a summon without its begin, two bosses side by side and the drops.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "logic/scripts/ac_summoner.h"
#include "tests/support/enemy_battle.h"

namespace ck {
namespace {

using scripts::cb_summoner;
using testing::EnemyBattle;

struct Boss : EnemyBattle {
    explicit Boss(double d = 0, const char* name = "summoner") {
        difficulty(d);
        boss = make(name, {20, 0, 20});
    }
    cb_summoner& t() { return table<cb_summoner>(boss); }
    void health(double fraction) { boss.enemy->SetCurHP(boss.enemy->GetMaxHP() * fraction); }
    // One summon begin and its summon; what it made, by table name.
    std::vector<std::string> summon() {
        // New enemies are taken to be those past the old group size, so this relies on the group
        // growing at its end and losing nobody between the two events. Each one must carry an
        // EnemyCallback, because the cast result is used unchecked.
        auto& world = g.host().world();
        const size_t before = world.group(group::kEnemy).size();
        raise(boss, "msg_summon_begin");
        raise(boss, "msg_action");
        std::vector<std::string> made;
        auto all = world.group(group::kEnemy);
        for (size_t i = before; i < all.size(); ++i)
            made.push_back(std::dynamic_pointer_cast<scripts::EnemyCallback>(all[i]->GetScriptCallback())->m_name);
        return made;
    }
    scripts::EnemyMade boss;
};

const std::vector<std::string> kDemon{"demon"};
// The order matters in the comparison: red is made before blue.
const std::vector<std::string> kSplit{"summoner_red", "summoner_blue"};

// Each threshold is spent by one split. At difficulty 0, health 0.76 gives a demon and 0.74 a
// split, then 0.16 gives a demon again and 0.14 the second split.
TEST(Summoner, SplitThresholdsPerDifficulty) {
    struct Case {
        double difficulty;
        std::vector<double> splitsBelow;  // the thresholds, in order
    };
    const Case cases[] = {{0, {0.75, 0.15}}, {1, {0.75, 0.45, 0.15}}, {2, {0.75, 0.55, 0.35, 0.15}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.difficulty);
        Boss b(c.difficulty);
        for (double at : c.splitsBelow) {
            b.health(at + 0.01);
            EXPECT_EQ(b.summon(), kDemon) << at;
            b.health(at - 0.01);
            EXPECT_EQ(b.summon(), kSplit) << at;
        }
        b.health(0.01);
        EXPECT_EQ(b.summon(), kDemon);  // never again
    }
}

TEST(Summoner, FarBelowTwoThresholdsSplitsOnce) {
    Boss b;
    b.health(0.1);
    EXPECT_EQ(b.summon(), kSplit);
    // Health 0.1 is already below both 0.75 and 0.15, but one summon spends only one threshold.
    // The ratio now holds the next one, 0.15, which the second summon uses up, leaving a demon for
    // the third.
    EXPECT_DOUBLE_EQ(b.t().m_fMirrorRatio, 0.15);
    EXPECT_EQ(b.summon(), kSplit);
    EXPECT_EQ(b.summon(), kDemon);
}

TEST(Summoner, MirrorHealthAndElement) {
    Boss b;
    b.boss.enemy->SetMaxHP(4000);
    // 1000 of 4000 is a quarter, below the first threshold of 0.75, so this summon is a split.
    b.boss.enemy->SetCurHP(1000);
    auto& world = b.g.host().world();
    const size_t from = b.mark();
    b.raise(b.boss, "msg_summon_begin");
    b.raise(b.boss, "msg_action");
    auto all = world.group(group::kEnemy);
    auto& red = b.H(static_cast<Enemy*>(all[all.size() - 2]));
    auto& blue = b.H(static_cast<Enemy*>(all.back()));
    EXPECT_EQ(red.mirror, 1);
    EXPECT_EQ(red.GetMaxHP(), 500);
    EXPECT_EQ(red.GetCurHP(), 500);
    EXPECT_EQ(blue.mirror, 2);
    // A copy's health is expected to be the boss's 1000, capped at the copy's own maximum; red,
    // with a maximum of 500, is therefore full at 500.
    EXPECT_EQ(blue.GetCurHP(), std::min(1000.0, blue.GetMaxHP()));
    // Each copy stands at the point its begin marked.
    const std::string crows = "scene/effects/characters/spell_dw_crows.fxp at ";
    // Entry 0 of the recorded effects is left unchecked; entries 1 and 2 are the crows for red and
    // blue, in the order they are made.
    EXPECT_EQ(b.since(from, "effect")[1], crows + red.GetPos().ToString());
    EXPECT_EQ(b.since(from, "effect")[2], crows + blue.GetPos().ToString());
    EXPECT_NE(red.GetPos().ToString(), blue.GetPos().ToString());
    EXPECT_EQ(b.boss.enemy->GetCurHP(), 1000);
    for (auto* e : {&red, &blue})
        EXPECT_TRUE(std::static_pointer_cast<cb_summoner>(e->GetScriptCallback())->m_bMirror);
}

// A red copy at 0.05 health is below every threshold the boss has, yet it still makes a demon and
// not a further split.
TEST(Summoner, CopiesOnlyDropDemonsWhereThePlayerStood) {
    Boss b(0, "summoner_red");
    b.health(0.05);
    b.player().SetPos({1, 0, 1});
    b.draws({0.25, 0.75});
    b.raise(b.boss, "msg_summon_begin");
    // The player moves between the two events to show that the place is fixed at the begin: the
    // demon lands at x 1 + 0.25 and z 1 + 0.75, from the two draws, and not near 50.
    b.player().SetPos({50, 0, 50});
    b.raise(b.boss, "msg_action");
    auto demon = b.g.host().world().group(group::kEnemy).back();
    EXPECT_EQ(demon->GetPos().ToString(), Vector3(1.25, 0.5, 1.75).ToString());
    EXPECT_EQ(std::dynamic_pointer_cast<scripts::EnemyCallback>(demon->GetScriptCallback())->m_name, "demon");
}

TEST(Summoner, SummonWithNonePreparedMakesNothing) {
    Boss b;
    const size_t before = b.g.host().world().group(group::kEnemy).size();
    const size_t from = b.mark();
    b.raise(b.boss, "msg_action");
    EXPECT_EQ(b.g.host().world().group(group::kEnemy).size(), before);
    EXPECT_EQ(b.since(from, "print"), std::vector<std::string>{"cb_summoner: a summon with none prepared"});
}

// The prepared summon belongs to each boss's own table. Type 0 is the split for the boss at half
// health and type 1 the demon, and the second begin must not overwrite the first.
TEST(Summoner, TwoSummonersPrepareTheirOwn) {
    Boss b;
    auto other = b.make("summoner", {40, 0, 40});
    b.health(0.5);
    b.raise(b.boss, "msg_summon_begin");
    b.raise(other, "msg_summon_begin");  // healthy: a demon
    EXPECT_EQ(b.t().m_iSummonType, 0);
    EXPECT_EQ(b.table<cb_summoner>(other).m_iSummonType, 1);
}

TEST(Summoner, DropCountsAndPacks) {
    struct Case {
        const char* name;
        double difficulty;
        double count;
    };
    const Case cases[] = {{"summoner", 0, 12}, {"summoner", 1, 15}, {"summoner", 2, 20},
                          {"summoner_red", 2, 6}, {"summoner_blue", 0, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.difficulty));
        Boss b(c.difficulty, c.name);
        b.global().g_bDrugTeach = true;  // every kind of the packs places
        b.global().g_bRewardPet1 = true;
        b.raise(b.boss, "msg_drop");
        const auto& t = b.t();
        // The packs for difficulties 1 and 2 are dereferenced, so the table must have them set for
        // each case that uses them.
        const auto& want = c.difficulty == 0 ? t.m_dropItems : c.difficulty == 1 ? *t.m_dropItems2 : *t.m_dropItems3;
        const auto placed = b.pickups();
        EXPECT_EQ(placed.size(), c.count);
        for (auto* p : placed) {
            SCOPED_TRACE(p->m_func.kind);
            // Drawn from the difficulty's pack, scattered within the square root of the count.
            const bool fromPack = std::any_of(want.begin(), want.end(), [&](const auto& e) {
                // A drug_pot entry may be placed as pet_food, so that kind also counts as coming
                // from the pack.
                return e.kind == p->m_func.kind || (e.kind == "drug_pot" && p->m_func.kind == "pet_food");
            });
            EXPECT_TRUE(fromPack);
            // The boss stands at x 20 and z 20; with 12 items each may lie at most about 3.46 away
            // on either axis.
            EXPECT_LE(std::abs(p->m_pos.x - 20), std::sqrt(c.count));
            EXPECT_LE(std::abs(p->m_pos.z - 20), std::sqrt(c.count));
        }
        // Here msg_drop alone credits no kill.
        EXPECT_EQ(b.global().g_totalKill, 0);
    }
}

}  // namespace
}  // namespace ck
