#include <gtest/gtest.h>

#include "headless/sim/attributes.h"
#include "headless/sim/records.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

using headless::FindAttribute;

TEST(EnemyAttributes, RecordsRiseWithTierAndDifficulty) {
    // Pairs of one family, the second of the higher tier.
    const char* tiers[][2] = {
        {"gbl_ft_lv2", "gbl_ft_lv4_red_big"}, {"gbl_ac_crb", "gbl_ac_blue"}, {"gbl_wd_lv2", "gbl_wd_red_big"},
        {"cc_weak", "cc_lv4"},                {"selfmurder", "selfmurder_lv2"},
    };
    for (const auto& [low, high] : tiers) {
        SCOPED_TRACE(high);
        for (double d : {0, 1, 2}) {
            const auto *a = FindAttribute(low, d), *b = FindAttribute(high, d);
            ASSERT_TRUE(a && b);
            EXPECT_LT(a->maxHp, b->maxHp);
            EXPECT_LT(a->damage, b->damage);
            EXPECT_LT(a->exp, b->exp);
            EXPECT_GT(a->attackInterval, 0);
        }
        EXPECT_LT(FindAttribute(high, 0)->maxHp, FindAttribute(high, 1)->maxHp);
        EXPECT_LT(FindAttribute(high, 1)->damage, FindAttribute(high, 2)->damage);
    }
    EXPECT_EQ(FindAttribute("gbl_ac_ice", 0)->element, "ice");
    EXPECT_EQ(FindAttribute("evil_cannon_poison", 0)->element, "poison");
    EXPECT_GT(FindAttribute("gbl_ac", 0)->attackRange, FindAttribute("gbl_ft_lv2", 0)->attackRange);
    // The kinds that keep their class values have no record.
    for (const char* id : {"gbl_ft", "gbl_wd", "troll", "dw", "dw_lv5", "summoner"}) EXPECT_EQ(FindAttribute(id, 0), nullptr);
    EXPECT_EQ(FindAttribute("gbl_ft_lv2", NAN), FindAttribute("gbl_ft_lv2", 0));
}

TEST(EnemyAttributes, MaxHpFollowsTheLoadedRecord) {
    testing::HeadlessGame g;
    g.host().world().setDifficulty(1);
    Enemy& e = g.host().world().NewEnemy(EnemyClass::GoblinWarrior);
    const double classHp = e.GetMaxHP();
    e.SetCurHP(1000);  // a preset before the record is capped by the class value
    EXPECT_EQ(e.GetCurHP(), classHp);
    e.LoadAttribute("gbl_ft_lv4");
    EXPECT_EQ(e.GetMaxHP(), FindAttribute("gbl_ft_lv4", 1)->maxHp);
    EXPECT_NE(e.GetMaxHP(), classHp);
    EXPECT_EQ(e.GetExp(), FindAttribute("gbl_ft_lv4", 1)->exp);
}

// The player's record gives its health only: its blows keep the pace of its fighting values.
TEST(PlayerAttributes, BlowsKeepTheirOwnPace) {
    testing::HeadlessGame g;
    auto& world = g.host().world();
    Player& player = world.GetPlayer();
    player.SetPos({0, 0, 0});
    Enemy& e = world.NewEnemy(EnemyClass::Troll);
    e.SetPos({0, 0, 5});
    world.AddEntityRef(&e, group::kEnemy);
    e.SetMaxHP(1e6);  // outlasts the blows counted
    e.SetCurHP(1e6);
    world.attack(&e);
    const double full = e.GetCurHP();
    g.Seconds(3);
    const double blows = (full - e.GetCurHP()) / headless::PlayerFight().damage;
    EXPECT_EQ(blows, 5);  // at 0, 0.6, 1.2, 1.8 and 2.4 s
    EXPECT_EQ(headless::PlayerAttribute(0).maxHp, player.GetMaxHP());
}

}  // namespace
}  // namespace ck
