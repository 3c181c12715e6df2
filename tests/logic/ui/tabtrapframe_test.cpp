/*
 * Plays the market's trap page and its upgrade dialog in a headless game: a test presses a row's
 * button, pays in the dialog, then compares trap level, ownership, balance, texts and journal.
 * Loading the catalogue is a separate step, because price edits go into the script records before
 * load() while levels are set on the loaded items after it. Levels count from 0 in the data and
 * are shown one higher. The last test boots a second game to read back what was saved.
 */
#include "logic/ui/tabtrapframe.h"

#include <gtest/gtest.h>

#include <cmath>

#include "headless/ui/controls.h"
#include "logic/scripts/property.h"
#include "logic/ui/frameof3d.h"
#include "logic/ui/market.h"
#include "logic/ui/nomoneytip.h"
#include "logic/ui/trapupgrade.h"
#include "tests/logic/ui/uikit_fixture.h"
#include "tests/support/record_folder.h"
#include "logic/ui/uisound.h"

namespace ck {
namespace {

using testing::ControlOf;

// The market's trap page over a loaded catalogue. `edit` changes the catalogue's
// records before the host reads them.
struct TrapShop : testing::UiKit {
    // Options are taken when the game is built, so a test that needs a language or a save path
    // passes them here.
    explicit TrapShop(headless::HeadlessOptions o = {}) : UiKit(std::move(o)) {}
    void load() { host().world().LoadProperty("scripts/property"); }
    // Returns a reference into the catalogue, so a price can be overwritten in place. An unknown
    // key throws with the key as its message, which ends the test at the typo.
    scripts::TrapItemRecord& record(const char* key) {
        for (auto& t : logic().module<scripts::property>().trap)
            if (t.key == key) return t.record;
        throw std::runtime_error(key);
    }
    // This is the loaded item, not the script record above. The pointer is dereferenced at once,
    // so load() must have run and the key must exist.
    PropertyItem& trap(const char* key) { return *host().host().property().GetPropertyTable("trap", key); }
    ui::tabtrapframe& page() { return logic().module<ui::tabtrapframe>(); }
    headless::HTable& table() { return ControlOf<headless::HTable>(*this, "tabtrapframe", "traptable"); }
    double row(const char* key) { return table().OnSelectByName(key); }
    // Looks the row up on each call, so the text comes from where the trap stands now.
    std::string rowText(const char* key, const char* control) {
        return text(("traptableitem" + FormatNumber(row(key))).c_str(), control);
    }
    void open() {
        ws().ShowWindow("market", true);
        // Index 4 is the trap page; the market must be shown before it is chosen.
        logic().module<ui::market>().ChooseLable(4);
    }
    bool press(const char* key, const char* button) { return RowEvent("tabtrapframe", "traptable", row(key), button); }
    // Asks the item store, not the level: a trap can be listed at level 0 without being held.
    bool held(const char* key) { return host().items().GetItemNum("trap", key) > 0; }
    bool greyed(const char* name) { return !control("trapupgrade", name).usable; }
};

TEST(TrapShop, ListsEachTrapOnceWithItsLevelAndLayingCost) {
    TrapShop g;
    g.load();
    // Level 3 in the data reads "Lv4" in the row, and untouched traps at level 0 read "Lv1".
    // GetCost takes the data level, hence the 3 below.
    g.trap("Ward2").SetLevel(3);
    g.open();
    std::vector<std::string> rows;
    for (const auto& r : g.table().rows) rows.push_back(r.name);
    EXPECT_EQ(rows, (std::vector<std::string>{"trap1", "trap2", "trap3", "Ward1", "Ward2", "Ward3"}));
    EXPECT_EQ(g.rowText("trap1", "CurLv"), "Lv1");
    EXPECT_EQ(g.rowText("Ward2", "CurLv"), "Lv4");
    EXPECT_EQ(g.rowText("Ward2", "UseCost"), FormatNumber(g.trap("Ward2").GetCost(3)));
    EXPECT_EQ(g.rowText("trap3", "TrapName"), "trap_name_light1");
    EXPECT_EQ(g.rowText("Ward1", "TrapName"), "ward_name_fire1");
}

// One upgrade for gold or diamonds from a given level and balance.
TEST(TrapShop, UpgradeTable) {
    struct Case {
        const char* name;
        double level;
        bool held;
        double balance;
        bool diamonds;
        double diamondPrice;  // of the level reached; -1 keeps the catalogue's
        // after
        double level2;
        bool held2;
        double balance2;
        const char *curLv, *goldValue, *diaValue, *maxTip, *event;
    };
    // Prices follow from the balances: reaching level 9 takes 100000 - 91000 = 9000 gold, and
    // reaching level 3 takes 3000 gold or 3 diamonds. The texts afterwards quote the next step, so
    // at level 3 they read 4000 and 4, and at the last level "--".
    const Case cases[] = {
        {"first upgrade adds the trap", 0, false, 5000, false, -1, 1, true, 4000, "Lv2", "2000", "2", "", "trap1_1"},
        {"to the last level", 8, true, 100000, false, -1, 9, true, 91000, "Lv10", "--", "--", "MAX", "trap1_9"},
        {"exact gold", 2, true, 3000, false, -1, 3, true, 0, "Lv4", "4000", "4", "", "trap1_3"},
        {"for diamonds", 2, true, 3, true, -1, 3, true, 0, "Lv4", "4000", "4", "", "trap1_3"},
        {"gold only at a diamond price of 0", 0, false, 5000, false, 0, 1, true, 4000, "Lv2", "2000", "2", "", "trap1_1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TrapShop g;
        // The price list is indexed by the level reached, so the step from level 0 reads entry 1.
        // The edit has to come before load().
        if (c.diamondPrice >= 0) g.record("trap1").UpDiamond[static_cast<size_t>(c.level) + 1] = c.diamondPrice;
        g.load();
        g.trap("trap1").SetLevel(c.level);
        if (c.held) g.host().items().AddItem("trap", "trap1");
        if (c.diamonds) g.gl().setDiamond(c.balance);
        else g.gl().setGold(c.balance);
        g.open();
        ASSERT_TRUE(g.press("trap1", "UpGrade"));
        ASSERT_TRUE(g.shown("trapupgrade"));
        // A diamond price of 0 greys that side and shows dashes, while gold can still be paid.
        if (c.diamondPrice == 0) {
            EXPECT_EQ(g.text("trapupgrade", "DiaValue"), "--");
            EXPECT_TRUE(g.greyed("DiaBt") && g.greyed("DiaValue") && g.greyed("DiaSb"));
            EXPECT_FALSE(g.greyed("GoldBt"));
        }
        ASSERT_TRUE(g.Click("trapupgrade", c.diamonds ? "DiaBt" : "GoldBt"));
        EXPECT_EQ(g.trap("trap1").GetLevel(), c.level2);
        EXPECT_EQ(g.held("trap1"), c.held2);
        EXPECT_EQ(c.diamonds ? g.gl().GetDiamond() : g.gl().GetGold(), c.balance2);
        EXPECT_EQ(g.rowText("trap1", "CurLv"), c.curLv);
        EXPECT_EQ(g.rowText("trap1", "UseCost"), FormatNumber(g.trap("trap1").GetCost(c.level2)));
        EXPECT_EQ(g.text("trapupgrade", "GoldValue"), c.goldValue);
        EXPECT_EQ(g.text("trapupgrade", "DiaValue"), c.diaValue);
        EXPECT_EQ(g.text("trapupgrade", "MaxTip"), c.maxTip);
        // All six controls grey together at the last level and nowhere else. In the case priced at
        // 0 the diamond side comes back after the purchase, because the following level's price
        // was left alone.
        const bool top = std::string(c.maxTip) == "MAX";
        for (const char* side : {"GoldBt", "GoldValue", "GoldSb", "DiaBt", "DiaValue", "DiaSb"})
            EXPECT_EQ(g.greyed(side), top) << side;
        // The event carries the trap's key and the level reached, so going from 0 to 1 reports
        // trap1_1.
        EXPECT_EQ(g.journal().count("analytics", std::string("upgrade_trap ") + c.event), 1u);
        EXPECT_EQ(g.sounds(ui::uisound.wand_upgrade), 1u);
        EXPECT_EQ(g.control("trapupgrade", "UpAni").animation, 1);
        EXPECT_EQ(g.text("market", c.diamonds ? "DiaValue" : "GoldValue"), FormatNumber(c.balance2));
        // A paid upgrade leaves the dialog open for the next one, unlike a shortage, which closes
        // it.
        EXPECT_TRUE(g.shown("trapupgrade"));
    }
}

TEST(TrapShop, ForcedUpgradesAtNoPriceOrTheLastLevelChangeNothing) {
    struct Case {
        const char* name;
        double level, goldPrice;  // goldPrice of the next level; 1 keeps the catalogue's
    } cases[] = {{"price 0", 0, 0}, {"negative price", 0, -500}, {"last level", 9, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TrapShop g;
        // Entry 1 is the step from level 0. Both currencies get the same bad price, so neither
        // button may be offered.
        if (c.goldPrice != 1) {
            g.record("trap1").UpGold[1] = c.goldPrice;
            g.record("trap1").UpDiamond[1] = c.goldPrice;
        }
        g.load();
        g.trap("trap1").SetLevel(c.level);
        // Enough money for a real price, so a refusal can't be put down to the balance.
        g.gl().setGold(100000);
        g.gl().setDiamond(100);
        g.open();
        ASSERT_TRUE(g.press("trap1", "UpGrade"));
        EXPECT_TRUE(g.greyed("GoldBt") && g.greyed("DiaBt"));
        // The buttons are greyed, so the handlers are called directly to show that they check
        // price and level themselves.
        auto& dialog = g.logic().module<ui::trapupgrade>();
        dialog.OnGold({});
        dialog.OnDia({});
        EXPECT_EQ(g.trap("trap1").GetLevel(), c.level);
        EXPECT_FALSE(g.held("trap1"));
        // Also covers the negative price: subtracting -500 would have raised the gold to 100500.
        EXPECT_EQ(g.gl().GetGold(), 100000);
        EXPECT_EQ(g.gl().GetDiamond(), 100);
        // Matches by prefix, so an upgrade event for any trap or level fails the test.
        for (const auto& line : g.journal().of("analytics")) EXPECT_FALSE(line.starts_with("upgrade_trap")) << line;
    }
}

TEST(TrapShop, ShortOfGoldOrDiamondsTheDialogGivesWayToItsNotice) {
    for (bool diamonds : {false, true}) {
        SCOPED_TRACE(diamonds);
        TrapShop g;
        g.load();
        g.gl().setGold(999);  // the first upgrade costs 1000 gold or 1 diamond
        g.gl().setDiamond(0);
        g.logic().module<ui::market>().SetShowFight(true);
        // Paused before the market opens, so the last check can tell whether leaving the notice
        // set the level running again.
        g.host().host().level().Pause();
        g.open();
        ASSERT_TRUE(g.press("trap1", "UpGrade"));
        ASSERT_TRUE(g.Click("trapupgrade", diamonds ? "DiaBt" : "GoldBt"));
        // The dialog closes in favour of the notice, while the market stays open beneath both.
        EXPECT_FALSE(g.shown("trapupgrade"));
        EXPECT_TRUE(g.shown(diamonds ? "nomoneytip" : "nogoldtip"));
        EXPECT_TRUE(g.shown("market"));
        EXPECT_EQ(g.trap("trap1").GetLevel(), 0);
        EXPECT_EQ(g.gl().GetGold(), 999);
        EXPECT_FALSE(g.held("trap1"));
        // The remaining checks concern the diamond notice alone.
        if (!diamonds) continue;
        EXPECT_FALSE(g.logic().module<ui::nomoneytip>().b_IsResume);
        ASSERT_TRUE(g.Click("nomoneytip", "Cancel"));
        EXPECT_TRUE(g.shown("market"));
        EXPECT_TRUE(g.host().host().level().IsPause());
    }
}

TEST(TrapShop, KoreanGetsTheEnglishCongratulation) {
    struct Case {
        double language;
        const char* file;
    } cases[] = {{3, "ui/congrade.uim"}, {1, "ui/congrade_chs.uim"}, {8, "ui/congrade_it.uim"}, {0, "ui/congrade.uim"}};
    // Languages 3 and 0 must give the same file without a suffix, while 1 and 8 each have their
    // own.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        headless::HeadlessOptions o;
        o.language = c.language;
        TrapShop g(o);
        g.load();
        g.gl().setGold(5000);
        g.open();
        ASSERT_TRUE(g.press("trap1", "UpGrade"));
        ASSERT_TRUE(g.Click("trapupgrade", "GoldBt"));
        EXPECT_EQ(ControlOf<headless::HStatic>(g, "trapupgrade", "UpAni").animationPath, c.file);
    }
}

TEST(TrapShop, TheDetailPanelTurnsItsModelAndListsTheStats) {
    struct Case {
        // The turn is matched as text in the screen dump. The line break after "turn 0 0" pins the
        // end of the line, so a turn with further figures can't pass as the ward's.
        const char *key, *name, *turn;
    } cases[] = {{"trap2", "trap_name_ice1", "turn 0.78 0.16 0.13"}, {"Ward3", "ward_name_light1", "turn 0 0\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        TrapShop g;
        g.load();
        // Level 1 is also the level passed to GetTagData below, so the panel must show the stats
        // of the trap's current level.
        g.trap(c.key).SetLevel(1);
        g.open();
        ASSERT_TRUE(g.press(c.key, "HandLens"));
        ASSERT_TRUE(g.shown("frameof3d"));
        EXPECT_EQ(g.text("frameof3d", "ItemName"), c.name);
        const std::string screen = g.Screen();
        EXPECT_NE(screen.find("model " + g.trap(c.key).GetEffectFile() + ", distance 18, " + c.turn), std::string::npos)
            << screen;
        EXPECT_FALSE(g.control("frameof3d", "GoldBt").visible);
        EXPECT_TRUE(g.control("frameof3d", "DiaBt").usable);
        auto& rows = ControlOf<headless::HTextTableBox>(g, "frameof3d", "AbilityInfo").rows;
        // One row per tag; asserted because the loop uses the same index for rows and tags.
        ASSERT_EQ(rows.size(), g.trap(c.key).GetTagCount());
        for (size_t i = 0; i < rows.size(); ++i) {
            const std::string tag = g.trap(c.key).GetTagName(static_cast<double>(i));
            const double v = g.trap(c.key).GetTagData(tag, 1);
            // Shares are shown as whole percents, rounded half up: 0.126 becomes floor(12.6 + 0.5)
            // = 13, shown as "13%". Other values appear as they are.
            const std::string want = g.trap(c.key).IsPercentage(tag) ? FormatNumber(std::floor(v * 100 + 0.5)) + "%"
                                                                     : FormatNumber(v);
            EXPECT_EQ(static_cast<headless::HTextTable*>(rows[i])->cells,
                      (std::vector<std::string>{tag, want}));
        }
        // The panel's upgrade opens the dialog for the same trap.
        ASSERT_TRUE(g.Click("frameof3d", "DiaBt"));
        EXPECT_TRUE(g.shown("trapupgrade"));
    }
}

TEST(TrapShop, ReopeningThePageKeepsItsRowsWithTheNewLevel) {
    TrapShop g;
    g.load();
    g.gl().setGold(5000);
    g.open();
    ASSERT_TRUE(g.press("trap2", "UpGrade"));
    ASSERT_TRUE(g.Click("trapupgrade", "GoldBt"));
    ASSERT_TRUE(g.Click("trapupgrade", "Close"));
    EXPECT_FALSE(g.shown("trapupgrade"));
    // Leaving for the staff page and coming back fills the page a second time. The row count must
    // stay at 6 instead of doubling, and the upgraded trap must show its new level.
    g.logic().module<ui::market>().ChooseLable(2);
    g.logic().module<ui::market>().ChooseLable(4);
    EXPECT_EQ(g.table().rows.size(), 6u);
    EXPECT_EQ(g.rowText("trap2", "CurLv"), "Lv2");
}

TEST(TrapShop, APaidUpgradeIsSavedOnceWhenTheMarketCloses) {
    const testing::RecordFolder folder;
    headless::HeadlessOptions o;
    o.savePath = folder.path();
    {
        TrapShop g(o);
        g.load();
        g.gl().setGold(5000);
        g.open();
        ASSERT_TRUE(g.press("trap1", "UpGrade"));
        ASSERT_TRUE(g.Click("trapupgrade", "GoldBt"));
        ASSERT_TRUE(g.Click("trapupgrade", "Close"));
        // Counted after the dialog has closed, so the one further save belongs to the market's
        // close. A second save there would fail the check too.
        const size_t saves = g.journal().count("save", "record saved");
        ASSERT_TRUE(g.Click("market", "Close"));
        EXPECT_EQ(g.journal().count("save", "record saved"), saves + 1);
    }
    // A plain game without the fixture's load(): Boot() has to bring back both the catalogue and
    // the record. The first game is already gone, so the level and the held trap can come only
    // from the folder.
    testing::HeadlessGame again(o);
    again.Boot();
    PropertyItem* trap = again.host().host().property().GetPropertyTable("trap", "trap1");
    // Stops the test before the pointer is used if the trap isn't found.
    ASSERT_NE(trap, nullptr);
    EXPECT_EQ(trap->GetLevel(), 1);
    EXPECT_EQ(again.host().items().GetItemNum("trap", "trap1"), 1);
}

}  // namespace
}  // namespace ck
