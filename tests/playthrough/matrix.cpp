/*
 * Plays the rows of the play matrix in headless games and judges each run against what its row
 * expects. PlayOnce boots a game, enters the level, plays it to its end and gathers broken rules
 * in a Checks. PlayRow then weighs the outcome, repeats seed 1 to compare hashes and writes the
 * report line. Baselines such as the unlock count are read between Boot and Enter, because later
 * checks compare against them. GroupOf and Groups split the table for the test runner, and Command
 * spells out how to repeat a single run.
 */
#include "tests/playthrough/matrix.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "headless/headless_host.h"
#include "logic/GameEntry.h"
#include "logic/core/game.h"
#include "logic/scripts/global.h"
#include "tests/support/headless_game.h"

namespace ck::playthrough {

namespace {

// Out of the table: the prototypes (fireland_01 and town_day have no scene of their own),
// the hub scenes (nothing loads them) and scripts/scenario (not a level); the scene list
// names none of them.
using enum Outcome;
using enum StartRecord;

// The fields are scene, level, difficulty, agent, starting record, expected outcome, seed, the
// outcome tolerated today and the arena's outcome. Seed 0 stands for every seed. The idle row of 3
// 2 0 with seed 1 is played at that seed alone, wants the crystal to fall and also passes on a
// timeout. A playthrough test compares the table with the game's scene list, so a new level needs
// rows here: difficulties 0, 1 and 2, or 0 alone for scene 1 and level -3.
const std::vector<Row> kTable = {
    // The boss arena: the summoner and its copies kill a player who does not fight; its crystal is out of reach.
    {0, 1, 0, "defender", Taught, Victory}, {0, 1, 0, "idle", Taught, DeathDefeat}, {0, 1, 0, "quitter", Taught, DeathDefeat},
    {0, 1, 1, "defender", Taught, Victory}, {0, 1, 1, "idle", Taught, DeathDefeat}, {0, 1, 1, "quitter", Taught, DeathDefeat},
    {0, 1, 2, "defender", Taught, Victory}, {0, 1, 2, "idle", Taught, DeathDefeat}, {0, 1, 2, "quitter", Taught, DeathDefeat},
    // The menu scenes: nothing to play, so every run lasts to its limit.
    {1, 1, 0, "idle", Taught, Timeout}, {1, 2, 0, "idle", Taught, Timeout},
    // The lessons of the first academy and the day town on a fresh record; the plain levels below on the taught one.
    {2, 1, 0, "tutor", Fresh, Victory},
    {2, 2, 0, "tutor", Tutored, Victory}, {2, 3, 0, "tutor", Tutored, Victory},
    {3, 1, 0, "tutor", Fresh, Victory}, {3, 2, 0, "tutor", Fresh, Victory}, {3, 3, 0, "tutor", Fresh, Victory},
    // Story levels of scene 2.
    {2, 1, 0, "defender", Taught, Victory}, {2, 1, 1, "defender", Taught, Victory}, {2, 1, 2, "defender", Taught, Victory},
    {2, 1, 0, "idle", Taught, CrystalDefeat}, {2, 1, 1, "idle", Taught, CrystalDefeat}, {2, 1, 2, "idle", Taught, CrystalDefeat},
    {2, 1, 0, "quitter", Taught, DeathDefeat}, {2, 1, 1, "quitter", Taught, DeathDefeat}, {2, 1, 2, "quitter", Taught, DeathDefeat},
    {2, 2, 0, "defender", Taught, Victory}, {2, 2, 1, "defender", Taught, Victory}, {2, 2, 2, "defender", Taught, Victory},
    {2, 2, 0, "idle", Taught, CrystalDefeat}, {2, 2, 1, "idle", Taught, CrystalDefeat}, {2, 2, 2, "idle", Taught, CrystalDefeat},
    {2, 2, 0, "quitter", Taught, DeathDefeat}, {2, 2, 1, "quitter", Taught, DeathDefeat}, {2, 2, 2, "quitter", Taught, DeathDefeat},
    {2, 3, 0, "defender", Taught, Victory}, {2, 3, 1, "defender", Taught, Victory}, {2, 3, 2, "defender", Taught, Victory},
    // Today: archers take the standing player, nearer them than the crystal, for their target
    // and shoot him down before the crystal falls.
    {2, 3, 0, "idle", Taught, CrystalDefeat, 0, DeathDefeat},
    {2, 3, 1, "idle", Taught, CrystalDefeat}, {2, 3, 2, "idle", Taught, CrystalDefeat}, {2, 3, 0, "quitter", Taught, DeathDefeat},
    {2, 3, 1, "quitter", Taught, DeathDefeat}, {2, 3, 2, "quitter", Taught, DeathDefeat},
    // Story levels of scene 3.
    {3, 1, 0, "defender", Taught, Victory}, {3, 1, 1, "defender", Taught, Victory}, {3, 1, 2, "defender", Taught, Victory},
    {3, 1, 0, "idle", Taught, CrystalDefeat}, {3, 1, 1, "idle", Taught, CrystalDefeat}, {3, 1, 2, "idle", Taught, CrystalDefeat},
    {3, 1, 0, "quitter", Taught, DeathDefeat},
    {3, 1, 1, "quitter", Taught, DeathDefeat}, {3, 1, 2, "quitter", Taught, DeathDefeat}, {3, 2, 0, "defender", Taught, Victory},
    {3, 2, 1, "defender", Taught, Victory}, {3, 2, 2, "defender", Taught, Victory},
    // Today: the preset towers hold the lists; one archer out of their reach wears the player
    // down too slowly to end the run within its limit.
    {3, 2, 0, "idle", Taught, CrystalDefeat, 1, Timeout},
    {3, 2, 0, "idle", Taught, CrystalDefeat, 2},
    // Today: the preset towers hold the lists; one archer out of their reach wears the player
    // down too slowly to end the run within its limit.
    {3, 2, 0, "idle", Taught, CrystalDefeat, 3, Timeout},
    {3, 2, 1, "idle", Taught, CrystalDefeat}, {3, 2, 2, "idle", Taught, CrystalDefeat}, {3, 2, 0, "quitter", Taught, DeathDefeat},
    {3, 2, 1, "quitter", Taught, DeathDefeat}, {3, 2, 2, "quitter", Taught, DeathDefeat}, {3, 3, 0, "defender", Taught, Victory},
    {3, 3, 1, "defender", Taught, Victory}, {3, 3, 2, "defender", Taught, Victory}, {3, 3, 0, "idle", Taught, CrystalDefeat},
    {3, 3, 1, "idle", Taught, CrystalDefeat}, {3, 3, 2, "idle", Taught, CrystalDefeat}, {3, 3, 0, "quitter", Taught, DeathDefeat},
    {3, 3, 1, "quitter", Taught, DeathDefeat}, {3, 3, 2, "quitter", Taught, DeathDefeat},
    // Story levels of scene 4.
    {4, 1, 0, "defender", Taught, Victory}, {4, 1, 1, "defender", Taught, Victory}, {4, 1, 2, "defender", Taught, Victory},
    {4, 1, 0, "idle", Taught, CrystalDefeat}, {4, 1, 1, "idle", Taught, CrystalDefeat}, {4, 1, 2, "idle", Taught, CrystalDefeat},
    {4, 1, 0, "quitter", Taught, DeathDefeat}, {4, 1, 1, "quitter", Taught, DeathDefeat}, {4, 1, 2, "quitter", Taught, DeathDefeat},
    {4, 2, 0, "defender", Taught, Victory}, {4, 2, 1, "defender", Taught, Victory}, {4, 2, 2, "defender", Taught, Victory},
    {4, 2, 0, "idle", Taught, CrystalDefeat}, {4, 2, 1, "idle", Taught, CrystalDefeat}, {4, 2, 2, "idle", Taught, CrystalDefeat},
    {4, 2, 0, "quitter", Taught, DeathDefeat}, {4, 2, 1, "quitter", Taught, DeathDefeat}, {4, 2, 2, "quitter", Taught, DeathDefeat},
    {4, 3, 0, "defender", Taught, Victory}, {4, 3, 1, "defender", Taught, Victory}, {4, 3, 2, "defender", Taught, Victory},
    {4, 3, 0, "idle", Taught, CrystalDefeat}, {4, 3, 1, "idle", Taught, CrystalDefeat}, {4, 3, 2, "idle", Taught, CrystalDefeat},
    {4, 3, 0, "quitter", Taught, DeathDefeat}, {4, 3, 1, "quitter", Taught, DeathDefeat}, {4, 3, 2, "quitter", Taught, DeathDefeat},
    // Story levels of scene 5.
    {5, 1, 0, "defender", Taught, Victory}, {5, 1, 1, "defender", Taught, Victory}, {5, 1, 2, "defender", Taught, Victory},
    {5, 1, 0, "idle", Taught, CrystalDefeat}, {5, 1, 1, "idle", Taught, CrystalDefeat}, {5, 1, 2, "idle", Taught, CrystalDefeat},
    {5, 1, 0, "quitter", Taught, DeathDefeat}, {5, 1, 1, "quitter", Taught, DeathDefeat}, {5, 1, 2, "quitter", Taught, DeathDefeat},
    {5, 2, 0, "defender", Taught, Victory}, {5, 2, 1, "defender", Taught, Victory}, {5, 2, 2, "defender", Taught, Victory},
    {5, 2, 0, "idle", Taught, CrystalDefeat}, {5, 2, 1, "idle", Taught, CrystalDefeat}, {5, 2, 2, "idle", Taught, CrystalDefeat},
    {5, 2, 0, "quitter", Taught, DeathDefeat}, {5, 2, 1, "quitter", Taught, DeathDefeat}, {5, 2, 2, "quitter", Taught, DeathDefeat},
    {5, 3, 0, "defender", Taught, Victory}, {5, 3, 1, "defender", Taught, Victory}, {5, 3, 2, "defender", Taught, Victory},
    {5, 3, 0, "idle", Taught, CrystalDefeat}, {5, 3, 1, "idle", Taught, CrystalDefeat}, {5, 3, 2, "idle", Taught, CrystalDefeat},
    {5, 3, 0, "quitter", Taught, DeathDefeat},
    {5, 3, 1, "quitter", Taught, DeathDefeat}, {5, 3, 2, "quitter", Taught, DeathDefeat},
    // Story levels of scene 6.
    {6, 1, 0, "defender", Taught, Victory}, {6, 1, 1, "defender", Taught, Victory}, {6, 1, 2, "defender", Taught, Victory},
    {6, 1, 0, "idle", Taught, CrystalDefeat}, {6, 1, 1, "idle", Taught, CrystalDefeat}, {6, 1, 2, "idle", Taught, CrystalDefeat},
    {6, 1, 0, "quitter", Taught, DeathDefeat}, {6, 1, 1, "quitter", Taught, DeathDefeat}, {6, 1, 2, "quitter", Taught, DeathDefeat},
    {6, 2, 0, "defender", Taught, Victory}, {6, 2, 1, "defender", Taught, Victory}, {6, 2, 2, "defender", Taught, Victory},
    {6, 2, 0, "idle", Taught, CrystalDefeat}, {6, 2, 1, "idle", Taught, CrystalDefeat}, {6, 2, 2, "idle", Taught, CrystalDefeat},
    {6, 2, 0, "quitter", Taught, DeathDefeat}, {6, 2, 1, "quitter", Taught, DeathDefeat}, {6, 2, 2, "quitter", Taught, DeathDefeat},
    {6, 3, 0, "defender", Taught, Victory}, {6, 3, 1, "defender", Taught, Victory}, {6, 3, 2, "defender", Taught, Victory},
    {6, 3, 0, "idle", Taught, CrystalDefeat}, {6, 3, 1, "idle", Taught, CrystalDefeat}, {6, 3, 2, "idle", Taught, CrystalDefeat},
    {6, 3, 0, "quitter", Taught, DeathDefeat}, {6, 3, 1, "quitter", Taught, DeathDefeat}, {6, 3, 2, "quitter", Taught, DeathDefeat},
    // Challenges: a list drawn anew at every start, so every seed plays its own.
    {2, 0, 0, "defender", Challenger, Victory}, {2, 0, 1, "defender", Challenger, Victory}, {2, 0, 2, "defender", Challenger, Victory},
    {2, 0, 0, "idle", Challenger, CrystalDefeat}, {2, 0, 1, "idle", Challenger, CrystalDefeat}, {2, 0, 2, "idle", Challenger, CrystalDefeat},
    {2, 0, 0, "quitter", Challenger, DeathDefeat}, {2, 0, 1, "quitter", Challenger, DeathDefeat}, {2, 0, 2, "quitter", Challenger, DeathDefeat},
    {3, 0, 0, "defender", Challenger, Victory}, {3, 0, 1, "defender", Challenger, Victory},
    {3, 0, 2, "defender", Challenger, Victory}, {3, 0, 0, "idle", Challenger, CrystalDefeat}, {3, 0, 1, "idle", Challenger, CrystalDefeat},
    {3, 0, 2, "idle", Challenger, CrystalDefeat}, {3, 0, 0, "quitter", Challenger, DeathDefeat}, {3, 0, 1, "quitter", Challenger, DeathDefeat},
    {3, 0, 2, "quitter", Challenger, DeathDefeat}, {4, 0, 0, "defender", Challenger, Victory}, {4, 0, 1, "defender", Challenger, Victory},
    {4, 0, 2, "defender", Challenger, Victory}, {4, 0, 0, "idle", Challenger, CrystalDefeat}, {4, 0, 1, "idle", Challenger, CrystalDefeat},
    {4, 0, 2, "idle", Challenger, CrystalDefeat}, {4, 0, 0, "quitter", Challenger, DeathDefeat}, {4, 0, 1, "quitter", Challenger, DeathDefeat},
    {4, 0, 2, "quitter", Challenger, DeathDefeat},
    {5, 0, 0, "defender", Challenger, Victory}, {5, 0, 1, "defender", Challenger, Victory},
    {5, 0, 2, "defender", Challenger, Victory},
    {5, 0, 0, "idle", Challenger, CrystalDefeat}, {5, 0, 1, "idle", Challenger, CrystalDefeat}, {5, 0, 2, "idle", Challenger, CrystalDefeat},
    {5, 0, 0, "quitter", Challenger, DeathDefeat}, {5, 0, 1, "quitter", Challenger, DeathDefeat}, {5, 0, 2, "quitter", Challenger, DeathDefeat},
    {6, 0, 0, "defender", Challenger, Victory}, {6, 0, 1, "defender", Challenger, Victory}, {6, 0, 2, "defender", Challenger, Victory},
    {6, 0, 0, "idle", Challenger, CrystalDefeat}, {6, 0, 1, "idle", Challenger, CrystalDefeat}, {6, 0, 2, "idle", Challenger, CrystalDefeat},
    {6, 0, 0, "quitter", Challenger, DeathDefeat},
    {6, 0, 1, "quitter", Challenger, DeathDefeat}, {6, 0, 2, "quitter", Challenger, DeathDefeat},
    // Escape levels: the crystal is far off the map, so no crystal defeat. Today the quitter
    // sees the limit run through first: escape enemies strike a player in their way but never
    // stop for him, and the break heals him after each wave.
    {2, -1, 0, "defender", Taught, Victory}, {2, -1, 1, "defender", Taught, Victory}, {2, -1, 2, "defender", Taught, Victory},
    {2, -1, 0, "idle", Taught, EscapeDefeat}, {2, -1, 1, "idle", Taught, EscapeDefeat}, {2, -1, 2, "idle", Taught, EscapeDefeat},
    {2, -1, 0, "quitter", Taught, DeathDefeat, 0, EscapeDefeat}, {2, -1, 1, "quitter", Taught, DeathDefeat, 0, EscapeDefeat}, {2, -1, 2, "quitter", Taught, DeathDefeat, 0, EscapeDefeat},
    {3, -1, 0, "defender", Taught, Victory}, {3, -1, 1, "defender", Taught, Victory}, {3, -1, 2, "defender", Taught, Victory},
    {3, -1, 0, "idle", Taught, EscapeDefeat}, {3, -1, 1, "idle", Taught, EscapeDefeat}, {3, -1, 2, "idle", Taught, EscapeDefeat},
    {3, -1, 0, "quitter", Taught, DeathDefeat, 0, EscapeDefeat}, {3, -1, 1, "quitter", Taught, DeathDefeat, 0, EscapeDefeat}, {3, -1, 2, "quitter", Taught, DeathDefeat, 0, EscapeDefeat},
    {4, -1, 0, "defender", Taught, Victory}, {4, -1, 1, "defender", Taught, Victory}, {4, -1, 2, "defender", Taught, Victory},
    {4, -1, 0, "idle", Taught, EscapeDefeat}, {4, -1, 1, "idle", Taught, EscapeDefeat}, {4, -1, 2, "idle", Taught, EscapeDefeat},
    {4, -1, 0, "quitter", Taught, DeathDefeat, 0, EscapeDefeat}, {4, -1, 1, "quitter", Taught, DeathDefeat, 0, EscapeDefeat}, {4, -1, 2, "quitter", Taught, DeathDefeat, 0, EscapeDefeat},
    {5, -1, 0, "defender", Taught, Victory}, {5, -1, 1, "defender", Taught, Victory}, {5, -1, 2, "defender", Taught, Victory},
    {5, -1, 0, "idle", Taught, EscapeDefeat}, {5, -1, 1, "idle", Taught, EscapeDefeat}, {5, -1, 2, "idle", Taught, EscapeDefeat},
    {5, -1, 0, "quitter", Taught, DeathDefeat, 0, EscapeDefeat}, {5, -1, 1, "quitter", Taught, DeathDefeat, 0, EscapeDefeat}, {5, -1, 2, "quitter", Taught, DeathDefeat, 0, EscapeDefeat},
    {6, -1, 0, "defender", Taught, Victory}, {6, -1, 1, "defender", Taught, Victory}, {6, -1, 2, "defender", Taught, Victory},
    {6, -1, 0, "idle", Taught, EscapeDefeat}, {6, -1, 1, "idle", Taught, EscapeDefeat}, {6, -1, 2, "idle", Taught, EscapeDefeat},
    {6, -1, 0, "quitter", Taught, DeathDefeat, 0, EscapeDefeat}, {6, -1, 1, "quitter", Taught, DeathDefeat, 0, EscapeDefeat}, {6, -1, 2, "quitter", Taught, DeathDefeat, 0, EscapeDefeat},
    // A seed at which a big enemy of the level opens a dark portal: the seeker leaves the level
    // ungraded for the arena, and the run follows it there.
    {4, 3, 0, "seeker", Taught, LeftForArena, 1, std::nullopt, Victory},
    // Camera shows: every agent plays them as idle; nothing defends the crystal, and the first academy's never ends.
    {2, -3, 0, "idle", StartRecord::Taught, Outcome::Timeout}, {3, -3, 0, "idle", StartRecord::Taught, Outcome::CrystalDefeat}, {4, -3, 0, "idle", StartRecord::Taught, Outcome::CrystalDefeat}, {6, -3, 0, "idle", StartRecord::Taught, Outcome::CrystalDefeat},
};

// The scenes with rows for the tutor agent. It only decides the group name, so the other agents'
// story rows of scenes 2 and 3 land in the tutorial groups as well.
bool IsTutorialMap(double scene) { return scene == 2 || scene == 3; }

// The escape levels' limits, by scene.
double EscapeLimit(double scene) {
    // The number of escaped enemies at which the level is lost. The default serves scenes 5 and 6,
    // the remaining ones with escape rows.
    switch (static_cast<int>(scene)) {
        case 2: return 15;
        case 3: return 20;
        case 4: return 25;
        default: return 35;
    }
}

// A defended escape level lasts up to 35 game minutes; every other level ends well within
// the command's default 30.
double LimitMinutes(const Row& row) { return row.level == -1 ? 60 : 30; }

// Used for report lines and for the strings looked up in the journal alike, so a change of number
// format here would also break the analytics checks.
std::string Num(double v) { return FormatNumber(v); }

// Identifies a run in its report line. A playthrough test searches for this text word for word, so
// the order and spelling of the parts matter.
std::string Where(const Row& row, uint64_t seed) {
    return "scene=" + Num(row.scene) + " level=" + Num(row.level) + " difficulty=" + Num(row.difficulty) +
           " seed=" + std::to_string(seed) + " agent=" + row.agent + " record=" +
           std::string(play::StartRecordName(row.record));
}

// Collects failures instead of stopping at the first, so one report line can name everything wrong
// with a run. The message is built even when the check holds, so its expression must be valid in
// both cases.
struct Checks {
    std::vector<std::string> failed;
    void operator()(bool ok, std::string what) {
        if (!ok) failed.push_back(std::move(what));
    }
};

// One run of the row; `checks` gathers what is wrong besides the outcome.
struct Played {
    // Left at its defaults when the boot fails; the failed boot check is then what marks the run.
    play::PlayResult result;
    // Set only when the run left its level for the arena and was followed there.
    std::optional<play::PlayResult> arena;
};

// Plays the row in a game of its own, so repeated calls share no state. The result is returned and
// broken rules go to `check`; a failed check does not end the run, except for a failed boot, after
// which there is nothing to play.
Played PlayOnce(const Row& row, uint64_t seed, Checks& check) {
    headless::HeadlessOptions o;
    o.seed = seed;
    testing::HeadlessGame g(o);
    // The limit is passed in seconds: 30 minutes become 1800 and the 60 of an escape level 3600.
    // The row's record is not passed, since it is an expectation that is compared with the result
    // below.
    play::LevelPlay run(g.host(), g.logic(),
                        {.scene = row.scene, .level = row.level, .difficulty = row.difficulty, .agent = row.agent,
                         .limit = LimitMinutes(row) * 60});
    Played out;
    if (!run.Boot()) {
        check(false, "boot: " + run.error());
        // The early return skips the loop over unknown names at the end, so they are dismissed
        // here.
        g.ignoreUnknownNames();
        return out;
    }
    // References to the live game, so the reads after the run see its final state. The baselines
    // below are copies for that reason.
    auto& gl = g.logic().global();
    auto& journal = g.journal();
    // The count for difficulty 0, kept apart from the count of the difficulty played, so that a
    // run at 1 or 2 can be shown not to touch it.
    const double normalBefore = gl.g_unlockNum;
    const Value before = gl.GetUnlockNum(row.difficulty);
    // A count that is not a number is taken as 0, meaning nothing is unlocked yet.
    const double unlockedBefore = before.isNumber() ? before.asNumber() : 0;
    run.Enter();
    if (!run.WaitForStart()) {
        // A failed start is recorded but the run goes on, so the report still carries an outcome.
        check(false, "start: " + run.error());
    } else if (row.scene == 6 && row.level > 0) {
        // The mine keeps the tower points the previous level left: here start-up's none.
        check(gl.g_dtPoint == 0, "tower points at the start " + Num(gl.g_dtPoint));
    } else if (row.level == 0) {
        // Level 0 is the challenge of its scene, and the game must know it as one once it has
        // started.
        check(gl.g_bChl, "not played as a challenge");
    }
    // `r` is a copy of the level's own result; a later visit to the arena is stored separately and
    // does not change it.
    const play::PlayResult r = out.result = run.PlayToEnd();
    // Catches an agent that began from another record than the row states, which would make the
    // expected outcome meaningless.
    check(r.record == row.record, "record " + std::string(play::StartRecordName(r.record)));
    // The arena and the menus have positive levels too, so the scene has to be tested as well.
    const bool story = row.scene >= 2 && row.level > 0;
    const bool won = r.outcome == Outcome::Victory;
    // Timeout and LeftForArena are neither won nor lost, so the grade checks for victories and
    // defeats skip them.
    const bool lost = r.outcome == Outcome::CrystalDefeat || r.outcome == Outcome::DeathDefeat ||
                      r.outcome == Outcome::EscapeDefeat;
    if (won) {
        // The grade is optional; testing that it is there first keeps the comparisons from reading
        // an empty one.
        check(r.grade && *r.grade >= 1 && *r.grade <= 6, "a victory without a grade of 1 to 6");
        // The arena is exempt from the need for a kill.
        if (row.scene != 0) check(r.kills > 0, "a victory without a kill");
    }
    if (lost) check(r.grade.has_value(), "a defeat without a grade");
    if (story) {
        // A won level opens the one after it, at the difficulty played alone.
        const Value n = g.logic().module<GameEntry>().GetLevelNum(row.scene, row.level);
        const double index = n.isNumber() ? n.asNumber() : 0;
        // The larger value wins, so replaying an early level takes nothing back. With index 4, a
        // win raises a count of 4 to 5 but leaves a count of 7 alone. Any other outcome must leave
        // the count as it was.
        const double expect = won ? std::max(unlockedBefore, index + 1) : unlockedBefore;
        check(r.unlocked == expect, "unlocked " + Num(r.unlocked) + ", not " + Num(expect));
        // Only a victory at difficulty 0 may move this count.
        if (!(won && row.difficulty == 0)) check(gl.g_unlockNum == normalBefore, "normal's count moved");
        size_t fists = 0;
        // The same form as the victory screen's analytics value, with the scene less one: scene 4
        // level 3 at difficulty 1 gives 1_3_3.
        const std::string value = Num(row.difficulty) + "_" + Num(row.scene - 1) + "_" + Num(row.level);
        for (const auto& l : journal.lines())
            if (l.kind == "analytics" && l.text.find("win_fist") != std::string::npos) {
                // Every win_fist event must name this very level; the count serves the check after
                // the loop.
                ++fists;
                check(l.text.find(value) != std::string::npos, "win_fist without " + value + ": " + l.text);
            }
        // A victory may come without the event, but the event must not come without a victory.
        if (!won) check(fists == 0, "a win_fist without a victory");
    } else {
        // Arena, menus, shows, challenges and escape levels open nothing, whatever their outcome.
        check(r.unlocked == unlockedBefore, "unlocked " + Num(r.unlocked) + ", not " + Num(unlockedBefore));
    }
    // The count a challenge must start from: scenes 2 and 3 both need 7, because (2 - 2) * 3 + 4
    // is only 4 and scene 3 gives 7 itself. Scene 4 needs 10, scene 5 needs 13 and scene 6 needs
    // 16.
    if (row.level == 0 && row.scene >= 2)
        check(r.unlocked == std::max(7.0, (row.scene - 2) * 3 + 4), "the map's story levels not won");
    if (row.level == -1) {
        const double limit = EscapeLimit(row.scene);
        // The limit the game reports must match the one expected here, since the checks below
        // count with it.
        check(r.limit == limit, "escape limit " + Num(r.limit) + ", not " + Num(limit));
        if (r.outcome == Outcome::EscapeDefeat) {
            // Exactly the limit and not more: the level has to end with the enemy that reaches it.
            check(r.escaped == limit, "lost with " + Num(r.escaped) + " escaped");
            // Comparing an empty optional with a number gives false, so a missing grade fails here
            // too.
            check(r.grade == 1, "an escape defeat graded above 1");
        } else if (won) {
            check(r.escaped < limit, "won with " + Num(r.escaped) + " escaped");
            // The share of enemies kept back, in sixths and rounded up. In scene 2, with a limit
            // of 15, 3 escaped give 6 * 0.8 = 4.8 and so grade 5; none escaped give 6. The clamp
            // keeps the result at 1 even if the count had reached the limit.
            const double grade = std::clamp(std::ceil(6 * (1 - r.escaped / limit)), 1.0, 6.0);
            check(r.grade == grade, "grade not " + Num(grade) + " for " + Num(r.escaped) + " escaped");
        }
    }
    if (row.scene == 0) {
        if (won) check(r.grade == 6, "the arena won below grade 6");
        // One result event per fight, ending in the difficulty, such as boss_win 2. Every outcome
        // but victory is expected to send boss_lose.
        check(journal.count("analytics", (won ? "boss_win " : "boss_lose ") + Num(row.difficulty)) == 1,
              "no boss result analytics");
    }
    // Nobody fights in camera shows and menus, so a kill there means that something acted which
    // should not.
    if (row.level == -3 || row.scene == 1) check(r.kills == 0, "kills " + Num(r.kills));
    if (row.scene == 1) {
        check(!r.grade, "a menu with a grade");
        // Looks at both the world and the journal: an enemy that appeared and died before the end
        // would be gone from the first but still logged in the second.
        check(g.host().world().GetEnemyCount() == 0 && journal.total("death") == 0, "an enemy in a menu");
    }
    // The seeker goes through a portal before its level is decided, so there is no grade yet. The
    // same game is then played on in the arena, which gets a result of its own.
    if (r.outcome == Outcome::LeftForArena) {
        check(!r.grade, "left for the arena with a grade");
        out.arena = run.FollowToArena();
        if (out.arena->outcome == Outcome::Victory) check(out.arena->grade == 6, "the arena won below grade 6");
        // Neither the level left behind nor a won arena may count as progress.
        check(gl.g_unlockNum == normalBefore, "the arena opened a level");
        // The difficulty is written out as 0, which fits the table's seeker row; the event must be
        // there once after a victory and not at all otherwise.
        check(journal.count("analytics", "boss_win 0") == (out.arena->outcome == Outcome::Victory ? 1u : 0u),
              "boss_win analytics");
    }
    // Comes after the arena part, so that errors from that stretch of the run are gathered as
    // well.
    for (const auto& e : g.host().journal().errors()) check(false, "host misuse: " + e);
    for (const auto& n : g.unknownNames()) check(false, "unknown name: " + n);
    // The names have become failed checks by now, so they are reported through the row's line.
    // Dismissing them before the loop could lose them.
    g.ignoreUnknownNames();
    return out;
}

}  // namespace

// Returns a reference to the one static table. The test runner keeps pointers to its rows, which
// would dangle if this returned a copy.
const std::vector<Row>& Table() { return kTable; }

// The order of the tests matters: the arena and the menus have positive levels and would otherwise
// fall through to a story group. Level -3 joins one group for all scenes, while the rest are split
// by scene, so 3 -1 gives escape_3, 3 2 gives tutorial_3 and 4 2 gives story_4.
std::string GroupOf(const Row& row) {
    if (row.scene == 0) return "arena";
    if (row.scene == 1) return "menu";
    if (row.level == -3) return "show";
    const std::string s = Num(row.scene);
    if (row.level == 0) return "challenge_" + s;
    if (row.level == -1) return "escape_" + s;
    return (IsTutorialMap(row.scene) ? "tutorial_" : "story_") + s;
}

// Lists each group once, in the order of its first row in the table, so it starts with arena and
// menu. The runner registers one test per name, so a duplicate would play a group twice.
std::vector<std::string> Groups() {
    std::vector<std::string> out;
    for (const Row& row : kTable)
        if (std::find(out.begin(), out.end(), GroupOf(row)) == out.end()) out.push_back(GroupOf(row));
    return out;
}

// The shell command that repeats a run. The record is left out because the rows use the one their
// agent starts from anyway, which a playthrough test confirms.
std::string Command(const Row& row, uint64_t seed) {
    std::string c = "crystalkeep play --scene " + Num(row.scene) + " --level " + Num(row.level) + " --difficulty " +
                    Num(row.difficulty) + " --seed " + std::to_string(seed) + " --agent " + row.agent;
    // The command's own default is 30 minutes, so only escape rows get the option, as --limit 60.
    if (LimitMinutes(row) != 30) c += " --limit " + Num(LimitMinutes(row));
    return c;
}

// Drops the checks, because only the course of the game matters here. An arena visit has a hash of
// its own, which is not included.
uint64_t Hash(const Row& row, uint64_t seed) {
    Checks ignored;
    return PlayOnce(row, seed, ignored).result.hash;
}

// The row passes if the outcome is the expected one or the one tolerated today, and if no check
// failed besides.
RowRun PlayRow(const Row& row, uint64_t seed) {
    Checks check;
    const Played p = PlayOnce(row, seed, check);
    if (seed == 1) {
        // The repeat's own checks are thrown away, since they would only say the same twice; what
        // counts is that its hash agrees.
        Checks again;
        const Played q = PlayOnce(row, seed, again);
        // If the first run went on to the arena, the second must have gone there too and played
        // the same fight. Recorded as a check, this has to come before `passed` is worked out.
        check(q.result.hash == p.result.hash && (!p.arena || (q.arena && q.arena->hash == p.arena->hash)),
              "a second run of the seed played another game");
    }
    const Outcome actual = p.result.outcome;
    RowRun out;
    // The arena result must be there and equal when the row names one, and absent when the row
    // names none.
    const bool arenaAsExpected = p.arena ? row.arena && *row.arena == p.arena->outcome : !row.arena;
    const bool expected = actual == row.outcome && arenaAsExpected;
    // The escape quitter expects DeathDefeat and tolerates EscapeDefeat: the second makes the run
    // known, the first a plain pass, and a timeout fails it. The row therefore needs no change on
    // the day the expected outcome arrives.
    out.known = !expected && row.today && actual == *row.today;
    // A known difference excuses the outcome only; a failed check still fails the row.
    out.passed = (expected || out.known) && check.failed.empty();
    std::string what = std::string(play::OutcomeName(row.outcome));
    if (row.arena) what += "+" + std::string(play::OutcomeName(*row.arena));
    std::string got = std::string(play::OutcomeName(actual));
    if (p.arena) got += "+" + std::string(play::OutcomeName(p.arena->outcome));
    // The three labels are padded to one width so that the lines stay aligned.
    out.line = std::string(out.passed ? (out.known ? "known " : "ok    ") : "FAIL  ") + Where(row, seed) +
               " expected=" + what + " actual=" + got;
    if (out.known) out.line += " (a known difference)";
    // Printed after the outcomes, so a row that ended as expected but failed still shows why.
    for (const auto& f : check.failed) out.line += "; " + f;
    // Only a failed row gets the full result and the command to repeat it, which keeps the other
    // rows to one line each.
    if (!out.passed) out.line += "\n      " + play::FormatResult(p.result) + "\n      repeat: " + Command(row, seed);
    return out;
}

}  // namespace ck::playthrough
