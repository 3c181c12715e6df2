/*
 * Checks the battle HUD through the headless UI: tests set the scene, level, lesson flags or
 * player data, show "fight", then click controls or call its handlers, and read back control
 * state, windows, sounds and the journal. Setup mostly comes before ShowWindow, because showing is
 * where the HUD picks up much of that state. `Hud` gives a battle with the lessons done; tests
 * that vary the scene, lessons, grade or points build a bare `UiKit` and show the HUD themselves.
 * Many journal and sound checks compare counts, so a handler that runs twice fails as well as one
 * that stays silent.
 */
#include "logic/ui/fight.h"

#include <gtest/gtest.h>

#include "headless/ui/controls.h"
#include "logic/ui/market.h"
#include "logic/ui/nomoneytip.h"
#include "logic/ui/uisound.h"
#include "tests/logic/ui/uikit_fixture.h"

namespace ck {
namespace {

using testing::ControlOf;
using testing::UiKit;
using ui::uisound;

// The HUD shown in a battle, with every lesson that hides a control done.
struct Hud : UiKit {
    Hud() {
        host().world().LoadProperty("scripts/property");  // the potion drawer lists the catalogue
        // Set before the show: in scene 3 the HUD also brings up the map and the money panel,
        // which it does not do in scene 1.
        gl().g_curScene = 3;
        gl().g_curLevel = 2;
        gl().g_bDrugTeach = gl().g_bTrapTeach = true;
        // With 0 the pet button stays hidden, so the test that clicks `PetState_Bt` depends on
        // this.
        gl().g_numIsTeachFeed = 1;
        host().world().LoadProperty("scripts/property");  // the drawers list the catalogue
        ws().ShowWindow("fight", true);
    }
    ui::fight& hud() { return logic().module<ui::fight>(); }
    std::string face(const char* control) { return this->control("fight", control).image; }
    std::vector<std::string> routes() { return journal().of("route"); }
};

// The test shows no window itself, so the styles, the checked fire button and the hidden controls
// must be in place without a show.
TEST(FightHud, InitStylesTheHudAndTheMoneyPanel) {
    UiKit g;
    auto& grade = ControlOf<headless::HStatic>(g, "fight", "PlayerGrade");
    EXPECT_EQ(grade.fontSize, 19);
    EXPECT_EQ(std::vector<double>({grade.st.r, grade.st.g, grade.st.b}), (std::vector<double>{240, 150, 8}));
    auto& fire = ControlOf<headless::HCheckButton>(g, "fight", "FireBt");
    EXPECT_TRUE(fire.checked);
    EXPECT_EQ(fire.big, "BigFireBt");
    EXPECT_FALSE(g.control("fight", "RPT").usable);
    for (auto c : {"AddTalent", "EnterTalentTreeBt", "PetListBt"}) EXPECT_FALSE(g.control("fight", c).visible) << c;
    auto& dia = ControlOf<headless::HStatic>(g, "figure", "DiaSt");
    EXPECT_EQ(dia.fontSize, 18);
    EXPECT_EQ(dia.st.b, 250);
    EXPECT_FALSE(g.text("figure", "GoldSt").empty());  // filled at once
}

// Each button, the one already on too, switches the player's element.
TEST(FightHud, ElementButtonsSwitchThePlayersElement) {
    // `equipIndex` counts from 0 and `element` from 1, so ice is 1 and 2. A switch has to update
    // both globals.
    struct Case {
        const char* button;
        double equipIndex, element;
        std::string_view sound;
    } cases[] = {{"IceBt", 1, 2, uisound.bt_skillice},
                 {"ThunderBt", 2, 3, uisound.bt_skillthun},
                 {"FireBt", 0, 1, uisound.bt_skillfire}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        Hud g;
        // Index 2 is thunder. The fire row clicks the button that is checked from the start and
        // must still bring the index back to 0; in the thunder row the index already matches, so
        // the journal entry is what shows that the switch ran.
        g.kit().g_curEquipIndex = 2;  // something else first
        EXPECT_TRUE(g.Check("fight", c.button));
        EXPECT_EQ(g.kit().g_curEquipIndex, c.equipIndex);
        EXPECT_EQ(g.gl().g_curElement, c.element);
        EXPECT_EQ(g.journal().count("player", "attack state " + FormatNumber(c.equipIndex)), 1u);
        EXPECT_EQ(g.sounds(c.sound), 1u);
        for (auto b : {"FireBt", "IceBt", "ThunderBt"})
            EXPECT_EQ(ControlOf<headless::HCheckButton>(g, "fight", b).checked, std::string(b) == c.button) << b;
    }
}

TEST(FightHud, DrawerTogglesKeepAtMostOneOpen) {
    Hud g;
    ASSERT_TRUE(g.Click("fight", "ItemShow"));
    EXPECT_TRUE(g.shown("itemlist"));
    EXPECT_EQ(g.face("ItemShow"), "DrugLight");
    ASSERT_TRUE(g.Click("fight", "TrapListBt"));  // the potions close
    EXPECT_FALSE(g.shown("itemlist"));
    EXPECT_TRUE(g.shown("traplist"));
    EXPECT_TRUE(g.kit().g_bShowTrapList);
    EXPECT_FALSE(g.kit().g_bShowItemList || g.kit().g_bShowPetList);
    EXPECT_EQ(g.face("ItemShow"), "ItemListBt");
    EXPECT_EQ(g.face("TrapListBt"), "TrapLight");
    ASSERT_TRUE(g.Click("fight", "TrapListBt"));  // and its own toggle closes it
    EXPECT_FALSE(g.shown("traplist") || g.kit().g_bShowTrapList);
    EXPECT_EQ(g.face("TrapListBt"), "TrapListBt");
    // Three clicks, three sounds: the potions closing because the traps opened must not add one.
    EXPECT_EQ(g.sounds(uisound.bt_confirm), 3u);

    // The level start reopens the drawer silently; the toggle after it sounds again.
    g.kit().PopBottomList();
    EXPECT_TRUE(g.shown("itemlist"));
    EXPECT_EQ(g.sounds(uisound.bt_confirm), 3u);
    g.Click("fight", "ItemShow");
    EXPECT_EQ(g.sounds(uisound.bt_confirm), 4u);
}

TEST(FightHud, ArmedDrawerTogglesReportOnce) {
    Hud g;
    g.call("fight", "OnLightDrugBt", {"lp", "wp", 0});
    g.call("fight", "OnDrugUseTeach", {"lp", "wp", 0});
    g.call("fight", "OnLightTrapBt", {"lp", "wp", 0});
    EXPECT_TRUE(g.control("fight", "ItemShow").visible);
    EXPECT_TRUE(g.control("fight", "TrapListBt").visible);
    // Routes logged while the HUD was shown and the toggles were armed are not of interest, so
    // only entries added after this point are compared.
    size_t before = g.routes().size();
    for (int i = 0; i < 2; ++i) g.Click("fight", "ItemShow");  // open, close
    g.Click("fight", "ItemShow");
    g.Click("fight", "TrapListBt");
    g.Click("fight", "TrapListBt");
    auto reports = g.routes();
    reports.erase(reports.begin(), reports.begin() + static_cast<long>(before));
    // Five clicks leave three reports, as many as the arming calls above, so a repeated click must
    // not send a report again.
    EXPECT_EQ(reports, (std::vector<std::string>{"playerteach_ui.HandleClickEvent(wp,lp,0)",
                                                    "playerteach_ui.HandleClickEvent(wp,lp,19)",
                                                    "playerteach_ui.HandleClickEvent(wp,lp,1)"}));
}

// A level-up raises only the achievement of the level's band, once.
TEST(FightHud, LevelUpRaisesTheBandsAchievement) {
    // The pairs 9/10 and 59/60 pin a band's edge from both sides; 25 and 40 only show which band
    // they fall in. A grade of 60 raises 37 alone and leaves 34 to 36 unset, although those levels
    // lie below it.
    struct Case {
        double grade;
        int achievement;  // 0: none
    } cases[] = {{9, 0}, {10, 34}, {25, 35}, {40, 36}, {59, 36}, {60, 37}, {99, 37}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grade);
        UiKit g;
        g.host().world().GetPlayer().SetCurGrade(c.grade);
        g.ws().ShowWindow("fight", true);
        EXPECT_EQ(g.text("fight", "PlayerGrade"), FormatNumber(c.grade));
        for (int id = 34; id <= 37; ++id) EXPECT_EQ(g.gl().g_achvInfo[id], id == c.achievement) << id;
        size_t popups = g.journal().of("achievement").size();
        // Showing the HUD again at the same grade must not repeat the popup of an achievement that
        // is already set.
        g.ws().ShowWindow("fight", false);
        g.ws().ShowWindow("fight", true);
        EXPECT_EQ(g.journal().of("achievement").size(), popups);  // nothing new
    }
}

TEST(FightHud, SandGlassSlowsTheGameWhileOneIsLeft) {
    Hud g;
    g.host().host().entities().LoadProperty("scripts/property");
    g.host().items().SetItemNum("drug", "bullet1", 1);
    g.Click("fight", "Bullet");
    EXPECT_EQ(g.host().items().GetItemNum("drug", "bullet1"), 0);
    EXPECT_EQ(g.journal().of("bullettime"), std::vector<std::string>{"0.2 for 6 s"});
    EXPECT_EQ(g.sounds(uisound.st_bullet), 1u);
    // The first click took the stock from 1 to 0, so this one must neither slow the game nor play
    // the sound: both counts stay at 1.
    g.Click("fight", "Bullet");
    EXPECT_EQ(g.journal().of("bullettime").size(), 1u);
    EXPECT_EQ(g.sounds(uisound.st_bullet), 1u);
}

TEST(FightHud, TalentMarkForUnspentPoints) {
    // Player points raise the mark only once the tower lesson is done; common points raise it
    // regardless. So 2 player points show nothing before the lesson, while 2 common points do.
    struct Case {
        double player, common;
        bool towerLesson, shown;
    } cases[] = {{2, 0, false, false}, {2, 0, true, true}, {0, 2, false, true}, {0, 0, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.player) + " " + std::to_string(c.common) + " " + std::to_string(c.towerLesson));
        UiKit g;
        g.host().talents().SetPlayerPoint(c.player);
        g.host().talents().SetCommonPoint(c.common);
        g.gl().g_numIsTeachDt = c.towerLesson ? 1 : 0;
        g.ws().ShowWindow("fight", true);
        EXPECT_EQ(g.control("fight", "RPT").visible, c.shown);
        EXPECT_EQ(g.control("fight", "RPT").animation, c.shown ? -1 : 0);
        // The routed answer looks at the points alone: in the first case it reports remaining
        // points although the mark is hidden.
        std::string answer = c.player > 0 || c.common > 0 ? "OnPlayeOrCommonPointRemain" : "OnPlayerAndCommonPointOver";
        EXPECT_EQ(g.journal().count("route", "fight." + answer + "(lp,wp,0)"), 1u);
    }
}

TEST(FightHud, PetButtonShowsWhetherAPetIsOut) {
    for (bool taught : {true, false}) {
        SCOPED_TRACE(taught);
        UiKit g;
        g.gl().g_numIsTeachFeed = taught ? 1 : 0;
        g.ws().ShowWindow("fight", true);
        EXPECT_EQ(g.control("fight", "PetState_Bt").visible, taught);
        EXPECT_EQ(g.control("fight", "PetState_Bt").image, "PetState_Bg_Black");
        EXPECT_EQ(g.control("fight", "PetState_Bt").animation, -1);
        EXPECT_FALSE(g.control("fight", "PetState_Mask").visible);

        g.host().world().GetPlayer().SummonPet("pet1");
        // The HUD stays open throughout, so the button has to change on the summon itself, not on
        // the next show.
        Value name[] = {"pet1"};
        g.logic().CallFunction("PetOnSummon", name);
        // Before the lesson the face stays dark, pet or not.
        EXPECT_EQ(g.control("fight", "PetState_Bt").image, taught ? "PetState_Bg" : "PetState_Bg_Black");
        EXPECT_EQ(g.control("fight", "PetState_Mask").visible, taught);
        EXPECT_EQ(g.control("fight", "PetState_Bt").animation, taught ? 0 : -1);
    }
}

TEST(FightHud, NoCrystalHealInTheArenaAndEscapeLevels) {
    // Scene 0 closes the panel and so does level -1 in scene 3; the last case shows that scene 3
    // alone does not close it.
    struct Case {
        double scene, level;
        bool crystaladd;
    } cases[] = {{0, 1, false}, {3, -1, false}, {3, 2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.scene) + "/" + std::to_string(c.level));
        UiKit g;
        g.gl().g_curScene = c.scene;
        g.gl().g_curLevel = c.level;
        // The panel is reopened on both passes, so hiding it only on the HUD's first show would
        // fail the second.
        for (int show = 0; show < 2; ++show) {
            g.ws().ShowWindow("crystaladd", true);
            g.ws().ShowWindow("fight", true);
            EXPECT_EQ(g.shown("crystaladd"), c.crystaladd);
            g.ws().ShowWindow("fight", false);
        }
    }
}

TEST(FightHud, PortraitOpensTheMarketOverThePausedLevel) {
    Hud g;
    g.kit().ShowFighMenu(1);
    // Cleared first, so the true `bShowFight` below has to come from the click on the portrait.
    g.logic().module<ui::market>().SetShowFight(false);
    ASSERT_TRUE(g.Click("fight", "Head"));
    EXPECT_EQ(g.sounds(uisound.ui_ClickActorHead), 1u);
    auto& market = g.logic().module<ui::market>();
    EXPECT_EQ(g.sounds(uisound.bt_confirm), 0u);  // the market's own tab 0, silenced
    EXPECT_TRUE(g.shown("market"));
    for (auto w : {"fight", "figure", "map", "pause"}) EXPECT_FALSE(g.shown(w)) << w;
    EXPECT_FALSE(g.logic().module<ui::nomoneytip>().b_IsResume);
    EXPECT_TRUE(market.bShowFight);
    EXPECT_TRUE(g.host().level().IsPause());

    ASSERT_TRUE(g.Click("market", "Close"));
    EXPECT_TRUE(g.shown("fight"));
}

TEST(FightHud, PetButtonOpensThePetTabAtTheHungryPet) {
    Hud g;
    // The market's pet page lists the pets owned when its tab opens.
    g.host().world().LoadProperty("scripts/property");
    for (const char* key : {"pet1", "pet2"}) g.host().items().AddItem("pet", key);
    // Opened so that the click has a dialog to close; otherwise the `talkdialog` check below would
    // prove nothing.
    g.ws().ShowWindow("talkdialog", true);
    g.call("fight", "OnPetHungry", {"lp", "pet2", 0});
    EXPECT_TRUE(g.control("fight", "PetState_Bt").usable);
    ASSERT_TRUE(g.Click("fight", "PetState_Bt"));
    EXPECT_EQ(g.logic().module<ui::market>().GetCurLableIndex(), 5);
    EXPECT_FALSE(g.shown("talkdialog"));
    // Below the three egg rows, in catalogue order.
    auto& table = ControlOf<headless::HTable>(g, "tabpetframe", "pettable");
    // The egg rows take 0 to 2, so `pet1` is row 3 and the hungry `pet2` row 4. The table must be
    // scrolled there as well as selected.
    EXPECT_EQ(table.selected, 4);
    EXPECT_EQ(table.scroll, 4);
    EXPECT_FALSE(g.hud().m_bPetHungry);
    EXPECT_TRUE(g.host().level().IsPause());
    EXPECT_EQ(g.sounds(uisound.ui_ClickActorHead), 0u);
}

// The HUD's panels pass the back key by; the HUD and the pause strip pause the level.
TEST(FightHud, EscapePausesTheLevelUnlessItIsPausedAlready) {
    for (bool wholeHud : {false, true}) {
        SCOPED_TRACE(wholeHud);
        Hud g;
        if (wholeHud) g.kit().ShowFighMenu(1);
        g.host().level().Pause();  // a lesson holds the level
        // PressKey returns true whether or not the level is paused, so only the windows tell what
        // the key did.
        EXPECT_TRUE(g.PressKey(27));
        EXPECT_FALSE(g.shown("pausemenu"));
        EXPECT_TRUE(g.shown("fight"));

        g.host().level().Resume();
        EXPECT_TRUE(g.PressKey(27));
        EXPECT_TRUE(g.shown("pausemenu"));
        for (auto w : {"fight", "figure", "map", "pause"}) EXPECT_FALSE(g.shown(w)) << w;
        EXPECT_TRUE(g.host().level().IsPause());
        EXPECT_FALSE(g.ws().gameInput());
        EXPECT_EQ(g.control("pause", "PauseBt").image, "Pause");
    }
}

TEST(FightHud, FightOnShowsMapAndMoneyOutsideTheStartMenu) {
    for (double scene : {1, 3}) {
        SCOPED_TRACE(scene);
        UiKit g;
        g.gl().g_curScene = scene;
        // Only the HUD is shown by hand; the map and money panel must follow from it, or stay away
        // in scene 1, the start menu.
        g.ws().ShowWindow("fight", true);
        EXPECT_EQ(g.shown("map"), scene != 1);
        EXPECT_EQ(g.shown("figure"), scene != 1);
    }
}

}  // namespace
}  // namespace ck
