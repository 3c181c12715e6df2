// The five escape levels: the lists they draw at every start, their limits and pacing,
// the order of their draws, what their points send in play, and their frame's own lines.
#include "logic/scripts/levels/escape_level.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "cli/play.h"
#include "headless/sim/entities.h"
#include "headless/ui/controls_basic.h"
#include "logic/core/game.h"
#include "logic/scripts/ai.h"
#include "logic/scripts/base.h"
#include "logic/scripts/enemy_table.h"
#include "logic/scripts/global.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

using scripts::levels::EscapeLevel;
using scripts::levels::EscapePlan;

// An escape level entered as the scene select enters it, the tip already taught unless
// said otherwise.
struct Escape {
    Escape(double scene, double difficulty = 0, bool taught = true, double unlockNum = 1)
        : run(g.host(), g.logic(), {.scene = scene, .level = -1, .difficulty = difficulty, .agent = "idle", .limit = 3600}) {
        EXPECT_TRUE(run.Boot()) << run.error();
        g.logic().global().g_bTraModeTeached = taught;
        g.logic().global().g_unlockNum = unlockNum;
        run.Enter();
        EXPECT_TRUE(run.WaitForStart()) << run.error();
    }
    EscapeLevel& table() { return dynamic_cast<EscapeLevel&>(*g.logic().module<scripts::LevelTables>().current()); }
    WaveMgr& waves() { return table().m_waveMgr; }
    void Generate(uint64_t seed) {
        g.host().random().seed(seed);
        waves().m_respList.clear();
        waves().init(waves(), &table());
    }
    double Seconds() { return g.host().core().time; }

    testing::HeadlessGame g;
    play::LevelPlay run;
};

std::vector<std::string> Texts(const std::vector<SpawnEntry>& group) {
    std::vector<std::string> out;
    for (const SpawnEntry& e : group) out.push_back(e.value().isString() ? e.value().asString() : "?");
    return out;
}

struct Shape {
    double scene;
    const char* name;
    std::vector<std::string> points;
    size_t waves;
    double limit;
    double respawnInterval;
    size_t remains, intervals;            // the pacing arrays' lengths
    std::set<std::pair<size_t, size_t>> empty;  // {wave, point} cells of one empty tick, from 1
};

void PrintTo(const Shape& s, std::ostream* os) { *os << s.name; }

const Shape kShapes[] = {
    {2, "acdemy_1r_tro", {"northPoint"}, 10, 15, 1.2, 11, 0, {}},
    {3, "town_2r_tro", {"northPoint", "southPoint"}, 10, 20, 1.2, 16, 16, {{1, 2}}},
    {4, "acdemy_3r_tro", {"northPoint", "southPoint", "westPoint"}, 8, 25, 1.2, 41, 41, {}},
    {5, "town_night_tro", {"northPoint", "southPoint", "westPoint", "eastPoint"}, 5, 35, 1.2, 35, 35, {{1, 4}, {4, 4}}},
    {6, "underground_mine_tro", {"northPoint", "southPoint", "southPoint"}, 7, 35, 0.3, 40, 39, {{1, 3}, {2, 3}, {3, 3}}},
};

class EscapeShape : public ::testing::TestWithParam<Shape> {};

// Every list is group, "over", group, "over": the cells of one empty tick hold exactly
// that, every other group as many entries as its sum, none of them an unknown name.
TEST_P(EscapeShape, ListsPairEachWavesGroupWithOver) {
    const Shape& s = GetParam();
    Escape e(s.scene);
    WaveMgr& w = e.waves();
    EXPECT_EQ(e.table().modulePath(), std::string("scripts/levels/") + s.name);
    EXPECT_EQ(w.m_troLoseSum, s.limit);
    EXPECT_EQ(w.m_enemyLost, 0);
    EXPECT_EQ(testing::ControlOf<headless::HNumber>(e.g, "fightsyn", "Base").number, s.limit);
    EXPECT_EQ(testing::ControlOf<headless::HNumber>(e.g, "fightsyn", "Sub").number, 0);
    EXPECT_EQ(w.m_remainsLimit.size(), s.remains);
    EXPECT_EQ(w.m_intervalList.size(), s.intervals);
    EXPECT_EQ(w.m_waveSum, static_cast<double>(s.waves));
    ASSERT_EQ(w.m_respList.size(), s.points.size());
    auto& routes = e.g.logic().module<scripts::ai::ai>();
    const auto& plan = e.table().plan();
    for (size_t i = 0; i < s.points.size(); ++i) {
        SCOPED_TRACE("point " + std::to_string(i + 1));
        const RespawnPoint& p = w.m_respList[i];
        EXPECT_EQ(p.m_name, s.points[i]);
        EXPECT_EQ(p.m_respawnInterval, s.respawnInterval);
        EXPECT_EQ(p.m_position, routes.point(plan.points[i].routePoint).value());
        ASSERT_EQ(p.m_list.size(), 2 * s.waves);
        for (size_t k = 0; k < s.waves; ++k) {
            SCOPED_TRACE("wave " + std::to_string(k + 1));
            const SpawnSlot& group = p.m_list[2 * k];
            EXPECT_TRUE(p.m_list[2 * k + 1].isOver());
            ASSERT_FALSE(group.isOver());
            if (s.empty.count({k + 1, i + 1})) {
                EXPECT_EQ(Texts(group.group), std::vector<std::string>{""});
                continue;
            }
            const auto& cell = *plan.waves[k][i];
            EXPECT_EQ(group.group.size(), cell.sum);
            for (const std::string& id : Texts(group.group))
                if (id != "" && id != "_") {
                    EXPECT_GT(e.g.logic().module<scripts::enemy_table>().Points(Value(id)), 0) << id;
                }
        }
    }
    EXPECT_EQ(e.g.logic().global().GetGameMode(), GM_ESCAPE);
}

INSTANTIATE_TEST_SUITE_P(Levels, EscapeShape, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& i) { return std::string(i.param.name); });

// Where each level builds its towers: the night town before it places anyone, the second
// academy map and the mine after the waves' reset and the music, the others between the
// crystal and the reset. The crystal stands far off the map, its bar hidden.
TEST(EscapeLevels, BuildTheirTowersWhereTheirInitSaysAndParkTheCrystal) {
    enum When { BeforeThePlayer, BeforeTheReset, AfterTheMusic };
    struct Case {
        double scene;
        size_t towers;
        When when;
    } cases[] = {{2, 2, BeforeTheReset}, {3, 6, BeforeTheReset}, {4, 10, AfterTheMusic},
                 {5, 4, BeforeThePlayer}, {6, 10, AfterTheMusic}};
    for (const Case& c : cases) {
        SCOPED_TRACE("scene " + FormatNumber(c.scene));
        Escape e(c.scene);
        auto& world = e.g.host().world();
        std::vector<double> towers;
        double crystal = 0;
        world.eachIn(group::kTower, [&](const headless::EntityCore& t) { towers.push_back(t.st.id); });
        world.eachIn(group::kCrystal, [&](const headless::EntityCore& t) {
            crystal = t.st.id;
            EXPECT_GT(std::abs(t.st.pos.y), 1000);
            EXPECT_FALSE(t.st.stateBar);
        });
        ASSERT_EQ(towers.size(), c.towers);
        for (double id : towers) EXPECT_EQ(id < crystal, c.when == BeforeThePlayer);
        // The tower budget's line, where the level sets one, against the camera and the music.
        long budget = -1, lookAt = -1, music = -1, index = 0;
        bool inLevel = false;
        for (const auto& l : e.g.journal().lines()) {
            ++index;
            inLevel = inLevel || (l.kind == "level" && l.text.find("_tro") != std::string::npos);
            if (!inLevel) continue;
            if (l.kind == "towers" && budget < 0) budget = index;
            if (l.kind == "camera" && l.text.rfind("lookat", 0) == 0 && lookAt < 0) lookAt = index;
            if (l.kind == "music" && music < 0) music = index;
        }
        if (c.scene == 2 || c.scene == 6) {
            EXPECT_EQ(budget, -1);  // the counter is kept
            continue;
        }
        EXPECT_EQ(budget < lookAt, c.when == BeforeThePlayer);
        EXPECT_EQ(budget > music, c.when == AfterTheMusic);
    }
}

// The lists worked out in the order the tables give: the row's draw, then its group; wave
// by wave and point by point, or (the day town) each point's whole list in turn.
std::vector<SpawnList> ByHand(Game& game, const EscapePlan& plan, bool listByList) {
    std::vector<SpawnList> lists(plan.points.size());
    const auto cell = [&](size_t w, size_t i) {
        const scripts::levels::TroCell& c = plan.waves[w][i];
        if (!c) {
            lists[i].push_back(SpawnSlot{""});
        } else {
            const double row = c->row.kind == scripts::levels::PlanDraw::Kind::Int
                                   ? game.module<scripts::base>().RandomInt(c->row.lo, c->row.hi)
                                   : c->row.lo;
            lists[i].push_back(SpawnSlot::Group(GenerateTroWave(game, c->sum, c->run, c->pause, c->delay, c->library, row)));
        }
        lists[i].push_back(Over);
    };
    for (size_t a = 0; a < (listByList ? plan.points.size() : plan.waves.size()); ++a)
        for (size_t b = 0; b < (listByList ? plan.waves.size() : plan.points.size()); ++b)
            listByList ? cell(b, a) : cell(a, b);
    return lists;
}

TEST(EscapeLevels, DrawTheirWavesInTheTablesOrder) {
    for (double scene : {3.0, 4.0, 6.0}) {
        SCOPED_TRACE("scene " + FormatNumber(scene));
        Escape e(scene);
        const bool listByList = scene == 3;
        EXPECT_EQ(e.table().plan().listByList, listByList);
        e.Generate(7);
        std::vector<SpawnList> made;
        for (const RespawnPoint& p : e.waves().m_respList) made.push_back(p.m_list);
        e.g.host().random().seed(7);
        const std::vector<SpawnList> expected = ByHand(e.g.logic(), e.table().plan(), listByList);
        ASSERT_EQ(made.size(), expected.size());
        for (size_t i = 0; i < made.size(); ++i) {
            ASSERT_EQ(made[i].size(), expected[i].size());
            for (size_t k = 0; k < made[i].size(); ++k) EXPECT_EQ(Texts(made[i][k].group), Texts(expected[i][k].group));
        }
        // Every start draws anew.
        e.Generate(8);
        EXPECT_NE(Texts(e.waves().m_respList[0].m_list[0].group), Texts(made[0][0].group));
    }
}

// The rail head's groups of run 1: one enemy, then the pause's empty tick and fillers.
TEST(EscapeLevels, TheMinesRailHeadSendsSingleEnemiesBetweenItsPauses) {
    Escape e(6);
    const SpawnList& rail = e.waves().m_respList[2].m_list;
    for (size_t wave = 4; wave <= 7; ++wave) {
        SCOPED_TRACE("wave " + std::to_string(wave));
        const auto& cell = *e.table().plan().waves[wave - 1][2];
        const std::vector<std::string> group = Texts(rail[2 * wave - 2].group);
        for (size_t k = 0; k < group.size(); ++k) {
            const double at = static_cast<double>(k) - cell.delay;  // from the first enemy
            if (at < 0) EXPECT_EQ(group[k], "_");
            else if (std::fmod(at, cell.pause + 1) == 0) EXPECT_NE(group[k].substr(0, 1), "_") << k;
            else if (std::fmod(at, cell.pause + 1) == 1) EXPECT_EQ(group[k], "") << k;
            else EXPECT_EQ(group[k], "_") << k;
        }
    }
}

// Played by an idle player with no limit to lose by: what each point sends wave by wave,
// and which points' enemies reach the goal.
struct Sent {
    std::map<std::pair<size_t, size_t>, int> spawned;  // {wave, point} → enemies
    std::set<size_t> escapedFrom;                      // points
};

Sent PlayWithoutLimit(Escape& e) {
    Sent s;
    e.waves().m_troLoseSum = 1e9;
    auto& world = e.g.host().world();
    std::map<double, size_t> from;  // enemy id → point
    std::set<double> seen;
    const auto& points = e.waves().m_respList;
    while (!e.run.outcome() && e.Seconds() < 3600) {
        world.eachIn(group::kEnemy, [&](const headless::EntityCore& c) {
            if (!seen.insert(c.st.id).second) return;
            for (size_t i = 0; i < points.size(); ++i) {
                if (c.st.pos.Distance(points[i].m_position) > 1) continue;
                from[c.st.id] = i;
                // The point has moved past the entry it just used: its slot is the wave's.
                ++s.spawned[{static_cast<size_t>(points[i].m_waveIndex + 1) / 2, i + 1}];
                break;
            }
        });
        e.g.Frames(1);
    }
    for (const auto& l : e.g.journal().lines()) {
        if (l.kind != "message" || l.text.rfind("escape to ", 0) != 0) continue;
        const double id = std::stod(l.text.substr(10));
        if (auto it = from.find(id); it != from.end()) s.escapedFrom.insert(it->second + 1);
    }
    return s;
}

// The empty-tick cells spawn nothing, the others something; in the mine the enemies
// of all three points reach the goal, the rail head's from the fourth wave.
TEST(EscapeLevels, EmptyTicksSpawnNothingAndEveryPointReachesTheGoal) {
    for (const Shape& s : {kShapes[1], kShapes[3], kShapes[4]}) {
        SCOPED_TRACE(s.name);
        Escape e(s.scene);
        const Sent sent = PlayWithoutLimit(e);
        for (size_t w = 1; w <= s.waves; ++w)
            for (size_t i = 1; i <= s.points.size(); ++i) {
                const auto it = sent.spawned.find({w, i});
                const int n = it == sent.spawned.end() ? 0 : it->second;
                // A cell whose fillers take all its entries (the night town's fourth wave in
                // the north) sends nothing either.
                const auto& cell = e.table().plan().waves[w - 1][i - 1];
                EXPECT_EQ(!cell, s.empty.count({w, i}) == 1);
                EXPECT_EQ(n > 0, cell && cell->sum > cell->delay) << "wave " << w << " point " << i << ": " << n;
            }
        std::set<size_t> all;
        for (size_t i = 1; i <= s.points.size(); ++i) all.insert(i);
        EXPECT_EQ(sent.escapedFrom, all);
    }
}

// With g_unlockNum exactly 2 the first academy map's first wave comes 3 s after the
// banner; otherwise after the 20 s countdown.
TEST(EscapeLevels, TheFirstAcademyMapSkipsItsCountdownForAFreshPlayer) {
    for (double unlock : {1.0, 2.0, 3.0}) {
        SCOPED_TRACE("g_unlockNum " + FormatNumber(unlock));
        Escape e(2, 0, true, unlock);
        EXPECT_EQ(e.waves().m_bBeginWindow, unlock == 2);
        const double start = e.Seconds();
        double firstEnemy = 0;
        bool countdown = false;
        while (e.Seconds() - start < 40 && firstEnemy == 0) {
            e.g.Frames(1);
            countdown = countdown || e.g.Visible("timecount");
            if (e.g.host().world().GetEnemyCount() > 0) firstEnemy = e.Seconds() - start;
        }
        EXPECT_EQ(countdown, unlock != 2);
        if (unlock == 2) {
            EXPECT_GT(firstEnemy, 4);
            EXPECT_LT(firstEnemy, 6.5);
        } else {
            EXPECT_GT(firstEnemy, 24);
        }
    }
}

// Fourteen escapes of fifteen and every other enemy killed: a victory of grade
// ceil(6 x 1/15) = 1.
TEST(EscapeLevels, FourteenEscapesOfFifteenStillWinTheFirstAcademyMap) {
    Escape e(2);
    auto& world = e.g.host().world();
    world.player().autoAttack = false;
    std::set<double> allowed;
    while (!e.run.outcome() && e.Seconds() < 3600) {
        std::vector<Entity*> kill;
        world.eachIn(group::kEnemy, [&](headless::EntityCore& c) {
            if (c.st.dead || c.st.dying() || allowed.count(c.st.id)) return;
            if (allowed.size() < 14) allowed.insert(c.st.id);
            else kill.push_back(c.self);
        });
        for (Entity* enemy : kill) world.Damage(enemy, 1e9, &world.player(), headless::World::Hit::Projectile);
        e.g.Frames(1);
    }
    ASSERT_EQ(e.run.outcome(), play::Outcome::Victory);
    EXPECT_EQ(e.waves().m_enemyLost, 14);
    EXPECT_EQ(testing::ControlOf<headless::HGradeStars>(e.g, "winmenu", "Achieve").grade, 1);
    EXPECT_EQ(e.g.logic().global().g_bChlWin_Escap_dif1[1], true);
}

// The two levels that read their message field act on their own messages and clear it
// (to false and to nil); the filler ticks that land there make nothing.
TEST(EscapeLevels, TheMessageReadersMakeTheirEnemiesAndClearTheField) {
    {
        Escape e(4);
        e.table().WaveSwitch(false);
        const double before = e.g.host().world().GetEnemyCount();
        e.table().m_msg = Value("_");
        e.g.Frames(1);
        EXPECT_EQ(e.table().m_msg, Value(false));
        EXPECT_EQ(e.g.host().world().GetEnemyCount(), before);
        e.table().m_msg = Value("msg_dw");
        e.g.Frames(1);
        EXPECT_EQ(e.table().m_msg, Value(false));
        EXPECT_EQ(e.g.host().world().GetEnemyCount(), before + 1);
    }
    {
        Escape e(3);
        e.table().WaveSwitch(false);
        const double before = e.g.host().world().GetEnemyCount();
        e.table().m_msg = Value("_");
        e.g.Frames(1);
        EXPECT_TRUE(e.table().m_msg.isNil());
        e.table().m_msg = Value::List({"gbl_ft_lv2", "dtp", Vector3{1, 2, 3}.ToValue()});
        e.g.Frames(1);
        EXPECT_TRUE(e.table().m_msg.isNil());
        EXPECT_EQ(e.g.host().world().GetEnemyCount(), before + 1);
        // A table short of its three entries makes nothing.
        e.table().m_msg = Value::List({"gbl_ft_lv2", "dtp"});
        e.g.Frames(1);
        EXPECT_TRUE(e.table().m_msg.isNil());
        EXPECT_EQ(e.g.host().world().GetEnemyCount(), before + 1);
    }
}

}  // namespace
}  // namespace ck
