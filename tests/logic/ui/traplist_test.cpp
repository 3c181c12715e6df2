/*
 * Lays traps from the drawer window and checks what each tap leaves behind: gold, the row's
 * cooling cover, the posted message, the laid entity and the tutorial reports. TrapDrawer is the
 * shared fixture; most cases set levels and gold, open the drawer and then tap a row found by its
 * trap key. The last two cases do without it: one lays a trap inside a running level, the other
 * goes through the tutorial driver, which locks the drawer and the HUD.
 */
#include "logic/ui/traplist.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "headless/sim/entities.h"
#include "headless/ui/controls.h"
#include "logic/scripts/global.h"
#include "logic/scripts/property.h"
#include "tests/logic/ui/uikit_fixture.h"

namespace ck {
namespace {

using testing::ControlOf;

// The drawer over a loaded catalogue, the player standing at a known spot.
struct TrapDrawer : testing::UiKit {
    // The catalogue has to be loaded before trap() is used. The spot has different, non-zero x and
    // z, so a swapped or default position would show up in the laid trap.
    TrapDrawer() {
        host().world().LoadProperty("scripts/property");
        host().world().GetPlayer().SetPos(Vector3(3, 0, -4));
    }
    ui::traplist& drawer() { return logic().module<ui::traplist>(); }
    // The result is dereferenced unchecked, so the key must exist in the loaded catalogue.
    PropertyItem& trap(const char* key) { return *host().host().property().GetPropertyTable("trap", key); }
    headless::HTable& table() { return ControlOf<headless::HTable>(*this, "traplist", "TrapItemList"); }
    double row(const char* key) { return table().OnSelectByName(key); }
    // Each row is a window of its own, named by its index: row 0 is "trapitemfrm0".
    std::string rowWindow(const char* key) { return "trapitemfrm" + FormatNumber(row(key)); }
    void open() { ws().ShowWindow("traplist", true); }
    void close() { ws().ShowWindow("traplist", false); }
    bool tap(const char* key) { return TapRow("traplist", "TrapItemList", row(key)); }
    // Wards are found in this group as well as traps.
    std::vector<Entity*> laid() { return host().world().group(6); }
    headless::HCooldownMask& cover(const char* key) {
        return ControlOf<headless::HCooldownMask>(*this, rowWindow(key), "MaskSt");
    }
    // The first half of the global message is its name; the second carries the trap key.
    Value mail() { return gl().GetGlobalMsg().first; }
};

TEST(TrapDrawer, ListsEveryShownTrapWithItsLevelAndLayingCost) {
    TrapDrawer g;
    g.trap("trap2").SetLevel(2);
    g.open();
    ASSERT_EQ(g.table().rows.size(), 6u);
    EXPECT_TRUE(g.kit().g_bShowTrapList);
    struct Case {
        const char* key;
        double level;
    };
    for (const Case c : {Case{"trap1", 0}, Case{"trap2", 2}, Case{"Ward3", 0}}) {
        SCOPED_TRACE(c.key);
        // A trap never upgraded is listed too: the drawer lists every shown trap.
        EXPECT_EQ(g.text(g.rowWindow(c.key).c_str(), "TrapLv"), "Lv" + FormatNumber(c.level + 1));
        // The price goes by the stored level, which counts from 0, and not by the shown one: trap2
        // at level 2 reads "Lv3" but costs GetCost(2).
        EXPECT_EQ(g.text(g.rowWindow(c.key).c_str(), "TrapCost"), FormatNumber(g.trap(c.key).GetCost(c.level)));
        EXPECT_EQ(g.control(g.rowWindow(c.key).c_str(), "TrapSym").image, g.trap(c.key).GetIcon() + "_sym");
    }
    g.close();
    EXPECT_FALSE(g.kit().g_bShowTrapList);
}

TEST(TrapDrawer, LayingPaysTheCostOfTheLevelOrRefusesWithoutGold) {
    struct Case {
        const char* name;
        double level, goldShort;  // gold held: the cost less goldShort
        bool lays;
    } cases[] = {{"exact gold at level 2", 2, 0, true}, {"one short", 2, 1, false}, {"level 0", 0, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TrapDrawer g;
        g.trap("trap1").SetLevel(c.level);
        const double cost = g.trap("trap1").GetCost(c.level);
        // Sits right on the boundary: gold equal to the cost lays the trap and leaves 0, one less
        // is refused and stays untouched.
        g.gl().setGold(cost - c.goldShort);
        g.open();
        ASSERT_TRUE(g.tap("trap1"));
        // Posted before the price is looked at, also when the laying then fails.
        EXPECT_EQ(g.mail().toString(), "msg_usetrap");
        EXPECT_EQ(g.gl().GetGlobalMsg().second.toString(), "trap1");
        EXPECT_EQ(g.laid().size(), c.lays ? 1u : 0u);
        EXPECT_EQ(g.gl().GetGold(), c.lays ? 0 : cost - c.goldShort);
        // Only a trap that was laid starts the cover; a refused row stays ready for another tap.
        EXPECT_EQ(g.cover("trap1").phase, c.lays ? headless::HCooldownMask::Phase::Life
                                                  : headless::HCooldownMask::Phase::Idle);
        EXPECT_EQ(g.shown("warming"), !c.lays);
        EXPECT_EQ(g.gl().g_TrapUseCount, c.lays ? 1 : 0);
        // The remaining checks read the laid entity, which a refused case does not have.
        if (!c.lays) continue;
        EXPECT_EQ(g.text("figure", "GoldSt"), "0");
        Entity* e = g.laid()[0];
        EXPECT_EQ(e->GetPos().x, 3);
        EXPECT_EQ(e->GetPos().z, -4);
        auto* laid = dynamic_cast<headless::HTrap*>(e);
        // Must stop the test here, because the next line dereferences the pointer.
        ASSERT_NE(laid, nullptr);
        EXPECT_EQ(laid->record.atk, g.trap("trap1").GetTagData("trap_atk", c.level));
    }
}

TEST(TrapDrawer, AWardIsLaidAsAWard) {
    TrapDrawer g;
    g.gl().setGold(10000);
    g.open();
    ASSERT_TRUE(g.tap("Ward2"));
    ASSERT_EQ(g.laid().size(), 1u);
    EXPECT_NE(dynamic_cast<headless::HWard*>(g.laid()[0]), nullptr);
}

TEST(TrapDrawer, ACoolingRowTakesNoTapUntilTheDrawerClosesOrResets) {
    TrapDrawer g;
    g.gl().setGold(10000);
    g.open();
    ASSERT_TRUE(g.tap("trap1"));
    // Clears the message of the first laying, so that the check for an empty one below speaks for
    // the second tap alone.
    g.gl().ResetGlobalMsg();
    const double gold = g.gl().GetGold();
    // TapRow still succeeds on a cooling row; it is the drawer that ignores the tap.
    ASSERT_TRUE(g.tap("trap1"));  // cooling: nothing, not even the message
    EXPECT_EQ(g.laid().size(), 1u);
    EXPECT_EQ(g.gl().GetGold(), gold);
    EXPECT_TRUE(g.mail().isNil() || g.mail().toString().empty());
    g.close();
    g.open();
    // No game time has passed since the laying, so closing and reopening is what ended the
    // cooling.
    EXPECT_TRUE(g.cover("trap1").IsItemActive());
    ASSERT_TRUE(g.tap("trap1"));
    EXPECT_EQ(g.laid().size(), 2u);
    g.drawer().Reset();
    EXPECT_TRUE(g.cover("trap1").IsItemActive());
}

TEST(TrapDrawer, RowsKeepTheirBuildTimeCoolDownWhileLayingUsesTheNewLevel) {
    TrapDrawer g;
    g.gl().setGold(100000);
    g.open();
    // Read at level 0, the level the rows are first built with.
    const double built = g.trap("trap1").GetCoolTime(0);
    g.close();
    g.trap("trap1").SetLevel(3);
    g.drawer().UpdateTrapNum();
    g.open();
    EXPECT_EQ(g.text(g.rowWindow("trap1").c_str(), "TrapLv"), "Lv4");
    ASSERT_TRUE(g.tap("trap1"));
    EXPECT_EQ(g.cover("trap1").lifeTime, built);
    // Gives the check above its meaning: if both levels had the same cool time, it could not tell
    // which one the cover used.
    EXPECT_NE(built, g.trap("trap1").GetCoolTime(3));
    auto* laid = dynamic_cast<headless::HTrap*>(g.laid().at(0));
    ASSERT_NE(laid, nullptr);
    const scripts::TrapItemRecord* record = g.logic().module<scripts::property>().FindTrap("trap1");
    // The list counts from 0 like the stored level, so entry 3 belongs to the trap shown as "Lv4".
    EXPECT_EQ(laid->record.atk, std::get<TrapLevelRecord>(record->property_list[3]).atk);
    EXPECT_EQ(g.gl().GetGold(), 100000 - g.trap("trap1").GetCost(3));
}

TEST(TrapDrawer, TheFreeLayingIsFreeOnce) {
    TrapDrawer g;
    g.gl().setGold(0);
    // Set before the drawer opens. With no gold held, only the free use can make the first laying
    // succeed.
    g.kit().SetTrapOneTimeFree(true);
    g.open();
    ASSERT_TRUE(g.tap("trap1"));
    EXPECT_EQ(g.laid().size(), 1u);
    EXPECT_EQ(g.gl().GetGold(), 0);
    EXPECT_FALSE(g.drawer().m_bFreeUse_Teach);
    // A different trap, because the row of trap1 is now cooling and would swallow the tap without
    // showing the refusal.
    ASSERT_TRUE(g.tap("trap2"));
    EXPECT_EQ(g.laid().size(), 1u);
    EXPECT_TRUE(g.shown("warming"));
}

TEST(TrapDrawer, TheThousandthLayingOfTheCareerPopsTheAchievementOnce) {
    TrapDrawer g;
    g.gl().setGold(100000);
    g.gl().g_TrapUseCount = 998;
    g.open();
    // Three different traps, since a row just used is cooling. From 998 the second laying makes
    // 1000 and the third 1001, which must not pop the window again.
    const char* keys[] = {"trap1", "trap2", "trap3"};
    for (const char* k : keys) ASSERT_TRUE(g.tap(k));
    EXPECT_EQ(g.gl().g_TrapUseCount, 1001);
    EXPECT_TRUE(g.gl().g_achvInfo[ACHV_TRAP]);
    EXPECT_EQ(g.journal().count("window", "show popwnd"), 1u);
}

TEST(TrapDrawer, TheLessonIgnoresTheFirstTapOfEachShowingAndReportsTheLaying) {
    TrapDrawer g;
    g.gl().setGold(0);
    g.kit().SetTrapOneTimeFree(true);
    // Arms the lesson. While it is armed, a showing reports to the tutorial driver and swallows
    // its first tap.
    EXPECT_EQ(g.call("traplist", "OnTrapTeach", {"lp", "wp", 0}).asNumber(), 1);
    g.drawer().SetTeachState(true);
    g.open();
    EXPECT_EQ(g.journal().count("route", "playerteach_ui.TrapListOnShow(lp,wp,0)"), 1u);
    ASSERT_TRUE(g.tap("trap1"));  // ignored
    EXPECT_TRUE(g.laid().empty());
    EXPECT_TRUE(g.mail().isNil() || g.mail().toString().empty());
    // The second tap of the same showing lays the trap; it costs nothing, as the free use is still
    // unspent.
    ASSERT_TRUE(g.tap("trap1"));
    EXPECT_EQ(g.laid().size(), 1u);
    EXPECT_EQ(g.journal().count("route", "playerteach_ui.HandleClickEvent(lp,wp,22)"), 1u);
    EXPECT_FALSE(g.drawer().m_bTrapTeach || g.drawer().m_bInTeachState);
    // Disarmed: the next showing asks nothing and takes its first tap.
    g.close();
    g.open();
    // The free use is gone, so this laying has to be paid for.
    g.gl().setGold(10000);
    ASSERT_TRUE(g.tap("Ward1"));
    EXPECT_EQ(g.laid().size(), 2u);
    // The journal counts from the start of the test, so both totals staying at 1 means that the
    // second showing and laying reported nothing.
    EXPECT_EQ(g.journal().count("route", "playerteach_ui.TrapListOnShow(lp,wp,0)"), 1u);
    EXPECT_EQ(g.journal().count("route", "playerteach_ui.HandleClickEvent(lp,wp,22)"), 1u);
}

TEST(TrapDrawer, NoGoldNoLayingAndNoLessonReport) {
    TrapDrawer g;
    g.gl().setGold(0);
    g.call("traplist", "OnTrapTeach", {"lp", "wp", 0});
    g.open();
    ASSERT_TRUE(g.tap("trap1"));  // the armed lesson's ignored tap
    ASSERT_TRUE(g.tap("trap1"));
    EXPECT_EQ(g.mail().toString(), "msg_usetrap");
    EXPECT_TRUE(g.laid().empty());
    EXPECT_EQ(g.journal().count("route", "playerteach_ui.HandleClickEvent(lp,wp,22)"), 0u);
    // A refused laying does not use the lesson up: it stays armed and its report is still to come.
    EXPECT_TRUE(g.drawer().m_bTrapTeach);
}

// In a level in progress, from the HUD's toggle: the trap lies at the player's feet.
TEST(TrapDrawer, InALevelTheTrapLiesAtThePlayersFeet) {
    testing::HeadlessGame g;
    g.Boot();
    g.Frames(150);
    g.logic().global().g_unlockNum = 7;  // past the trap lesson
    g.logic().global().setGold(1500);
    g.host().host().property().GetPropertyTable("trap", "trap1")->SetLevel(1);
    g.EnterLevel(4, 1);
    g.Seconds(6);
    ASSERT_TRUE(g.Click("loading", "ClickBt"));
    g.Seconds(1);
    ASSERT_TRUE(g.Click("fight", "TrapListBt"));
    // A level in progress may already hold entities of this group, so the new one is found by
    // comparing with this snapshot.
    const std::vector<Entity*> before = g.host().world().group(6);
    ASSERT_TRUE(g.TapRow("traplist", "TrapItemList", 0));
    std::vector<Entity*> laid;
    for (Entity* e : g.host().world().group(6))
        if (std::find(before.begin(), before.end(), e) == before.end()) laid.push_back(e);
    ASSERT_EQ(laid.size(), 1u);
    const Vector3 at = g.host().world().GetPlayer().GetPos(), pos = laid[0]->GetPos();
    EXPECT_EQ(pos.x, at.x);
    EXPECT_EQ(pos.z, at.z);
    EXPECT_NE(dynamic_cast<headless::HTrap*>(laid[0]), nullptr);
    // 1500 less the 150 that trap1 costs at level 1.
    EXPECT_EQ(g.logic().global().GetGold(), 1350);
}

// The trap lesson locks the drawer to its row and the HUD with it; the taught laying frees both.
TEST(TrapDrawer, ALessonLocksTheRowAndHearsOfTheTrap) {
    testing::UiKit g;
    g.host().world().LoadProperty("scripts/property");
    g.host().items().SetGold(1000);
    g.call("playerteach_ui", "EnableTrapList", {"traplist", "TrapItemList", 4});
    EXPECT_TRUE(g.shown("prompt"));
    EXPECT_EQ(g.text("prompt", "BackGround"), "teach_usetrap2");
    EXPECT_FALSE(g.control("fight", "Head").usable);
    // The drawer's button is left out of the HUD lock, as the player needs it to follow the
    // lesson.
    EXPECT_TRUE(g.control("fight", "TrapListBt").usable);
    g.ws().ShowWindow("traplist", true);
    auto& rows = testing::ControlOf<headless::HTable>(g, "traplist", "TrapItemList");
    // Rows count from 0, so index 4 leaves only the fifth row enabled.
    for (size_t i = 0; i < rows.rows.size(); ++i) EXPECT_EQ(rows.rows[i].enabled, i == 4) << i;
    ASSERT_TRUE(g.TapRow("traplist", "TrapItemList", 4));
    // The lesson ignores the first tap after the drawer is shown; the same tap repeated lays the
    // trap.
    EXPECT_EQ(g.host().world().group(group::kTrap).size(), 0u);
    ASSERT_TRUE(g.TapRow("traplist", "TrapItemList", 4));
    EXPECT_EQ(g.host().world().group(group::kTrap).size(), 1u);
    EXPECT_EQ(g.journal().count("route", "playerteach_ui.HandleClickEvent(lp,wp,22)"), 1u);
    EXPECT_FALSE(g.shown("prompt"));
    EXPECT_TRUE(g.control("fight", "Head").usable);
    // 1000 is beyond the last row, and passing it enables every row again.
    g.call("playerteach_ui", "EnableTrapList", {"traplist", "TrapItemList", 1000});
    for (const auto& row : rows.rows) EXPECT_TRUE(row.enabled);
}

}  // namespace
}  // namespace ck
