/*
 * Plays victories in the headless game and checks what the three chests pay: the first opens by
 * itself while the victory screen rolls up, and each of the other two costs one diamond when
 * tapped. The prizes lie in g_chest before the victory, win and rollUp bring up the screen, and a
 * tap goes through the strip to the chest logic. The results are read back from the bag, the
 * purse, the journal and the strip's own set of open chests. That set outlives hiding the screen,
 * and ResetUI is what lets the chests pay again.
 */
#include "logic/ui/chest.h"

#include <gtest/gtest.h>

#include "headless/sim/entities.h"
#include "host/property.h"
#include "logic/ui/channel.h"
#include "logic/ui/gradetip.h"
#include "logic/ui/market.h"
#include "tests/support/victory_screen.h"

namespace ck {
namespace {

using scripts::ChestPrize;
using testing::VictoryScreen;

// Sets a coin, a potion and a diamond prize from the start, so a test that doesn't care about the
// prizes can call win directly or pass g_chest back to winWith.
struct Chests : VictoryScreen {
    Chests() {
        gl().g_chest = {{{100, "coin", "coin"}, {3, "drug1", "drug"}, {2, "diamond", "diamond"}}};
    }
    ui::chest& chest() { return logic().module<ui::chest>(); }
    double diamonds() { return host().items().GetDiamond(); }
    // Counts in the "drug" category only; staffs are counted under "wand".
    double held(const char* item) { return host().items().GetItemNum("drug", item); }
    // Returns whether the strip took the tap; a chest already open or a notice over the strip
    // makes it false.
    bool tap(double i) { return TapRow("chest", "ChestAni", i); }
    // The victory of a story level of scene 2 with these prizes, rolled up.
    void winWith(std::array<ChestPrize, 3> prizes, double scene = 2, double level = 1) {
        // The prizes have to be in place before win, because the free chest is paid by the time
        // rollUp returns.
        gl().g_chest = std::move(prizes);
        win(scene, level);
        rollUp();
    }
};

// Diamonds afterwards are those held, less the fee of 1 for a paid chest, plus those won: paid
// diamonds give 1 - 1 + 3 = 3, paid eggs 4 - 1 = 3. Coins lose their fraction, so 998.55 pays 998.
TEST(Chests, PrizesByCategory) {
    struct Case {
        const char* name;
        double chest;
        ChestPrize prize;
        double heldBefore, diamondsBefore;
        const char* item;  // the bag item to count, "" for none
        double itemAfter, diamondsAfter, goldGained, eggsOfLevel2;
        bool box;
    } cases[] = {
        {"free coins", 0, {500, "coin", "coin"}, 0, 0, "", 0, 0, 500, 0, false},
        {"paid coins, whole", 2, {998.55, "coin", "coin"}, 0, 1, "", 0, 0, 998, 0, true},
        {"free potions, none held", 0, {3, "drug1", "drug"}, 0, 0, "drug1", 3, 0, 0, 0, false},
        {"free potions over those held", 0, {3, "drug1", "drug"}, 2, 0, "drug1", 5, 0, 0, 0, false},
        {"free diamonds", 0, {2, "diamond", "diamond"}, 0, 0, "", 0, 2, 0, 0, false},
        {"a retired potion as its successor", 0, {2, "adddefence", "drug"}, 0, 0, "nodamage", 2, 0, 0, 0, false},
        {"paid diamonds with the fee", 1, {3, "diamond", "diamond"}, 0, 1, "", 0, 3, 0, 0, true},
        {"paid retired cure", 2, {1, "nobuff", "drug"}, 0, 1, "rdcpoison", 1, 0, 0, 0, true},
        {"paid eggs", 1, {2, "egg_lv2", "egg"}, 0, 4, "", 0, 3, 0, 2, true},
        {"an unknown egg gives nothing", 2, {1, "egg_lv9", "egg"}, 0, 1, "", 0, 0, 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Chests g;
        g.host().items().SetDiamond(c.diamondsBefore);
        if (*c.item) {  // over the starting bag
            g.host().items().AddItem("drug", c.item);
            g.host().items().SetItemNum("drug", c.item, c.heldBefore);
        }
        // Starts from the fixture's prizes and replaces only the slot under test.
        auto prizes = g.gl().g_chest;
        prizes[static_cast<size_t>(c.chest)] = c.prize;
        // The free chest opens in these cases too, so it is given a potion that no case counts;
        // its usual 100 coins would spoil the check of the gold gained.
        if (c.chest != 0) prizes[0] = {1, "bullet1", "drug"};
        // Read before the victory, since the free chest pays during winWith.
        const double gold = g.host().items().GetGold();
        g.winWith(prizes);
        if (c.chest != 0) {
            EXPECT_TRUE(g.tap(c.chest));
        }
        if (*c.item) {
            EXPECT_EQ(g.held(c.item), c.itemAfter);
        }
        EXPECT_EQ(g.diamonds(), c.diamondsAfter);
        EXPECT_EQ(g.host().items().GetGold() - gold, c.goldGained);
        EXPECT_EQ(g.host().pets().GetEggNum(2), c.eggsOfLevel2);
        // Only paid chests are reported to analytics; opening the free one leaves no "box" entry.
        EXPECT_EQ(g.journal().contains("analytics", "box"), c.box);
        // The chest counts as open even where the prize gave nothing: the unknown egg still costs
        // its diamond, 1 to 0.
        EXPECT_TRUE(g.strip().open.count(static_cast<int>(c.chest)));
        EXPECT_EQ(g.text("figure", "DiaSt"), FormatNumber(c.diamondsAfter));
    }
}

// The strip swaps "adddefence" for "nodamage" but draws "nobuff" under its own name, although
// opening that prize pays "rdcpoison". The name drawn and the item paid therefore need not agree.
TEST(Chests, TheStripShowsThePrizesWithRetiredItemsAsTheirSuccessors) {
    Chests g;
    g.winWith({{{1, "adddefence", "drug"}, {2, "nobuff", "drug"}, {1, "egg_lv1", "egg"}}});
    EXPECT_EQ(g.strip().items, (std::vector<std::string>{"nodamage", "nobuff", "egg_lv1"}));
    EXPECT_EQ(g.strip().categories, (std::vector<std::string>{"drug", "drug", "egg"}));
    EXPECT_EQ(g.strip().animations, (std::vector<std::string>{"ui/chest1.uim", "ui/chest.uim", "ui/chest.uim"}));
    EXPECT_EQ(g.strip().values.at(1), 2);
}

// A won staff goes into its element's slot, becomes the attack in use and checks that element's
// button, all without a visit to the staff page.
TEST(Chests, AStaffIsEquippedAtOnceAndCounted) {
    struct Case {
        const char* key;
        double element, grade;
        const char* button;
    } cases[] = {{"fire_sacred", 0, 5, "FireBt"}, {"ice_lv3", 1, 3, "IceBt"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        Chests g;
        auto& fight = g.ws().GetFrame("fight");
        // Thunder is made the current element first, so that the move to fire or ice shows in both
        // the buttons and g_curEquipIndex.
        fight.Child<UiCheckButton>("ThunderBt").SetCheck(true);
        g.kit().g_curEquipIndex = 2;
        g.winWith({{{1, c.key, "wand"}, {1, "coin", "coin"}, {1, "coin", "coin"}}});
        auto& player = dynamic_cast<headless::HPlayer&>(g.host().world().GetPlayer());
        EXPECT_EQ(player.wands[static_cast<int>(c.element)], c.key);
        EXPECT_EQ(player.attackSlot, c.element);
        EXPECT_EQ(g.host().items().GetPlayerOwnStaff(c.element), c.key);
        EXPECT_EQ(g.host().items().GetItemNum("wand", c.key), 1);
        EXPECT_TRUE(g.host().property().GetPropertyTable("wand", c.key)->IsShow());
        for (const char* bt : {"FireBt", "IceBt", "ThunderBt"})
            EXPECT_EQ(fight.Child<UiCheckButton>(bt).IsCheck(), std::string(bt) == c.button) << bt;
        EXPECT_EQ(g.kit().g_curEquipIndex, c.element);
        // g_curElement counts from one while the slots count from zero: ice is slot 1 and element
        // 2.
        EXPECT_EQ(g.gl().g_curElement, c.element + 1);
        // Only the grade 3 staff raises the counter, and its progress is the counter over 3, so
        // one staff gives 1/3. The grade 5 staff leaves both at 0 and is reported to analytics
        // instead.
        EXPECT_EQ(g.gl().STAFF_LV2, c.grade == 3 ? 1 : 0);
        EXPECT_EQ(g.gl().PROG_STAFF_LV2, c.grade == 3 ? 1.0 / 3 : 0);
        EXPECT_EQ(g.journal().contains("analytics", "perchase fire_5"), c.grade == 5);
    }
}

// From 2 the three wins would reach 5, but the counter goes 3, 4, 4. Progress isn't capped at 1
// and ends at 4/3, and the achievement window shows once over all three wins.
TEST(Chests, TheStaffCounterStopsAtFourAndRaisesItsAchievementOnce) {
    Chests g;
    g.gl().STAFF_LV2 = 2;
    for (int win = 0; win < 3; ++win) {
        g.kit().ResetUI();  // each victory comes after its level's load
        g.winWith({{{1, "ice_lv3", "wand"}, {1, "coin", "coin"}, {1, "coin", "coin"}}});
    }
    EXPECT_EQ(g.gl().STAFF_LV2, 4);
    EXPECT_EQ(g.gl().PROG_STAFF_LV2, 4.0 / 3);
    EXPECT_TRUE(g.gl().g_achvInfo[ACHV_STAFF_LV2]);
    EXPECT_EQ(g.journal().count("window", "show popwnd"), 1u);
}

TEST(Chests, WithoutADiamondTheNoticeOpensAndItsCancelFreesTheChests) {
    Chests g;
    g.host().items().SetDiamond(0);
    g.winWith(g.gl().g_chest);
    // Taken after the victory, so whatever the free chest gave is already in the number.
    const double drugs = g.held("drug1");
    ASSERT_TRUE(g.tap(1));
    EXPECT_TRUE(g.shown("chestnomoneytip"));
    // m_bEnable is what shuts the chest logic while the notice is up; the refused tap neither
    // opens chest 1 nor spends anything.
    EXPECT_FALSE(g.chest().m_bEnable);
    EXPECT_FALSE(g.strip().open.count(1));
    EXPECT_EQ(g.held("drug1"), drugs);
    EXPECT_EQ(g.diamonds(), 0);
    EXPECT_FALSE(g.journal().contains("analytics", "box"));
    EXPECT_FALSE(g.tap(2));  // the notice covers the strip
    // Even a tap that reaches the logic counts for nothing while the notice is up.
    g.host().items().SetDiamond(1);
    // The arguments are the chest's index, the amount, the category and the item. A diamond is in
    // the purse by now, so only the disabled state can turn the call down.
    EXPECT_EQ(g.chest().OnMouseDown(2, 2, "diamond", "diamond"), 0);
    EXPECT_EQ(g.diamonds(), 1);

    // The level is paused by hand so that Cancel has something to resume.
    g.host().level().Pause();
    ASSERT_TRUE(g.Click("chestnomoneytip", "Cancel"));
    EXPECT_FALSE(g.shown("chestnomoneytip"));
    EXPECT_TRUE(g.chest().m_bEnable);
    EXPECT_FALSE(g.host().level().IsPause());
    EXPECT_TRUE(g.logic().module<ui::market>().bShowFight);
    // The refused tap didn't use the chest up: the same one now opens for the diamond given above,
    // 1 - 1 = 0.
    ASSERT_TRUE(g.tap(1));
    EXPECT_EQ(g.held("drug1"), drugs + 3);
    EXPECT_EQ(g.diamonds(), 0);
}

TEST(Chests, EachChestGivesOnePrizePerVictory) {
    Chests g;
    g.host().items().SetDiamond(5);
    const double bag = g.held("drug1");
    g.winWith({{{100, "coin", "coin"}, {3, "drug1", "drug"}, {2, "diamond", "diamond"}}});
    // Read after the roll-up, so it already holds the free chest's 100 coins; any later rise would
    // be a second payment.
    const double gold = g.host().items().GetGold();
    EXPECT_TRUE(g.journal().contains("save", "record saved"));
    ASSERT_TRUE(g.tap(1));
    EXPECT_FALSE(g.tap(1));
    EXPECT_FALSE(g.tap(0));
    EXPECT_TRUE(g.journal().contains("click", "refused tap chest.ChestAni 1: already open"));
    // Calls the strip would not make give nothing either.
    EXPECT_EQ(g.chest().OnMouseDown(0, 100, "coin", "coin"), 0);
    EXPECT_EQ(g.chest().OnMouseDown(1, 3, "drug", "drug1"), 0);
    // Index 7 lies outside the three chests and has to be turned down like an opened one.
    EXPECT_EQ(g.chest().OnMouseDown(7, 3, "drug", "drug1"), 0);
    EXPECT_EQ(g.held("drug1"), bag + 3);
    EXPECT_EQ(g.diamonds(), 4);

    // Back from the market the screen shows again: the free chest is not given twice
    // and the strip draws what was opened.
    g.ws().ShowWindow("winmenu", false);
    g.show();
    g.rollUp();
    EXPECT_TRUE(g.shown("chest"));
    EXPECT_EQ(g.host().items().GetGold(), gold);
    // Chest 0 was opened by the roll-up and chest 1 by the tap; both are still drawn open because
    // ResetUI hasn't run.
    EXPECT_EQ(g.strip().open, (std::set<int>{0, 1}));
    ASSERT_TRUE(g.tap(2));
    EXPECT_EQ(g.diamonds(), 5);  // 2 won for the fee of 1

    // The next level's victory starts afresh.
    g.kit().ResetUI();
    g.winWith({{{100, "coin", "coin"}, {3, "drug1", "drug"}, {2, "diamond", "diamond"}}});
    // ResetUI emptied the set of open chests, so the free one pays its 100 coins again and is the
    // only one open.
    EXPECT_EQ(g.host().items().GetGold(), gold + 100);
    EXPECT_EQ(g.strip().open, (std::set<int>{0}));
}

// Both buttons appear only once the roll-up has opened the free chest. "NextLevel" is then visible
// in each case, and the rule decides only whether it can be pressed: scene 5 level 3 allows it,
// while scene 6, scene 0, mode 1 and level -1 don't.
TEST(Chests, TheFreeChestRevealsNextAndQuitUnderTheNextLevelRule) {
    struct Case {
        double scene, level, mode;
        bool next;
    } cases[] = {{2, 1, 0, true}, {5, 3, 0, true}, {6, 3, 0, false}, {0, 1, 0, false},
                 {3, 0, 1, false}, {4, -1, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(FormatNumber(c.scene) + " " + FormatNumber(c.level));
        Chests g;
        g.kit().g_uiCurGameModle = c.mode;
        g.win(c.scene, c.level);
        EXPECT_FALSE(g.visibleControl("winmenu", "Quit"));
        g.rollUp();
        EXPECT_TRUE(g.visibleControl("winmenu", "Quit"));
        EXPECT_TRUE(g.visibleControl("winmenu", "NextLevel"));
        EXPECT_EQ(g.usable("winmenu", "NextLevel"), c.next);
    }
}

// The first three wins open the prompt twice. The win in scene 4 opens it a third time and sets
// g_bIsFirstMark, after which two more wins open nothing. With the channel flag off, neither the
// count nor the mark moves.
TEST(Chests, TheRatePromptAfterTheChosenLevelsUntilTheGameIsRated) {
    for (bool channelAsks : {true, false}) {
        SCOPED_TRACE(channelAsks);
        Chests g;
        g.logic().module<ui::channel>().m_bMarkForDiamond = channelAsks;
        // Openings are counted because winAndLeave has closed the prompt before it returns, so
        // asking whether it is shown would come too late.
        const auto prompts = [&] { return g.logic().module<ui::gradetip>().m_openings; };
        const auto winAndLeave = [&](double scene, double level) {
            g.kit().ResetUI();
            g.winWith(g.gl().g_chest, scene, level);
            if (g.shown("gradetip")) {
                // The prompt is cancelled each time, so the mark set after scene 4 doesn't come
                // from pressing its rating button.
                EXPECT_TRUE(g.Click("gradetip", "Cancel"));
            }
            g.ws().ShowWindow("winmenu", false);
        };
        winAndLeave(2, 3);
        winAndLeave(2, 3);
        winAndLeave(3, 3);
        EXPECT_EQ(prompts(), channelAsks ? 2 : 0);
        EXPECT_FALSE(g.gl().g_bIsFirstMark);
        winAndLeave(4, 3);
        EXPECT_EQ(prompts(), channelAsks ? 3 : 0);
        EXPECT_EQ(g.gl().g_bIsFirstMark, channelAsks);
        winAndLeave(2, 3);
        winAndLeave(4, 3);
        EXPECT_EQ(prompts(), channelAsks ? 3 : 0);
    }
}

}  // namespace
}  // namespace ck
