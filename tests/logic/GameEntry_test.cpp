#include "logic/GameEntry.h"

#include <gtest/gtest.h>

#include <set>

#include "logic/core/game.h"
#include "logic/scripts/global.h"
#include "logic/scripts/library.h"
#include "logic/scripts/Refresh.h"
#include "logic/scripts/levels/level_table.h"
#include "logic/ui/selectsence.h"
#include "logic/ui/uiglobal.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

using testing::HeadlessGame;

// Journal lines of the timed load, from a given line on, as "frame kind text".
std::vector<std::string> LoadTrace(HeadlessGame& g, size_t from) {
    std::vector<std::string> out;
    const auto& lines = g.journal().lines();
    for (size_t i = from; i < lines.size(); ++i) {
        const auto& l = lines[i];
        bool load = l.kind == "scene" && l.text.starts_with("load ");
        bool shield = l.kind == "window" && l.text.ends_with(" blackshield");
        if (l.kind == "input" || load || shield) out.push_back(std::to_string(l.frame) + " " + l.kind + " " + l.text);
    }
    return out;
}

struct Booted : HeadlessGame {
    explicit Booted(headless::HeadlessOptions o = {}, GameOptions go = {}) : HeadlessGame(std::move(o), go) {
        Boot();
        Frames(2);  // the start menu's load callbacks
    }
    scripts::global& gl() { return logic().global(); }
    void request(double scene, double level) {
        gl().g_curScene = scene;
        gl().g_curLevel = level;
        gl().g_bLoading = true;
    }
};

TEST(SceneLoad, OneStepPerFrameOnStrictThresholds) {
    Booted g(testing::WithFrameTime(0.25));
    g.host().windows().ShowWindow("blackshield", true);
    size_t from = g.journal().lines().size();
    long f0 = g.host().core().frame;
    g.request(2, 1);
    g.Frames(6);  // timer 0.25, 0.5, 0.75, 1.0, 1.25, 1.5
    auto at = [&](long n) { return std::to_string(f0 + n); };
    EXPECT_EQ(LoadTrace(g, from), (std::vector<std::string>{
                                      at(3) + " input off",
                                      at(5) + " scene load scene/levels/acdemy_1r/acdemy_1r.lv 2 1",
                                      at(6) + " window hide blackshield",
                                      at(6) + " input on",
                                  }));
    EXPECT_FALSE(g.gl().g_bLoading);
    EXPECT_FALSE(g.host().windows().isVisible("blackshield"));
    EXPECT_EQ(g.logic().module<GameEntry>().m_step, 0);
}

TEST(SceneLoad, PromptIsHiddenOnlyWhileShowing) {
    Booted g(testing::WithFrameTime(0.25));
    g.host().windows().ShowWindow("prompt", true);
    g.request(2, 1);
    g.Frames(3);
    EXPECT_TRUE(g.host().windows().isVisible("prompt"));
    g.gl().g_bShowPrompt = true;
    g.request(2, 1);
    g.Frames(12);
    g.host().windows().ShowWindow("prompt", true);
    g.gl().g_bShowPrompt = true;
    g.request(3, 1);
    g.Frames(3);
    EXPECT_FALSE(g.host().windows().isVisible("prompt"));
    EXPECT_FALSE(g.gl().g_bShowPrompt);
}

TEST(SceneLoad, LongFramesStillStepOnceEach) {
    Booted g(testing::WithFrameTime(2));
    g.Frames(3);  // past the logos: the main menu turns input on once it has shown
    ASSERT_TRUE(g.host().windows().isVisible("mainmenu"));
    size_t from = g.journal().lines().size();
    long f0 = g.host().core().frame;
    g.request(3, 2);
    g.Frames(3);
    auto at = [&](long n) { return std::to_string(f0 + n); };
    EXPECT_EQ(LoadTrace(g, from), (std::vector<std::string>{
                                      at(1) + " input off",
                                      at(2) + " scene load scene/levels/town_2r/town_2r.lv 3 2",
                                      at(3) + " input on",
                                  }));
}

TEST(SceneLoad, RequestsJoinBeforeTheLoadAndAreAbsorbedAfter) {
    Booted g(testing::WithFrameTime(0.25));
    size_t from = g.journal().lines().size();
    g.request(2, 1);
    g.Frames(3);     // input off
    g.request(4, 2);  // joins: the last request before the load wins
    g.Frames(2);     // the load
    g.request(5, 1);  // absorbed by the end of this load
    g.Frames(20);
    std::vector<std::string> loads;
    for (const auto& s : LoadTrace(g, from))
        if (s.find(" scene load ") != std::string::npos) loads.push_back(s.substr(s.find("load ")));
    EXPECT_EQ(loads, (std::vector<std::string>{"load scene/levels/acdemy_3r/acdemy_3r.lv 4 2"}));
    EXPECT_FALSE(g.gl().g_bLoading);
}

TEST(SceneLoad, LevelInitComesAfterLoadOverAndTheOldLevelGoes) {
    Booted g(testing::WithFrameTime(0.5));
    auto& levels = g.logic().module<scripts::LevelTables>();
    ASSERT_NE(levels.current(), nullptr);
    EXPECT_EQ(levels.current()->modulePath(), "scripts/uiscene/mmn_startmenu");
    EXPECT_EQ(levels.current()->m_initCount, 1);
    size_t from = g.journal().lines().size();
    g.request(2, 3);
    g.Frames(6);
    std::vector<std::string> seq;
    const auto& lines = g.journal().lines();
    for (size_t i = from; i < lines.size(); ++i)
        if (lines[i].kind == "scene" || lines[i].kind == "level" || lines[i].kind == "save")
            seq.push_back(lines[i].kind + " " + lines[i].text);
    EXPECT_EQ(seq, (std::vector<std::string>{"scene load scene/levels/acdemy_1r/acdemy_1r.lv 2 3", "save record saved",
                                             "scene loaded 2 3 as level4",
                                             "level Init scripts/levels/acdemy_1r_3",
                                             "level pause"}));  // the loading screen waits for the tap
    // The menu's table went with its visit; the new level's is the only one.
    EXPECT_FALSE(g.logic().HasTable("scripts/uiscene/mmn_startmenu"));
    ASSERT_NE(levels.current(), nullptr);
    EXPECT_EQ(levels.current()->modulePath(), "scripts/levels/acdemy_1r_3");
    EXPECT_EQ(levels.current()->m_initCount, 1);
    g.Frames(5);
    EXPECT_TRUE(g.host().windows().isVisible("loading"));
}

// Each visit runs the level's module afresh: a level entered again starts from its
// table's defaults and from the module's globals, and between the visits no level is current.
TEST(SceneLoad, ReenteredLevelStartsFromItsTablesDefaults) {
    Booted g(testing::WithFrameTime(0.5));
    auto& levels = g.logic().module<scripts::LevelTables>();
    auto& lib = g.logic().module<scripts::library>();
    g.request(2, 1);
    g.Frames(6);
    ASSERT_NE(levels.current(), nullptr);
    ASSERT_EQ(levels.current()->modulePath(), "scripts/levels/acdemy_1r_1");
    // What a visit leaves behind in its table and in the module globals.
    levels.current()->m_updateCount = 40;
    levels.current()->m_msg = Value("msg_boss");
    levels.dt_pos = {{1, 2, 3}};
    lib.CrystalSize = {9, 9, 9};
    g.gl().g_curLevelEntity = levels.current();
    g.request(1, 1);
    g.Frames(6);
    EXPECT_EQ(g.gl().g_curLevelEntity, levels.current());  // the menu names itself
    EXPECT_EQ(levels.dt_pos.size(), 1u);          // the menu's module leaves the tower sites
    g.request(2, 1);
    g.Frames(6);
    ASSERT_NE(levels.current(), nullptr);
    ASSERT_EQ(levels.current()->modulePath(), "scripts/levels/acdemy_1r_1");
    EXPECT_EQ(levels.current()->m_initCount, 1);
    EXPECT_LE(levels.current()->m_updateCount, 6);
    EXPECT_TRUE(levels.current()->m_msg.isNil());
    // The module's load emptied the sites the visit left; the level then filled its own two.
    EXPECT_EQ(levels.dt_pos, (std::vector<Vector3>{{-13.04, -15.6, 40.15}, {13.04, -15.6, 40.15}}));
    EXPECT_EQ(lib.CrystalSize, (Vector3{3, 5, 3}));
}

TEST(SceneLoad, StartLogoOpensOncePerRun) {
    for (const char* channel : {"android", "ios_formal"}) {
        SCOPED_TRACE(channel);
        headless::HeadlessOptions o = testing::WithFrameTime(0.5);
        o.channel = channel;
        Booted g(o);
        std::string logo = std::string(channel) == "android" ? "tolviclogo" : "logofrm";
        g.Frames(10);
        EXPECT_TRUE(g.host().windows().isVisible("mainmenu"));
        g.request(2, 1);
        g.Frames(6);
        g.request(1, 1);
        g.Frames(6);
        EXPECT_EQ(g.journal().count("window", "module " + logo), 1u);
        EXPECT_EQ(g.journal().count("window", "module logofrm") + g.journal().count("window", "module tolviclogo"), 1u);
    }
}

TEST(SceneLoad, NoStartLogoAfterTestLevel) {
    HeadlessGame g({}, {.developer = true});
    g.Boot();
    g.logic().CallFunction("TestLevel", {});
    g.Frames(200);
    EXPECT_EQ(g.journal().count("window", "module logofrm") + g.journal().count("window", "module tolviclogo"), 0u);
    EXPECT_EQ(g.logic().global().g_curScene, 2);
    EXPECT_EQ(g.logic().global().g_unlockNum, 4);  // the test lock table replaces the normal one
    EXPECT_TRUE(g.journal().contains("scene", "loaded 2 3 as level4"));
}

// The quick start bypasses the scene select, so it sets the front-end mode the select
// would: story for a story level, challenge for the challenge and escape levels; a
// camera show keeps the mode there was.
TEST(SceneLoad, TestLevelSetsTheFrontEndModeOfItsLevel) {
    HeadlessGame g({}, {.developer = true});
    g.Boot();
    auto& mode = g.logic().module<ui::uiglobal>().g_uiCurGameModle;
    const std::pair<double, double> cases[] = {{0, 1}, {3, 0}, {-1, 1}, {-3, 1}, {2, 0}, {-3, 0}};
    for (const auto& [level, expected] : cases) {
        SCOPED_TRACE(level);
        g.logic().global().g_testLevel = level;
        g.logic().CallFunction("TestLevel", {});
        EXPECT_EQ(mode, expected);
    }
}

TEST(SceneLoad, DeveloperEntriesAreClosedInReleaseBuilds) {
    HeadlessGame g;
    g.logic().CallFunction("GiveItem", {});
    g.logic().CallTable("GameEntry", "TestLevel", {});
    EXPECT_EQ(g.logic().global().GetGold(), 0);
    EXPECT_EQ(g.logic().module<GameEntry>().m_bIsEnterF5, 0);
    g.expectUnknownNames(2);  // neither name exists outside developer builds
    HeadlessGame dev({}, {.developer = true});
    dev.logic().CallFunction("GiveItem", {});
    dev.logic().global().CheckMoney();
    EXPECT_EQ(dev.logic().global().GetGold(), 90000000);
    EXPECT_EQ(dev.logic().global().GetDiamond(), 900000);
}

TEST(SceneLoad, SceneSelectReopensOnlyAfterPlayStartedFromLoading) {
    Booted g(testing::WithFrameTime(0.5));
    g.Frames(10);
    g.request(1, 1);
    g.Frames(6);
    EXPECT_FALSE(g.Visible("selectsence"));
    g.request(2, 1);
    g.Frames(6);
    g.logic().CallTable("loading", "OnClick", {});
    g.request(1, 1);
    g.Frames(6);
    EXPECT_TRUE(g.host().windows().isVisible("selectsence"));
}

TEST(SceneLoad, CameraTrackStartsTheLoad) {
    Booted g(testing::WithFrameTime(0.5));
    g.gl().g_curScene = 3;
    g.gl().g_curLevel = 1;
    g.host().level().GameraTrackIn(6);
    g.Frames(12);
    EXPECT_TRUE(g.host().items().IsStartGame());
    EXPECT_TRUE(g.journal().contains("scene", "loaded 3 1 as level3"));
}

// A developer quick start while the loading screen still waits for its tap: the
// next load's screen takes a tap only once that load has finished.
TEST(SceneLoad, LoadingTapWaitsForTheLoadItShows) {
    Booted g(testing::WithFrameTime(0.25), {.developer = true});
    g.Frames(18);  // the start logo
    g.request(2, 1);
    g.Frames(10);
    ASSERT_TRUE(g.Visible("loading"));
    g.logic().CallFunction("TestLevel", {});
    g.Frames(1);  // StartLoad: the loading screen is up again, the scene not loaded yet
    ASSERT_TRUE(g.Visible("loading"));
    g.logic().CallTable("loading", "OnClick", {});
    EXPECT_TRUE(g.Visible("loading"));
    EXPECT_FALSE(g.Visible("fight"));
    g.Frames(2);
    g.logic().CallTable("loading", "OnClick", {});
    EXPECT_FALSE(g.Visible("loading"));
    EXPECT_TRUE(g.Visible("fight"));
    EXPECT_FALSE(g.host().level().IsPause());
}

// A quit to the start menu asked for after the scene file was requested is absorbed
// by that load: the battle level that loads must still get its loading screen and no
// scene select, and the globals must name the scene that is there.
TEST(SceneLoad, RequestAbsorbedByARunningLoadLeavesTheLoadedSceneConsistent) {
    Booted g(testing::WithFrameTime(0.25), {.developer = true});
    g.Frames(18);  // the start logo
    g.request(2, 1);
    g.Frames(10);
    g.logic().CallTable("loading", "OnClick", {});  // play has started once
    g.request(3, 2);
    g.Frames(5);  // step 1: town_2r is requested
    ASSERT_EQ(g.logic().module<GameEntry>().m_step, 2);
    g.request(1, 1);  // absorbed
    g.Frames(10);
    EXPECT_TRUE(g.journal().contains("scene", "loaded 3 2 as level4"));
    EXPECT_FALSE(g.gl().g_bLoading);
    EXPECT_FALSE(g.Visible("selectsence"));
    EXPECT_TRUE(g.Visible("loading"));
    EXPECT_EQ(g.gl().g_curScene, 3);
    EXPECT_EQ(g.gl().g_curLevel, 2);
}

// The whole journal of a boot and a battle scene's load (whose loading screen draws a tip).
std::vector<std::string> SceneLoadJournal(uint64_t seed) {
    headless::HeadlessOptions o = testing::WithFrameTime(0.25);
    o.seed = seed;
    Booted g(o);
    g.request(2, 1);
    g.Frames(12);
    std::vector<std::string> out;
    for (const auto& l : g.journal().lines()) out.push_back(headless::Journal::format(l));
    return out;
}

// The logic's own generator follows the host's seed, not the clock.
TEST(Seed, OneSeedGivesOneGame) {
    const auto first = SceneLoadJournal(7);
    EXPECT_EQ(SceneLoadJournal(7), first);
    // The tip shown is the seed's. A clock-seeded generator gives these runs, all within
    // a second or two, one or two tips between them.
    std::set<std::string> tips;
    for (uint64_t seed = 1; seed <= 8; ++seed)
        for (const auto& line : SceneLoadJournal(seed))
            if (line.find("Tips_") != std::string::npos) tips.insert(line);
    EXPECT_GE(tips.size(), 4u);
}

TEST(Scripts, EntityNamesAndLevelNumbers) {
    HeadlessGame g;
    auto& e = g.logic().module<GameEntry>();
    struct Name {
        double scene, level;
        const char* name;
    } names[] = {{2, 2, "level3"}, {3, 1, "level3"}, {2, -1, "level0"}, {1, 1, "level1"}, {2, 0, "level1"}};
    for (const auto& c : names) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(g.logic().LoadOver(c.scene, c.level), c.name);
    }
    struct Num {
        double scene, level;
        Value num;
    } nums[] = {{2, 1, 1}, {3, 1, 4}, {6, 3, 15}, {4, 0, {}}, {5, -1, {}}, {1, 1, {}}, {0, 1, {}}, {2, 4, {}}};
    for (const auto& c : nums) {
        SCOPED_TRACE(FormatNumber(c.scene) + "/" + FormatNumber(c.level));
        EXPECT_EQ(e.GetLevelNum(c.scene, c.level), c.num);
    }
    EXPECT_EQ(e.LevelNum(0), 1);
    EXPECT_EQ(e.LevelNum(1), 2);
    EXPECT_EQ(e.LevelNum(6), 3);
    // Every listed module makes a table the host can run.
    for (const auto& [scene, row] : GameEntry::Scripts())
        for (const auto& [level, path] : row) {
            ASSERT_NE(g.logic().module<scripts::LevelTables>().Make(path), nullptr) << path;
            EXPECT_TRUE(g.logic().HasMethod(path, "Init")) << path;
        }
}

// Nothing loads Refresh; made by hand it only writes its line.
TEST(Scripts, RefreshIsLoadedByNoModule) {
    HeadlessGame g;
    EXPECT_FALSE(g.logic().HasTable("Refresh"));
    scripts::Refresh refresh(g.logic());
    refresh.call("Update", {});
    EXPECT_TRUE(g.journal().contains("print", "Refresh:update"));
}

// Calls by name with nothing or odd values must neither crash nor misuse the host.
TEST(Scripts, EntryTablesTakeMissingAndOddArguments) {
    HeadlessGame g({}, {.developer = true});
    g.Boot();
    g.Frames(2);
    Value odd[] = {Value("x"), Value(-7.5), Value()};
    for (const char* name : {"GameEntry", "tolviclogo", "logofrm", "selectsence", "scripts/levels/colosseum_1",
                             "scripts/uiscene/mmn_startmenu"}) {
        // A level's table lives for its visit: make it as the level's load would.
        if (std::string_view(name).starts_with("scripts/")) g.logic().module<scripts::LevelTables>().Make(name);
        ScriptTable* t = g.logic().table(name);
        ASSERT_NE(t, nullptr) << name;
        for (const auto& m : t->methods().entries()) {
            if (m.name == "GameInit") continue;  // the host's one start-up call
            SCOPED_TRACE(std::string(name) + "." + m.name);
            g.logic().CallTable(name, m.name, {});
            g.logic().CallTable(name, m.name, odd);
        }
    }
    g.Frames(60);
}

}  // namespace
}  // namespace ck
