#include "logic/scripts/levels/battle_level.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "headless/sim/agents.h"
#include "headless/sim/entities.h"
#include "headless/ui/controls_basic.h"
#include "logic/GameEntry.h"
#include "logic/core/game.h"
#include "logic/scripts/ai.h"
#include "logic/scripts/audio/audio_town_2r_1.h"
#include "logic/scripts/audio/audio_town_night.h"
#include "logic/scripts/global.h"
#include "logic/scripts/moneycontrol.h"
#include "tests/support/fixture_level.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

using scripts::BattleLevel;

// A level of any map with one empty-handed point, two tower sites and an ice preset; it
// notes when its route builder and its waves' init run and what stood by then.
struct MapLevel : BattleLevel {
    MapLevel(Game& game, double scene, double level) : BattleLevel(game, "test/map", scene, level) {
        m_playerPos = {1, 0, 1};
        m_crystalPos = {0, 0, 0};
        m_waveMgr.init = [this](WaveMgr& w, scripts::LevelScriptTable* l) {
            w.TakeLevel(l);
            order.push_back(std::string("waves") + (w.m_crystal && w.m_player ? " with crystal and player" : ""));
            w.AddPoint("northPoint", {5, 0, 5}, {{"gbl_ft"}, Over});
            w.AddPoint("southPoint", {-5, 0, 5}, {{"gbl_ft", "gbl_ft"}, Over});
            if (isEscape()) w.SetEscapeLimit(15);
            w.SetGoldBudget(2000, 0.4);
        };
    }
    // No scene stands for the map's own graph unless the test loads it.
    void BuildRoutes() override {
        if (mapRoutes) return BattleLevel::BuildRoutes();
        order.push_back(std::string("routes") + (m_crystal ? " after the crystal" : ""));
    }
    void FillTowerSites(std::vector<Vector3>& sites) override { sites = {{-8, 0, 4}, {8, 0, 4}}; }
    bool mapRoutes = false;
    void PresetTowers() override { m_dts[1]->SetCurLv("ice", 2); }
    void OnLevelMessage(const Value& msg) override { messages.push_back(msg); }
    std::vector<std::string> order;
    std::vector<Value> messages;
};

struct Frame {
    explicit Frame(double scene, double levelNo) : g(testing::WithFrameTime(0.25)) {
        g.logic().host().ui().LoadFile("ui/ui.lyt");
        auto& gl = g.logic().global();
        gl.g_curScene = scene;
        gl.g_curLevel = levelNo;
        gl.g_dtPoint = 7;
        if (scene == 3) scripts::audio::audio_town_2r_1::Load(g.logic());
        if (scene == 5) scripts::audio::audio_town_night::Load(g.logic());
        level = std::make_unique<MapLevel>(g.logic(), scene, levelNo);
    }
    testing::HeadlessGame g;
    std::unique_ptr<MapLevel> level;
};

TEST(BattleLevel, UsualInitTakesTheMapsSettingsInItsOrder) {
    struct Case {
        double scene, level;
        Vector3 eye;
        Vector3 light;  // (0, 0, 0): none set
        double towerPoints;  // 7: the previous level's stands
        const char* music;
        bool barShown, challenge, escapeCounter;
    };
    const Case cases[] = {
        {2, 1, {-10, 43, 30}, {}, 7, "audio/msc_title.ogg", true, false, false},
        {3, 2, {26, 43, -26}, {}, 9, "audio/msc_scene2.ogg", true, false, false},
        {4, 0, {20, 43, 29}, {-43, 80, -26}, 20, "audio/msc_scene2.ogg", true, true, false},
        {4, 2, {20, 43, 29}, {-43, 80, -26}, 10, "audio/msc_scene.ogg", true, false, false},
        {4, -3, {20, 43, 29}, {-43, 80, -26}, 10, "audio/msc_scene.ogg", false, false, false},
        {5, -1, {26, 43, -26}, {}, 20, "audio/msc_scene2.ogg", false, false, true},
        {6, 3, {19, 43, -34}, {40, 80, -26}, 7, "audio/msc_scene.ogg", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("scene " + FormatNumber(c.scene) + " level " + FormatNumber(c.level));
        Frame f(c.scene, c.level);
        MapLevel& level = *f.level;
        level.Init();
        EXPECT_EQ(level.order, (std::vector<std::string>{"routes", "waves with crystal and player"}));
        EXPECT_TRUE(f.g.journal().contains("camera", "lookat " + c.eye.ToString() + " " + Vector3().ToString()));
        EXPECT_EQ(dynamic_cast<headless::HPlayer&>(*level.m_player).lightDir, c.light);
        EXPECT_EQ(f.g.logic().global().g_dtPoint, c.towerPoints);
        EXPECT_TRUE(f.g.journal().contains("music", std::string(c.music) + " loop fade 2"));
        ASSERT_NE(level.m_music, nullptr);
        EXPECT_EQ(level.m_music->m_mscList.at("win"), "audio/event_win.ogg");
        EXPECT_EQ(dynamic_cast<headless::HCrystal&>(*level.m_crystal).st.stateBar, c.barShown);
        EXPECT_EQ(f.g.logic().global().g_bChl, c.challenge);
        EXPECT_EQ(f.g.Visible("fightsyn"), c.escapeCounter);
        EXPECT_EQ(f.g.logic().global().g_curLevelEntity, &level);
        // Sites in order, the preset on the second, then the reset.
        ASSERT_EQ(level.m_dts.size(), 2u);
        EXPECT_EQ(level.m_dts[0]->m_curLv, 0);
        EXPECT_EQ(level.m_dts[1]->m_curLv, 2);
        EXPECT_EQ(level.m_dts[1]->m_element, "ice");
        EXPECT_EQ(level.m_waveMgr.m_waveSum, 1);
        // The budget over both points' lists, the escape limit shown from 0.
        EXPECT_EQ(f.g.logic().module<scripts::MoneyControl>().m_TotalPoint, 3);
        EXPECT_EQ(level.m_waveMgr.m_troLoseSum, c.escapeCounter ? 15 : 0);
        if (c.escapeCounter) {
            EXPECT_EQ(testing::ControlOf<headless::HNumber>(f.g, "fightsyn", "Sub").number, 0);
            EXPECT_EQ(testing::ControlOf<headless::HNumber>(f.g, "fightsyn", "Base").number, 15);
        }
    }
}

// Each map's graph on its own scene, the escape levels' with the goal on "Central".
TEST(BattleLevel, EachMapBuildsItsOwnGraph) {
    for (double scene = 2; scene <= 6; ++scene)
        for (double levelNo : {1, -1}) {
            SCOPED_TRACE("scene " + FormatNumber(scene) + " level " + FormatNumber(levelNo));
            Frame f(scene, levelNo);
            f.g.host().world().sceneLoaded(*GameEntry::SceneFileOf(scene));
            f.level->mapRoutes = true;
            f.level->Init();
            const auto& routes = f.g.logic().module<scripts::ai::ai>();
            EXPECT_GE(routes.Points.size(), 3u);
            EXPECT_EQ(routes.Points.size(), routes.AIPoints.size());
            EXPECT_EQ(routes.Center != nullptr, levelNo == -1);
        }
}

// A message goes to the level once and the field is cleared to what the level writes;
// the level timer runs also while the waves are held, which then stand still.
TEST(BattleLevel, UsualUpdate) {
    Frame f(2, 1);
    MapLevel& level = *f.level;
    level.Init();
    level.m_msgCleared = false;
    level.m_msg = "msg_enchant";
    f.g.Frames(1);
    level.Update();
    f.g.Frames(1);
    level.Update();
    EXPECT_EQ(level.messages, std::vector<Value>{Value("msg_enchant")});
    EXPECT_EQ(level.m_msg, Value(false));
    EXPECT_EQ(level.m_levelTimer, 0.5);
    EXPECT_EQ(level.m_waveMgr.m_beginTimer, 0.5);
    level.WaveSwitch(false);
    for (int i = 0; i < 4; ++i) f.g.Frames(1), level.Update();
    EXPECT_EQ(level.m_levelTimer, 1.5);
    EXPECT_EQ(level.m_waveMgr.m_beginTimer, 0.5);
    EXPECT_EQ(level.m_waveMgr.m_beginStep, 1);
}

// The index of the first journal line of a kind whose text starts with `text`.
size_t FirstLine(testing::HeadlessGame& g, std::string_view kind, std::string_view text) {
    const auto& lines = g.journal().lines();
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].kind == kind && lines[i].text.starts_with(text)) return i;
    return lines.size();
}

// The fixture level reached as the scene select reaches a level: the scene loads, the
// level's Init runs after LoadOver, its first groups come out at the two entry markers,
// and an agent plays it to its end.
TEST(BattleLevel, FixtureLevelPlaysToItsEnd) {
    struct Case {
        const char* agent;
        const char* screen;
        bool won;
    };
    for (const Case& c : {Case{"defender", "winmenu", true}, Case{"idle", "losemenu", false}}) {
        SCOPED_TRACE(c.agent);
        testing::HeadlessGame g;
        headless::Agent::Play(g.host(), c.agent);
        testing::ListFixtureLevel<1>(g.logic());
        g.Boot();
        g.Frames(150);
        g.EnterLevel(2, 1);
        Host& host = g.logic().host();
        for (int i = 0; i < 90 && FirstLine(g, "scene", "loaded 2 1") == g.journal().lines().size(); ++i) g.Frames(1);
        // Each point's first enemy appears on its marker.
        const Vector3 west = host.global().GetSpherePos("AIPoints1"), east = host.global().GetSpherePos("AIPoints2");
        std::set<Entity*> seen;
        bool atWest = false, atEast = false;
        for (int i = 0; i < 40 * 30 && !(atWest && atEast); ++i) {
            g.Frames(1);
            for (Entity* e : g.host().world().group(group::kEnemy))
                if (seen.insert(e).second) {
                    atWest = atWest || e->GetPos().Distance(west) < 2;
                    atEast = atEast || e->GetPos().Distance(east) < 2;
                }
        }
        EXPECT_TRUE(atWest && atEast);
        const size_t loaded = FirstLine(g, "scene", "loaded 2 1");
        EXPECT_LT(loaded, FirstLine(g, "camera", "lookat " + Vector3(-10, 43, 30).ToString()));
        EXPECT_LT(loaded, g.journal().lines().size());
        for (int i = 0; i < 400 * 30 && !g.Visible("winmenu") && !g.Visible("losemenu"); ++i) g.Frames(1);
        EXPECT_TRUE(g.Visible(c.screen));
        auto* level = dynamic_cast<testing::FixtureLevel*>(g.logic().module<scripts::LevelTables>().current());
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->m_initCount, 1);
        EXPECT_EQ(level->m_waveMgr.m_bWin, c.won);
        EXPECT_EQ(level->m_waveMgr.m_bLose, !c.won);  // the crystal's fall, not the player's death
        EXPECT_EQ(level->m_crystal->GetCurHP() > 0, c.won);
    }
}

}  // namespace
}  // namespace ck
