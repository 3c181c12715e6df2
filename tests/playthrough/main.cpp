// The play matrix as tests: one per group of rows, so that `ctest -L playthrough -j8` runs
// the groups side by side. Each prints one line per row with a progress count and closes
// with a summary. `--seeds N` plays seeds 1 to N (default 1); seed 1 is played twice.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <set>
#include <string>

#include "logic/GameEntry.h"
#include "tests/playthrough/matrix.h"

namespace ck::playthrough {
namespace {

uint64_t g_seeds = 1;

std::vector<const Row*> RowsOf(const std::string& group, uint64_t seed) {
    std::vector<const Row*> out;
    for (const Row& row : Table())
        if (GroupOf(row) == group && (row.seed == 0 || row.seed == seed)) out.push_back(&row);
    return out;
}

void PlayGroup(const std::string& group) {
    size_t total = 0;
    for (uint64_t seed = 1; seed <= g_seeds; ++seed) total += RowsOf(group, seed).size();
    size_t done = 0, failed = 0, known = 0;
    for (uint64_t seed = 1; seed <= g_seeds; ++seed)
        for (const Row* row : RowsOf(group, seed)) {
            const RowRun r = PlayRow(*row, seed);
            ++done;
            if (!r.passed) ++failed;
            if (r.known) ++known;
            std::cout << "[" << done << "/" << total << "] " << r.line << std::endl;
            if (!r.passed) ADD_FAILURE() << r.line;
        }
    std::cout << group << ": " << done << " runs of seeds 1 to " << g_seeds << ", " << done - failed << " as expected ("
              << known << " a known difference), " << failed << " failed" << std::endl;
    EXPECT_GT(done, 0u);
}

class Group : public ::testing::Test {
public:
    explicit Group(std::string name) : name_(std::move(name)) {}
    void TestBody() override { PlayGroup(name_); }

private:
    std::string name_;
};

// The table holds every level the scene list names, and nothing else.
TEST(Playthrough, TheTableCoversEveryListedLevel) {
    std::set<std::pair<int, int>> listed, covered;
    for (const auto& [scene, levels] : GameEntry::Scripts())
        for (const auto& level : levels) listed.insert({scene, level.first});
    for (const Row& row : Table()) covered.insert({static_cast<int>(row.scene), static_cast<int>(row.level)});
    EXPECT_EQ(covered, listed);
    EXPECT_EQ(listed.size(), 32u);
    // The camera shows and the menus have difficulty 0 rows alone; the others all three.
    std::map<std::pair<int, int>, std::set<double>> difficulties;
    for (const Row& row : Table()) difficulties[{static_cast<int>(row.scene), static_cast<int>(row.level)}].insert(row.difficulty);
    for (const auto& [pair, ds] : difficulties) {
        const bool plain = pair.first == 1 || pair.second == -3;
        const std::set<double> expect = plain ? std::set<double>{0} : std::set<double>{0, 1, 2};
        EXPECT_EQ(ds, expect) << pair.first << " " << pair.second;
    }
    // Each row asks for the record its agent starts from without a record file.
    for (const Row& row : Table()) EXPECT_EQ(row.record, play::DefaultRecord(row.agent, false, row.level, row.scene)) << Command(row, 1);
}

// A row whose expectation is wrong fails, and its line says all that repeats the run.
TEST(Playthrough, AFlippedRowFailsAndNamesItsCommand) {
    Row row{4, 1, 0, "idle", StartRecord::Taught, Outcome::Victory};
    const RowRun r = PlayRow(row, 2);
    std::cout << r.line << std::endl;
    EXPECT_FALSE(r.passed);
    for (const char* part : {"FAIL", "scene=4 level=1 difficulty=0 seed=2 agent=idle record=taught",
                             "expected=victory actual=defeat-crystal",
                             "repeat: crystalkeep play --scene 4 --level 1 --difficulty 0 --seed 2 --agent idle"})
        EXPECT_NE(r.line.find(part), std::string::npos) << part;
    // The same row as the table has it passes.
    row.outcome = Outcome::CrystalDefeat;
    EXPECT_TRUE(PlayRow(row, 2).passed);
}

// The rerun check of seed 1 would pass for a hash that ignored the run: two seeds of the
// busiest row must play two games.
TEST(Playthrough, TwoSeedsOfABusyRowPlayTwoGames) {
    const Row row{6, 3, 2, "defender", StartRecord::Taught, Outcome::Victory};
    EXPECT_NE(Hash(row, 1), Hash(row, 2));
}

}  // namespace
}  // namespace ck::playthrough

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--seeds" && i + 1 < argc) ck::playthrough::g_seeds = std::strtoull(argv[++i], nullptr, 10);
        else {
            std::cerr << "unknown option " << a << "\n";
            return 2;
        }
    }
    if (ck::playthrough::g_seeds < 1) ck::playthrough::g_seeds = 1;
    for (const std::string& group : ck::playthrough::Groups())
        ::testing::RegisterTest("Playthrough", group.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                                [group]() -> ::testing::Test* { return new ck::playthrough::Group(group); });
    return RUN_ALL_TESTS();
}
