// The waves each level module runs, counted from the lists its wave manager holds once
// its Init has run, against the figures its level tables state.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/play.h"
#include "logic/core/game.h"
#include "logic/scripts/levels/level_table.h"
#include "logic/scripts/enemy_table.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

struct Figures {
    double enemies = 0;       // enemy ids, each entry one enemy
    double trends = 0;        // trend entries
    double trendEnemies = 0;  // what they add above difficulty 0
    std::vector<double> slotsPerWave;
    std::vector<double> overSlots;        // the slot numbers of its "over" slots
    std::map<std::string, double> kinds;  // enemy entries by id
    std::vector<std::string> unknown;     // ids of no enemy
};

bool IsGoblin(const std::string& id) { return id.starts_with("gbl_ft") || id.starts_with("gbl_ac") || id.starts_with("gbl_wd"); }

// Counts one point's list; a string that is neither a known enemy nor a marker is a fault.
void Count(Game& game, const SpawnList& list, Figures& f, std::vector<std::string>& faults) {
    const auto& table = game.module<scripts::enemy_table>();
    double slots = 0, k = 0;
    for (const SpawnSlot& slot : list) {
        ++slots;
        ++k;
        if (slot.isOver()) {
            f.overSlots.push_back(k);
            f.slotsPerWave.push_back(slots);
            slots = 0;
            continue;
        }
        if (slot.group.empty()) faults.push_back("an empty group");
        for (const SpawnEntry& e : slot.group) {
            const Value& v = e.value();
            if (e.isTrend()) {
                ++f.trends;
                f.trendEnemies += v.asTable()->get(4).asNumber();
            } else if (v.isString()) {
                const std::string& s = v.asString();
                if (table.Points(v) > 0) {
                    ++f.enemies;
                    ++f.kinds[s];
                } else if (s.starts_with("gbl_")) {
                    f.unknown.push_back(s);
                } else if (s != "" && s != "warning" && !s.starts_with("msg_") && s != "move_camera") {
                    faults.push_back("unknown entry \"" + s + "\"");
                }
            }
        }
    }
    if (slots > 0) faults.push_back("slots after the last \"over\"");
}

struct Row {
    double scene, level;
    double enemies, trends, trendEnemies;
    std::vector<double> slotsPerWave;
    // Kinds besides the goblins, with their count where the tables state one.
    std::map<std::string, std::optional<double>> others;
    // Where the last point's list runs out of step with the others: its "over" slots.
    std::vector<double> lastPointOvers = {};
    // Goblin ids the lists name that no table defines: their ticks make nothing.
    std::vector<std::string> unknown = {};
};

void PrintTo(const Row& r, std::ostream* os) { *os << "scene " << r.scene << " level " << r.level; }

class LevelWaves : public ::testing::TestWithParam<Row> {};

TEST_P(LevelWaves, MatchTheirStatedFigures) {
    const Row& row = GetParam();
    testing::HeadlessGame g;
    play::LevelPlay run(g.host(), g.logic(), {.scene = row.scene, .level = row.level, .agent = "idle"});
    ASSERT_TRUE(run.Boot()) << run.error();
    run.Enter();
    ASSERT_TRUE(run.WaitForStart()) << run.error();
    auto* level = g.logic().module<scripts::LevelTables>().current();
    ASSERT_NE(level, nullptr);
    const WaveMgr& waves = level->m_waveMgr;
    ASSERT_FALSE(waves.m_respList.empty());

    Figures total;
    std::vector<std::string> faults;
    std::vector<double> firstSlots;
    std::vector<std::string> unknown;
    for (const RespawnPoint& p : waves.m_respList) {
        SCOPED_TRACE(p.m_name);
        Figures f;
        Count(g.logic(), p.m_list, f, faults);
        if (&p == &waves.m_respList.back() && !row.lastPointOvers.empty()) {
            EXPECT_EQ(f.overSlots, row.lastPointOvers);
            EXPECT_EQ(p.m_list.size(), static_cast<size_t>(row.lastPointOvers.back()));
        } else {
            // Slot k of every list is released together: the waves line up.
            if (firstSlots.empty()) firstSlots = f.slotsPerWave;
            EXPECT_EQ(f.slotsPerWave, firstSlots);
            EXPECT_EQ(p.m_list.size(), waves.m_intervalList.size());
        }
        unknown.insert(unknown.end(), f.unknown.begin(), f.unknown.end());
        total.enemies += f.enemies;
        total.trends += f.trends;
        total.trendEnemies += f.trendEnemies;
        for (const auto& [id, n] : f.kinds) total.kinds[id] += n;
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
    EXPECT_EQ(unknown, row.unknown);
    EXPECT_EQ(total.enemies, row.enemies);
    EXPECT_EQ(total.trends, row.trends);
    EXPECT_EQ(total.trendEnemies, row.trendEnemies);
    EXPECT_EQ(firstSlots, row.slotsPerWave);
    EXPECT_EQ(waves.m_waveSum, static_cast<double>(row.slotsPerWave.size()));
    EXPECT_EQ(waves.m_remainsLimit.size(), waves.m_intervalList.size());
    std::map<std::string, double> others;
    for (const auto& [id, n] : total.kinds)
        if (!IsGoblin(id)) others[id] = n;
    EXPECT_EQ(others.size(), row.others.size());
    for (const auto& [id, n] : row.others) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(others.count(id));
        if (n) {
            EXPECT_EQ(others[id], *n);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    StoryLevels, LevelWaves,
    ::testing::Values(
        Row{4, 1, 149, 27, 107, {6, 7, 7, 7}, {}},
        Row{2, 1, 19, 7, 26, {6}, {}},
        Row{2, 2, 33, 4, 18, {9}, {}},
        Row{2, 3, 40, 6, 26, {9}, {}},
        Row{4, 2, 164, 23, 102, {7, 7, 7, 7}, {{"cc", std::nullopt}}},
        Row{4, 3, 165, 21, 92, {7, 7, 7, 7}, {{"cc", std::nullopt}, {"troll", 2}, {"dw", 1}}},
        Row{5, 1, 177, 29, 122, {6, 6, 6, 6}, {{"cc", std::nullopt}, {"sm", std::nullopt}, {"troll", 4}}},
        Row{5, 2, 225, 24, 93, {8, 7, 7, 7}, {{"cc", std::nullopt}, {"sm", std::nullopt}, {"troll", 3}, {"dw", 2}}},
        Row{5, 3, 239, 23, 98, {8, 8, 8, 8}, {{"cc", std::nullopt}, {"sm", std::nullopt}, {"troll", 7}, {"dw", 7}}},
        Row{6, 1, 96, 6, 28, {7, 7, 7},
            {{"cc", std::nullopt}, {"sm", std::nullopt}, {"sm_lv2", std::nullopt}, {"troll", 1}, {"dw", 2}},
            {6, 13, 20}},
        Row{6, 2, 154, 13, 41, {7, 6, 7},
            {{"cc", std::nullopt}, {"cc_lv4", std::nullopt}, {"sm", std::nullopt}, {"sm_lv2", std::nullopt},
             {"troll", 2}, {"dw_lv5", 4}},
            {}, {"gbl_wd_lv2_red"}},
        Row{6, 3, 125, 19, 73, {6, 6, 5, 6},
            {{"cc_lv4", std::nullopt}, {"sm_lv2", std::nullopt}, {"troll", 1}, {"troll_mine", 3}, {"dw_lv5", 5}},
            {6, 12, 17, 24}}),
    [](const ::testing::TestParamInfo<Row>& info) {
        return "scene" + std::to_string(static_cast<int>(info.param.scene)) + "_level" +
               std::to_string(static_cast<int>(info.param.level));
    });

// The camera shows' lists do not follow their pacing arrays (the first academy's are
// never played, the town's one group is all its wave), so only the lists are checked.
TEST(ShowWaves, MatchTheirStatedFigures) {
    struct Show {
        double scene;
        double waves, enemies;
        std::vector<double> overSlots;  // of every point's list
        std::vector<std::string> unknown;
    };
    const Show shows[] = {
        {2, 3, 62, {5, 11, 18}, {}},
        {3, 1, 17, {2}, {}},
        {4, 5, 204, {9, 17, 25, 33, 41}, {}},
        {6, 7, 220, {6, 10, 16, 22, 28, 34, 40}, {"gbl_ft_mine_lv2"}},
    };
    for (const Show& show : shows) {
        SCOPED_TRACE(show.scene);
        testing::HeadlessGame g;
        play::LevelPlay run(g.host(), g.logic(), {.scene = show.scene, .level = -3, .agent = "idle"});
        ASSERT_TRUE(run.Boot()) << run.error();
        run.Enter();
        ASSERT_TRUE(run.WaitForStart()) << run.error();
        const WaveMgr& waves = g.logic().module<scripts::LevelTables>().current()->m_waveMgr;
        Figures total;
        std::vector<std::string> faults;
        for (const RespawnPoint& p : waves.m_respList) {
            SCOPED_TRACE(p.m_name);
            Figures f;
            Count(g.logic(), p.m_list, f, faults);
            EXPECT_EQ(f.overSlots, show.overSlots);
            total.enemies += f.enemies;
            total.unknown.insert(total.unknown.end(), f.unknown.begin(), f.unknown.end());
        }
        EXPECT_EQ(faults, std::vector<std::string>{});
        EXPECT_EQ(waves.m_waveSum, show.waves);
        EXPECT_EQ(total.enemies, show.enemies);
        EXPECT_EQ(total.unknown, show.unknown);
    }
}

}  // namespace
}  // namespace ck
