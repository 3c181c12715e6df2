// The play matrix: every level the scene list names, played to its end through LevelPlay
// (the code of `crystalkeep play`) by each agent at each difficulty, against a table of
// the outcomes a player would see. Rows that must end in a defeat, an escape defeat or a
// timeout stand beside the victories, so a run that always reports one outcome fails.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/play.h"

namespace ck::playthrough {

using play::Outcome;
using play::StartRecord;

struct Row {
    double scene, level, difficulty;
    const char* agent;
    StartRecord record;  // the record the run must say it started from
    Outcome outcome;
    uint64_t seed = 0;   // 0: every seed of the run; otherwise that seed alone
    // A row whose expected outcome is not reached today: what it ends in instead. The
    // comment above it says why and which issue mends it.
    std::optional<Outcome> today = std::nullopt;
    // The seeker's run that leaves for the arena: the arena's own outcome.
    std::optional<Outcome> arena = std::nullopt;
};

const std::vector<Row>& Table();

// Rows are run in groups, one test each, so the groups run side by side.
std::string GroupOf(const Row& row);
std::vector<std::string> Groups();

// The `crystalkeep play` command that plays the row's run.
std::string Command(const Row& row, uint64_t seed);

struct RowRun {
    bool passed = false;
    bool known = false;  // passed on its `today` outcome
    std::string line;    // the one line printed for it
};
// The journal's hash of one run of the row.
uint64_t Hash(const Row& row, uint64_t seed);
// The row played at one seed (twice at seed 1: the two journals' hashes must agree).
RowRun PlayRow(const Row& row, uint64_t seed);

}  // namespace ck::playthrough
