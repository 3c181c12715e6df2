// A level played to its end in the headless host by one of its agents: the game boots,
// the start menu loads, the level is loaded as the front end loads it, and the agent
// plays until the level is won, lost or left, or the run's time is up. The command's
// `play` and the tests share it.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace ck {
class Game;
namespace headless {
class HeadlessHost;
}
}  // namespace ck

namespace ck::play {

// What a run starts from: a fresh record (the game's first start), a taught one (every
// lesson passed and the levels up to the one played open), a challenger's (taught, the map's
// story levels won and the first grade of each tower bought) or the saved record file.
enum class StartRecord { Fresh, Taught, File, Challenger, Tutored };
std::string_view StartRecordName(StartRecord r);
// The default without a record file: the tutor plays the lessons, so it starts fresh; every
// other agent would only sit in them, so it starts taught, or, for a challenge (level 0), as
// a player who has won the map's story levels comes to it. "tutor-clear" is a tutor.
// The tutor starts a first-academy level after the first on the record its own runs of the
// levels before it leave, as a player comes to it; level 1 and every other map on a fresh one.
StartRecord DefaultRecord(std::string_view agent, bool hasFile, double level, double scene = 0);

struct PlayOptions {
    double scene = 4;
    double level = 1;
    double difficulty = 0;  // 0 normal, 1 nightmare, 2 hell
    std::string agent = "defender";
    double limit = 30 * 60;            // game seconds before the run ends as a timeout
    std::ostream* progress = nullptr;  // a line each game minute, where given
    // None: DefaultRecord, by the agent, whether the host's store has a file and the level.
    std::optional<StartRecord> record;
};

enum class Outcome { Victory, CrystalDefeat, DeathDefeat, EscapeDefeat, LeftForArena, Timeout };
std::string_view OutcomeName(Outcome o);

struct PlayResult {
    Outcome outcome = Outcome::Timeout;
    std::optional<double> grade;  // as the result screen shows it; none without one
    double time = 0;              // game seconds from the level's request to the end
    double kills = 0;             // kills credited during the run
    double gold = 0;              // gold picked in the level
    double unlocked = 0;          // story levels open at the difficulty played, after the run
    StartRecord record = StartRecord::Fresh;
    uint64_t hash = 0;            // the journal's running hash
    double escaped = 0;           // enemies that reached the escape goal (escape levels)
    double limit = 0;             // the escape level's limit; 0 elsewhere
};
// The one line the command prints.
std::string FormatResult(const PlayResult& r);

class LevelPlay {
public:
    LevelPlay(headless::HeadlessHost& host, Game& game, PlayOptions options);

    // What is wrong with the options, or nothing.
    std::optional<std::string> Check() const;
    // The taught record of a level: what a player who has passed every lesson and opened the
    // levels up to this one (at least seven, the first two maps) saved, in the store's format.
    // The challenger's adds the map's story levels won at the difficulty played (the level
    // after them open, each graded 6) and a point on each tower's first grade.
    static std::string TaughtRecord(const PlayOptions& options, bool challenger = false);
    static std::string TutoredRecord(const PlayOptions& options);
    // Start-up until the start menu has loaded and shows its main menu; false, with
    // `error()`, when it does not.
    bool Boot();
    // The level's load as the scene select and the end of its camera move start it.
    void Enter();
    // Frames until the level's table has run its Init; false if it does not within the limit.
    bool WaitForStart();
    // Frames with the agent until the run is over.
    PlayResult PlayToEnd();
    // Boot, Enter and PlayToEnd; an unusable run ends as a timeout with `error()` set.
    PlayResult Run();
    // After a run that left for the arena: the arena played to its own end, from the
    // portal's request; its time limit is the run's.
    PlayResult FollowToArena();

    // The outcome shown by now, if any.
    std::optional<Outcome> outcome() const;
    const std::string& error() const { return error_; }

private:
    void reportProgress(double elapsed);

    headless::HeadlessHost& host_;
    Game& game_;
    PlayOptions options_;
    std::string error_;
    double start_ = 0;        // host time of the request
    long loadsBefore_ = 0;
    double killsBefore_ = 0;  // kills credited before the level
    double nextReport_ = 60;
    bool inArena_ = false;    // the run plays the arena: its table decides the outcome
    StartRecord record_ = StartRecord::Fresh;
};

}  // namespace ck::play
