// Every name a record or a table refers to must exist in the catalogue.
#include <gtest/gtest.h>

#include <set>

#include "logic/scripts/exl_pet_ability.h"
#include "logic/scripts/global.h"
#include "logic/scripts/pet_egg.h"
#include "logic/scripts/property.h"
#include "logic/scripts/property_pet.h"
#include "logic/scripts/property_wand.h"
#include "logic/scripts/useritem.h"
#include "logic/ui/abilityindex.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

using namespace scripts;

// The sixteen pet callback tables the pet kinds are summoned with.
const std::set<std::string> kPetCallbackTables{
    "pet_fire_1",  "pet_ice_1",  "pet_lightning_1", "pet_holy_1", "pet_monkey",   "pet_snake",
    "pet_chicken", "pet_turtle", "pet_baishu",      "pet_horse",  "pet_train",    "pet_frog",
    "pet_squirrel", "pet_straw", "pet_penguin",     "pet_rabbit",
};

// Checks one pool and names the culprit in the message. The checks are EXPECTs, so one run lists
// each bad entry of a pool instead of stopping at the first. An empty pool fails by itself,
// because the loop would pass over it without a word. MIN may equal MAX, which fixes the value.
void ExpectAbilityPool(const AbilityPool& pool, const std::string& where) {
    EXPECT_FALSE(pool.empty()) << where;
    for (const auto& r : pool) {
        EXPECT_TRUE(IsAbilityId(r.NAME)) << where << " names " << r.NAME;
        EXPECT_LE(r.MIN, r.MAX) << where << " " << AbilityName(static_cast<int>(r.NAME));
    }
}

// Works on the tables as a fresh game loads them, first name by name through the modules, then
// once more through the host's property manager. Most checks are EXPECTs, so one run gathers many
// broken references; an ASSERT stands where the next line would dereference a missing value or a
// loop would have nothing to check.
TEST(CatalogueWalk, EveryReferenceResolves) {
    testing::HeadlessGame g;
    Game& game = g.logic();
    const property& p = game.module<scripts::property>();

    // Pets: their callback tables, one kind each, and their pools.
    std::set<std::string> callbacks;
    for (const auto& pet : game.module<scripts::property_pet>().records) {
        SCOPED_TRACE(pet.Name);
        EXPECT_TRUE(kPetCallbackTables.count(pet.CallBack)) << pet.CallBack;
        // insert reports false in second when the name is already there, so two pets sharing a
        // table fail here. With the membership check above and the count of 16 below, the pets and
        // the sixteen tables match one to one.
        EXPECT_TRUE(callbacks.insert(pet.CallBack).second) << "table named twice: " << pet.CallBack;
        // A base ability is a single record, so it is wrapped in a pool of one to go through the
        // same check.
        for (const auto* base : {&pet.Ability, &pet.Ability2, &pet.Ability3, &pet.Ability4})
            ExpectAbilityPool({*base}, "base ability");
        for (const auto* pool : {&pet.AbilityRan, &pet.AbilityRan2, &pet.AbilityRan3}) {
            // The first three random pools are required and are dereferenced next, so a missing
            // one ends the test. The fourth is optional and checked only where a pet has it.
            ASSERT_TRUE(pool->has_value());
            ExpectAbilityPool(**pool, "pool");
        }
        if (pet.AbilityRan4) ExpectAbilityPool(*pet.AbilityRan4, "fourth pool");
    }
    EXPECT_EQ(callbacks.size(), 16u);
    const auto& pp = game.module<scripts::property_pet>();
    for (const auto* pool : {&pp.Ability_l1, &pp.Ability_l2, &pp.Ability_l3, &pp.Ability_f1, &pp.Ability_f2,
                             &pp.Ability_f3, &pp.Ability_i1, &pp.Ability_i2, &pp.Ability_i3, &pp.Ability_c1,
                             &pp.Ability_c2, &pp.Ability_c3})
        ExpectAbilityPool(*pool, "merged pool");
    // The set folds repeated ids together, so 37 is the number of different abilities in the
    // library, not of its rows.
    std::set<double> spans;
    for (const auto& r : pp.Ability_library) spans.insert(r.NAME);
    EXPECT_EQ(spans.size(), 37u);
    ExpectAbilityPool(pp.Ability_library, "Ability_library");

    // Eggs: every pool entry names a pet record; the largest pool holds them all.
    for (const auto& egg : game.module<scripts::pet_egg>().records)
        for (const auto& key : egg.RanDataBase) EXPECT_NE(pp.Find(key), nullptr) << egg.name << " " << key;
    // This reads the last egg record, so the egg with the full pool has to stay at the end of the
    // list, and a new pet needs an entry there too.
    EXPECT_EQ(game.module<scripts::pet_egg>().records.back().RanDataBase.size(), pp.records.size());

    // Staffs: abilities, stones and the next staff of each line.
    std::set<std::string> staffNames;
    // All names are gathered before any is looked up, because a staff may name a successor that
    // comes later in the list. NextLevel is matched against the record's Name, not its key.
    for (const auto& s : game.module<scripts::property_wand>().records) staffNames.insert(s.record.Name);
    for (const auto& s : game.module<scripts::property_wand>().records) {
        SCOPED_TRACE(s.key);
        // An empty NextLevel marks the end of a line and needs no match.
        if (!s.record.NextLevel.empty()) {
            EXPECT_TRUE(staffNames.count(s.record.NextLevel)) << s.record.NextLevel;
        }
        for (const auto& u : s.record.AtkList) {
            EXPECT_TRUE(IsAbilityId(u.AtkType));
            for (const auto& e : u.ExData) EXPECT_TRUE(IsAbilityId(e.DataType));
            for (const auto& n : u.NeedItem) EXPECT_NE(p.FindDrug(n.itemname), nullptr) << n.itemname;
        }
    }
    // Built here from the game rather than taken from a played one, so the wands checked are those
    // a new user item starts with.
    useritem defaults(game);
    for (const auto& w : defaults.playerown.wand) EXPECT_NE(game.module<scripts::property_wand>().Find(w), nullptr) << w;

    // Prize tables, chests and the bundle name consumables (or diamonds).
    GlobalRewards rewards;
    for (const auto* table : {&rewards.g_reward, &rewards.g_rewardBet})
        for (const auto& entry : *table)
            for (const auto& row : entry) {
                // Diamonds are a currency without a drug record, so that key is accepted before
                // the lookup.
                EXPECT_TRUE(row.key == "diamond" || p.FindDrug(row.key)) << row.key;
                EXPECT_GT(row.weight, 0) << row.key;
            }
    for (const auto& c : rewards.g_chest) {
        // Only chests of the drug category are looked up among the consumables.
        if (c.category == "drug") {
            EXPECT_NE(p.FindDrug(c.key), nullptr) << c.key;
        }
    }
    for (const auto& r : rewards.g_recommend) EXPECT_NE(p.FindDrug(r.key), nullptr) << r.key;

    // Trap items: one price per level, and every stat row names a field of its level records.
    for (const auto& t : p.trap) {
        SCOPED_TRACE(t.key);
        // The number of level records is the measure for the four lists below. It must be above
        // zero, or a trap with five empty lists would pass.
        size_t n = t.record.property_list.size();
        EXPECT_GT(n, 0u);
        EXPECT_EQ(t.record.Cost.size(), n);
        EXPECT_EQ(t.record.UpGold.size(), n);
        EXPECT_EQ(t.record.UpDiamond.size(), n);
        EXPECT_EQ(t.record.CoolTime.size(), n);
        // The level records are a variant: type 1 must hold the ward record at every level, and
        // any other type must not hold it at any.
        for (const auto& level : t.record.property_list)
            EXPECT_EQ(std::holds_alternative<WardLevelRecord>(level), t.record.TrapType == 1);
    }

    // Served by the host, every item of every category answers without misuse.
    g.host().host().entities().LoadProperty("scripts/property");
    PropertyMgr& mgr = g.host().host().property();
    for (const char* category : {"drug", "wand", "pet", "egg", "trap"}) {
        // An empty category would skip the loop below and pass unseen, so it stops the test here.
        ASSERT_GT(mgr.GetCount(category), 0) << category;
        for (int i = 0; i < mgr.GetCount(category); ++i) {
            // Goes from index to name and from name back to item, so a name the manager lists but
            // cannot find is caught.
            PropertyItem* item = mgr.GetPropertyTable(category, mgr.GetName(category, i));
            ASSERT_NE(item, nullptr) << category << " " << i;
            EXPECT_FALSE(item->GetIcon().empty()) << item->GetName();
            EXPECT_FALSE(item->GetDisplayName().empty()) << item->GetName();
            if (std::string(category) != "trap") continue;
            // The data itself is dropped; the point is to ask for every tag at each level from 0
            // to GetMaxLevel() - 1.
            for (int j = 0; j < item->GetTagCount(); ++j)
                for (int l = 0; l < item->GetMaxLevel(); ++l) item->GetTagData(item->GetTagName(j), l);
        }
    }
}

}  // namespace
}  // namespace ck
