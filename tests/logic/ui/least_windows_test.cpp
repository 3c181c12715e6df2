// The HUD, shop and dialog windows that the kit and the battle code reach.
#include <gtest/gtest.h>

#include "headless/ui/controls.h"
#include "logic/GameEntry.h"
#include "logic/ui/achieve.h"
#include "logic/ui/nomoneytip.h"
#include "logic/ui/openeggani.h"
#include "logic/ui/petgrade.h"
#include "logic/ui/tabpetframe.h"
#include "logic/ui/uisound.h"
#include "tests/logic/ui/uikit_fixture.h"

namespace ck {
namespace {

using testing::UiKit;

// Finds a control and casts it to its headless type. The cast is to a reference, so a control of
// another type throws std::bad_cast instead of giving a null pointer.
template <class T>
T& node(UiKit& g, const char* window, const char* name) {
    return dynamic_cast<T&>(*g.ws().findControl(window, name));
}

TEST(Loading, TipThenTapAfterLoadStartsPlay) {
    struct Case {
        bool drugTaught;
        const char* pet;
    } cases[] = {{false, "none"}, {true, "pet2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pet);
        UiKit g;
        // The taught flag and the last summoned pet are set before loading begins; the tap that
        // starts play uses them to reopen the drawer and bring the pet back.
        g.gl().g_bDrugTeach = c.drugTaught;
        g.gl().g_CurSummonPetName = c.pet;
        g.ws().ShowWindow("loading", true);
        EXPECT_FALSE(g.text("loading", "Font").empty());

        // The click itself is accepted, so the test has to look at the window to see that it had
        // no effect.
        EXPECT_TRUE(g.Click("loading", "ClickBt"));  // still loading: nothing happens
        EXPECT_TRUE(g.shown("loading"));

        // Once the scene is loaded the level is held paused until the player taps, and the star's
        // animation goes to -1 until then.
        g.ws().sceneLoaded();
        EXPECT_TRUE(g.host().level().IsPause());
        EXPECT_EQ(g.control("loading", "ClickStar").animation, -1);

        EXPECT_TRUE(g.Click("loading", "ClickBt"));
        EXPECT_FALSE(g.host().level().IsPause());
        EXPECT_FALSE(g.shown("loading"));
        EXPECT_EQ(g.control("loading", "ClickStar").animation, 0);
        EXPECT_TRUE(g.shown("fight"));
        EXPECT_EQ(g.shown("itemlist"), c.drugTaught);  // the last drawer opens again
        EXPECT_EQ(g.journal().count("pet", "summon pet2"), std::string(c.pet) == "pet2" ? 1u : 0u);
        EXPECT_TRUE(g.logic().module<GameEntry>().m_bShowSelectScence);

        g.ws().ShowWindow("loading", true);  // a second tap of the same load does nothing
        g.host().level().Pause();
        // The click's result is not checked; what counts is that the level, paused by hand just
        // before, is not resumed.
        g.Click("loading", "ClickBt");
        EXPECT_TRUE(g.host().level().IsPause());
    }
}

TEST(MoneyPanel, TakeButtonFollowsTheBarAndTakingMarksTheDiamond) {
    for (bool taken : {true, false}) {
        SCOPED_TRACE(taken);
        UiKit g;
        // Set before the window is shown, because showing it decides whether the button and its
        // value appear.
        g.gl().g_bCrystalTaken = taken;
        g.ws().ShowWindow("figure", true);
        EXPECT_EQ(g.control("figure", "GetDiaBt").visible, !taken);
        EXPECT_EQ(g.control("figure", "GetCryValue").visible, !taken);
        EXPECT_EQ(g.text("figure", "GetCryValue"), "+1");
        // With the diamond already taken there is no button to press, so the rest applies to the
        // other case.
        if (taken) continue;
        EXPECT_TRUE(g.Click("figure", "GetDiaBt"));
        EXPECT_TRUE(g.gl().g_bCrystalTaken);
        EXPECT_GE(node<headless::HRatioBar>(g, "figure", "AddDiaBar").effectLeft, 0);
        // Taking the diamond hides the button and its value at once, without the window being
        // shown again.
        EXPECT_FALSE(g.control("figure", "GetDiaBt").visible);
        EXPECT_FALSE(g.control("figure", "GetCryValue").visible);
    }
}

TEST(MiniMap, MarkersRegisteredAtInit) {
    UiKit g;
    auto& m = node<headless::HMiniMap>(g, "map", "smallmap");
    // Indexing a map adds an empty entry for an unknown key, so a missing marker shows up here as
    // a wrong path. The count below adds nothing.
    EXPECT_EQ(m.animations["mapcrystal"].path, "ui/crystal.uim");
    EXPECT_EQ(m.animations["crystalattack"].path, "ui/attack.uim");
    EXPECT_EQ(m.animations.count("newenemy"), 1u);
}

TEST(PotionDrawer, EveryRowAndTheCrystalHealsShowTheirCounts) {
    UiKit g;
    auto& table = node<headless::HTable>(g, "itemlist", "Item");
    // The order of this list fixes the row windows: addspeed gets druglistFrm0 and drug1 gets
    // druglistFrm1.
    for (const char* key : {"addspeed", "drug1"}) table.AddItem("druglistFrm", "drug", key, 0);
    g.host().items().AddItem("drug", "addspeed");
    g.host().items().SetItemNum("drug", "addspeed", 3);
    g.host().items().AddItem("drug", "crystal1");
    g.host().items().SetItemNum("drug", "crystal1", 2);
    g.call("itemlist", "UpdateDrugNum", {});
    EXPECT_EQ(g.text("druglistFrm0", "DrugNum"), "x3");
    EXPECT_EQ(g.text("druglistFrm1", "DrugNum"), "x0");
    EXPECT_EQ(g.text("crystaladd", "Count"), "x2");
}

TEST(CountDown, SkipSetsTheFlagOnly) {
    UiKit g;
    g.ws().ShowWindow("timecount", true);
    EXPECT_TRUE(g.Click("timecount", "Skip"));
    EXPECT_TRUE(g.gl().msg_SkipCount);
    EXPECT_TRUE(g.shown("timecount"));  // the count-down hides it
}

struct PetPage : UiKit {
    PetPage() {
        // The catalogue is loaded before the pets are added, and both are done before the page is
        // first shown.
        host().world().LoadProperty("scripts/property");
        for (const char* key : {"pet1", "pet3"}) host().items().AddItem("pet", key);
        auto& pet = host().pets().pet("pet1");
        pet.lp = 40.5;
        pet.maxLp = 100;
    }
    ui::tabpetframe& page() { return logic().module<ui::tabpetframe>(); }
    size_t rows() { return node<headless::HTable>(*this, "tabpetframe", "pettable").rows.size(); }
    // Hides the page first, so that each call is a fresh showing and fills the rows again.
    void show() {
        ws().ShowWindow("tabpetframe", false);
        ws().ShowWindow("tabpetframe", true);
    }
};

TEST(PetPage, RowsOfOwnedPetsWithTheirFriendliness) {
    PetPage g;
    g.show();
    ASSERT_EQ(g.rows(), 2u);
    auto& bar = dynamic_cast<headless::HProgressBar&>(*g.ws().findControl("pettableitem0", "PetFriendly"));
    // The bar keeps the exact 40.5 while the text beside it shows the rounded 41.
    EXPECT_EQ(bar.cur, 40.5);
    EXPECT_EQ(bar.max, 100);
    EXPECT_EQ(g.text("pettableitem0", "PetLp"), "41/100");

    // Marks row 0 as the summoned pet. After the dismissal the index is 900, which is outside the
    // two rows.
    g.page().m_iCurSummonIndex = 0;
    g.host().items().SetGold(77);
    EXPECT_EQ(g.call("tabpetframe", "OnPetDismissBySelf", {"lp", "wp", 0}).asNumber(), 1);
    EXPECT_EQ(g.page().m_iCurSummonIndex, 900);
    // The row that was never summoned is checked as well, since the dismissal must leave both with
    // a summon button and no symbol.
    for (const char* row : {"pettableitem0", "pettableitem1"}) {
        EXPECT_EQ(g.control(row, "goldpay").image, "Summon_Bt_UP");
        EXPECT_FALSE(g.control(row, "PetSummonSym").visible);
    }
    EXPECT_EQ(g.text("figure", "GoldSt"), "77");
}

// The record is loaded after the windows are made, so the version counts at the first fill.
TEST(PetPage, OldRecordRerollsAbilitiesAtTheFirstFillOnly) {
    for (double version : {1.1, 1.2}) {
        SCOPED_TRACE(version);
        PetPage g;
        g.kit().m_oldVersion = version;
        g.show();
        auto& pet = g.host().pets().pet("pet1");
        // Version 1.1 is below 1.2, so the first fill rolls two abilities; at 1.2 the pet keeps
        // none.
        EXPECT_EQ(pet.abilities().size(), version < 1.2 ? 2u : 0u);
        auto before = pet.abilities().size();
        // An old version set after the first fill must change nothing: the 1.1 case keeps its two
        // abilities and the 1.2 case still has none.
        g.kit().m_oldVersion = 1.1;
        g.show();
        EXPECT_EQ(pet.abilities().size(), before);
    }
}

TEST(EggReveal, TipAtTheAnimationsEndAndTheLessonReportOnce) {
    for (bool armed : {false, true}) {
        SCOPED_TRACE(armed);
        UiKit g;
        if (armed) g.call("openeggani", "OnOpenSucTeach", {"lp", "wp", 0});
        auto& reveal = g.logic().module<ui::openeggani>();
        // The end of the animation is signalled directly here, on a window not yet shown, to see
        // the tip appear by itself.
        reveal.AnimationStop(g.frame("openeggani"));
        EXPECT_TRUE(g.control("openeggani", "TextTip").visible);
        g.ws().ShowWindow("openeggani", true);  // the key frames run with the show effect
        EXPECT_FALSE(g.control("openeggani", "TextTip").visible);
        EXPECT_FALSE(g.shown("openeggani"));
        EXPECT_EQ(g.journal().count("route", "playerteach_ui.HandleClickEvent(lp,wp,23)"), armed ? 1u : 0u);
        // The second showing must not add a report, as the lesson's request was spent on the
        // first.
        g.ws().ShowWindow("openeggani", true);
        EXPECT_EQ(g.journal().count("route", "playerteach_ui.HandleClickEvent(lp,wp,23)"), armed ? 1u : 0u);
    }
}

TEST(NoMoneyDialogs, CancelResumesOnlyWhenAskedAndLeavesARunningReviveOffer) {
    struct Case {
        bool resume, reviveUp;
    } cases[] = {{true, false}, {false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resume);
        UiKit g;
        g.logic().module<ui::nomoneytip>().b_IsResume = c.resume;
        g.ws().ShowWindow("revive", true);  // showing it raises the flag; the case sets it after
        g.kit().g_bShowRevive = c.reviveUp;
        g.ws().ShowWindow("nomoneytip", true);
        // The level is paused after the dialog is up, so that whether it still is after Cancel
        // depends on the resume flag alone.
        g.host().level().Pause();
        EXPECT_TRUE(g.Click("nomoneytip", "Cancel"));
        EXPECT_FALSE(g.shown("nomoneytip"));
        EXPECT_EQ(g.shown("revive"), c.reviveUp);
        EXPECT_EQ(g.host().level().IsPause(), !c.resume);
        // Cancel puts the flag back to true in both cases, so a request not to resume lasts for
        // one dialog.
        EXPECT_TRUE(g.logic().module<ui::nomoneytip>().b_IsResume);
    }
    UiKit g;
    g.call("nogoldtip", "SetResumeGame", {true});
    g.ws().ShowWindow("nogoldtip", true);
    g.host().level().Pause();
    // The back key closes this dialog without resuming the level, even though resuming was
    // switched on above.
    g.PressKey(ui::KEY_ESC);
    EXPECT_FALSE(g.shown("nogoldtip"));
    EXPECT_TRUE(g.host().level().IsPause());
}

TEST(Achievements, AnAchievedAwardIsCollectedOnce) {
    UiKit g;
    // Shown first so that the achievements window has something to hide when it opens.
    g.ws().ShowWindow("popwnd", true);
    g.ws().ShowWindow("achieve", true);
    EXPECT_FALSE(g.shown("popwnd"));
    ASSERT_EQ(node<headless::HTable>(g, "achieve", "AchvTable").rows.size(), 37u);
    // The list and the rows count from 0 but the ids from 1, so index 6 and row 6 belong to id 7.
    const double award = ui::g_achvlist[6].gold;  // id 7
    g.host().items().SetGold(100);

    EXPECT_TRUE(g.Click("achieveitem6", "GetAward"));  // not achieved yet
    EXPECT_EQ(g.gl().GetGold(), 100);

    g.gl().g_achvInfo[7] = true;
    g.Click("achieveitem6", "GetAward");
    // The second click must pay nothing: the gold rises by one award and the coin sound plays
    // once.
    g.Click("achieveitem6", "GetAward");
    EXPECT_EQ(g.gl().GetGold(), 100 + award);
    EXPECT_TRUE(g.host().items().IsGetAchieveAward(7));
    EXPECT_EQ(g.text("figure", "GoldSt"), FormatNumber(100 + award));
    EXPECT_EQ(g.sounds(ui::uisound.ui_GetGold), 1u);
}

TEST(Help, ListsEveryHelpEntryThenEveryTip) {
    UiKit g;
    g.ws().ShowWindow("helpfrm", true);
    g.ws().ShowWindow("helpfrm", false);
    g.ws().ShowWindow("helpfrm", true);
    const auto& entries = node<headless::HHelpList>(g, "helpfrm", "HelpList").entries;
    // Thirteen help entries at 0 to 12 and twenty tips at 13 to 32 make 33.
    ASSERT_EQ(entries.size(), 33u);
    EXPECT_EQ(entries[12], "{help_title_13}: {help_info_13}");
    EXPECT_EQ(entries[13], "  {Tips_4_5}");
    EXPECT_EQ(entries[32], "  {Tips_greedy_hand}");
}

TEST(PetGrade, FlagsByKeyAndFromThePetsGrades) {
    UiKit g;
    auto& pg = g.logic().module<ui::petgrade>();
    EXPECT_FALSE(pg.IsPetMaxGrade("pet_rabbit"));
    pg.SetPetMaxGrade("pet_rabbit", true);
    EXPECT_TRUE(pg.IsPetMaxGrade("pet_rabbit"));
    // A key that is no known pet is ignored instead of being stored.
    pg.SetPetMaxGrade("nopet", true);
    EXPECT_FALSE(pg.IsPetMaxGrade("nopet"));

    g.host().world().LoadProperty("scripts/property");
    for (const char* key : {"pet1", "pet2"}) g.host().items().AddItem("pet", key);
    g.host().pets().pet("pet1").grade = 98;  // 98 / 99 > 0.98
    // 97 / 99 is about 0.9798, just under the limit of 0.98, so this pet is not at its highest
    // grade.
    g.host().pets().pet("pet2").grade = 97;
    // Works the flags out again from the owned pets, replacing those set by hand: pet_rabbit was
    // true above and is false afterwards.
    pg.InitPetGrade();
    EXPECT_TRUE(pg.IsPetMaxGrade("pet1"));
    EXPECT_FALSE(pg.IsPetMaxGrade("pet2"));
    EXPECT_FALSE(pg.IsPetMaxGrade("pet_rabbit"));  // not owned
}

}  // namespace
}  // namespace ck
