/*
 * Checks crystal towers, their script tables and a few scene functions of the library module
 * inside a headless game. A test adds an entity through the library, drives it with messages,
 * raised events and whole frames, then reads the result from the entity, from the shared global
 * module or from the journal of host output. Health and positions have to be set before the event
 * that reads them. A fresh game per test or table row keeps state apart, except where a test lets
 * several rows share one library on purpose.
 */
#include <gtest/gtest.h>

#include "logic/core/routes.h"
#include "logic/scripts/global.h"
#include "logic/scripts/library.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

using scripts::cb_crystal;

using testing::WithFrameTime;

// Owns one headless game and looks the modules up in it on each call. table() casts by reference,
// so a crystal carrying some other kind of callback throws std::bad_cast instead of yielding a
// null pointer; the entity must already have a callback, since the pointer is dereferenced first.
struct CrystalLevel {
    explicit CrystalLevel(headless::HeadlessOptions o = {}) : g(std::move(o)) {}
    scripts::library& lib() { return g.logic().module<scripts::library>(); }
    scripts::global& global() { return g.logic().global(); }
    CrystalTower& add(Vector3 pos = {0, 0, 0}) { return *lib().addCrystal(pos); }
    static cb_crystal& table(Entity& e) { return dynamic_cast<cb_crystal&>(*e.GetScriptCallback()); }
    testing::HeadlessGame g;
};

TEST(Crystal, AddCrystalBuildsItFromTheCurrentSizes) {
    CrystalLevel l;
    // The size has to be written before add(), because the collider is built from it during that
    // call and is expected to be (3, 5, 3).
    l.lib().CrystalSize = {3, 5, 3};  // as a level module leaves it
    CrystalTower& c = l.add({10, 0, 4});
    // This cast is unchecked and relies on the headless host building its crystals as HCrystal.
    auto& h = static_cast<headless::HCrystal&>(c);
    EXPECT_EQ(h.st.pos, Vector3(10, 0, 4));
    EXPECT_EQ(h.st.attribute, "crystal");
    EXPECT_TRUE(h.st.stateBar);
    EXPECT_EQ(h.effect, "scene/effects/characters/dec_crystal.fxp");
    EXPECT_TRUE(l.g.host().world().inGroup(&c, group::kCrystal));
    EXPECT_EQ(h.st.collider, Vector3(3, 5, 3));
    // The crystal must carry a table of its own, not the library's cb_crystal(), which serves as
    // the pattern with the default values.
    EXPECT_NE(c.GetScriptCallback().get(), &l.lib().cb_crystal());
    EXPECT_TRUE(l.g.journal().contains("minimap", "mapcrystal -1 at (10,0,4)"));

    Player* p = l.lib().setPlayer({1, 2, 3});
    EXPECT_EQ(p->GetPos(), Vector3(1, 2, 3));
    EXPECT_EQ(static_cast<headless::HPlayer*>(p)->st.collider, Vector3(0.8, 2, 0.8));
}

// The heal gives 0.6 of the maximum in 3 s, which is 0.2 per second or 0.6 / 90 per frame. From
// 0.5, 72 frames (2.4 s) add 0.48 and reach 0.98; 78 frames would reach 1.02 and are held at 1.
TEST(Crystal, HealSpreadsSixtyPercentOverThreeSeconds) {
    struct Case {
        double startShare;
        long frames;      // at 1/30 s
        double expected;  // share of the maximum
        double tolerance;
    } cases[] = {
        {0.5, 72, 0.98, 0.01},      // not yet full at 2.4 s
        {0.5, 78, 1, 0},            // full after about 2.5 s
        {0.1, 95, 0.7, 0.6 / 90},   // about 70 % after 3 s, one frame's share at most above
        {1, 1, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.startShare << " " << c.frames);
        CrystalLevel l;
        CrystalTower& crystal = l.add();
        crystal.SetCurHP(crystal.GetMaxHP() * c.startShare);
        l.g.host().global().SendMessage(&crystal, "msg_recover");
        l.g.Frames(c.frames);
        // The extra 1e-9 absorbs floating-point rounding, so rows with a tolerance of 0 still ask
        // for an exact result in practice.
        EXPECT_NEAR(crystal.GetCurHP() / crystal.GetMaxHP(), c.expected, c.tolerance + 1e-9);
        EXPECT_LE(crystal.GetCurHP(), crystal.GetMaxHP());
    }
}

// A blow must not set a running heal back: one frame after losing 100, the crystal has to stand
// above its health from before the blow. The next-wave message must then leave the amount already
// healed as it is.
TEST(Crystal, HitDuringHealAndNextWave) {
    CrystalLevel l;
    CrystalTower& crystal = l.add();
    crystal.SetCurHP(500);
    l.g.host().global().SendMessage(&crystal, "msg_recover");
    l.g.Frames(30);
    double running = crystal.GetCurHP();
    crystal.SetCurHP(running - 100);  // a blow during the heal
    l.g.host().world().raise(&crystal, "FlyHit", {});
    l.g.Frames(1);
    EXPECT_GT(crystal.GetCurHP(), running);
    // This is a copy by value on purpose. A reference would compare the table with itself and
    // could not show a change made by the message.
    cb_crystal before = CrystalLevel::table(crystal);
    l.g.host().global().SendMessage(&crystal, "msg_nextwave");
    EXPECT_EQ(CrystalLevel::table(crystal).m_hpAdded, before.m_hpAdded);
}

// The warning is decided during the hit itself, from the player's distance at that moment, so the
// player is placed first. A distance of exactly 20 does not warn. The frame time of 0.25 s is
// exact in binary, so the sums hit 1 s and 2 s precisely and the strict comparisons can be tested.
TEST(Crystal, HitRecordsLowestHealthAndWarnsOnlyBeyondTwentyUnits) {
    struct Case {
        double distance;
        bool warns;
    } cases[] = {{20, false}, {20.5, true}, {3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        CrystalLevel l(WithFrameTime(0.25));
        CrystalTower& crystal = l.add({0, 0, 0});
        l.lib().setPlayer({c.distance, 0, 0});
        crystal.SetCurHP(0.3 * crystal.GetMaxHP());
        l.g.host().world().raise(&crystal, "MeleeHurt", {});
        EXPECT_TRUE(l.g.journal().contains("effect", "scene/effects/characters/dec_crystal_hurt.fxp at (0,5,0)"));
        EXPECT_TRUE(l.g.journal().contains("sound", "audio/crystal_hurt.ogg at CrystalTower#2"));
        EXPECT_DOUBLE_EQ(l.global().g_lowestHPRate, 0.3);
        // The second hit comes at a higher health, so g_lowestHPRate has to stay at the minimum of
        // 0.3 and not follow the latest value.
        crystal.SetCurHP(0.8 * crystal.GetMaxHP());
        l.g.host().world().raise(&crystal, "FlyHit", {});
        EXPECT_DOUBLE_EQ(l.global().g_lowestHPRate, 0.3);
        EXPECT_EQ(CrystalLevel::table(crystal).m_bShowWarning, c.warns);
        if (!c.warns) continue;
        l.g.Frames(4);  // 1 s: not yet above
        EXPECT_FALSE(l.g.journal().contains("minimap", "crystalattack 3 at (0,0,0)"));
        // The fifth frame brings the time to 1.25 s, the first value above 1 s, and the minimap
        // mark appears once.
        l.g.Frames(1);
        EXPECT_EQ(l.g.journal().count("minimap", "crystalattack 3 at (0,0,0)"), 1u);
        l.g.Frames(3);  // 2 s
        EXPECT_TRUE(CrystalLevel::table(crystal).m_bShowWarning);
        // The ninth frame since the hit makes 2.25 s, past the 2 s limit, so the flag drops
        // without a second mark.
        l.g.Frames(1);
        EXPECT_FALSE(CrystalLevel::table(crystal).m_bShowWarning);
        EXPECT_EQ(l.g.journal().count("minimap", "crystalattack 3 at (0,0,0)"), 1u);
    }
}

// With a rate of 1 crystal a heals from 0 to full in 90 frames, while b keeps 0.6 and stops near
// 60 %. That proves two things: a change made after attaching takes effect, and it reaches neither
// the other crystal nor the library's pattern.
TEST(Crystal, EachCrystalHasItsOwnTableByReference) {
    CrystalLevel l;
    CrystalTower& a = l.add({0, 0, 0});
    CrystalTower& b = l.add({9, 0, 0});
    ASSERT_NE(a.GetScriptCallback(), b.GetScriptCallback());
    CrystalLevel::table(a).m_recoverRate = 1;  // written after attaching
    for (CrystalTower* c : {&a, &b}) {
        c->SetCurHP(0);
        l.g.host().global().SendMessage(c, "msg_recover");
    }
    l.g.Frames(100);
    EXPECT_EQ(a.GetCurHP(), a.GetMaxHP());
    EXPECT_NEAR(b.GetCurHP(), b.GetMaxHP() * 0.6, b.GetMaxHP() * 0.6 / 90 + 1e-9);
    EXPECT_EQ(l.lib().cb_crystal().m_recoverRate, 0.6);
    // A removed crystal gets nothing more.
    l.g.host().world().RemoveEntityRef(&b, group::kCrystal, false);
    // b is still read after its removal, so the test depends on the object outliving its place in
    // the group. The flag must also be down again after the first heal.
    l.g.host().global().SendMessage(&b, "msg_recover");
    EXPECT_FALSE(CrystalLevel::table(b).m_bRecover);
}

// Each call adds 0.005 per combo hit to the score: 150 gives 0.75 and a later 100 brings it to
// 1.25. Only the first call beats the stored top of 120, so the popup and the save happen once.
// Progress is capped at 1 for the first tier.
TEST(Achievements, ComboRefresh) {
    CrystalLevel l;
    auto& g = l.global();
    g.g_topCombo = 120;
    Value a[] = {150};
    l.g.logic().CallFunction("cb_RefreshComboData", a);  // the host calls it by name
    EXPECT_DOUBLE_EQ(g.g_radirezaScore, 0.75);
    EXPECT_EQ(g.g_topCombo, 150);
    EXPECT_EQ(g.PROG_COMBO_LV1, 1);
    EXPECT_DOUBLE_EQ(g.PROG_COMBO_LV2, 0.15);
    EXPECT_DOUBLE_EQ(g.PROG_COMBO_LV3, 0.015);
    EXPECT_TRUE(g.achieved(ACHV_COMBO_LV1));
    EXPECT_EQ(l.g.journal().count("window", "show popwnd"), 1u);
    EXPECT_EQ(l.g.journal().of("save").size(), 1u);
    Value b[] = {100};
    l.g.logic().CallFunction("cb_RefreshComboData", b);
    EXPECT_DOUBLE_EQ(g.g_radirezaScore, 1.25);
    EXPECT_EQ(g.g_topCombo, 150);
    EXPECT_EQ(l.g.journal().count("window", "show popwnd"), 1u);
    EXPECT_EQ(l.g.journal().of("save").size(), 1u);
}

// A total of twice the second threshold already fills that tier's progress, yet the first refresh
// grants only tier one and the next refresh tier two. Tier three shows 0.2, so its threshold is
// ten times the second.
TEST(Achievements, GoldAndDiamondsOneTierPerRefresh) {
    CrystalLevel l;
    auto& g = l.global();
    g.g_goldTotal = 2 * GOLD_LV2;
    l.lib().RefreshGoldData();
    EXPECT_TRUE(g.achieved(ACHV_GOLD_LV1));
    EXPECT_FALSE(g.achieved(ACHV_GOLD_LV2));
    EXPECT_EQ(g.PROG_GOLD_LV2, 1);
    EXPECT_DOUBLE_EQ(g.PROG_GOLD_LV3, 0.2);
    l.lib().RefreshGoldData();
    EXPECT_TRUE(g.achieved(ACHV_GOLD_LV2));
    EXPECT_FALSE(g.achieved(ACHV_GOLD_LV3));
    g.g_diamondTotal = 99;
    l.lib().RefreshCrystalData();
    EXPECT_FALSE(g.achieved(ACHV_CRYSTAL_LV1));
    EXPECT_DOUBLE_EQ(g.PROG_CRYSTAL_LV1, 0.99);
    g.g_diamondTotal = 100;
    l.lib().RefreshCrystalData();
    EXPECT_TRUE(g.achieved(ACHV_CRYSTAL_LV1));
    // Unlike the combo refresh, neither of these writes a save, even when a tier is granted.
    EXPECT_TRUE(l.g.journal().of("save").empty());
}

TEST(SceneFunctions, FadesMovieScreenButtonAndIcons) {
    CrystalLevel l;
    l.lib().fadeOut();
    EXPECT_TRUE(l.g.host().windows().isVisible("blackshield"));
    EXPECT_TRUE(l.global().g_bBlackScreen);
    l.lib().fadeIn();
    EXPECT_FALSE(l.g.host().windows().isVisible("blackshield"));
    EXPECT_FALSE(l.global().g_bBlackScreen);
    l.lib().MovieScreen(true);
    EXPECT_TRUE(l.g.host().windows().movieScreen());

    InteractiveEntity* b = l.lib().add3dButton({1, 1, 1}, "fx.fxp", touch::crystal_chclicked, "owner");
    auto* h = static_cast<headless::HInteractive*>(b);
    EXPECT_EQ(h->effect, "fx.fxp");
    EXPECT_EQ(h->func, "crystal_chclicked");
    EXPECT_EQ(h->owner, Value("owner"));
    EXPECT_TRUE(h->shown);
    // A new button is visible but does not react yet; the caller has to enable it before a touch
    // can count.
    EXPECT_FALSE(h->enabled);
    EXPECT_TRUE(l.g.host().world().inGroup(b, group::kClickable));

    // The order of the rows matters because they share one library: the unknown "xx" keeps the
    // icon that "en" loaded just before it.
    struct Case {
        const char* language;
        const char* start;
    } cases[] = {{"en", "scene/effects/ui/ui_startmission_en.fxp"},
                 {"xx", "scene/effects/ui/ui_startmission_en.fxp"},  // unknown: left as it is
                 {"cht", "scene/effects/ui/ui_startmission_cht.fxp"}};
    for (const auto& c : cases) {
        l.lib().g_language = c.language;
        l.lib().loadData();
        EXPECT_EQ(l.lib().startIcon, c.start) << c.language;
    }
    EXPECT_EQ(l.lib().storeIcon, "scene/effects/ui/ui_store_cht.fxp");
}

// The touch names that nothing defines: a touch on one writes the one line of an
// unknown function and changes nothing else.
TEST(SceneFunctions, TouchOnAnUndefinedNameOnlySaysSo) {
    for (const auto& name : kUndefinedTouchFunctions) {
        SCOPED_TRACE(name.name);
        CrystalLevel l;
        l.g.Boot();
        l.g.Frames(2);
        InteractiveEntity* b = l.lib().add3dButton({1, 1, 1}, "fx.fxp", name, "owner");
        b->Enable(true);
        // Remembering the journal's length here leaves out the lines from booting and from adding
        // the button, so the exact comparison below covers the touch alone.
        size_t from = l.g.journal().lines().size();
        EXPECT_TRUE(l.g.host().world().touch(b));
        std::vector<std::string> lines;
        for (size_t i = from; i < l.g.journal().lines().size(); ++i)
            lines.push_back(l.g.journal().lines()[i].kind + ": " + l.g.journal().lines()[i].text);
        EXPECT_EQ(lines, (std::vector<std::string>{"touch: " + std::string(name.name),
                                                   "print: unknown function " + std::string(name.name)}));
        l.g.expectUnknownNames(1);
    }
}

}  // namespace
}  // namespace ck
