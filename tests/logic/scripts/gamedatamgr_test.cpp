#include "logic/scripts/gamedatamgr.h"

#include <gtest/gtest.h>

#include "headless/headless_host.h"
#include "headless/sim/towers.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

constexpr const char* kFixture = "scene/levels/fixture/fixture.lv";

// A second-level fire tower against one enemy that cannot die, with k points on
// "Atk_Damage": what the enemy lost after the same seconds.
double DamageDealt(double difficulty, int points) {
    testing::HeadlessGame g;
    g.host().core().difficulty = difficulty;
    g.host().windows().LoadFile(headless::kLayoutFile);  // the tree registers the tower ids
    auto& talents = g.host().talents();
    g.host().items().InitPlayerGrade(30);
    talents.SetPlayerPoint(29);
    talents.AddTalent("FireTower", "Grade1", 1);
    talents.AddTalent("FireTower", "Grade2", 1);
    for (int i = 0; i < points; ++i) talents.AddTalent("FireTower", "Atk_Damage", 1);
    EXPECT_EQ(talents.GetCurPoint("FireTower", "Atk_Damage"), points);

    auto& world = g.host().world();
    world.sceneLoaded(kFixture);
    world.GetPlayer().SetPos({0, 0, 500});
    DefenseTower& tower = world.NewDefenseTower();
    tower.SetPos({0, 0, 0});
    tower.SetAttributeId("dt_fire_lv2");
    tower.SetAttackInterval(1);
    tower.ActiveTower();
    world.AddEntityRef(&tower, group::kTower);
    Enemy& e = world.NewEnemy(EnemyClass::Clay);
    e.SetPos({0, 0, 5});
    e.SetMaxHP(1e9);
    e.SetCurHP(1e9);
    world.AddEntityRef(&e, group::kEnemy);
    g.Seconds(10);
    return e.GetMaxHP() - e.GetCurHP();
}

// Talent points on "Atk_Damage" scale the tower's blows by 1 + the node's value and
// change nothing else of the fight, at any difficulty.
TEST(GameDataModifier, AttackTalentScalesTheTowersDamageOnly) {
    for (double difficulty : {0.0, 2.0}) {
        SCOPED_TRACE(difficulty);
        const double plain = DamageDealt(difficulty, 0);
        ASSERT_GT(plain, 0);
        EXPECT_DOUBLE_EQ(DamageDealt(difficulty, 2), plain * 1.2);
        EXPECT_DOUBLE_EQ(DamageDealt(difficulty, 5), plain * 1.5);
    }
}

// One rule per datum: fractions scale (the interval shrinks), amounts add; a datum
// without data keeps the record's value.
TEST(GameDataModifier, TowerRulesTable) {
    const headless::TowerRecord record{15, 40};
    const auto plain = headless::ApplyTalents(record, 2, nullptr);
    EXPECT_EQ(plain.damage, 40);
    EXPECT_EQ(plain.range, 15);
    EXPECT_EQ(plain.interval, 2);
    const std::map<double, double> data{{0, 0.25}, {18, 1}, {19, 3}, {15, 2}, {5, 30}, {7, 0.5}};
    const auto v = headless::ApplyTalents(record, 2, &data);
    EXPECT_EQ(v.damage, 50);
    EXPECT_EQ(v.interval, 1);
    EXPECT_EQ(v.range, 18);
    EXPECT_EQ(v.split, 2);
    EXPECT_EQ(v.burnDps, 30);
    const std::map<double, double> zero{{0, 0}, {18, 0}, {19, 0}};
    const auto z = headless::ApplyTalents(record, 2, &zero);
    EXPECT_EQ(z.damage, 40);
    EXPECT_EQ(z.interval, 2);
    EXPECT_EQ(z.range, 15);
}

}  // namespace
}  // namespace ck
