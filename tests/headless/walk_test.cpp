/*
 * Plays short walk scripts on a booted headless game and checks how they end. PlayWalk is the
 * common path: it feeds the text to RunWalk as a stream and gathers the status, the printed text
 * and the windows reached. The tests then look at the message of the line that stopped, at
 * counters in the host and the logic, or at what a second game finds in the record folder of the
 * first. The head line test starts no game and only parses the comment lines at the top of a walk.
 */
#include "headless/walk.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "logic/ui/fight.h"
#include "tests/support/fixture_level.h"
#include "tests/support/headless_game.h"
#include "tests/support/record_folder.h"

namespace ck {
namespace {

// A walk's text played on a booted game: its status, what it printed, the windows it reached.
struct Walked {
    // In the cases here, 0 means that the walk ran to its end and 1 that it stopped at a line.
    int status;
    std::string out;
    std::set<std::string> reached;
};
// The game stays the caller's, so its state can be read once the walk is over. RunWalk fills the
// reached set through the pointer, also when the walk stops early.
Walked PlayWalk(testing::HeadlessGame& g, const std::string& walk) {
    std::istringstream in(walk);
    std::ostringstream out;
    Walked w;
    w.status = headless::RunWalk(g.host(), in, out, {}, &w.reached);
    w.out = out.str();
    return w;
}

TEST(Walk, StepsHoldOrStopTheWalkAtTheirLine) {
    struct Case {
        // This is searched for inside the output, so other text may stand around it.
        const char* walk;
        int status;
        const char* says;
    };
    const Case cases[] = {
        {"# the menu\ntick 8\nexpect shown mainmenu\nshow\n", 0, "> show\n"},
        {"tick 8\nexpect hidden mainmenu\n", 1, "walk stopped at line 2: mainmenu is shown"},
        {"tick 8\nclick selectsence Close\n", 1, "walk stopped at line 2: refused click selectsence.Close: hidden"},
        {"tick 8\nexpect loaded 2 1\n", 1, "walk stopped at line 2: scene 2 level 1 has not loaded"},
        {"tick 8\nexpect screen CreditBt (UiButton)\n", 0, ""},
        {"tick 8\nexpect running\nexpect paused\n", 1, "walk stopped at line 3: the level is not paused"},
        {"tick 8\ntap winmenu\n", 1, "walk stopped at line 2: refused click winmenu: hidden"},
        {"dance\n", 1, "walk stopped at line 1: not understood"},
        {"tick 8\nagent defender\n", 1, "walk stopped at line 2: no level in progress"},
        {"agent nobody\n", 1, "walk stopped at line 1: no agent nobody"},
        {"touch OnStartClicked\n", 1, "walk stopped at line 1: no clickable entity OnStartClicked"},
        {"tick 8\nexpect only-usable mainmenu start CreditBt Achieve AtakePhoto GameQulity\n", 0, ""},
        {"tick 8\nexpect only-usable mainmenu start CreditBt Achieve AtakePhoto\n", 1,
         "walk stopped at line 2: also usable: mainmenu.GameQulity"},
        {"tick 8\nexpect only-usable mainmenu start CreditBt Achieve AtakePhoto GameQulity selectsence.Close\n", 1,
         "walk stopped at line 2: not usable: selectsence.Close"},
        {"tick 1\nrestart\n", 1, "walk stopped at line 2: no restart here"},
        {"walk 1 x 2\n", 1, "walk stopped at line 1: walk takes a point x y z"},
        {"walk 1 2\n", 1, "walk stopped at line 1: not understood"},
        {"host exp 0\n", 1, "walk stopped at line 1: not understood"},
        {"host rain\n", 1, "walk stopped at line 1: not understood"},
        {"tick 8\nexpect shown mainmenu\n", 0, "journal hash: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.walk);
        // A walk leaves windows and levels behind, so each case boots its own game.
        testing::HeadlessGame g;
        g.Boot();
        const Walked w = PlayWalk(g, c.walk);
        EXPECT_EQ(w.status, c.status);
        EXPECT_NE(w.out.find(c.says), std::string::npos) << w.out;
    }
}

// The host's own events: experience past a grade is a level-up with its talent points,
// the first shared screenshot pays its gift once.
TEST(Walk, HostEventsReachTheLogic) {
    testing::HeadlessGame g;
    g.Boot();
    auto& talents = g.host().talents();
    // Read before the walk, because the checks below measure the change and not fixed totals.
    const double grade = g.host().world().GetPlayer().GetCurGrade();
    const double common = talents.GetCommonPoint(), diamonds = g.logic().global().GetDiamond();
    Value at[] = {grade};
    // The logic itself is asked what the current grade needs, so the walk gives exactly enough for
    // one level-up whatever the curve is.
    const double need = g.logic().CallFunction("GetPlayerExpRequired", at).asNumber();
    const Walked w = PlayWalk(g, "tick 8\nhost exp " + FormatNumber(need) + "\nhost photo\nhost photo\nhost hunger pet1\n");
    ASSERT_EQ(w.status, 0) << w.out;
    EXPECT_EQ(g.host().world().GetPlayer().GetCurGrade(), grade + 1);
    EXPECT_EQ(talents.GetCommonPoint(), common + 2);
    // The walk shares two photos but only the first pays: a start of 5 diamonds ends at 35.
    EXPECT_EQ(g.logic().global().GetDiamond(), diamonds + 30);
    // Off the battle the hunger notice has no HUD to wait on.
    EXPECT_FALSE(g.logic().module<ui::fight>().m_bPetHungry);
}

// The windows a walk reached: those its boot and its steps showed, not those only an
// `open` step showed; a walk that stops keeps what it reached until then.
TEST(Walk, ReachesTheWindowsItsStepsShowButNotWhatItOpens) {
    struct Case {
        const char* walk;
        std::set<std::string> reached;
    };
    // In the first case selectsence is missing from the set although a later step clicks in it,
    // since only the open step showed it. In the second case the open comes before the boot
    // windows have been ticked through, and they still count. The third keeps credit, shown by the
    // step before the click on Nothing.
    const Case cases[] = {
        {"tick 8\nopen selectsence\nclick selectsence Close\nclick mainmenu CreditBt\n",
         {"credit", "logofrm", "mainmenu", "tolviclogo"}},
        {"open selectsence\ntick 8\n", {"logofrm", "mainmenu", "tolviclogo"}},
        {"tick 8\nclick mainmenu CreditBt\nclick credit Nothing\nclick mainmenu GameQulity\n",
         {"credit", "logofrm", "mainmenu", "tolviclogo"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.walk);
        testing::HeadlessGame g;
        g.Boot();
        EXPECT_EQ(PlayWalk(g, c.walk).reached, c.reached);
    }
}

// A level won by the defender agent, its chests, Next; the record the next level's load
// saves holds the prizes and the spent diamond for the next run.
TEST(Walk, TheAgentWinsALevelAndThePrizesOutliveTheRun) {
    // Declared first, so that the folder outlives both games that use its path.
    const testing::RecordFolder folder;
    headless::HeadlessOptions o;
    o.savePath = folder.path();
    // The chest step opens chest 1, the same index whose prize is read from g_chest below. The
    // steps after it are needed for the second game, because the record is saved as the next level
    // loads.
    const char* const walk =
        "tick 8\n"
        "open selectsence\n"
        "event selectsence ScenceTable 0 ScenceEnterBt\n"
        "event selectsence LevelTable 0 SelectLevelBt\n"
        "tick 6\n"
        "expect loaded 2 1\n"
        "agent defender\n"
        "expect shown winmenu\n"
        "tap winmenu\n"
        "expect shown chest\n"
        "expect usable winmenu NextLevel\n"
        "chest chest ChestAni 1\n"
        "click winmenu NextLevel\n"
        "tick 3\n"
        "expect loaded 2 2\n";
    // These stand outside the block so that they survive the first game, which is destroyed at its
    // end. Only the record folder can then carry the values into the second game.
    double diamonds = 0, gold = 0;
    std::map<std::string, double, std::less<>> items;
    {
        testing::HeadlessGame g(o);
        // Both levels are listed before the boot: the agent plays the first, and NextLevel loads
        // the second.
        testing::ListFixtureLevel<1>(g.logic());
        testing::ListFixtureLevel<2>(g.logic());
        g.Boot();
        g.host().items().SetDiamond(1);
        const Walked w = PlayWalk(g, walk);
        ASSERT_EQ(w.status, 0) << w.out;
        EXPECT_TRUE(g.journal().contains("analytics", "box"));
        const auto& paid = g.logic().global().g_chest[1];
        // The chest costs the one diamond set above, so 1 - 1 leaves 0 and the balance is the
        // prize alone. A prize of 5 diamonds gives 5, and a prize of another category leaves 0.
        EXPECT_EQ(g.host().items().GetDiamond(), paid.category == "diamond" ? paid.amount : 0);
        diamonds = g.host().items().GetDiamond();
        gold = g.host().items().GetGold();
        items = g.host().items().items();
        // Without this, the comparison of the items at the end could pass with two empty maps.
        EXPECT_FALSE(items.empty());
    }
    // Built from the same options, so it reads the same folder; no fixture level is needed to look
    // at the record.
    testing::HeadlessGame again(o);
    again.Boot();
    again.Frames(8);
    EXPECT_EQ(again.host().items().GetDiamond(), diamonds);
    EXPECT_EQ(again.host().items().GetGold(), gold);
    EXPECT_EQ(again.host().items().items(), items);
}

// An agent stopped by a text of the screen: it plays to the first frame that shows it, and a
// text that never shows stops the walk once the level ends.
TEST(Walk, TheAgentPlaysUntilTheScreenShowsAText) {
    struct Case {
        const char* until;
        int status;
        const char* says;
    };
    const Case cases[] = {
        {"agent defender until screen FireBt (UiCheckButton)\nexpect hidden winmenu\nexpect running\n", 0, "journal hash: "},
        {"agent defender until screen no such text\n", 1,
         "walk stopped at line 6: the level ended before \"no such text\" showed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.until);
        testing::HeadlessGame g;
        testing::ListFixtureLevel<1>(g.logic());
        g.Boot();
        const Walked w = PlayWalk(g, std::string("tick 8\nopen selectsence\nevent selectsence ScenceTable 0 ScenceEnterBt\n"
                                                 "event selectsence LevelTable 0 SelectLevelBt\ntick 6\n") +
                                         c.until);
        EXPECT_EQ(w.status, c.status);
        EXPECT_NE(w.out.find(c.says), std::string::npos) << w.out;
    }
}

}  // namespace
}  // namespace ck

namespace ck {
namespace {

// The head lines: the first of each kind counts; a seed outside its range is refused.
TEST(Walk, HeadLinesNameTheRecordTheWalkBeforeTheSeedAndTheChannel) {
    struct Case {
        const char* head;
        const char* record;
        const char* after;
        std::optional<uint64_t> seed;
        bool error;
        const char* channel = "";
    };
    // Of two seeds the first, 7, is kept. The largest value of 32 unsigned bits, 4294967295, is
    // accepted and one more is an error, as are a sign and an exponent. The head ends at the first
    // step: a seed after "tick 1" is ignored without an error.
    const Case cases[] = {
        {"# record: a.json\n# after: b.walk\n# seed: 7\n# seed: 8\n# channel: ios_formal\n# channel: android\ntick 1\n"
         "# seed: 9\n",
         "a.json", "b.walk", 7, false, "ios_formal"},
        {"# seed: 4294967295\n", "", "", 4294967295ULL, false},
        {"# seed: 4294967296\n", "", "", std::nullopt, true},
        {"# seed: -1\n", "", "", std::nullopt, true},
        {"# seed: 1e3\n", "", "", std::nullopt, true},
        {"tick 1\n# seed: 3\n", "", "", std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.head);
        std::istringstream in(c.head);
        const auto h = headless::ReadWalkHeader(in);
        EXPECT_EQ(h.record, c.record);
        EXPECT_EQ(h.after, c.after);
        // A refused seed and a missing one both leave this empty; only the error text tells them
        // apart.
        EXPECT_EQ(h.seed, c.seed);
        EXPECT_EQ(!h.error.empty(), c.error) << h.error;
        EXPECT_EQ(h.channel, c.channel);
    }
}

}  // namespace
}  // namespace ck
