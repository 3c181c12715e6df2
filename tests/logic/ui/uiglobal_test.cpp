/*
 * Exercises the general UI helpers as a player would meet them: warning messages, money changes,
 * the free diamond bar, the fight menu, tip lists and full-screen overlays. UiKit supplies the
 * game, and its clock is moved by hand with Seconds, so hide times can be checked from both sides.
 * The tests compare the window state with the globals behind it, because most helpers change both.
 * Sound counts add up over a test, which matters where a helper is called repeatedly.
 */
#include "logic/ui/uiglobal.h"

#include <gtest/gtest.h>

#include "headless/ui/controls.h"
#include "logic/scripts/actor_callback.h"
#include "logic/ui/uisound.h"
#include "tests/logic/ui/uikit_fixture.h"

namespace ck {
namespace {

using testing::ControlOf;
using testing::UiKit;
using ui::uisound;

// The type picks colour and sound: 0 is red with the error sound, 1 is green without it, and 2
// leaves the font colour alone. The second key is appended to the first to form the text. Only a
// key together with the queue flag selects the stacked window, which stays for 4 s instead of 2.
TEST(ShowWarmingWnd, ChoosesWindowColourAndSoundAndHidesOnTime) {
    struct Case {
        double type;
        Value key2, queue;
        const char* window;
        double r, g;
        bool errorSound;
        double hideAfter;
        const char* text;
    } cases[] = {
        {0, {}, {}, "warming", 255, 0, true, 2, "wn_nomoney"},
        {1, "bullet1", {}, "warming", 0, 255, false, 2, "wn_nomoneybullet1"},  // bQueue counts only with key2
        {0, {}, true, "warming", 255, 0, true, 2, "wn_nomoney"},
        {1, "bullet1", true, "warmingary", 0, 255, false, 4, "wn_nomoneybullet1"},
        {2, {}, {}, "warming", 255, 255, false, 2, "wn_nomoney"},  // colour left as it was
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window + std::to_string(c.type));
        UiKit g;
        g.kit().ShowWarmingWnd(c.type, "wn_nomoney", c.key2, c.queue);
        EXPECT_TRUE(g.shown(c.window));
        // The reference is kept past the hiding, because the text is examined again once the
        // window is gone.
        auto& font = g.control(c.window, "Font");
        EXPECT_EQ(font.text, c.text);
        EXPECT_EQ(font.r, c.r);
        EXPECT_EQ(font.g, c.g);
        EXPECT_EQ(g.sounds(uisound.event_error), c.errorSound ? 1u : 0u);
        // The two steps straddle the limit: for 2 s the window is checked at 1.8 s and at 2.2 s.
        g.Seconds(c.hideAfter - 0.2);
        EXPECT_TRUE(g.shown(c.window));
        g.Seconds(0.4);
        EXPECT_FALSE(g.shown(c.window));
        // The stacked window starts empty next time; the single one keeps its text.
        EXPECT_EQ(font.text.empty(), std::string(c.window) == "warmingary");
    }
}

// Only gains enter the totals, so -500 changes the gold from 1000 to 500 and leaves the total at
// 0. With the free flag set the amounts do not move in either direction, yet a gain of 100 is
// still added to the total.
TEST(UpDataMoney, ChangesAmountsTotalsShadowsAndTheFourTexts) {
    struct Case {
        bool freeFlag;
        double gold, dia;
        double wantGold, wantDia, wantGoldTotal, wantDiaTotal;
    } cases[] = {
        {false, 100, 5, 1100, 55, 100, 5},
        {false, -500, 0, 500, 50, 0, 0},
        {true, -500, 0, 1000, 50, 0, 0},
        {true, 100, 0, 1000, 50, 100, 0},  // counted, not paid
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.freeFlag) + " " + std::to_string(c.gold));
        UiKit g;
        g.gl().setGold(1000);
        g.gl().setDiamond(50);
        // The flag is good for one call: it must be off after UpDataMoney, whether the change was
        // a cost or a gain.
        g.gl().SetOneTimeFree(c.freeFlag);
        g.kit().UpDataMoney(c.gold, c.dia);
        EXPECT_EQ(g.gl().GetGold(), c.wantGold);
        EXPECT_EQ(g.gl().GetDiamond(), c.wantDia);
        EXPECT_EQ(g.gl().g_goldTotal, c.wantGoldTotal);
        EXPECT_EQ(g.gl().g_diamondTotal, c.wantDiaTotal);
        EXPECT_FALSE(g.gl().IfOneTimeFree());
        EXPECT_EQ(g.journal().contains("print", "One time free!"), c.freeFlag);
        // The shadows follow: the per-frame check keeps the amounts.
        g.gl().CheckMoney();
        // Read again after CheckMoney: had the shadow copies been left behind, the amounts could
        // differ here.
        EXPECT_EQ(g.gl().GetGold(), c.wantGold);
        EXPECT_EQ(g.gl().GetDiamond(), c.wantDia);
        EXPECT_EQ(g.text("figure", "GoldSt"), FormatNumber(c.wantGold));
        EXPECT_EQ(g.text("figure", "DiaSt"), FormatNumber(c.wantDia));
        EXPECT_EQ(g.text("market", "GoldValue"), FormatNumber(c.wantGold));
        EXPECT_EQ(g.text("market", "DiaValue"), FormatNumber(c.wantDia));
    }
}

// Two rounds show that the sound comes back for a new bar, while showing the same full bar twice
// sounds once. Diamonds and counts add up from zero, so after each round they equal the round
// number.
TEST(FreeDiamondBar, FullBarSoundsOncePerBarAndTakingAddsOneDiamond) {
    UiKit g;
    auto& take = g.control("figure", "GetDiaBt");
    for (int bar = 1; bar <= 2; ++bar) {
        SCOPED_TRACE(bar);
        // The bar is filled before the button is enabled, since the full-bar sound is expected
        // from the enabling that follows.
        g.kit().SetAddCrystalBarRatio(1);
        g.kit().EnableShowGetDiamondBt(true);
        g.kit().EnableShowGetDiamondBt(true);  // the panel shown again while the bar waits
        EXPECT_TRUE(take.visible);
        EXPECT_TRUE(g.control("figure", "GetCryValue").visible);
        EXPECT_EQ(g.sounds(uisound.bt_DiaFull), static_cast<size_t>(bar));
        g.kit().EnableShowGetDiamondBt(false);
        EXPECT_FALSE(take.visible);
        // The diamond is credited by this callback, not by hiding the button.
        g.logic().CallFunction("AddCrystalEnd", {});
        EXPECT_EQ(g.gl().GetDiamond(), bar);
        EXPECT_EQ(g.gl().g_diamondTotal, bar);
        EXPECT_EQ(g.sounds(uisound.event_addDiamond), static_cast<size_t>(bar));
    }
    // The host reads the fill that the wave manager keeps in the player's table.
    g.logic().module<scripts::actor_callback>().PlayerCallback()->m_crystalRate = 0.75;
    // The host gets the stored fraction back as it is, 0.75, not scaled to a percentage.
    EXPECT_EQ(g.logic().CallFunction("GetCrystalPointRate", {}), Value(0.75));
}

// The drawer needs a battle scene and a level past the early ones: scene 2 level 1 and scene 3
// level -1 go without, while scene 2 level 2 and scene 4 level 0 have it. The other HUD windows do
// not depend on the level.
TEST(ShowFighMenu, CrystalHealDrawerOnlyInBattleLevelsPastTheFirstTutorial) {
    struct Case {
        double scene, level;
        bool crystaladd;
    } cases[] = {{2, 1, false}, {2, 2, true}, {3, -1, false}, {4, 0, true}, {1, 1, false}, {0, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.scene) + "/" + std::to_string(c.level));
        UiKit g;
        g.gl().g_curScene = c.scene;
        g.gl().g_curLevel = c.level;
        g.kit().ShowFighMenu(1);
        // In the start menu the HUD's own show leaves the mini-map out.
        for (auto w : {"fight", "figure", "pause"}) EXPECT_TRUE(g.shown(w)) << w;
        EXPECT_EQ(g.shown("map"), c.scene != 1);
        EXPECT_FALSE(g.shown("revive"));
        EXPECT_EQ(g.shown("crystaladd"), c.crystaladd);
        // Opening the menu leaves revive hidden, so it is shown by hand here to prove that closing
        // the menu takes it down as well.
        g.ws().ShowWindow("revive", true);
        g.kit().ShowFighMenu(0);
        for (auto w : {"map", "fight", "figure", "pause", "revive"}) EXPECT_FALSE(g.shown(w)) << w;
        EXPECT_EQ(g.shown("crystaladd"), c.crystaladd);  // never hidden here
    }
}

// Both lists count from 1, and an index past the end gives nil rather than an error: 20 is the
// last tip and 13 the last help page. Help numbers are padded to two digits, as in help_info_01.
TEST(KitLists, TipsHelpsAndItemGrants) {
    UiKit g;
    EXPECT_EQ(g.kit().GetTipsCount(), 20);
    EXPECT_EQ(g.kit().GetTips(20), Value("Tips_greedy_hand"));
    EXPECT_TRUE(g.kit().GetTips(21).isNil());
    EXPECT_EQ(g.kit().GetHelpTitle(13), Value("help_title_13"));
    EXPECT_EQ(g.kit().GetHelpContent(1), Value("help_info_01"));
    EXPECT_TRUE(g.kit().GetHelpContent(14).isNil());

    g.host().items().SetItemNum("drug", "crystal1", 2);
    // Granting drug2 raises crystal1 instead: 2 held plus 1 makes 3, drug2 itself stays at 0, and
    // the drawer's counter follows at once.
    g.kit().AddItem("drug", "drug2", 1);
    EXPECT_EQ(g.host().items().GetItemNum("drug", "crystal1"), 3);
    EXPECT_EQ(g.host().items().GetItemNum("drug", "drug2"), 0);
    EXPECT_EQ(g.text("crystaladd", "Count"), "x3");
}

TEST(Overlays, PromptFrameStyleFadeTimesAndWhiteFlash) {
    UiKit g;
    auto& back = ControlOf<headless::HStatic>(g, "prompt", "Back");
    EXPECT_EQ(back.st.image, "PromptBg");
    EXPECT_EQ(back.fontSize, ui::g_prompsize);
    EXPECT_EQ(back.alignH, 0);
    EXPECT_EQ(back.alignV, 1);
    EXPECT_EQ(back.st.g, 141);

    // The cast to a reference throws if the window is not a headless one, so the fields below are
    // never read from a wrong type.
    auto& shield = dynamic_cast<headless::HWindow&>(g.ws().window("blackshield"));
    // The fade-out shows the shield and sets its show time, and the fade-in hides it and sets its
    // hide time. The values 2 and 3 differ so that a mix-up would be noticed.
    g.kit().BlackShieldFadeOut(2);
    EXPECT_TRUE(g.shown("blackshield"));
    g.kit().BlackShieldFadeIn(3);
    EXPECT_FALSE(g.shown("blackshield"));
    EXPECT_TRUE(g.journal().contains("window", "active blackshield"));
    EXPECT_EQ(shield.state, 1);
    EXPECT_EQ(shield.showTime, 2);  // no game started yet: the fades keep their times
    EXPECT_EQ(shield.hideTime, 3);
    // From here on an ordinary show and hide put both times at 0.7, replacing the 2 and 3 set by
    // the fades.
    g.host().items().HasStartGame();
    g.ws().ShowWindow("blackshield", true);
    g.ws().ShowWindow("blackshield", false);
    EXPECT_EQ(shield.showTime, 0.7);
    EXPECT_EQ(shield.hideTime, 0.7);

    g.ws().ShowWindow("whiteshield", true);
    // The flash takes itself down, so it is already hidden when the show call returns.
    EXPECT_FALSE(g.shown("whiteshield"));
}

// The item tip styles its text each time it shows; the picture window stays until hidden.
TEST(Overlays, ItemTipStylesItsTextAndThePictureStaysUp) {
    UiKit g;
    auto& tip = ControlOf<headless::HStatic>(g, "itemtips", "TipFont");
    // Clearing the size first proves that the 18 comes from this show and not from an earlier
    // setup.
    tip.fontSize = 0;
    g.ws().ShowWindow("itemtips", true);
    EXPECT_EQ(tip.fontSize, 18);
    EXPECT_EQ(tip.alignH, 1);
    EXPECT_EQ(tip.alignV, 1);
    EXPECT_EQ(tip.st.g, 211);
    g.ws().ShowWindow("illustration", true);
    // Two seconds is enough to hide an ordinary warning, but the picture has no such timer running
    // out here.
    g.Seconds(2);
    EXPECT_TRUE(g.shown("illustration"));
    g.ws().ShowWindow("illustration", false);
    EXPECT_FALSE(g.shown("illustration"));
    EXPECT_TRUE(g.journal().errors().empty());
}

}  // namespace
}  // namespace ck
