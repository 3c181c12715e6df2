/*
 * Tests the older staff, potion and trap windows with every such item held. The first test moves a
 * staff list with its arrows and calls the list handlers directly for ranges a click can't reach.
 * The second equips a staff whose element is locked or unlocked and compares its slot with the
 * attack in use. The last presses the money buttons and checks that neither balance moves.
 */
#include "logic/ui/equip.h"

#include <gtest/gtest.h>

#include "headless/sim/entities.h"
#include "headless/ui/controls.h"
#include "logic/scripts/global.h"
#include "logic/ui/uiglobal.h"
#include "logic/ui/uisound.h"
#include "tests/logic/ui/uikit_fixture.h"

namespace ck {
namespace {

using testing::ControlOf;
using testing::UiKit;

struct OlderTabs : UiKit {
    // Booted, so the catalogue is loaded; the lists show the held items, so every staff,
    // potion and trap is held.
    OlderTabs() : UiKit({}, true) {
        for (const char* kind : {"wand", "drug", "trap"})
            for (double i = 0; i < host().property().GetCount(kind); ++i) {
                // The keys come from the loaded catalogue, so a new staff, potion or trap is held
                // here without a change to the test.
                const std::string key = host().property().GetName(kind, i);
                host().items().AddItem(kind, key);
                host().items().SetItemNum(kind, key, 1);
            }
    }
    headless::HList& list(const char* window, const char* name) { return ControlOf<headless::HList>(*this, window, name); }
    bool usable(const char* window, const char* control) { return this->control(window, control).usable; }
    bool checked(const char* button) { return ControlOf<headless::HCheckButton>(*this, "fight", button).checked; }
    ui::equip& eq() { return logic().module<ui::equip>(); }
};

// The staff lists scroll one entry at a time and stop at both ends; a list that fits
// greys both arrows.
TEST(OlderStaffTab, ArrowsFollowTheVisibleRange) {
    OlderTabs g;
    g.ws().ShowWindow("equip", true);
    auto& fire = g.list("equip", "FireList");
    // Scrolling needs more entries than the list can show, so a shorter catalogue stops the test
    // here.
    ASSERT_GT(fire.count, 3u);
    // Called by hand so that the arrows are set for a list standing at its first entry: left grey,
    // right usable.
    g.eq().OnListBoxRelease(Value(&fire.ui()), 0, 0);
    EXPECT_FALSE(g.usable("equip", "TipL"));
    EXPECT_TRUE(g.usable("equip", "TipR"));
    ASSERT_TRUE(g.Click("equip", "TipR"));
    EXPECT_EQ(fire.first, 1);
    EXPECT_TRUE(g.usable("equip", "TipL"));
    EXPECT_EQ(g.sounds(ui::uisound.bt_confirm), 1u);
    while (g.usable("equip", "TipR")) ASSERT_TRUE(g.Click("equip", "TipR"));
    // The right arrow greys exactly when the last entry, index count - 1, is in view.
    EXPECT_EQ(fire.GetLastVisibleItem(), static_cast<double>(fire.count) - 1);
    EXPECT_TRUE(g.usable("equip", "TipL"));
    const size_t sounds = g.sounds(ui::uisound.bt_confirm);
    g.eq().OnFireR({});  // past the end: the pressed arrow greys, nothing moves
    EXPECT_FALSE(g.usable("equip", "TipR"));
    // A step past the end plays no confirming sound, unlike one that moves the list.
    EXPECT_EQ(g.sounds(ui::uisound.bt_confirm), sounds);
    // A list whose entries all fit.
    auto& ice = g.list("equip", "IceList");
    ice.count = 2;
    // With two entries the visible range 0 to 1 covers both ends at once, so neither arrow has
    // anywhere to go.
    g.eq().OnListRange(Value(&ice.ui()), 0, 1);
    EXPECT_FALSE(g.usable("equip", "IceTipL"));
    EXPECT_FALSE(g.usable("equip", "IceTipR"));
}

// A locked element's staff goes into its slot; the attack and the checked button stay
// on the element in use.
TEST(OlderStaffTab, EquippingALockedElementKeepsTheAttack) {
    // The list number doubles as slot and element: 1 is ice, 2 is thunder. A locked element leaves
    // the attack at 0 with fire checked; an unlocked one takes over both.
    struct Case {
        double list;
        bool unlocked;
        const char* checked;
        double attack;
    } cases[] = {{1, false, "FireBt", 0}, {1, true, "IceBt", 1}, {2, false, "FireBt", 0}, {2, true, "ThunderBt", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(FormatNumber(c.list) + (c.unlocked ? " unlocked" : " locked"));
        OlderTabs g;
        g.gl().g_bIceUnlocked = g.gl().g_bLightningUnlocked = c.unlocked;
        g.ws().ShowWindow("equip", true);
        const char* name = c.list == 1 ? "IceList" : "ThunList";
        auto& list = g.list("equip", name);
        ASSERT_GT(list.count, 0u);
        // Copied before the equip, so the slot is compared with the name the row had when it was
        // tapped.
        const std::string staff = list.items[0].name;
        ASSERT_TRUE(g.TapRow("equip", name, 0));
        EXPECT_EQ(g.eq().g_curlist, c.list);
        ASSERT_TRUE(g.Click("equip", "EquipBt"));
        auto& entry = static_cast<headless::HListItem&>(list.GetItem(0));
        EXPECT_TRUE(entry.equipped);
        // The staff reaches its slot whether or not the element is unlocked.
        EXPECT_EQ(g.host().world().player().wands[static_cast<int>(c.list)], staff);
        EXPECT_EQ(g.logic().module<ui::uiglobal>().g_curEquipIndex, c.attack);
        EXPECT_TRUE(g.checked(c.checked));
        for (const char* other : {"FireBt", "IceBt", "ThunderBt"})
            if (std::string(other) != c.checked) EXPECT_FALSE(g.checked(other));
    }
}

TEST(OlderStaffTab, NoOlderTabMovesMoney) {
    OlderTabs g;
    g.host().items().SetGold(1000);
    g.host().items().SetDiamond(10);
    for (const char* w : {"equip", "drug", "trap"}) g.ws().ShowWindow(w, true);
    EXPECT_GT(g.list("drug", "DrugTable").count, 0u);
    EXPECT_GT(g.list("trap", "TrapTable").count, 0u);
    ASSERT_TRUE(g.TapRow("trap", "TrapTable", 0));
    // The results of the clicks are not checked, because a button may be greyed; only the balances
    // matter.
    for (const char* button : {"GoldBt", "DiaBt", "Upgrade"}) g.Click("frame3d", button);
    EXPECT_EQ(g.gl().GetGold(), 1000);
    EXPECT_EQ(g.gl().GetDiamond(), 10);
    // The trap row was tapped last, so the shared frame has to show that trap and not a staff.
    EXPECT_EQ(g.text("frame3d", "WandName"), "trap_name_fire1");
    EXPECT_EQ(g.text("frame3d", "AtkValue").substr(0, 2), "Lv");
    g.ignoreUnknownNames();
}

}  // namespace
}  // namespace ck
