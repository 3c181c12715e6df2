// A walk: a plain-text list of what a player does and what the screen must then show,
// played on the headless host one step at a time, the screen printed after each step.
//
//   click W C          the button or check button C of window (or row frame) W
//   tap W              a tap on window W itself, off its controls
//   row W T i          a tap on row i of table T
//   event W T i C      the button C inside row i of table T
//   tab W T i          a touch on label i of tab control T
//   chest W C i        a tap on chest i of the chest strip C
//   touch ENTITY       a touch on a clickable 3D entity, named by its touch function or id
//   agent NAME         a battle agent plays the level in progress to its result screen
//   open W             window W shown, as the logic's own calls show it
//   key K              a key (27 is the back key)
//   tick S             S seconds of frames (at most 30 minutes)
//   expect shown W | hidden W | usable W C | greyed W C | loaded S L | screen TEXT
//   show               the screen once more
//   restart            the program stops and starts again on the same record: the game
//                      is dropped (nothing saved on the way) and boots anew
//
// Blank lines and lines starting with # are skipped. A refused action, a failed
// expectation or a line not understood stops the walk.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>

#include <iosfwd>
#include <string>

namespace ck::headless {

class HeadlessHost;

// Drops the game on the host it was given and boots a new one on the same record;
// the new host, or null where no restart can be made.
using WalkRestart = std::function<HeadlessHost*(HeadlessHost& dropped)>;

// Plays the walk on a booted host; 0 when every step held, 1 otherwise (a walk with
// no step holds nothing, and fails). Ends with the journal's running hash, carried on
// through every restart. Given `reached`, adds to it every window shown while the walk
// played (the boots' included), but for what its `open` steps show.
int RunWalk(HeadlessHost& host, std::istream& walk, std::ostream& out, const WalkRestart& restart = {},
            std::set<std::string>* reached = nullptr);

// What a walk starts from, from the comment lines at its head: "# record: NAME" (a
// prepared record of the records/ folder beside the walk) and "# after: OTHER.walk"
// (a walk beside it, played first on the same record). Empty where not given.
struct WalkHeader {
    std::string record;
    std::string after;
    // "# seed: N" chooses the host's seed for this walk, whatever the command was given.
    std::optional<uint64_t> seed;
    // "# channel: ID" chooses the app channel for this walk, whatever the command was given.
    std::string channel;
    std::string error;  // a header line that is not understood, "" when none
};
WalkHeader ReadWalkHeader(std::istream& walk);

}  // namespace ck::headless
