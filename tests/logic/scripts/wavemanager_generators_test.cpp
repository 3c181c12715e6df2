// The generated groups: the challenge generators of a spawn point and the escape
// generator with its libraries.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "logic/core/game.h"
#include "logic/scripts/enemyselector.h"
#include "logic/scripts/library.h"
#include "logic/scripts/levels/underground_mine_chl.h"
#include "logic/scripts/wavemanager.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

std::vector<std::string> Texts(const std::vector<SpawnEntry>& group) {
    std::vector<std::string> out;
    for (const SpawnEntry& e : group) {
        const Value& v = e.value();
        if (v.isString()) out.push_back(v.asString());
        else if (const TablePtr& t = v.asTable()) out.push_back("{" + t->get(1).asString() + ", " + t->get(2).asString() + "}");
        else out.push_back("?");
    }
    return out;
}

std::vector<std::string> Repeat(const char* id, int n) { return std::vector<std::string>(n, id); }
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

struct Point {
    Point() : p(RespawnPoint::New(g.logic())) { p.m_name = "northPoint"; }
    std::vector<std::string> prints() { return g.journal().of("print"); }
    testing::HeadlessGame g;
    RespawnPoint p;
};

TEST(GenerateTroWave, RunsAndGapsAsTheExamplesGive) {
    Point f;
    Game& game = f.g.logic();
    EXPECT_EQ(Texts(GenerateTroWave(game, 10, 3, 2, 2, {{"gbl_ft", 1}})),
              Join({Repeat("_", 2), Repeat("gbl_ft", 3), {"", "_"}, Repeat("gbl_ft", 3)}));
    // An interval of 0 still leaves a gap of one tick.
    EXPECT_EQ(Texts(GenerateTroWave(game, 6, 2, 0, 0, {{"cc", 1}})), Join({Repeat("cc", 2), {""}, Repeat("cc", 2), {""}}));
    EXPECT_TRUE(GenerateTroWave(game, 0, 3, 2, 0, {{"cc", 1}}).empty());
    EXPECT_TRUE(GenerateTroWave(game, -4, 3, 2, 0, {{"cc", 1}}).empty());
    // A run at least as long as what follows the fillers: no gap.
    EXPECT_EQ(Texts(GenerateTroWave(game, 5, 40, 0, 1, {{"cc", 1}})), Join({{"_"}, Repeat("cc", 4)}));
    EXPECT_EQ(f.prints(), std::vector<std::string>{});
}

TEST(GenerateTroWave, EveryEntryPastTheFillersTakesOneDrawGapsIncluded) {
    Point f;
    // 8 entries after 2 fillers: 6 draws. Of {a 1, b 3}, "a" below 0.25 and "b" above.
    f.g.host().random().script({0.1, 0.9, 0.2, 0.1, 0.1, 0.8});
    const auto group = GenerateTroWave(f.g.logic(), 8, 2, 2, 2, {{"a", 1}, {"b", 3}});
    EXPECT_EQ(Texts(group), (std::vector<std::string>{"_", "_", "a", "b", "", "_", "a", "b"}));
    EXPECT_EQ(f.g.host().random().scriptedLeft(), 0u);
}

TEST(GenerateTroWave, ALibraryThatCannotBeDrawnFromGivesOneEmptyTick) {
    Point f;
    Game& game = f.g.logic();
    EXPECT_EQ(Texts(GenerateTroWave(game, 10, 3, 2, 0, EnemyLibrary{{"gbl_ft", 0}, {"cc", 0}})),
              std::vector<std::string>{""});
    EXPECT_EQ(Texts(GenerateTroWave(game, 10, 3, 2, 0, 2, 27)), std::vector<std::string>{""});
    EXPECT_EQ(Texts(GenerateTroWave(game, 10, 3, 2, 0, 6, 1)), std::vector<std::string>{""});
    EXPECT_EQ(Texts(GenerateTroWave(game, 1e9, 3, 2, 0, 1, 1)), std::vector<std::string>{""});
    const auto prints = f.prints();
    ASSERT_EQ(prints.size(), 4u);
    EXPECT_NE(prints[1].find("library 27 of group 2"), std::string::npos) << prints[1];
    EXPECT_NE(prints[2].find("library 1 of group 6"), std::string::npos) << prints[2];
}

// The escape levels draw rows up to 16, 26, 21, 7 and 20; every id must be one the enemy
// factory makes, or the wave silently thins.
TEST(WaveLibrary, HoldsEveryRowTheEscapeLevelsDrawAndOnlyEnemiesTheFactoryMakes) {
    Point f;
    f.g.Boot();
    const WaveLibraryGroups& lib = WaveLibrary();
    ASSERT_EQ(lib.size(), 5u);
    const size_t rows[] = {16, 26, 21, 7, 20};
    std::set<std::string> ids;
    for (size_t g = 0; g < lib.size(); ++g) {
        EXPECT_EQ(lib[g].size(), rows[g]) << "group " << g + 1;
        for (size_t k = 0; k < lib[g].size(); ++k) {
            SCOPED_TRACE("group " + std::to_string(g + 1) + " row " + std::to_string(k + 1));
            double sum = 0;
            for (const LibraryEntry& e : lib[g][k]) {
                EXPECT_GT(e.weight, 0) << e.id;
                sum += e.weight;
                ids.insert(e.id);
            }
            EXPECT_GT(sum, 0);
            EXPECT_EQ(WaveLibraryRow(static_cast<double>(g + 1), static_cast<double>(k + 1)), &lib[g][k]);
        }
    }
    EXPECT_EQ(WaveLibraryRow(1, 17), nullptr);
    EXPECT_EQ(WaveLibraryRow(0, 1), nullptr);
    EXPECT_EQ(WaveLibraryRow(1, 1.5), nullptr);
    // The rows of the game itself.
    EXPECT_EQ(lib[0][0].size(), 2u);
    EXPECT_EQ(lib[0][3].back().id, "cc_weak");
    EXPECT_EQ(lib[0][3].back().weight, 0.5);
    auto& factory = f.g.logic().module<scripts::library>();
    for (const std::string& id : ids) {
        SCOPED_TRACE(id);
        EXPECT_NE(factory.createEnemy(Value(id), {0, 0, 0}).enemy, nullptr);
    }
}

TEST(GenChallengeWave, CountsFollowTheirDrawsAndAreNeverEmpty) {
    struct Case {
        double mincount, maxcount;
        std::vector<double> draws;  // count, the 5 % test, the extra
        size_t entries;
    } cases[] = {
        {5, 10, {0.0, 0.5}, 6},        // 5 is raised to 6
        {5, 10, {0.999, 0.5}, 9},      // the upper bound is never drawn
        {5, 10, {0.0, 0.04, 0.0}, 8},  // 5 + 3: above mincount, so no raise
        {5, 10, {0.999, 0.01, 0.999}, 14},
        {5, 6, {0.5, 0.5}, 6},
        {5, 6, {0.5, 0.049, 0.5}, 9},
        {5, 6, {0.5, 0.05}, 6},  // 0.05 is no hit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.draws[0]) + " " + std::to_string(c.draws[1]));
        Point f;
        for (double d : c.draws) f.g.host().random().script({d});
        for (size_t i = 0; i < c.entries; ++i) f.g.host().random().script({0.5, 0.5});
        f.p.GenChallengeWave(1, c.mincount, c.maxcount, 1.5, 2);
        ASSERT_EQ(f.p.m_list.size(), 1u);
        EXPECT_EQ(f.p.m_list[0].group.size(), c.entries);
        EXPECT_EQ(f.g.host().random().scriptedLeft(), 0u);
        for (const SpawnEntry& e : f.p.m_list[0].group) EXPECT_NE(e.value(), Value(""));
    }
}

// Each strength is drawn from the running shortfall and held to maxlevel - 2 to maxlevel;
// the tier is its floor.
TEST(GenChallengeWave, StrengthsPullTowardTheGradeWithinTheirBand) {
    Point f;
    f.p.m_selector.weightTables = {{1, {{"t1", 1}}}, {2, {{"t2", 1}}}, {3, {{"t3", 1}}}, {4, {{"t4", 1}}}, {5, {{"t5", 1}}}};
    // Count 6; then per entry the strength's draw and the weight's draw.
    f.g.host().random().script({0.0, 0.5});
    // grade 3, maxlevel 4: 0.9 * 3 = 2.7 (t2); shortfall 0.3: 0.1 * 3.3 = 0.33 -> held to 2;
    // shortfall 1.3: 0.99 * 4.3 = 4.257 -> held to 4; shortfall 0.3: 0.6 * 3.3 = 1.98 -> 2;
    // shortfall 1.3: 0.75 * 4.3 = 3.225 (t3); shortfall 1.075: 0.5 * 4.075 = 2.0375.
    f.g.host().random().script({0.9, 0.5, 0.1, 0.5, 0.99, 0.5, 0.6, 0.5, 0.75, 0.5, 0.5, 0.5});
    f.p.GenChallengeWave(1, 5, 10, 3, 4);
    EXPECT_EQ(Texts(f.p.m_list[0].group), (std::vector<std::string>{"t2", "t2", "t4", "t2", "t3", "t2"}));
    EXPECT_EQ(f.g.host().random().scriptedLeft(), 0u);
}

TEST(ChallengeGenerators, WriteTheirSlotsAndRefuseOthers) {
    Point f;
    f.p.EmptyChallengeWave(1);
    f.p.GenChallengeWave(2, 5, 6, 1.5, 2);
    f.p.EndChallengeWave(3);
    ASSERT_EQ(f.p.m_list.size(), 3u);
    EXPECT_EQ(Texts(f.p.m_list[0].group), std::vector<std::string>{""});
    EXPECT_FALSE(f.p.m_list[1].isOver());
    EXPECT_TRUE(f.p.m_list[2].isOver());
    f.p.EmptyChallengeWave(2);  // a slot already written is written again
    EXPECT_EQ(Texts(f.p.m_list[1].group), std::vector<std::string>{""});
    f.p.EndChallengeWave(5);
    f.p.EmptyChallengeWave(0);
    f.p.GenChallengeWave(1.5, 5, 6, 1.5, 2);
    f.p.GenCarrierWave(3);  // "over" carries no wagon
    f.p.GenChallengeWave(4, 5, 1e9, 1.5, 2);
    EXPECT_EQ(f.p.m_list.size(), 3u);
    EXPECT_EQ(f.prints().size(), 5u);
}

TEST(GenCarrierWave, AWarningThenACarrierOnARail) {
    Point f;
    f.p.m_selector.weightTables = scripts::levels::underground_mine_chl::EnemyTable5();
    f.p.EmptyChallengeWave(1);
    f.p.EmptyChallengeWave(2);
    f.p.m_list[1].group = {"a", "b", "c"};
    f.g.host().random().script({0.05, 0.7, 0.95, 0.3});
    f.p.GenCarrierWave(1, 7);
    f.p.GenCarrierWave(2);
    EXPECT_EQ(Texts(f.p.m_list[0].group), (std::vector<std::string>{"warning", "{tank, RailTrack2}"}));
    EXPECT_EQ(Texts(f.p.m_list[1].group), (std::vector<std::string>{"warning", "{evil_tank_poison, RailTrack1}", "c"}));
    // A wagon is worth no enemy points.
    EXPECT_EQ(f.p.GetEnemyPoints(), 0);
}

}  // namespace
}  // namespace ck
