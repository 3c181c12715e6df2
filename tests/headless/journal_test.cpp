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

// The music and stop lines are joined without building text where they can be; each is
// still hashed as one part, and a path with backslashes or past the joining room reads
// the same as the plain one.
TEST(Journal, MusicLinesHashAsOnePartHoweverThePathIsWritten) {
    const std::string longPath = "audio/" + std::string(300, 'm') + ".ogg";
    const struct {
        std::string raw, asset;
    } cases[] = {
        {"audio/msc_sceneboss2.ogg", "audio/msc_sceneboss2.ogg"},
        {"audio\\msc_sceneboss2.ogg", "audio/msc_sceneboss2.ogg"},
        {longPath, longPath},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw.substr(0, 30));
        headless::HeadlessOptions o;
        o.journalLines = 100;
        headless::HeadlessHost host(o);
        headless::HGlobal& g = host.global();
        headless::Journal expected;
        expected.continueHash(host.journal().hash());
        g.SetFadeTime(2);
        g.PlaySound(c.asset, -1);
        g.PlayMusic(c.raw, -1);
        EXPECT_EQ(g.music(), c.asset);
        g.PlayMusic(c.raw, 0);
        g.StopSound(c.raw);
        expected.add("sound", c.asset + " loop");
        for (const char* mode : {" loop", " once"}) expected.add("music", c.asset + mode + " fade 2");
        expected.add("stopsound", c.asset);
        EXPECT_EQ(host.journal().hash(), expected.hash());
        EXPECT_EQ(host.journal().of("music"),
                  (std::vector<std::string>{c.asset + " loop fade 2", c.asset + " once fade 2"}));
        EXPECT_TRUE(g.music().empty());
        EXPECT_TRUE(g.loopingSounds().empty());
    }
}

}  // namespace
}  // namespace ck
