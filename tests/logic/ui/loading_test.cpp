/*
 * Drives the loading window of a headless game and checks what the player's tap on it changes. A
 * case sets its globals first, shows "loading", and in the tap tests calls sceneLoaded() and then
 * clicks ClickBt; that order matters, because a click before sceneLoaded() leaves everything as it
 * was. Results are read from window visibility, the pause state, control fields and the journal.
 * Each case builds a new game, so no state passes from one to the next.
 */
#include "logic/ui/loading.h"

#include <gtest/gtest.h>

#include "headless/ui/controls.h"
#include "logic/GameEntry.h"
#include "logic/ui/channel.h"
#include "logic/ui/pause.h"
#include "logic/ui/uisound.h"
#include "tests/logic/ui/uikit_fixture.h"

namespace ck {
namespace {

using testing::ControlOf;
using testing::UiKit;
using ui::uisound;

TEST(Loading, TipThenTapAfterLoadStartsPlay) {
    struct Case {
        bool drugTaught;
        const char* pet;
    } cases[] = {{false, "none"}, {true, "pet2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pet);
        UiKit g;
        g.host().world().LoadProperty("scripts/property");  // the potion drawer lists the catalogue
        g.gl().g_curScene = 3;
        g.gl().g_bDrugTeach = c.drugTaught;
        g.gl().g_CurSummonPetName = c.pet;
        // Input is switched off here so that the gameInput() check after the tap proves the tap
        // switched it on.
        g.host().windows().EnableGameInput(false);
        g.ws().ShowWindow("loading", true);
        EXPECT_FALSE(g.text("loading", "Font").empty());
        EXPECT_FALSE(g.host().core().render3d);

        EXPECT_TRUE(g.Click("loading", "ClickBt"));  // still loading: nothing happens
        EXPECT_TRUE(g.shown("loading"));

        g.ws().sceneLoaded();
        EXPECT_TRUE(g.host().level().IsPause());
        // ClickStar holds -1 from the end of the load until the tap, which puts it back to 0.
        EXPECT_EQ(g.control("loading", "ClickStar").animation, -1);
        // Raised by hand so that the false read after the tap shows that the tap cleared it.
        g.logic().module<ui::pause>().m_bShowWaveInfo = true;

        EXPECT_TRUE(g.Click("loading", "ClickBt"));
        EXPECT_FALSE(g.host().level().IsPause());
        EXPECT_FALSE(g.shown("loading"));
        EXPECT_TRUE(g.host().core().render3d);
        EXPECT_TRUE(g.ws().gameInput());
        EXPECT_FALSE(g.logic().module<ui::pause>().m_bShowWaveInfo);
        EXPECT_EQ(g.control("loading", "ClickStar").animation, 0);
        for (auto w : {"fight", "figure", "map", "pause"}) EXPECT_TRUE(g.shown(w)) << w;
        EXPECT_EQ(g.sounds(uisound.bt_startgame), 1u);
        // The last drawer opens again, without its sound.
        EXPECT_EQ(g.shown("itemlist"), c.drugTaught);
        EXPECT_EQ(g.sounds(uisound.bt_confirm), 0u);
        // The count is of exact journal text: "summon pet2" must occur once, while "summon none"
        // must not occur, so the name "none" leads to no summon.
        EXPECT_EQ(g.journal().count("pet", std::string("summon ") + c.pet), std::string(c.pet) == "pet2" ? 1u : 0u);
        EXPECT_TRUE(g.logic().module<GameEntry>().m_bShowSelectScence);

        g.ws().ShowWindow("loading", true);  // a second tap of the same load does nothing
        g.host().level().Pause();
        g.Click("loading", "ClickBt");
        // The pause set by hand has to survive. A tap that ran the start steps again would resume
        // the level, as the first one did.
        EXPECT_TRUE(g.host().level().IsPause());
    }
}

TEST(Loading, TapPromptInTheLanguageOfThePlayer) {
    struct Case {
        double language;
        // Languages 0 and 3 share the default prompt, and numbers outside the table, such as 42
        // and -1, fall back to it as well.
        const char* animation;
    } cases[] = {{0, "ui/clickstar.uim"},      {1, "ui/clickstart_chs.uim"}, {2, "ui/clickstart_cht.uim"},
                 {3, "ui/clickstar.uim"},      {4, "ui/clickstart_de.uim"},  {5, "ui/clickstart_fr.uim"},
                 {6, "ui/clickstart_es.uim"},  {7, "ui/clickstart_pt.uim"},  {8, "ui/clickstart_it.uim"},
                 {42, "ui/clickstar.uim"},     {-1, "ui/clickstar.uim"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        headless::HeadlessOptions o;
        // The language goes in through the options before the game is constructed, which is why
        // this test does without UiKit.
        o.language = c.language;
        testing::HeadlessGame g(o);
        g.host().windows().LoadFile(headless::kLayoutFile);
        g.host().windows().ShowWindow("loading", true);
        g.host().windows().sceneLoaded();
        EXPECT_EQ(ControlOf<headless::HStatic>(g, "loading", "ClickStar").animationPath, c.animation);
    }
}

// After the tap the crystal heal stays out of the first tutorial level and of escape levels.
TEST(Loading, CrystalHealAfterTheTapByLevel) {
    struct Case {
        double scene, level;
        bool crystaladd;
    } cases[] = {{2, 1, false}, {2, 0, true}, {2, 2, true}, {3, 1, true}, {4, -1, false}, {0, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.scene) + "/" + std::to_string(c.level));
        UiKit g;
        g.gl().g_curScene = c.scene;
        g.gl().g_curLevel = c.level;
        g.ws().ShowWindow("loading", true);
        g.ws().sceneLoaded();
        g.Click("loading", "ClickBt");
        EXPECT_EQ(g.shown("crystaladd"), c.crystaladd);
        // AddHp stays usable in every case, also where the window is hidden, so the level rule
        // acts on the window and not on the button.
        EXPECT_TRUE(g.control("crystaladd", "AddHp").usable);
    }
}

TEST(Loading, ShareGiftHintOnlyBeforeTheFirstSharedPhoto) {
    struct Case {
        bool channelGift;
        double shared;
        bool hint;
    } cases[] = {{true, 0, true}, {true, 1, false}, {false, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.channelGift) + " " + std::to_string(c.shared));
        UiKit g;
        g.logic().module<ui::channel>().m_bShareForGift = c.channelGift;
        g.gl().g_SharePhotoTimes = c.shared;
        g.ws().ShowWindow("loading", true);
        EXPECT_EQ(g.control("loading", "ShareGift").visible, c.hint);
    }
}

}  // namespace
}  // namespace ck
