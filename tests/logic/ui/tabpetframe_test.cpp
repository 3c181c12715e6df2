/*
 * Checks the pet page of the market: its list of eggs, owned pets and placeholders, and what
 * opening an egg, merging a duplicate, summoning and feeding do to it. An opening goes from a row
 * press through the price and the hatch chance to a draw from a pool, and ends in the reveal, the
 * empty-shell window or the merge dialog. Most tests script the random draws in the order the code
 * takes them, so each outcome is fixed; one runs many unscripted openings instead. Teaching
 * lessons are armed by calls into the page and seen as numbered reports in the journal. Shared
 * state such as the opening count, the top-grade count and the purses is set directly before the
 * step under test.
 */
#include "logic/ui/tabpetframe.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <map>

#include "headless/ui/controls.h"
#include "logic/SaveData.h"
#include "logic/ui/frameof3d.h"
#include "logic/ui/market.h"
#include "logic/ui/openeggani.h"
#include "logic/ui/petgrade.h"
#include "logic/ui/petmerge.h"
#include "logic/ui/uisound.h"
#include "tests/logic/ui/uikit_fixture.h"

namespace ck {
namespace {

using testing::ControlOf;
using testing::UiKit;

// A booted game: the catalogue and the record come before the layout, and the
// starting pet is owned.
struct PetShop : UiKit {
    PetShop() : UiKit({}, true) {}
    ui::tabpetframe& page() { return logic().module<ui::tabpetframe>(); }
    headless::HTable& table() { return ControlOf<headless::HTable>(*this, "tabpetframe", "pettable"); }
    headless::HPetManager& pets() { return host().pets(); }
    // Hiding first makes the second call a real show, which builds the rows again even when the
    // page was already open.
    void show() {
        ws().ShowWindow("tabpetframe", false);
        ws().ShowWindow("tabpetframe", true);
    }
    // Numbers count the whole table, eggs included, so the first pet is row 3. The egg rows have
    // windows of their own, peteggframe0 to peteggframe2.
    std::string row(double i) { return "pettableitem" + FormatNumber(i); }
    double rowOf(const char* key) { return table().OnSelectByName(key); }
    // A press that reaches the page whatever the button's state.
    void force(double index, const char* caption) {
        // The row is selected first because OnEvent gets only the table and the caption, not the
        // row.
        auto& t = table();
        Value tv(static_cast<UiControl*>(&t));
        page().OnItemSelect(tv, index);
        page().OnEvent(tv, caption);
    }
    // Counts the journal's lines for calls routed to the teaching module with this event number.
    size_t reports(double event) {
        return journal().count("route", "playerteach_ui.HandleClickEvent(lp,wp," + FormatNumber(event) + ")");
    }
};

// Three egg rows come first, then sixteen pet slots, owned pets ahead of the "none" rows. An egg's
// row is its level minus one, so the three level 2 eggs show in peteggframe1.
TEST(PetShop, RowsAreEggsThenOwnedPetsThenPlaceholders) {
    PetShop g;
    g.pets().AddEgg(2, 3);
    g.show();
    ASSERT_EQ(g.table().rows.size(), 3u + 16u);
    EXPECT_EQ(g.table().rows[0].name, "egglv0");
    EXPECT_EQ(g.table().rows[3].name, "pet4");
    EXPECT_EQ(g.table().rows[4].name, "none");
    EXPECT_EQ(g.text("peteggframe1", "eggNum"), "x3");
    EXPECT_EQ(g.text("peteggframe0", "eggNum"), "x0");
    EXPECT_EQ(g.text("peteggframe2", "GoldValue"), "50000");
    EXPECT_EQ(g.text("peteggframe2", "DiaValue"), "20");
    // Having an egg of that level is what makes its gold button usable; level 1 has none here.
    EXPECT_TRUE(g.control("peteggframe1", "goldpayegg").usable);
    EXPECT_FALSE(g.control("peteggframe0", "goldpayegg").usable);
    // The starting pet is out at the next level: its row shows Dismiss.
    EXPECT_EQ(g.page().m_iCurSummonIndex, 900);  // no pet is out before a level
    EXPECT_EQ(g.control(g.row(3).c_str(), "goldpay").image, "Summon_Bt_UP");
    EXPECT_FALSE(g.control(g.row(4).c_str(), "goldpay").visible);
    // The starting pet has 15 life points of 100. Its grade counts from 0 and the text adds one,
    // so grade 0 reads Lv1.
    EXPECT_EQ(g.text(g.row(3).c_str(), "PetLp"), "15/100");
    EXPECT_EQ(g.text(g.row(3).c_str(), "PetGrade"), "Lv1");
}

// Each opening: the forced draws, then what it leaves behind.
TEST(PetShop, OpeningsAsOneTable) {
    struct Case {
        const char* name;
        double level;
        bool diamonds;
        double opened;  // g_OpenEggTimes before
        bool lesson;
        double r;        // the RandUniform of r
        double eggs, balance;
        bool hatched;
        const char* pet;  // "" when none
        double eggsAfter, balanceAfter, openedAfter;
    };
    // An opening costs 5000, 20000 or 50000 gold by level, or diamonds (5 at level 1, 20 at level
    // 3). With gold the draw must be strictly below 0.5, 0.6 or 0.7, so 0.5 at level 1 gives an
    // empty shell. With 3 opened before, the fourth still hatches for certain; with 4, the fifth
    // is left to chance. The last three cases are refused and change nothing.
    const Case cases[] = {
        {"first four hatch whatever the chance", 1, false, 3, false, 0.99, 1, 5000, true, "pet1", 0, 0, 4},
        {"fifth with gold below the chance", 1, false, 4, false, 0.49, 1, 6000, true, "pet1", 0, 1000, 5},
        {"fifth with gold at the chance", 1, false, 4, false, 0.5, 1, 6000, false, "", 0, 1000, 5},
        {"level 2 at 0.6", 2, false, 4, false, 0.6, 1, 20000, false, "", 0, 0, 5},
        {"level 3 below 0.7", 3, false, 4, false, 0.69, 1, 50000, true, "pet1", 0, 0, 5},
        {"diamonds always", 3, true, 9, false, 0.999999, 1, 25, true, "pet1", 0, 5, 10},
        {"lesson costs nothing", 1, false, 9, true, 0.99, 0, 0, true, "pet1", 0, 0, 10},
        {"no egg", 1, false, 0, false, 0, 0, 9000, false, "", 0, 9000, 0},
        {"too little gold", 2, false, 0, false, 0, 1, 19999, false, "", 1, 19999, 0},
        {"too few diamonds", 1, true, 0, false, 0, 1, 4, false, "", 1, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PetShop g;
        g.gl().g_OpenEggTimes = c.opened;
        // The lesson case starts with no egg, because arming the lesson hands one over.
        if (c.eggs > 0) g.pets().AddEgg(c.level, c.eggs);
        if (c.diamonds) g.gl().setDiamond(c.balance);
        else g.gl().setGold(c.balance);
        g.show();
        if (c.lesson) g.call("tabpetframe", "OnOpenEggTeach", {"lp", "wp", 0});
        // r, the pool index (first entry), the ability count.
        g.host().random().script({c.r, 0, 0});
        // The press is forced because a row without an egg has its button greyed, and the refusal
        // has to be seen too.
        g.force(c.level - 1, c.diamonds ? "diamondpayegg" : "goldpayegg");
        const std::string value = FormatNumber(c.level) + (c.diamonds ? "_2" : "_1");
        // The entry is the level and the currency, "1_1" for level 1 with gold and "3_2" for level
        // 3 with diamonds. It is written once even when the opening is refused.
        EXPECT_EQ(g.journal().count("analytics", "open_egg " + value), 1u);
        EXPECT_EQ(g.pets().GetEggNum(c.level), c.eggsAfter);
        EXPECT_EQ(c.diamonds ? g.gl().GetDiamond() : g.gl().GetGold(), c.balanceAfter);
        EXPECT_EQ(g.gl().g_OpenEggTimes, c.openedAfter);
        EXPECT_EQ(g.sounds(ui::uisound.ui_egg_open_pet), c.hatched ? 1u : 0u);
        // The opening count tells an empty shell from a refusal: it moves for the shell and stays
        // for the refusal, which shows no window and plays neither sound.
        const bool shell = c.openedAfter != c.opened && !c.hatched;
        EXPECT_EQ(g.sounds(ui::uisound.ui_egg_open_none), shell ? 1u : 0u);
        EXPECT_EQ(g.shown("openegglost"), shell);
        // Tests the first character, so cases with no pet skip these checks.
        if (*c.pet) {
            EXPECT_EQ(g.host().items().GetItemNum("pet", c.pet), 1);
            EXPECT_TRUE(g.shown("openeggani"));
        }
        EXPECT_TRUE(g.logic().module<ui::market>().m_bCanSave);
        if (c.lesson) {
            EXPECT_FALSE(g.page().m_bTeachOpenEgg);
            EXPECT_EQ(g.journal().count("route", "playerteach_ui.OnCloseTalkPane(peteggframe0,goldpayegg,0)"), 1u);
            g.logic().module<ui::openeggani>().TextShowStop(g.frame("openeggani"));  // the reveal's end
            EXPECT_FALSE(g.shown("openeggani"));
            EXPECT_EQ(g.reports(23), 1u);
        }
    }
}

// The lesson gives one level 1 egg and takes the diamond buttons away from all three egg rows,
// including level 2, whose button was usable before it.
TEST(PetShop, TheEggLessonGreysEveryDiamondButton) {
    PetShop g;
    g.pets().AddEgg(2, 1);
    g.show();
    EXPECT_TRUE(g.control("peteggframe1", "diamondpayegg").usable);
    g.call("tabpetframe", "OnOpenEggTeach", {"lp", "wp", 0});
    EXPECT_EQ(g.pets().GetEggNum(1), 1);
    EXPECT_TRUE(g.control("peteggframe0", "goldpayegg").usable);
    g.show();
    for (const char* r : {"peteggframe0", "peteggframe1", "peteggframe2"})
        EXPECT_FALSE(g.control(r, "diamondpayegg").usable) << r;
    // The lesson's opening disarms it even when the shell is empty, and arms the reveal.
    g.gl().g_OpenEggTimes = 10;
    // Ten openings are past the four certain ones and 0.99 is above the chance of all three
    // levels, so only the lesson can explain the hatch.
    g.host().random().script({0.99});
    ASSERT_TRUE(g.RowEvent("tabpetframe", "pettable", 0, "goldpayegg"));
    EXPECT_FALSE(g.page().m_bTeachOpenEgg);
    EXPECT_EQ(g.host().items().GetItemNum("pet", "pet1"), 1);  // the lesson's egg always hatches pet1
}

// Pool draws at 0 and just below 1 give the first and the last pet.
TEST(PetShop, EveryEntryOfThePoolCanHatch) {
    // The draw times 16, rounded down, picks the pet: 0 gives entry 0, and 0.9999999 gives 15.99,
    // entry 15.
    for (auto [u, pet] : {std::pair{0.0, "pet1"}, std::pair{0.9999999, "pet_rabbit"}}) {
        PetShop g;
        g.pets().AddEgg(3, 1);
        g.gl().setDiamond(20);
        g.show();
        // Paying with diamonds hatches for certain, so the first draw has no say and the second is
        // the one under test.
        g.host().random().script({0.5, u, 0});
        g.force(2, "diamondpayegg");
        EXPECT_EQ(g.host().items().GetItemNum("pet", pet), 1) << pet;
    }
}

// A new pet takes the first placeholder: the reveal pops on its row, it is selected,
// the table scrolls to the row before, and the order holds after a rebuild.
TEST(PetShop, NewPetsTakeThePlaceholdersInTurn) {
    PetShop g;
    // Two level 1 eggs at 5 diamonds each use up both the eggs and the purse.
    g.pets().AddEgg(1, 2);
    g.gl().setDiamond(10);
    g.show();
    // The level 1 pool has nine entries, so 8/9 picks entry 8. The level 3 pool has sixteen, which
    // is why other tests draw in sixteenths.
    g.host().random().script({0, 8.0 / 9, 0});  // pet_straw
    g.force(0, "diamondpayegg");
    g.host().random().script({0, 1.0 / 9, 0});  // pet2
    g.force(0, "diamondpayegg");
    // Row 3 holds the starting pet, so row 4 is the first placeholder. The later pet2 goes to row
    // 5 although it comes earlier in the pool: the order is that of hatching.
    EXPECT_EQ(g.table().rows[4].name, "pet_straw");
    EXPECT_EQ(g.table().rows[5].name, "pet2");
    EXPECT_EQ(g.table().selected, 5);
    EXPECT_EQ(g.table().scroll, 4);
    EXPECT_EQ(g.host().host().property().GetPropertyTable("pet", "pet2")->GetCurGrade(), 5);
    EXPECT_EQ(g.logic().module<ui::openeggani>().curSymName(),
              g.host().host().property().GetPropertyTable("pet", "pet2")->GetIcon());
    // A full rebuild must give the same order the rows got when they were filled in one by one.
    g.show();
    EXPECT_EQ(g.table().rows[3].name, "pet4");
    EXPECT_EQ(g.table().rows[4].name, "pet_straw");
    EXPECT_EQ(g.table().rows[5].name, "pet2");
    auto* pet = g.host().host().pets().GetPetTable("pet2");
    ASSERT_NE(pet, nullptr);
    // A hatched pet arrives with full life points, unlike the starting pet's 15.
    EXPECT_EQ(pet->GetCurLP(), 100);
    EXPECT_EQ(pet->GetMyAbilityNum(), 2);
    EXPECT_EQ(pet->GetHideAbilityNum(), 1);
}

// A pet already owned hatches into the merge dialog; the egg and the money are spent
// and the pet keeps its abilities until a choice is made.
TEST(PetShop, DuplicateMergeAndReplace) {
    for (bool replace : {false, true}) {
        SCOPED_TRACE(replace);
        PetShop g;
        g.pets().AddEgg(3, 1);
        // Exactly the price of one level 3 egg, so an empty purse below shows that the duplicate
        // was paid for.
        g.gl().setGold(50000);
        // Nine openings are past the four certain ones, so the hatch depends on the scripted draw.
        g.gl().g_OpenEggTimes = 9;
        g.show();
        auto* pet = g.host().host().pets().GetPetTable("pet4");
        ASSERT_NE(pet, nullptr);
        g.pets().pet("pet4").grade = 94;  // level 95
        const auto before = g.pets().pet("pet4").abilities();
        const double maxBefore = pet->GetMyAbilityMaxValue();
        // r below 0.7, pet4 (index 3), three abilities.
        g.host().random().script({0.1, 3.0 / 16, 0.95});
        // The draws make it a hatch (0.1 is below 0.7), pet4 (16 * 3/16 = 3) and a roll of three
        // abilities.
        g.force(2, "goldpayegg");
        EXPECT_TRUE(g.shown("petmerge"));
        EXPECT_EQ(g.pets().GetEggNum(3), 0);
        EXPECT_EQ(g.gl().GetGold(), 0);
        // The new roll is kept beside the pet's own abilities: three are waiting while the pet's
        // own count and best value have not moved.
        EXPECT_EQ(g.pets().pet("pet4").abilities().size(), before.size());
        EXPECT_EQ(pet->GetMyAbilityMaxValue(), maxBefore);
        EXPECT_EQ(pet->GetRanAbilityNum(), 3);
        EXPECT_EQ(g.text("petmerge", "CurGrade"), "Lv95");
        EXPECT_EQ(g.text("petmerge", "MergeGrade"), "Lv100");
        // The name takes the colour of the roll's size (3: orange), not the pet's quality.
        const auto& name = g.control("petmerge", "PetName");
        EXPECT_EQ((std::array<double, 3>{name.r, name.g, name.b}), (std::array<double, 3>{255, 97, 0}));
        // Escape is taken but does not close the dialog, because the player has to choose between
        // the merge and the new abilities.
        EXPECT_TRUE(g.PressKey(27));
        EXPECT_TRUE(g.shown("petmerge"));
        // The roll is copied before the click, since a merge empties it and a replace is checked
        // against it.
        const double top = pet->GetMyRanAbilityMaxValue();
        std::vector<double> rolled;
        for (double j = 0; j < 3; ++j) rolled.push_back(pet->GetRanAbilityType(j));
        ASSERT_TRUE(g.Click("petmerge", replace ? "ReplaceBt" : "UpgradeBt"));
        EXPECT_FALSE(g.shown("petmerge"));
        EXPECT_EQ(g.journal().count("analytics", replace ? "egg_result replace" : "egg_result merge"), 1u);
        if (replace) {
            // Replacing leaves the grade alone and puts the three rolled abilities in place of the
            // old ones.
            EXPECT_EQ(pet->GetCurGrade(), 94);
            EXPECT_EQ(pet->GetHideAbilityNum(), 3);
            for (double j = 0; j < 3; ++j) EXPECT_EQ(pet->GetHideAbilityType(j), rolled[static_cast<size_t>(j)]);
            EXPECT_EQ(pet->GetMyAbilityMaxValue(), top);
        } else {
            // Merging does the reverse: the grade goes to 99, the old abilities stay and the roll
            // is dropped. Reaching the top also adds one to the shared count.
            EXPECT_EQ(pet->GetCurGrade(), 99);
            EXPECT_EQ(g.pets().pet("pet4").abilities().size(), before.size());
            EXPECT_EQ(pet->GetRanAbilityNum(), 0);
            EXPECT_EQ(g.journal().count("analytics", "pet_max_level pet4"), 1u);
            EXPECT_EQ(g.gl().PET_GRADE_TAL, 1);
        }
    }
}

// A merge here adds ten levels, capped at 100, and a pet counts as top grade from grade 98, which
// is level 99. Grade 87 is level 88, becomes 98 and ends at grade 97, just short; grade 88 ends at
// 98 and counts.
TEST(PetShop, MergeLevelsAndTheTopGradeCount) {
    struct Case {
        double grade;  // before: level = grade + 1
        double after;
        bool counted;
    };
    // 12.5 + 10 rounds half up to 23; 100 stays at grade 99; 97 does not count.
    const Case cases[] = {{11.5, 22, false}, {99, 99, true}, {87, 97, false}, {88, 98, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grade);
        PetShop g;
        g.show();
        g.pets().pet("pet4").grade = c.grade;
        auto& merge = g.logic().module<ui::petmerge>();
        auto* pet = g.host().host().pets().GetPetTable("pet4");
        // Called directly, this opens the dialog as a duplicate would, with no egg, price or draw
        // involved.
        g.page().OnOpenPetRepeat("pet4", 1);
        EXPECT_EQ(g.text("petmerge", "CurGrade"), "Lv" + FormatNumber(std::min(c.grade + 1, 100.0)));
        EXPECT_EQ(merge.m_CurPetObj, pet);
        ASSERT_TRUE(g.Click("petmerge", "UpgradeBt"));
        EXPECT_EQ(pet->GetCurGrade(), c.after);
        EXPECT_EQ(g.gl().PET_GRADE_TAL, c.counted ? 1 : 0);
        // Cases below the top grade end here; the rest merge again to show that the count does not
        // move twice for one pet.
        if (!c.counted) continue;
        // The same pet counts once.
        g.page().OnOpenPetRepeat("pet4", 1);
        ASSERT_TRUE(g.Click("petmerge", "UpgradeBt"));
        EXPECT_EQ(g.gl().PET_GRADE_TAL, 1);
    }
}

// Grade 95 plus ten levels passes the cap, so the merge makes pet4 a top-grade pet and takes the
// preset count from 15 to 16, where the achievement pops.
TEST(PetShop, TheSixteenthTopGradePopsThePetAchievementOnce) {
    PetShop g;
    g.show();
    g.gl().PET_GRADE_TAL = 15;
    g.pets().pet("pet4").grade = 95;
    g.page().OnOpenPetRepeat("pet4", 1);
    ASSERT_TRUE(g.Click("petmerge", "UpgradeBt"));
    EXPECT_EQ(g.gl().PET_GRADE_TAL, 16);
    EXPECT_TRUE(g.gl().g_achvInfo[ACHV_PET]);
    EXPECT_EQ(g.journal().count("analytics", "achv all_pet"), 1u);
    // Once at 16, merges count and award nothing.
    g.host().items().AddItem("pet", "pet1");
    g.pets().pet("pet1").grade = 95;
    g.page().OnOpenPetRepeat("pet1", 1);
    ASSERT_TRUE(g.Click("petmerge", "UpgradeBt"));
    EXPECT_EQ(g.gl().PET_GRADE_TAL, 16);
    EXPECT_EQ(g.journal().count("analytics", "pet_max_level pet1"), 0u);
    EXPECT_EQ(g.journal().count("analytics", "achv all_pet"), 1u);
}

// The starting pet counts toward the sixteen; the pet completing them pops the
// achievement and saves at once.
TEST(PetShop, CollectingEverySixteenthPetAwardsAndSaves) {
    PetShop g;
    // Fourteen keys: pet4 is missing because the starting pet is owned already, and pet_rabbit
    // because the egg has to bring it. 14 + 1 + 1 makes sixteen.
    const char* const pool[] = {"pet1", "pet2", "pet3", "chicken", "pet_baishu", "pet_train", "pet_squirrel",
                                "pet_straw", "snake", "pet_monkey", "pet_horse", "pet_frog", "pet_penguin",
                                "pet_turtle"};
    for (const char* key : pool) g.host().items().AddItem("pet", key);
    g.pets().AddEgg(3, 1);
    g.gl().setDiamond(20);
    g.show();
    // Taken after the pets were added and the page shown, so the one extra save belongs to the
    // hatch.
    const auto saves = g.host().global().saves;
    // 16 * 15/16 = 15 picks the last pet of the pool.
    g.host().random().script({0, 15.0 / 16, 0});  // pet_rabbit
    g.force(2, "diamondpayegg");
    EXPECT_TRUE(g.gl().g_achvInfo[ACHV_PET]);
    EXPECT_EQ(g.journal().count("analytics", "achv all_pet"), 1u);
    EXPECT_EQ(g.host().global().saves, saves + 1);
}

// Over many seeded openings each pet of the pool hatches about as often as any other.
TEST(PetShop, HatchedPetsShareThePoolEvenly) {
    const char* const pool[] = {"pet1",       "pet2",      "pet3",      "pet4",      "chicken",    "pet_baishu",
                                "pet_train",  "pet_squirrel", "pet_straw", "snake",   "pet_monkey", "pet_horse",
                                "pet_frog",   "pet_penguin", "pet_turtle", "pet_rabbit"};
    PetShop g;
    g.show();
    // With four openings behind it, each further one is left to the 0.7 chance instead of hatching
    // for certain.
    g.gl().g_OpenEggTimes = 4;
    g.pets().AddEgg(3, 10000);
    // Pays for exactly the 10000 openings at 50000 each.
    g.gl().setGold(50000.0 * 10000);
    auto& merge = g.logic().module<ui::petmerge>();
    std::map<std::string, int> hatched;
    int total = 0;
    for (int i = 0; i < 10000; ++i) {
        std::map<std::string, double> before;
        // The counts before the press are kept because a first hatch is found only by the item
        // count that grew; a duplicate does not need them, as the merge dialog holds its name.
        for (const char* key : pool) before[key] = g.host().items().GetItemNum("pet", key);
        g.force(2, "goldpayegg");
        if (g.shown("petmerge")) {
            ++hatched[merge.m_CurPetName];
            ++total;
            // The dialog must be answered before the next press: left open, it would make the next
            // round look like another duplicate.
            ASSERT_TRUE(g.Click("petmerge", "UpgradeBt"));
        } else {
            for (const char* key : pool)
                if (g.host().items().GetItemNum("pet", key) > before[key]) {
                    ++hatched[key];
                    ++total;
                }
        }
        // Both result windows are closed so that each round starts from the same screen.
        g.ws().ShowWindow("openeggani", false);
        g.ws().ShowWindow("openegglost", false);
    }
    // 10000 * 0.7 is 7000, with a spread of about 46, so a margin of 300 leaves chance plenty of
    // room.
    EXPECT_NEAR(total, 7000, 300);
    // At 7000 hatches each pet expects 437.5 and may be off by 87.5. A pet that never hatched is
    // read from the map as 0 and fails.
    for (const char* key : pool) EXPECT_NEAR(hatched[key], total / 16.0, total / 16.0 * 0.2) << key;
}

// Summon and dismiss: the row's face and mark follow the pet that is out.
TEST(PetShop, SummonAndDismiss) {
    PetShop g;
    g.host().items().AddItem("pet", "pet1");
    // Life points are needed, since a pet that has only been added is turned away as hungry.
    g.pets().pet("pet1").lp = 50;
    g.pets().pet("pet1").expType = 2;
    g.show();
    // Rows are looked up by key because the added pet's place in the list is the page's business.
    const double pet1 = g.rowOf("pet1"), pet4 = g.rowOf("pet4");
    // Two lessons are armed at once, and the one summon below has to answer both, with reports 9
    // and 14.
    g.call("tabpetframe", "OnPetSummonTeach", {"lp", "wp", 0});
    g.call("tabpetframe", "OnPetFeedThenSummonTeach", {"lp", "wp", 0});
    ASSERT_TRUE(g.RowEvent("tabpetframe", "pettable", pet1, "goldpay"));
    EXPECT_EQ(g.host().world().GetPlayer().GetCurPetName(), "pet1");
    EXPECT_EQ(g.page().m_iCurSummonIndex, pet1);
    EXPECT_EQ(g.control(g.row(pet1).c_str(), "goldpay").image, "Dismiss_Bt_UP");
    EXPECT_TRUE(g.control(g.row(pet1).c_str(), "PetSummonSym").visible);
    EXPECT_TRUE(g.control(g.row(pet1).c_str(), "ExpIcon").usable);
    // The picture follows the pet's expType, 2 here, and the icon is usable only while the pet is
    // out.
    EXPECT_EQ(g.control(g.row(pet1).c_str(), "ExpIcon").image, "Exp2UpIcon");
    EXPECT_EQ(g.control(g.row(pet4).c_str(), "goldpay").image, "Summon_Bt_UP");
    EXPECT_FALSE(g.control(g.row(pet4).c_str(), "PetSummonSym").visible);
    EXPECT_EQ(g.reports(9), 1u);
    EXPECT_EQ(g.reports(14), 1u);
    // The summon report's exit step locks every row; the market's end would free them.
    g.call("playerteach_ui", "OnEnableTableItem", {"tabpetframe", "pettable", 1000});
    // Pressed again on the summoned row: dismissed.
    ASSERT_TRUE(g.RowEvent("tabpetframe", "pettable", pet1, "goldpay"));
    EXPECT_EQ(g.page().m_iCurSummonIndex, 900);
    EXPECT_EQ(g.host().world().GetPlayer().GetCurPetName(), "");
    EXPECT_EQ(g.control(g.row(pet1).c_str(), "goldpay").image, "Summon_Bt_UP");
    EXPECT_FALSE(g.control(g.row(pet1).c_str(), "ExpIcon").usable);
    // A summon that goes away by itself.
    ASSERT_TRUE(g.RowEvent("tabpetframe", "pettable", pet1, "goldpay"));
    // The call stands for a pet that leaves without a button press; the page has to return to 900
    // and put both rows back on their summon face.
    EXPECT_EQ(g.call("tabpetframe", "OnPetDismissBySelf", {"lp", "wp", 0}).asNumber(), 1);
    EXPECT_EQ(g.page().m_iCurSummonIndex, 900);
    for (double r : {pet1, pet4}) EXPECT_EQ(g.control(g.row(r).c_str(), "goldpay").image, "Summon_Bt_UP");
    // The second summon sent no new report: the lesson was used up by the first.
    EXPECT_EQ(g.reports(9), 1u);
}

// The pet is added without life points, so the button takes the press but no pet comes out. The
// lesson stays armed and unreported until a summon succeeds.
TEST(PetShop, AHungryPetStaysAtHomeAndTheLessonsStayArmed) {
    PetShop g;
    g.host().items().AddItem("pet", "pet1");
    g.show();
    g.call("tabpetframe", "OnPetSummonTeach", {"lp", "wp", 0});
    ASSERT_TRUE(g.RowEvent("tabpetframe", "pettable", g.rowOf("pet1"), "goldpay"));
    EXPECT_EQ(g.host().world().GetPlayer().GetCurPetName(), "");
    EXPECT_TRUE(g.control("tabpetframe", "NeedFoodTip").visible);
    EXPECT_EQ(g.control("tabpetframe", "NeedFoodTip").text, "pethungry");
    EXPECT_TRUE(g.page().m_bTeachSummon);
    EXPECT_EQ(g.reports(9), 0u);
    // The hint takes itself down within 4.1 s, with no further press.
    g.Seconds(4.1);
    EXPECT_FALSE(g.control("tabpetframe", "NeedFoodTip").visible);
}

TEST(PetShop, Feeding) {
    struct Case {
        const char* name;
        double food, lp, held;
        double lpAfter, heldAfter;
    };
    // Fish gives 5 plus a draw times 5: with 0.5 that is 7.5, so 50 becomes 57.5. An lpAfter of -1
    // means the result is worked out below from the ham's own record.
    const Case cases[] = {
        {"fish adds 5 to 10", ui::PetFood::PF_FISH, 50, 2, 57.5, 1},
        {"ham its record's value", ui::PetFood::PF_HAM, 10, 1, -1, 0},
        {"full: nothing", ui::PetFood::PF_HAM, 100, 1, 100, 1},
        {"no food: nothing", ui::PetFood::PF_FISH, 50, 0, 50, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PetShop g;
        g.show();
        g.pets().pet("pet4").lp = c.lp;
        const char* item = c.food == ui::PetFood::PF_FISH ? "petfood1" : "petfood2";
        g.host().items().SetItemNum("drug", item, c.held);
        g.call("tabpetframe", "OnTeachFeedHamClick", {"lp", "wp", 0});
        g.host().random().script({0.5});
        // Opening the detail panel from row 3 makes pet4 the one that HandleFeedPet feeds.
        g.force(3, "HandLens");
        EXPECT_TRUE(g.shown("frameof3d"));
        g.page().HandleFeedPet(c.food);
        // The field may hold text or a number, so both forms are read. The sum is capped at 100,
        // like the life points.
        const Value v = g.host().host().property().GetPropertyTable("drug", "petfood2")->GetField("Value");
        const double ham = v.isString() ? std::strtod(v.asString().c_str(), nullptr) : v.asNumber();
        const double expected = c.lpAfter >= 0 ? c.lpAfter : std::min(100.0, c.lp + ham);
        EXPECT_EQ(g.pets().pet("pet4").lp, expected);
        EXPECT_EQ(g.host().items().GetItemNum("drug", item), c.heldAfter);
        // The row rounds halves up, so 57.5 reads 58/100 while the pet keeps the exact value.
        EXPECT_EQ(g.text("pettableitem3", "PetLp"), FormatNumber(std::floor(expected + 0.5)) + "/100");
        // Food counts as eaten only if the held number fell. The sound depends on that, and the
        // animation on the food being ham as well.
        const bool fed = c.heldAfter < c.held;
        EXPECT_EQ(g.sounds(ui::uisound.bt_feedpet), fed ? 1u : 0u);
        EXPECT_EQ(g.control("frameof3d", "FeedAni").animation, fed && c.food == ui::PetFood::PF_HAM ? 1 : 0);
        // The report comes even when nothing was eaten, and the second feeding adds none because
        // the lesson has ended.
        EXPECT_EQ(g.reports(13), 1u);
        g.page().HandleFeedPet(c.food);
        EXPECT_EQ(g.reports(13), 1u);
    }
}

TEST(PetShop, DetailPanelOnlyForAnOwnedPetsRow) {
    PetShop g;
    g.show();
    g.call("tabpetframe", "OnPetFeedTeach", {"lp", "wp", 0});
    // Row 0 is an egg and row 4 a placeholder. Neither opens the panel, and the armed lesson must
    // survive these presses to be reported on the owned pet's row.
    for (double row : {0.0, 4.0}) {
        g.force(row, "HandLens");
        g.force(row, "diamondpay");
    }
    EXPECT_FALSE(g.shown("frameof3d"));
    EXPECT_EQ(g.reports(10), 0u);
    ASSERT_TRUE(g.RowEvent("tabpetframe", "pettable", 3, "diamondpay"));
    EXPECT_TRUE(g.shown("frameof3d"));
    EXPECT_EQ(g.reports(10), 1u);
    EXPECT_EQ(g.logic().module<ui::frameof3d>().m_curPetName, "pet4");
    EXPECT_EQ(g.logic().module<ui::frameof3d>().m_curEventType, 3);
}

// Grade 11.5 is level 12.5 and reads Lv12, whereas a merge rounds such a half up.
TEST(PetShop, LevelTextCapsAtHundredAndRoundsHalvesDown) {
    for (auto [grade, text] : {std::pair{11.5, "Lv12"}, std::pair{150.0, "Lv100"}}) {
        PetShop g;
        // Room up to 200 lets the pet really hold grade 150, so the 100 shown is the cap of the
        // text.
        g.pets().pet("pet4").maxGrade = 200;
        g.pets().pet("pet4").grade = grade;
        g.show();
        EXPECT_EQ(g.text("pettableitem3", "PetGrade"), text);
    }
}

// The starting pet: given once, summoned at the next level, first in the owned order.
TEST(PetShop, StartingPetOncePerSavedGame) {
    headless::HeadlessOptions o;
    o.savePath = ::testing::TempDir() + "pets_starting.json";
    // A record left by an earlier run would make the first game a continued one, so it is removed
    // first.
    std::remove(o.savePath.c_str());
    {
        // This scope ends the first game before the second opens the same record.
        UiKit g(o, true);
        EXPECT_EQ(g.host().items().GetItemNum("pet", "pet4"), 1);
        EXPECT_TRUE(g.gl().g_bGivePet);
        EXPECT_EQ(g.gl().g_CurSummonPetName, "pet4");
        EXPECT_EQ(g.host().pets().pet("pet4").lp, 15);
        EXPECT_EQ(g.host().pets().pet("pet4").abilities().size(), 2u);
        for (const char* key : {"pet1", "pet_rabbit"}) EXPECT_FALSE(g.logic().module<ui::petgrade>().IsPetMaxGrade(key));
    }
    UiKit g(o, true);
    // The second game finds the pet in its record; a second gift would make the count 2.
    EXPECT_EQ(g.host().items().GetItemNum("pet", "pet4"), 1);
    std::remove(o.savePath.c_str());
}

// A record from before 1.2 has its pets rolled again once, from tier 1, at the first build.
TEST(PetShop, OldRecordsRollTheirPetsAgainOnce) {
    // 1.1 lies below the 1.2 limit and must roll; 10000 is the mark of a record already brought up
    // to date and must not.
    for (double version : {1.1, 10000.0}) {
        SCOPED_TRACE(version);
        PetShop g;
        g.host().items().AddItem("pet", "snake");
        g.pets().pet("snake").lp = 33;
        // Set before the show, because the version is looked at when the page builds its rows.
        g.page().m_verUpdate = version;
        g.show();
        auto* pet = g.host().host().pets().GetPetTable("snake");
        ASSERT_NE(pet, nullptr);
        // The added pet starts with no abilities, so 2 shows a roll and 0 shows none. Its 33 life
        // points stay in both cases.
        EXPECT_EQ(pet->GetMyAbilityNum(), version < 1.2 ? 2 : 0);
        EXPECT_EQ(pet->GetCurLP(), 33);
        // The pet's state is loaded anew and its abilities are noted, so a second roll at the next
        // build would show as a changed count.
        g.pets().pet("snake").loadState(Value());
        const auto before = g.pets().pet("snake").abilities();
        g.show();
        EXPECT_EQ(g.pets().pet("snake").abilities().size(), before.size());
        EXPECT_EQ(g.page().m_verUpdate, 10000);
    }
}

}  // namespace
}  // namespace ck
