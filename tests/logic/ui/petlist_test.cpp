/*
 * Tests the battle drawer that lists pets and lets the player call them out or send them back. A
 * tap on a row acts on the player's current pet, and the row's IsSummonSym mark has to agree with
 * it. The drawer sends back only a pet it has called out itself, which bSummon tracks, and it
 * refuses a hungry pet with a notice.
 */
#include "logic/ui/petlist.h"

#include <gtest/gtest.h>

#include "headless/sim/entities.h"
#include "headless/ui/controls.h"
#include "tests/logic/ui/uikit_fixture.h"

namespace ck {
namespace {

using testing::ControlOf;

// The pet drawer with two pets held: "pet1" fed, "pet2" hungry.
struct PetDrawer : testing::UiKit {
    PetDrawer() {
        host().world().LoadProperty("scripts/property");
        for (const char* key : {"pet1", "pet2"}) host().items().AddItem("pet", key);
        // Only pet1 is fed, which leaves pet2 as the hungry one for the refusal test.
        host().host().pets().GetPetTable("pet1")->Feed(40);
        host().host().pets().GetPetTable("pet1")->SetCurGrade(4);
    }
    ui::petlist& drawer() { return logic().module<ui::petlist>(); }
    headless::HTable& table() { return ControlOf<headless::HTable>(*this, "petlist", "PetItemList"); }
    // Found by item name, so the tests do not depend on the order of rows; a missing item gives a
    // negative number.
    double row(const char* key) { return table().OnSelectByName(key); }
    // Each row has its own window named by its number, so row 2 is petitemfrm2.
    std::string rowWindow(const char* key) { return "petitemfrm" + FormatNumber(row(key)); }
    void open() { ws().ShowWindow("petlist", true); }
    bool tap(const char* key) { return TapRow("petlist", "PetItemList", row(key)); }
    std::string out() { return host().world().GetPlayer().GetCurPetName(); }
    bool marked(const char* key) { return control(rowWindow(key).c_str(), "IsSummonSym").visible; }
};

TEST(PetDrawer, RowsShowLevelAndFriendlinessOfHeldPetsOnly) {
    PetDrawer g;
    g.open();
    EXPECT_TRUE(g.kit().g_bShowPetList);
    ASSERT_GE(g.row("pet1"), 0);
    ASSERT_GE(g.row("pet3"), 0);
    const std::string held = g.rowWindow("pet1"), notHeld = g.rowWindow("pet3");
    // Grades count from zero while the label counts from one: grade 4 reads Lv5.
    EXPECT_EQ(g.text(held.c_str(), "PetGrade"), "Lv5");
    EXPECT_TRUE(g.control(held.c_str(), "FriendlyBar").visible);
    EXPECT_TRUE(ControlOf<headless::HCooldownMask>(g, held, "MaskSt").enabled);
    EXPECT_FALSE(g.control(notHeld.c_str(), "FriendlyBar").visible);
    EXPECT_FALSE(g.control(notHeld.c_str(), "Hart").visible);
    EXPECT_FALSE(ControlOf<headless::HCooldownMask>(g, notHeld, "MaskSt").enabled);
    for (const std::string& r : {held, notHeld}) {
        EXPECT_FALSE(g.control(r.c_str(), "GradeBar").visible);
        EXPECT_FALSE(g.control(r.c_str(), "GradeSym").visible);
    }
    g.ws().ShowWindow("petlist", false);
    // The flag follows the window, cleared on hiding as it was set on showing.
    EXPECT_FALSE(g.kit().g_bShowPetList);
}

TEST(PetDrawer, SummonsAFedPetAndDismissesOnlyTheOneItSummoned) {
    PetDrawer g;
    g.open();
    ASSERT_TRUE(g.tap("pet1"));
    EXPECT_EQ(g.out(), "pet1");
    EXPECT_TRUE(g.marked("pet1"));
    ASSERT_TRUE(g.tap("pet1"));  // the drawer's own pet goes back
    EXPECT_EQ(g.out(), "");
    EXPECT_FALSE(g.marked("pet1"));
    // A third tap shows that sending the pet back leaves it free to be called out again.
    ASSERT_TRUE(g.tap("pet1"));
    EXPECT_EQ(g.out(), "pet1");
}

TEST(PetDrawer, APetOutFromElsewhereStaysOut) {
    PetDrawer g;
    // Called out through the player and not the drawer, so bSummon stays false and the tap must
    // not send it back.
    g.host().world().GetPlayer().SummonPet("pet1");
    g.open();
    EXPECT_TRUE(g.marked("pet1"));
    ASSERT_TRUE(g.tap("pet1"));
    EXPECT_EQ(g.out(), "pet1");
    EXPECT_FALSE(g.drawer().bSummon);
}

TEST(PetDrawer, AHungryPetStaysInWithANotice) {
    PetDrawer g;
    g.open();
    ASSERT_TRUE(g.tap("pet2"));
    EXPECT_EQ(g.out(), "");
    EXPECT_TRUE(g.shown("warming"));
    // The refusal must leave the row unmarked too, or the drawer would show a pet that is not out.
    EXPECT_FALSE(g.marked("pet2"));
    ASSERT_TRUE(g.tap("pet3"));  // not held: nothing
    EXPECT_EQ(g.out(), "");
}

}  // namespace
}  // namespace ck
