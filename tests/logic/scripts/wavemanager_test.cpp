// Spawn points and the wave manager, driven frame by frame with kills made by the test.
#include "logic/scripts/wavemanager.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "logic/GameEntry.h"
#include "logic/scripts/levels/level_table.h"
#include "logic/scripts/actor_callback.h"
#include "logic/scripts/global.h"
#include "logic/scripts/library.h"
#include "logic/ui/uiglobal.h"
#include "tests/support/headless_game.h"
#include "tests/support/held_waves.h"

namespace ck {
namespace {

using testing::WithFrameTime;

constexpr double kFrame = 0.25;

struct Field {
    explicit Field(double frameTime = kFrame) : g(WithFrameTime(frameTime)) {
        g.logic().host().ui().LoadFile("ui/ui.lyt");
        g.host().world().GetPlayer().SetScriptCallback(g.logic().module<scripts::actor_callback>().PlayerCallback());
        gl().g_curLevelEntity = &level;
    }
    scripts::global& gl() { return g.logic().global(); }
    headless::World& world() { return g.host().world(); }
    double live() { return world().GetEnemyCount(); }
    void killAll() {
        for (Entity* e : world().group(group::kEnemy))
            if (e->GetCurHP() > 0) world().Damage(e, 1e9, nullptr, headless::World::Hit::Projectile);
    }
    void difficulty(double d) { g.logic().module<GameEntry>().SetGameDifficulty(d); }

    testing::HeadlessGame g;
    testing::TestLevel level{g.logic()};
};

// The list part of a table entry.
std::vector<Value> Items(const Value& v) {
    std::vector<Value> out;
    if (const TablePtr& t = v.asTable())
        for (long long i = 1; !t->get(i).isNil(); ++i) out.push_back(t->get(i));
    return out;
}

RespawnPoint Point(Field& f, SpawnList list) {
    RespawnPoint p = RespawnPoint::New(f.g.logic());
    p.m_list = std::move(list);
    return p;
}

// ---------------------------------------------------------------------------
// Spawn points
// ---------------------------------------------------------------------------

TEST(RespawnPoint, EdgeCases) {
    struct Case {
        const char* name;
        std::function<void(Field&)> run;
    };
    const auto tick = [](Field& f, RespawnPoint& p) {
        f.g.Frames(1);
        p.update();
    };
    const std::vector<Case> cases = {
        {"an empty list is finished at its first update",
         [&](Field& f) {
             RespawnPoint p = Point(f, {});
             tick(f, p);
             EXPECT_TRUE(p.m_bOver);
         }},
        {"a new point spawns nothing before the first release",
         [&](Field& f) {
             RespawnPoint p = Point(f, {{"gbl_ft"}, Over});
             for (int i = 0; i < 40; ++i) tick(f, p);
             EXPECT_EQ(f.live(), 0);
             EXPECT_TRUE(p.m_bPause);
             EXPECT_EQ(p.m_timer, 0);
         }},
        {"a group {\"\"} takes one tick of 0.3 to 1.3 s, makes nothing and pauses",
         [&](Field& f) {
             RespawnPoint p = Point(f, {{""}, {"gbl_ft"}, Over});
             p.m_bPause = false;
             int frames = 0;
             while (p.m_enemyIndex == 1 && frames < 100) tick(f, p), ++frames;
             EXPECT_GT(frames * kFrame, 0.3);
             EXPECT_LE(frames * kFrame, 1.3 + kFrame);
             tick(f, p);
             EXPECT_TRUE(p.m_bPause);
             EXPECT_EQ(p.m_waveIndex, 2);
             EXPECT_EQ(f.live(), 0);
         }},
        {"a full field stops the ticks and the timer; the gathered time is kept",
         [&](Field& f) {
             RespawnPoint p = Point(f, {{"gbl_ft", "gbl_ft", "gbl_ft", "gbl_ft"}, Over});
             p.FULLSUM = 2;
             p.m_bPause = false;
             for (int i = 0; i < 60 && f.live() < 2; ++i) tick(f, p);
             ASSERT_EQ(f.live(), 2);
             tick(f, p);
             const double kept = p.m_timer;
             for (int i = 0; i < 40; ++i) tick(f, p);
             EXPECT_TRUE(p.m_bFull);
             EXPECT_EQ(p.m_timer, kept);
             EXPECT_EQ(f.live(), 2);
             f.killAll();  // the dying still count for a while
             for (int i = 0; i < 40 && p.m_bFull; ++i) {
                 EXPECT_EQ(p.m_timer, kept);
                 tick(f, p);
             }
             ASSERT_FALSE(p.m_bFull);
             const bool spawned = f.live() > 0;
             EXPECT_EQ(p.m_timer, spawned ? 0 : kept + kFrame);  // the gathered time counts on
         }},
        {"a used-up group moves on and pauses while the field is full",
         [&](Field& f) {
             RespawnPoint p = Point(f, {{"gbl_ft"}, {"gbl_ft"}, Over});
             p.FULLSUM = 1;
             p.m_bPause = false;
             for (int i = 0; i < 60 && f.live() < 1; ++i) tick(f, p);
             tick(f, p);
             EXPECT_TRUE(p.m_bFull);
             EXPECT_TRUE(p.m_bPause);
             EXPECT_EQ(p.m_waveIndex, 2);
         }},
        {"a trend at difficulty 1 makes its count at once with the trend's behaviour",
         [&](Field& f) {
             f.difficulty(1);
             RespawnPoint p = Point(f, {{SpawnEntry::Trend(0, 2, 4)}, Over});
             p.m_bPause = false;
             for (int i = 0; i < 60 && p.m_enemyIndex == 1; ++i) tick(f, p);
             ASSERT_EQ(f.live(), 4);
             for (Entity* e : f.world().group(group::kEnemy)) EXPECT_EQ(e->GetID(), "gbl_ft_lv2_red");
             EXPECT_EQ(Items(f.level.m_msg), Items(SpawnEntry::Trend(0, 2, 4).value()));
         }},
        {"a trend at difficulty 0 makes nothing and uses one tick",
         [&](Field& f) {
             RespawnPoint p = Point(f, {{SpawnEntry::Trend(0, 2, 4), "gbl_ft"}, Over});
             p.m_bPause = false;
             for (int i = 0; i < 60 && p.m_enemyIndex == 1; ++i) tick(f, p);
             EXPECT_EQ(p.m_enemyIndex, 2);
             EXPECT_EQ(f.live(), 0);
             EXPECT_EQ(Items(f.level.m_msg), Items(SpawnEntry::Trend(0, 2, 4).value()));
         }},
        {"\"warning\" and a message use a tick each and make nothing",
         [&](Field& f) {
             RespawnPoint p = Point(f, {{"warning", "msg_enchant"}, Over});
             p.m_position = {1, 2, 3};
             p.m_bPause = false;
             for (int i = 0; i < 60 && p.m_enemyIndex < 3; ++i) tick(f, p);
             EXPECT_EQ(p.m_enemyIndex, 3);
             EXPECT_EQ(f.live(), 0);
             EXPECT_EQ(f.level.m_msg, Value("msg_enchant"));
             EXPECT_EQ(f.g.journal().of("minimap"), std::vector<std::string>{"newenemy 5 at " + Vector3(1, 2, 3).ToString()});
         }},
        {"passing the last \"over\" finishes the point in the same frame",
         [&](Field& f) {
             RespawnPoint p = Point(f, {{""}, Over});
             p.m_bPause = false;
             for (int i = 0; i < 60 && !p.m_bPause; ++i) tick(f, p);
             p.m_bPause = false;
             tick(f, p);
             EXPECT_TRUE(p.m_bRest);
             EXPECT_TRUE(p.m_bOver);
         }},
        {"a next-to-last \"over\" finishes the point: the group after it is never spawned",
         [&](Field& f) {
             RespawnPoint p = Point(f, {{""}, Over, {"gbl_ft"}});
             p.m_bPause = false;
             for (int i = 0; i < 60 && !p.m_bPause; ++i) tick(f, p);
             tick(f, p);
             EXPECT_TRUE(p.m_bOver);
             p.m_bPause = p.m_bRest = false;
             for (int i = 0; i < 40; ++i) tick(f, p);
             EXPECT_EQ(f.live(), 0);
         }},
        {"enemy points: 3 at difficulty 0, 21 above",
         [&](Field& f) {
             RespawnPoint p = Point(f, {{"gbl_ft", "gbl_ac", "msg_enchant", SpawnEntry::Trend(1, 4, 3)}, Over});
             EXPECT_EQ(p.GetEnemyPoints(), 3);
             f.difficulty(1);
             EXPECT_EQ(p.GetEnemyPoints(), 21);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Field f;
        c.run(f);
    }
}

TEST(RespawnPoint, CompactListsReadLikeTheirData) {
    Field f;
    const SpawnList list = {{"gbl_ft", "", "_"}, Over, {SpawnEntry::Tank("RailTrack1", "gbl_ac"),
                                                      SpawnEntry::EvilTank("evil_tank_ice", "RailTrack2")}, Over};
    EXPECT_EQ(OverCount(list), 2);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_TRUE(list[1].isOver());
    EXPECT_EQ(list[0].group[2].value(), Value("_"));
    EXPECT_EQ(Items(list[2].group[0].value()), (std::vector<Value>{"tank", "RailTrack1", "gbl_ac"}));
    EXPECT_EQ(Items(list[2].group[1].value()), (std::vector<Value>{"evil_tank_ice", "RailTrack2"}));
    EXPECT_EQ(Items(SpawnEntry::Carrier("tank", "RailTrack1").value()), (std::vector<Value>{"tank", "RailTrack1"}));
    // The prototype keeps its two groups; the point's own new starts empty.
    EXPECT_EQ(RespawnPoint(f.g.logic()).m_list.size(), 2u);
    EXPECT_TRUE(RespawnPoint::New(f.g.logic()).m_list.empty());
}

// ---------------------------------------------------------------------------
// The wave manager
// ---------------------------------------------------------------------------

// A level on scene 2 (20 s count-downs) whose points the test sets, run frame by frame:
// the host's frame, the test's kills of whatever lived through a frame, the wave manager.
struct Waves : Field {
    explicit Waves(double scene = 2, double levelNo = 1) {
        gl().g_curScene = scene;
        gl().g_curLevel = levelNo;
        level.m_crystal = g.logic().module<scripts::library>().addCrystal({0, 0, 0});
        music.m_mscList = {{"lose", "audio/event_lose.ogg"}, {"win", "audio/event_win.ogg"}};
        level.m_music = &music;
        wave.init = [this](WaveMgr& w, scripts::LevelScriptTable* l) {
            w.m_level = l;
            w.m_crystal = l->m_crystal;
            for (auto& list : lists) {
                RespawnPoint p = RespawnPoint::New(w.game());
                p.m_name = "point" + std::to_string(w.m_respList.size() + 1);
                p.m_list = list;
                // Every tick fires on its first frame, so the timeline does not hang on the
                // random draws that the rest of the game shares.
                p.m_respawnInterval = -1;
                w.m_respList.push_back(std::move(p));
            }
            w.m_remainsLimit = remains;
            w.m_intervalList = intervals;
        };
    }
    void start() { wave.reset(&level); }
    bool frame() {
        g.Frames(1);
        ++n;
        if (kills) killAll();
        const double before = live();
        if (level.m_bWaveOn) wave.update();
        note(before);
        return true;
    }
    void run(double seconds) {
        for (long i = 0, k = static_cast<long>(seconds / kFrame); i < k; ++i) frame();
    }
    bool runUntil(const std::function<bool()>& done, double seconds = 600) {
        for (long i = 0, k = static_cast<long>(seconds / kFrame); i < k; ++i) {
            frame();
            if (done()) return true;
        }
        return false;
    }
    // What a player sees change, with its time.
    void note(double before) {
        auto at = [&](const std::string& what) {
            char t[16];
            std::snprintf(t, sizeof t, "%.2f ", n * kFrame);
            timeline.push_back(t + what);
        };
        const auto& lines = g.journal().lines();
        for (; seen < lines.size(); ++seen) {
            const auto& l = lines[seen];
            if (l.kind != "window") continue;
            for (const char* w : {"leveltip", "timecount", "waveovertip", "nextwavetip", "winmenu", "losemenu"})
                if (l.text == std::string("show ") + w) at(w);
        }
        if (live() > before) at("spawn " + FormatNumber(live() - before));
        if (wave.m_waveIndex != slot) at("slot " + FormatNumber(wave.m_waveIndex));
        slot = wave.m_waveIndex;
        if (wave.m_bShownRest && !recovered) at("recover");
        recovered = wave.m_bShownRest;
        if (wave.m_bWin && !won) at("win");
        won = wave.m_bWin;
        if (wave.m_bShownWinCount && !graded) at("graded");
        graded = wave.m_bShownWinCount;
    }

    WaveMgr wave{g.logic()};
    GameMusic music;
    std::vector<SpawnList> lists;
    std::vector<double> remains{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    std::vector<double> intervals;
    bool kills = true;
    long n = 0;
    std::vector<std::string> timeline;
    size_t seen = 0;
    double slot = 1;
    bool recovered = false, won = false, graded = false;
};

TEST(WaveMgr, GoldenTimelineAlignedLists) {
    Waves w;
    w.lists = {{{"gbl_ft", "gbl_ft"}, {"gbl_ft"}, Over, {"gbl_ft"}, Over},
               {{"gbl_ac"}, {""}, Over, {"gbl_ac"}, Over}};
    w.remains = {1, 1, 99, 1, 99};
    w.intervals = {0, 2, 1, 0, 1};
    w.start();
    EXPECT_EQ(w.wave.m_waveSum, 2);
    ASSERT_TRUE(w.runUntil([&] { return w.g.Visible("winmenu"); }));
    // The first release comes during the begin sequence; the banner at 1 s, the count-down
    // 3 s later, the points 20 s + 1 s after it. Each release waits for its interval and an
    // empty field; the release past the "over" slots lets both points into the rest: 2 s to
    // the wave-over banner, 4 s to the count-down and the recovery, 21 s to the next wave.
    // The last death (its dying period over) wins; 3 s to the grading, 10 s to the victory screen.
    const std::vector<std::string> expected = {
        "0.25 slot 2",      "1.25 leveltip",     "4.50 timecount",   "25.75 nextwavetip", "25.75 spawn 2",
        "26.00 spawn 1",    "28.25 slot 3",      "28.50 spawn 1",    "29.75 slot 4",      "32.00 waveovertip",
        "36.25 timecount",  "36.25 recover",     "57.50 nextwavetip", "57.50 slot 5",     "57.75 spawn 2",
        "59.00 win",        "62.25 timecount",   "62.25 graded",     "72.25 winmenu"};
    EXPECT_EQ(w.timeline, expected);
    EXPECT_TRUE(w.g.journal().contains("music", "audio/event_win.ogg once fade 2"));
}

// Groups of one enemy each: `perWave` slots a wave, the last of them "over".
SpawnList WaveList(const char* enemy, int perWave, int waves) {
    SpawnList list;
    for (int w = 0; w < waves; ++w) {
        for (int k = 1; k < perWave; ++k) list.push_back({enemy});
        list.push_back(Over);
    }
    return list;
}

// 7 slots a wave at one point, 6 at the other, the prototype's pacing (4 s between
// releases). The shorter point rests first and the release it is in clears its pause, so
// it starts the second wave alone at the rest's end; the longer one waits for the next
// release. It finishes a group ahead, and its finished point must not hold the longer
// one's last releases.
TEST(WaveMgr, GoldenTimelineUnalignedLists) {
    Waves w;
    w.lists = {WaveList("gbl_ft", 7, 2), WaveList("gbl_ac", 6, 2)};
    w.start();
    ASSERT_TRUE(w.runUntil([&] { return w.g.Visible("winmenu"); }));
    const std::vector<std::string> expected = {
        "0.25 slot 2",      "1.25 leveltip",    "4.50 timecount",   "25.75 nextwavetip", "25.75 spawn 2",
        "30.00 slot 3",     "30.25 spawn 2",    "34.50 slot 4",     "34.75 spawn 2",     "39.00 slot 5",
        "39.25 spawn 2",    "43.50 slot 6",     "43.75 spawn 2",    "48.00 slot 7",      "48.25 spawn 1",
        "51.25 waveovertip", "55.50 timecount", "55.50 recover",    "76.75 nextwavetip", "76.75 slot 8",
        "77.00 spawn 1",    "81.25 slot 9",     "81.50 spawn 2",    "85.75 slot 10",     "86.00 spawn 2",
        "90.25 slot 11",    "90.50 spawn 2",    "94.75 slot 12",    "95.00 spawn 2",     "99.25 slot 13",
        "99.50 spawn 1",    "103.75 slot 14",   "104.00 spawn 1",   "105.25 win",        "108.50 timecount",
        "108.50 graded",    "118.50 winmenu"};
    EXPECT_EQ(w.timeline, expected);
}

// Points of one level whatever their slots a wave: every wave ends in one rest that both
// points take part in, and the level is won with every enemy spawned.
TEST(WaveMgr, UnalignedListsRestTogetherAndFinish) {
    const std::vector<std::pair<int, int>> shapes = {{7, 6}, {6, 7}, {9, 6}, {2, 5}};
    for (const auto& [a, b] : shapes) {
        SCOPED_TRACE(std::to_string(a) + " and " + std::to_string(b) + " slots a wave");
        Waves w;
        w.lists = {WaveList("gbl_ft", a, 3), WaveList("gbl_ac", b, 3)};
        w.start();
        int rests = 0;
        bool resting = false, together = true;
        const bool won = w.runUntil([&] {
            if (w.wave.m_bShownRest && !resting) {
                ++rests;
                for (const RespawnPoint& p : w.wave.m_respList) together = together && p.m_bRest;
            }
            resting = w.wave.m_bShownRest;
            return w.g.Visible("winmenu");
        }, 1200);
        EXPECT_TRUE(won);
        EXPECT_EQ(rests, 2);
        EXPECT_TRUE(together);
        double spawned = 0;
        for (const auto& l : w.timeline)
            if (auto at = l.find(" spawn "); at != std::string::npos) spawned += std::stod(l.substr(at + 7));
        EXPECT_EQ(spawned, 3 * (a - 1) + 3 * (b - 1));
    }
}

}  // namespace
}  // namespace ck

namespace ck {
namespace {

TEST(WaveMgr, SkippedWinCountShowsTheVictoryScreenWithTheGrading) {
    Waves w;
    w.lists = {{{"gbl_ft"}, Over}};
    w.start();
    w.wave.m_bSkipWinCount = true;
    ASSERT_TRUE(w.runUntil([&] { return w.g.Visible("winmenu"); }));
    const auto when = [&](const std::string& what) {
        for (const auto& l : w.timeline)
            if (l.substr(l.find(' ') + 1) == what) return l.substr(0, l.find(' '));
        return std::string("never");
    };
    EXPECT_NE(when("graded"), "never");
    EXPECT_EQ(when("winmenu"), when("graded"));
    EXPECT_EQ(w.g.journal().count("window", "show timecount"), 1u);  // the first count-down only
}

// The three defeats, and the death in the frame of the crystal's fall.
TEST(WaveMgr, Defeats) {
    enum class How { Crystal, Escape, DeathWithCrystal };
    struct Case {
        How how;
        double screenAfter;  // seconds from the defeat to the defeat screen
        bool towersOff;
        bool death;
    };
    for (const Case& c : {Case{How::Crystal, 10, true, false}, Case{How::Escape, 3.75, false, false},
                          Case{How::DeathWithCrystal, 0, false, true}}) {
        SCOPED_TRACE(static_cast<int>(c.how));
        Waves w;
        w.lists = {{{"gbl_ft"}, Over}};
        w.kills = false;
        w.start();
        w.run(30);
        ASSERT_FALSE(w.wave.m_bWin);
        const long at = w.n + 1;
        if (c.how == How::Escape) {
            w.wave.m_troLoseSum = 15;
            w.wave.m_enemyLost = 15;
        } else {
            w.level.m_crystal->SetCurHP(0);
        }
        if (c.how == How::DeathWithCrystal) w.gl().SendGlobalMsg("msg_dielose");
        ASSERT_TRUE(w.runUntil([&] { return w.g.Visible("losemenu"); }, 20));
        EXPECT_DOUBLE_EQ((w.n - at) * kFrame, c.screenAfter);
        EXPECT_EQ(w.wave.m_bLoseDie, c.death);
        EXPECT_EQ(w.level.m_bWaveOn, !c.death);
        EXPECT_EQ(w.level.m_crystal->GetCurHP(), 0);
        EXPECT_EQ(w.g.logic().module<ui::uiglobal>().IsGameLose(), c.towersOff);
        EXPECT_EQ(w.g.journal().count("music", "audio/event_lose.ogg once fade 2"), 1u);
        if (!c.death) {
            EXPECT_EQ(w.gl().GetGlobalMsg().first, Value("msg_lose"));
        }
    }
}

}  // namespace
}  // namespace ck

namespace ck {
namespace {

// The level banner: one second into a story level, never in a challenge level (the
// start menu and the arena are the banner's own to refuse).
TEST(WaveMgr, LevelBannerInStoryLevelsOnly) {
    for (double level : {1, 0}) {
        SCOPED_TRACE(level);
        Waves w(2, level);
        w.lists = {{{"gbl_ft"}, Over}};
        w.start();
        w.run(3);
        EXPECT_EQ(w.g.journal().count("window", "show leveltip"), level > 0 ? 1u : 0u);
    }
}

// The player's skip of each count-down: the rest's starts the next wave with its banner
// for 3 s, the win count-down's shows the victory screen; each names its own skip.
TEST(WaveMgr, SkipOfEachCountDown) {
    Waves w;
    w.lists = {{{"gbl_ft"}, Over, {"gbl_ft"}, Over}};
    w.start();
    const auto skipFont = [&] { return w.g.host().windows().findControl("timecount", "SkipFont")->st.text; };
    ASSERT_TRUE(w.runUntil([&] { return w.g.Visible("waveovertip"); }));
    ASSERT_TRUE(w.runUntil([&] { return w.g.Visible("timecount"); }));
    EXPECT_EQ(skipFont(), "SkipCount");
    w.frame();
    ASSERT_TRUE(w.g.Click("timecount", "Skip"));
    EXPECT_TRUE(w.g.journal().contains("sound", "audio/ui_youxizt1.ogg"));
    const double slot = w.wave.m_waveIndex;
    w.frame();
    EXPECT_FALSE(w.g.Visible("timecount"));
    EXPECT_TRUE(w.g.Visible("nextwavetip"));
    EXPECT_GT(w.wave.m_waveIndex, slot);
    w.run(2.75);
    EXPECT_TRUE(w.g.Visible("nextwavetip"));
    w.run(0.5);
    EXPECT_FALSE(w.g.Visible("nextwavetip"));

    ASSERT_TRUE(w.runUntil([&] { return w.wave.m_bShownWinCount; }));
    EXPECT_TRUE(w.g.Visible("timecount"));
    EXPECT_EQ(skipFont(), "ui_timerwindow_win");
    ASSERT_TRUE(w.g.Click("timecount", "Skip"));
    w.frame();
    EXPECT_TRUE(w.g.Visible("winmenu"));
    EXPECT_FALSE(w.g.Visible("timecount"));
}

}  // namespace
}  // namespace ck
