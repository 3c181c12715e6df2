/*
 * Exercises the item catalogue and the pet manager of a headless game: lookup, sorting, trap
 * levels, eggs, ability rolls, and saving and restoring state. The Catalogue fixture loads
 * scripts/property before each test; the plain tests build their own game to choose when that load
 * happens, if at all. Two layers are used: host().host() gives the PropertyMgr and PetManager
 * interfaces, while saveState and loadState are called on what host() itself returns. Misuse is
 * answered with null, zero, an empty string or an unchanged value, and expectHostErrors states how
 * many such calls a test makes on purpose.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>

#include "tests/support/headless_game.h"

namespace ck {
namespace {

class Catalogue : public ::testing::Test {
protected:
    // Each test gets a fresh game, so levels, sort order and owned pets set in one do not reach
    // the next.
    void SetUp() override { g.host().host().entities().LoadProperty("scripts/property"); }
    PropertyMgr& props() { return g.host().host().property(); }
    PetManager& pets() { return g.host().host().pets(); }
    testing::HeadlessGame g;
};

TEST_F(Catalogue, ItemsInCatalogueOrderWithTheirFields) {
    EXPECT_TRUE(g.journal().contains("property", "scripts/property"));
    const char* traps[] = {"trap1", "trap2", "trap3", "Ward1", "Ward2", "Ward3"};
    ASSERT_EQ(props().GetCount("trap"), 6);
    // An alphabetical list would put Ward1 first, since capitals sort before small letters in
    // ASCII; this order is the catalogue's own.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(props().GetName("trap", i), traps[i]);
    EXPECT_EQ(props().GetCount("pet"), 16);
    EXPECT_EQ(props().GetCount("wand"), 15);
    EXPECT_EQ(props().GetCount("egg"), 3);
    EXPECT_EQ(props().GetName("drug", 1), "crystal1");

    PropertyItem* crystal = props().GetPropertyTable("drug", "crystal1");
    ASSERT_NE(crystal, nullptr);
    EXPECT_EQ(crystal->GetName(), "crystal1");
    EXPECT_EQ(crystal->GetDisplayName(), "drug2");
    EXPECT_EQ(crystal->GetIcon(), "drug_addCrystallHP");
    EXPECT_EQ(crystal->GetPrice(), 2000);
    EXPECT_EQ(crystal->GetDiamondPrice(), 2);
    EXPECT_EQ(crystal->GetField("Value").asString(), "8000");

    PropertyItem* pet1 = props().GetPropertyTable("pet", "pet1");
    ASSERT_NE(pet1, nullptr);
    EXPECT_EQ(pet1->GetField("CallBack").asString(), "pet_lightning_1");
    EXPECT_EQ(pet1->GetEffectFile(), "scene/effects/pet/item_pet_lightning1.fxp");
    pet1->SetGrade(7);
    pet1->SetShow(false);
    EXPECT_EQ(pet1->GetGrade(), 7);
    EXPECT_FALSE(pet1->IsShow());

    PropertyItem* staff = props().GetPropertyTable("wand", "FireBall_lv1");
    ASSERT_NE(staff, nullptr);
    // Table rows count from 1, while the index of GetName counts from 0. Row 3 has a NeedItem list
    // and no Rate, so its Rate must read as nil rather than 0.
    TablePtr row3 = staff->GetField("AtkList").asTable()->get(3).asTable();
    EXPECT_TRUE(row3->get("Rate").isNil());
    EXPECT_EQ(row3->get("NeedItem").asTable()->get(1).asTable()->get("itemvalue1").asNumber(), 2);
    EXPECT_EQ(staff->GetField("AtkList").asTable()->get(1).asTable()->get("Rate").asNumber(), 1);
}

TEST_F(Catalogue, SortByGradeIsStable) {
    props().SortByItemGrade("drug");
    std::vector<std::string> keys;
    for (int i = 0; i < props().GetCount("drug"); ++i) keys.push_back(props().GetName("drug", i));
    std::vector<std::string> first(keys.begin(), keys.begin() + 4);
    EXPECT_EQ(first, (std::vector<std::string>{"drug1", "crystal1", "addspeed", "rdcpoison"}));
    double last = 0;
    for (const auto& k : keys) {
        double grade = props().GetPropertyTable("drug", k)->GetGrade();
        // Equal neighbours pass this check, so it cannot see a reordering among ties; the four
        // names above pin the head of the list.
        EXPECT_GE(grade, last) << k;
        last = grade;
    }
}

TEST_F(Catalogue, TrapItemsServeTheirLevels) {
    PropertyItem* trap = props().GetPropertyTable("trap", "trap1");
    ASSERT_NE(trap, nullptr);
    EXPECT_EQ(trap->GetTrapType(), 0);
    EXPECT_EQ(trap->GetMaxLevel(), 10);
    EXPECT_EQ(trap->GetLevel(), 0);
    ASSERT_EQ(trap->GetTagCount(), 4);
    EXPECT_EQ(trap->GetTagName(0), "trap_atk");
    EXPECT_EQ(trap->GetTagData("trap_atk", 2), 100);
    EXPECT_DOUBLE_EQ(trap->GetTagData("trap_probability", 6), 0.5);
    EXPECT_TRUE(trap->IsPercentage("trap_probability"));
    EXPECT_FALSE(trap->IsPercentage("trap_atk"));
    EXPECT_LT(trap->GetCost(0), trap->GetCost(9));
    EXPECT_EQ(trap->GetUpGold(0), 0);
    // Levels run from 0 to GetMaxLevel minus 1: with 10 levels, 9 is the highest accepted, and
    // SetLevel(10) below leaves 9 in place.
    trap->SetLevel(9);
    EXPECT_EQ(trap->GetLevel(), 9);
    PropertyItem* ward = props().GetPropertyTable("trap", "Ward1");
    EXPECT_EQ(ward->GetTrapType(), 1);
    EXPECT_EQ(ward->GetTagData("ward_radius", 0), 14);

    // Beyond the top level, and trap calls on other items, are recorded as misuse.
    trap->SetLevel(10);
    EXPECT_EQ(trap->GetLevel(), 9);
    EXPECT_EQ(trap->GetCost(10), 0);
    EXPECT_EQ(props().GetPropertyTable("drug", "drug1")->GetMaxLevel(), 0);
    EXPECT_EQ(props().GetPropertyTable("trap", "nosuch"), nullptr);
    // The four are SetLevel(10), GetCost(10), GetMaxLevel on a drug and the lookup of nosuch.
    g.expectHostErrors(4);
}

// A second load hands over the same constant catalogue: the objects the logic holds stay valid.
TEST_F(Catalogue, ASecondLoadKeepsTheItemObjectsAndTheirState) {
    PropertyItem* trap = props().GetPropertyTable("trap", "trap2");
    trap->SetLevel(3);
    g.host().host().entities().LoadProperty("scripts/property");
    // Compares addresses: a pointer kept from the first load must still reach the live item.
    EXPECT_EQ(props().GetPropertyTable("trap", "trap2"), trap);
    EXPECT_EQ(trap->GetLevel(), 3);
    EXPECT_EQ(props().GetCount("drug"), 20);
}

TEST_F(Catalogue, PetManagerServesTheEggRecords) {
    EXPECT_EQ(pets().GetEggCategoryNum(), 3);
    // Egg categories count from 1 and the pets inside one from 0, so index 15 is the last of
    // category 3 and index 16 yields an empty string.
    EXPECT_EQ(pets().GetEggGoldPrice(2), 20000);
    EXPECT_EQ(pets().GetEggDiaPrice(3), 20);
    EXPECT_EQ(pets().GetEggGoldRanRate(1), 0.5);
    EXPECT_EQ(pets().GetEggDiaRanRate(3), 1);
    EXPECT_EQ(pets().GetPetDataBaseNum(2), 14);
    EXPECT_EQ(pets().GetDataBasePet(1, 0), "pet1");
    EXPECT_EQ(pets().GetDataBasePet(3, 15), "pet_rabbit");
    EXPECT_EQ(pets().GetDataBasePet(3, 16), "");
    EXPECT_EQ(pets().GetEggGoldPrice(4), 0);
    g.expectHostErrors(2);
}

TEST_F(Catalogue, PetObjectsOfOwnedPets) {
    // The catalogue already lists pet1, but its object is handed out once the player owns it. Null
    // here is an ordinary answer, with no host error expected.
    EXPECT_EQ(pets().GetPetTable("pet1"), nullptr);
    g.host().host().items().AddItem("pet", "pet1");
    Pet* pet = pets().GetPetTable("pet1");
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pets().GetPetTable("nosuch"), nullptr);

    pets().SetPetLp("pet1", 40);
    // The manager and the object work on one record: a value set through either is read through
    // the other.
    EXPECT_EQ(pet->GetCurLP(), 40);
    pet->Feed(100);
    EXPECT_EQ(pets().GetPetLp("pet1"), pet->GetMaxLP());
    EXPECT_EQ(pet->GetMaxGrade(), 99);

    // The ability roll: the base ability, then as many distinct pool rows as asked.
    pet->SetBaseAbility(7, 0.1, 0.3);
    pet->ClearAbilityDataBase();
    pet->AddRanAbilityToDataBase(2, 100, 600, 0);
    pet->AddRanAbilityToDataBase(1, 0.1, 0.2, 1);
    pet->AddRanAbilityToDataBase(29, 1, 1, 0);
    pet->RandomPetAbility(2);
    pet->AppendRanHideAbility();
    const auto& abilities = g.host().pets().pet("pet1").abilities();
    // One base ability plus the two asked for makes three. The base comes first, with a value
    // inside the 0.1 to 0.3 it was given.
    ASSERT_EQ(abilities.size(), 3u);
    EXPECT_EQ(abilities[0].id, 7);
    EXPECT_GE(abilities[0].value, 0.1);
    EXPECT_LE(abilities[0].value, 0.3);
    EXPECT_NE(abilities[1].id, abilities[2].id);
    for (const auto& a : abilities) {
        // Two of the three pool rows are drawn, so id 2 may be absent; when present, its value
        // must be whole.
        if (a.id == 2) {
            EXPECT_EQ(a.value, std::floor(a.value));
        }
    }
}

// Uses no fixture, because Catalogue loads in SetUp. With nothing loaded the lookup gives null and
// the count 0, and each call records one error.
TEST(CatalogueBeforeLoad, CallsAreMisuse) {
    testing::HeadlessGame g;
    EXPECT_EQ(g.host().host().property().GetPropertyTable("drug", "drug1"), nullptr);
    EXPECT_EQ(g.host().host().property().GetCount("drug"), 0);
    g.expectHostErrors(2);
}

}  // namespace
}  // namespace ck

namespace ck {
namespace {

// Trap levels, shown items, eggs and pets are the player's progress: they outlive the run.
TEST(CatalogueState, SurvivesIntoTheNextRunEvenBeforeTheCatalogueLoads) {
    // Declared outside the block, so the first game is gone before the second starts and the state
    // passes through these two values alone.
    Value propertyState, petState;
    {
        testing::HeadlessGame g;
        g.host().host().entities().LoadProperty("scripts/property");
        g.host().host().property().GetPropertyTable("trap", "Ward2")->SetLevel(4);
        g.host().host().property().GetPropertyTable("wand", "ice_lv3")->SetShow(false);
        g.host().host().pets().AddEgg(2, 3);
        g.host().host().pets().SetPetGrade("snake", 12);
        g.host().host().items().AddItem("pet", "pet1");
        Pet* pet = g.host().host().pets().GetPetTable("pet1");
        pet->SetBaseAbility(7, 0.1, 0.3);
        // Asking for zero pool rows leaves the base ability alone, which makes the result
        // predictable: one ability with id 7.
        pet->RandomPetAbility(0);
        pet->AppendRanHideAbility();
        propertyState = g.host().property().saveState();
        petState = g.host().pets().saveState();
    }
    testing::HeadlessGame g;
    g.host().property().loadState(propertyState);  // the record is read before the catalogue arrives
    g.host().pets().loadState(petState);
    g.host().host().entities().LoadProperty("scripts/property");
    EXPECT_EQ(g.host().host().property().GetPropertyTable("trap", "Ward2")->GetLevel(), 4);
    EXPECT_EQ(g.host().host().property().GetPropertyTable("trap", "Ward1")->GetLevel(), 0);
    EXPECT_FALSE(g.host().host().property().GetPropertyTable("wand", "ice_lv3")->IsShow());
    EXPECT_EQ(g.host().host().pets().GetEggNum(2), 3);
    EXPECT_EQ(g.host().host().pets().GetPetGrade("snake"), 12);
    // pet1 is not added to the items of this game: its abilities come from the restored pet state
    // itself.
    ASSERT_EQ(g.host().pets().pet("pet1").abilities().size(), 1u);
    EXPECT_EQ(g.host().pets().pet("pet1").abilities()[0].id, 7);
}

// What the host restores into its managers is checked against what the catalogue
// allows: an odd value keeps its fresh one with a debug line, and nothing reaches a
// manager as misuse.
TEST(CatalogueState, OddRestoredValuesKeepTheirFreshValues) {
    testing::HeadlessGame g;
    g.host().host().entities().LoadProperty("scripts/property");
    auto rec = [](std::initializer_list<std::pair<const char*, Value>> fields) {
        auto t = std::make_shared<Table>();
        for (const auto& [k, v] : fields) t->set(k, v);
        return Value(t);
    };
    // NaN makes every < and > comparison false, so a range check that just looks for values too
    // low or too high would let it pass.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    g.host().property().loadState(rec({{"trapLevels", rec({{"Ward1", 129}, {"Ward2", 2}, {"trap1", nan}})}}));
    g.host().pets().loadState(rec({
        {"eggs", rec({{"2", 4}, {"1x", 5}, {"7", 6}, {"3", -1}, {"1", 1e300}})},
        {"pets", rec({{"pet1", rec({{"lp", 1e300}, {"grade", 3}, {"abilities", Value::List({Value::List({99, 1})})}})},
                      {"no_such_pet", rec({{"lp", 5}})}})},
    }));
    g.host().items().loadState(rec({
        {"staff", rec({{"1", "IceBlade_lv1"}, {"9", "FireBall_lv1"}, {"0", "no_such_staff"}, {"x", "ice_lv3"}})},
        {"items", rec({{"drug/rdcpoison", 2}, {"drug/crystal1", -3}, {"drug/item_ice_stone", 0.5}})},
    }));
    g.host().talents().loadState(rec({{"common", -5}, {"player", 4}}));

    auto& props = g.host().host().property();
    EXPECT_EQ(props.GetPropertyTable("trap", "Ward1")->GetLevel(), 0);
    EXPECT_EQ(props.GetPropertyTable("trap", "Ward2")->GetLevel(), 2);
    EXPECT_EQ(props.GetPropertyTable("trap", "trap1")->GetLevel(), 0);
    auto& pets = g.host().pets();
    EXPECT_EQ(pets.GetEggNum(2), 4);
    // Category 1 covers two entries: "1x" must not be read as 1 and give 5, and 1e300 is no usable
    // count.
    for (double lv : {1, 3, 7}) EXPECT_EQ(pets.GetEggNum(lv), 0) << lv;
    EXPECT_EQ(pets.pet("pet1").lp, 0);
    // A record is judged field by field: grade 3 survives though the lp and abilities beside it
    // are refused.
    EXPECT_EQ(pets.pet("pet1").grade, 3);
    EXPECT_TRUE(pets.pet("pet1").abilities().empty());
    EXPECT_EQ(g.host().items().ownStaff(), (std::map<int, std::string>{{1, "IceBlade_lv1"}}));
    EXPECT_EQ(g.host().items().GetItemNum("drug", "rdcpoison"), 2);
    EXPECT_EQ(g.host().items().GetItemNum("drug", "crystal1"), 0);
    EXPECT_EQ(g.host().items().GetItemNum("drug", "item_ice_stone"), 0);
    EXPECT_EQ(g.host().host().talents().GetCommonPoint(), 0);
    EXPECT_EQ(g.host().host().talents().GetPlayerPoint(), 4);
    size_t lines = 0;
    for (const auto& l : g.journal().of("print")) lines += l.starts_with("saved ");
    // One line per refused entry: two trap levels, four egg counts, three in the pets, three
    // staffs, two items and one talent point make 15.
    EXPECT_EQ(lines, 15u);
}

}  // namespace
}  // namespace ck
