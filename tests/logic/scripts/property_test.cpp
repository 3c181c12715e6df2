/*
 * Covers staffs and consumables: upgrade chances, staff records with their costs, and lookups by
 * key. Most tests read the script modules directly, while the lesson test loads the properties
 * into the host and asks its items instead. Chances and costs belong to numbered upgrade levels,
 * whose rows sit in a zero-based list, so level 3 is AtkList[2].
 */
#include <gtest/gtest.h>

#include "host/property.h"
#include "logic/scripts/property.h"
#include "logic/scripts/property_wand.h"
#include "logic/ui/abilityindex.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

using namespace scripts;

TEST(StaffUpgrade, ChanceComesFromTheRowElseTheSharedTable) {
    testing::HeadlessGame g;
    auto& p = g.logic().module<scripts::property>();
    struct Case {
        const char* staff;
        double level;
        std::optional<double> rate;
    };
    // A rate in the staff's own row wins; without one the shared table answers. Row 3 of
    // FireBall_lv1 has no Rate, as the records test below checks, so its 0.85 comes from the
    // table. Levels 0 and 11 and an unknown staff give no value.
    const Case cases[] = {
        {"FireBall_lv1", 1, 1},    {"FireBall_lv1", 2, 1},   {"FireBall_lv1", 3, 0.85}, {"FireBall_lv1", 10, 0.15},
        {"IceBlade_lv2", 2, 0.99}, {"FireBall_lv1", 11, {}}, {"FireBall_lv1", 0, {}},   {"nosuch", 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.staff) + " " + FormatNumber(c.level));
        EXPECT_EQ(p.GetWandUpgradeSucRate(c.staff, c.level), c.rate);
    }
    EXPECT_TRUE(g.journal().contains("print", "Wand Upgrade 3"));
    EXPECT_TRUE(g.journal().contains("print", "Wand Upgrade Success Rate is 0.85"));
}

TEST(StaffUpgrade, DisplayedChanceIgnoresTheStaff) {
    testing::HeadlessGame g;
    auto& p = g.logic().module<scripts::property>();
    // Every staff must show the same chance at a given level, whatever its own rows say, so the
    // displayed figure can differ from the one GetWandUpgradeSucRate returns.
    for (const auto& s : g.logic().module<scripts::property_wand>().records) {
        SCOPED_TRACE(s.key);
        EXPECT_EQ(p.GetWandDisplaySucRate(s.key, 3), 0.85);
        EXPECT_EQ(p.GetWandDisplaySucRate(s.key, 1), 1.0);  // "FireBall_lv1" row 1 says 1 too, but from the table
    }
    EXPECT_EQ(p.GetWandDisplaySucRate("FireBall_lv1", 11), std::nullopt);
    EXPECT_EQ(p.GetWandDisplaySucRate("FireBall_lv1", 2.5), std::nullopt);
}

TEST(StaffRecords, FirstFireStaffHoldsItsGivenRows) {
    testing::HeadlessGame g;
    const StaffRecord* s = g.logic().module<scripts::property_wand>().Find("FireBall_lv1");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Name, "Fire1");
    EXPECT_EQ(s->NextLevel, "Fire2");
    EXPECT_EQ(s->Icon, "wand_fire_3");
    ASSERT_EQ(s->SkillList.size(), 5u);
    EXPECT_EQ(s->SkillList[3].BaseSkill, "chant_fireball_lv1");
    EXPECT_EQ(s->SkillList[3].AttackID, 1);
    EXPECT_EQ(s->SkillList[4].BaseSkill, "chant_burning_lv1");
    EXPECT_EQ(s->SkillList[4].AttackID, 4);
    struct Row {
        double atk, gold, dia, buf, bufTime, stone;
    };
    // The columns follow the fields of Row. The last line is upgrade 3: attack 56, 1000 gold, 1
    // dia, a buf of 4 for a time of 3, and 2 of the first stone.
    const Row rows[] = {{32, 500, 0, 2, 1, 0}, {44, 800, 0, 3, 2, 0}, {56, 1000, 1, 4, 3, 2}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i + 1);
        const StaffUpgrade& u = s->AtkList[i];
        EXPECT_EQ(u.Upgrade, i + 1);
        EXPECT_EQ(u.AtkType, ABILITY_ACTOR_FIRE_ATK);
        EXPECT_EQ(u.AtkValue, rows[i].atk);
        EXPECT_EQ(u.Gold, rows[i].gold);
        EXPECT_EQ(u.Dia, rows[i].dia);
        // Ends the test on a wrong count, since both entries are indexed next.
        ASSERT_EQ(u.ExData.size(), 2u);
        EXPECT_EQ(u.ExData[0].DataType, ABILITY_ACTOR_FIRE_BUF);
        EXPECT_EQ(u.ExData[0].DataValue, rows[i].buf);
        EXPECT_EQ(u.ExData[1].DataType, ABILITY_ACTOR_FIRE_BUF_TIME);
        EXPECT_EQ(u.ExData[1].DataValue, rows[i].bufTime);
        ASSERT_EQ(u.NeedItem.size(), 2u);
        EXPECT_EQ(u.NeedItem[0].itemname, "item_fire_stone");
        EXPECT_EQ(u.NeedItem[0].itemvalue, rows[i].stone);
        EXPECT_EQ(u.NeedItem[1].itemname, "item_fire_stone_2");
        EXPECT_EQ(u.NeedItem[1].itemvalue, 0);
    }
    EXPECT_FALSE(s->AtkList[2].Rate.has_value());
}

// The two upgrade lessons run while the one-time-free flag is set, which a stone
// purchase would spend: their first two upgrades must need no stones.
TEST(StaffRecords, LessonStaffsNeedNoStonesForTheirFirstTwoUpgrades) {
    testing::HeadlessGame g;
    // Fills the host's property store, from which the staff items below are fetched.
    g.host().world().LoadProperty("scripts/property");
    for (const char* key : {"FireBall_lv1", "IceBlade_lv1"}) {
        PropertyItem* staff = g.host().property().GetPropertyTable("wand", key);
        ASSERT_NE(staff, nullptr);
        // The grade is the one held before upgrading, so grades 0 and 1 ask for the costs of rows
        // 1 and 2.
        for (double grade : {0.0, 1.0}) {
            SCOPED_TRACE(std::string(key) + " from " + FormatNumber(grade));
            // Both stone entries exist even when nothing is needed: the count stays 2 and the
            // amounts are 0. A caller can't take the count alone as a sign that stones are asked
            // for.
            ASSERT_EQ(staff->GetUpGradeExDataLimitNum(grade), 2);
            EXPECT_EQ(staff->GetUpGradeExDataLimitValue(grade, 0), 0);
            EXPECT_EQ(staff->GetUpGradeExDataLimitValue(grade, 1), 0);
        }
        // From grade 2 the first stone is asked for; past the top grade nothing is offered.
        EXPECT_GT(staff->GetUpGradeExDataLimitValue(2, 0), 0);
        // Each staff has ten upgrade rows, so grade 10 has no next row, and the price and stone
        // count come back as 0.
        EXPECT_EQ(staff->GetUpgradeGold(10), 0);
        EXPECT_EQ(staff->GetUpGradeExDataLimitNum(10), 0);
    }
}

TEST(StaffRecords, PricesUnlocksAndAttackRiseWithTier) {
    testing::HeadlessGame g;
    const auto& recs = g.logic().module<scripts::property_wand>().records;
    ASSERT_EQ(recs.size(), 15u);
    for (size_t i = 0; i < recs.size(); ++i) {
        const StaffRecord& s = recs[i].record;
        SCOPED_TRACE(recs[i].key);
        // Records are laid out as three elements of five tiers each, and integer division recovers
        // the element: i = 7 gives Element 1 and Grade 3.
        EXPECT_EQ(s.Element, static_cast<double>(i / 5));
        EXPECT_EQ(s.Grade, static_cast<double>(i % 5 + 1));
        EXPECT_EQ(s.AtkList.size(), 10u);
        // The first tier of an element has no lower one to compare with. Skipping it also keeps
        // recs[i - 1] within the list at i = 0.
        if (i % 5 == 0) continue;
        const StaffRecord& lower = recs[i - 1].record;
        EXPECT_GT(s.Price, lower.Price);
        EXPECT_GT(s.UnLockLv, lower.UnLockLv);
        EXPECT_GT(s.AtkList[0].AtkValue, lower.AtkList[0].AtkValue);
        // The link to the next tier holds that record's Name, such as "Fire2", not the key used by
        // Find.
        EXPECT_EQ(lower.NextLevel, s.Name);
    }
}

TEST(Consumables, GivenRecordsAndLookups) {
    testing::HeadlessGame g;
    auto& p = g.logic().module<scripts::property>();
    const DrugRecord* crystal = p.FindDrug("crystal1");
    ASSERT_NE(crystal, nullptr);
    EXPECT_EQ(crystal->Name, "drug2");
    EXPECT_EQ(crystal->Value, "8000");
    EXPECT_EQ(p.FindDrug("nobuff")->Effect, "scene/effects/props/item_ immunitydebuff.fxp");
    EXPECT_EQ(p.FindDrug("bullet1")->Price, "0");
    EXPECT_EQ(p.FindDrug("bullet1")->Sustain, 24);
    EXPECT_FALSE(p.IsDrugSaleOnlyOnceTime("drug1"));
    // An unknown drug gives the same false as a known one, so this answer doesn't show that a drug
    // exists. The unlock level below does keep the two apart: 0 for a known staff, an empty
    // optional for an unknown one.
    EXPECT_FALSE(p.IsDrugSaleOnlyOnceTime("nosuch"));
    EXPECT_EQ(p.GetWandUnLockLevel("FireBall_lv1"), 0.0);
    EXPECT_EQ(p.GetWandUnLockLevel("nosuch"), std::nullopt);
    EXPECT_EQ(p.GetPetLv("pet1"), 1.0);
}

}  // namespace
}  // namespace ck
