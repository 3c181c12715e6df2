#include <gtest/gtest.h>

#include "headless/journal.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

// A booted game run for a while, with or without kept lines; its journal's hash.
uint64_t RunHash(uint64_t seed, size_t keep) {
    headless::HeadlessOptions o;
    o.seed = seed;
    o.journalLines = keep;
    headless::HeadlessHost host(o);
    Game game(host.host());
    host.attach(game);
    host.Boot();
    host.Frames(400);
    EXPECT_TRUE(host.journal().errors().empty());
    EXPECT_EQ(host.journal().lines().empty(), keep == 0);
    return host.journal().hash();
}

TEST(Journal, TheSameSeedGivesTheSameHashWhetherLinesAreKeptOrNot) {
    uint64_t a = RunHash(7, 0);
    EXPECT_EQ(RunHash(7, 0), a);
    EXPECT_EQ(RunHash(7, headless::Journal::kDefaultBound), a);
}

TEST(Journal, LinesStopAtTheBoundWhileCountsAndHashGoOn) {
    headless::Journal full, bounded, none;
    full.keepLines(100);
    bounded.keepLines(2);
    for (int i = 0; i < 5; ++i)
        for (auto* j : {&full, &bounded, &none}) j->add("sound", "audio/hit", i, " at ", Vector3{1, 2, 3});
    none.error("misuse");
    EXPECT_EQ(full.lines().size(), 5u);
    EXPECT_EQ(full.lines()[4].text, "audio/hit4 at (1,2,3)");
    EXPECT_EQ(bounded.lines().size(), 2u);
    EXPECT_EQ(bounded.dropped(), 3u);
    EXPECT_EQ(bounded.total("sound"), 5);
    EXPECT_EQ(full.hash(), bounded.hash());
    EXPECT_TRUE(none.lines().empty());
    EXPECT_EQ(none.errors(), std::vector<std::string>{"misuse"});  // misuse is always kept
    EXPECT_NE(none.hash(), full.hash());
}

}  // namespace
}  // namespace ck
