// The groups that challenge and escape levels draw anew at every start, in place of
// written spawn lists. The order of the draws is the behaviour: a fixed seed replays
// the same lists.
#include <cmath>
#include <string>

#include "logic/core/game.h"
#include "logic/scripts/base.h"
#include "logic/scripts/enemyselector.h"
#include "logic/scripts/wavemanager.h"

namespace ck {

namespace {

// No generated group grows past this many entries: a larger request is a fault of the
// caller, not a wave (the largest the levels ask for is under 100).
constexpr double kMaxEntries = 1000;

// The finite test is needed because floor leaves infinity unchanged, so infinity would otherwise
// pass as whole.
bool IsWhole(double n) { return std::isfinite(n) && std::floor(n) == n; }

}  // namespace

// The pointer returned points into m_list, so it holds only until the list next grows; use it
// before asking for another slot.
SpawnSlot* RespawnPoint::slotToWrite(double wave, const char* generator) {
    if (!IsWhole(wave) || wave < 1 || wave > static_cast<double>(m_list.size()) + 1) {
        game_->Print(std::string(generator) + " at " + m_name + ": no slot " + FormatNumber(wave) + " to write; the list has " +
                     std::to_string(m_list.size()));
        return nullptr;
    }
    const size_t k = static_cast<size_t>(wave);
    // The range check lets k exceed the size by one at most, so the list grows without gaps: with
    // 3 slots, wave 4 appends an empty group and wave 5 is refused.
    if (k > m_list.size()) m_list.push_back(SpawnSlot::Group({}));
    return &m_list[k - 1];
}

void RespawnPoint::GenChallengeWave(double wave, double mincount, double maxcount, double grade, double maxlevel) {
    // This runs before slotToWrite, so a refused request neither adds a slot nor overwrites one.
    // The caps also bound the loop below.
    if (!std::isfinite(mincount) || !std::isfinite(maxcount) || !std::isfinite(grade) || !std::isfinite(maxlevel) ||
        mincount > kMaxEntries || maxcount > kMaxEntries) {
        game_->Print("GenChallengeWave at " + m_name + ": no group of " + FormatNumber(mincount) + " to " +
                     FormatNumber(maxcount) + " at grade " + FormatNumber(grade) + " up to " + FormatNumber(maxlevel));
        return;
    }
    SpawnSlot* slot = slotToWrite(wave, "GenChallengeWave");
    if (!slot) return;
    *slot = SpawnSlot::Group({""});
    const auto& base = game_->module<scripts::base>();
    Global& global = game_->host().global();
    double count = base.RandomInt(mincount, maxcount);
    // This uniform draw is taken on every call, but the RandomInt only when it falls below 0.05,
    // so the number of draws per call varies.
    if (global.RandUniform() < 0.05) count += base.RandomInt(3, 6);
    if (count <= mincount) count = mincount + 1;
    double current = 0, desire = 0, delta = 0;
    for (double i = 1; i <= count; ++i) {
        // delta carries the shortfall so far into the next draw's range. With grade 4 and maxlevel
        // 5, a draw of 0.5 gives 2, raised to 3; desire is then 4 against a current of 3, so the
        // next draw scales by 5. After strong entries delta turns negative and the range shrinks.
        double s = global.RandUniform() * (grade + delta);
        if (s < maxlevel - 2) s = maxlevel - 2;
        // Each entry takes its strength draw and then its weight draw, whatever the selector
        // answers. Swapping them would change the groups a seed gives.
        const double w = global.RandUniform();
        if (s > maxlevel) s = maxlevel;
        std::optional<std::string> id = m_selector.GetEnemy(s, w);
        if (!id) {
            game_->Print("GenChallengeWave at " + m_name + ": no enemy for the strength " + FormatNumber(s) +
                         " and the weight " + FormatNumber(w) + "; the entry stays an empty tick");
            id = "";
        }
        // The slot already holds one "" entry, which the first enemy replaces while later ones
        // append. If count is below 1 the loop never runs and that empty tick remains.
        if (i == 1) slot->group[0] = SpawnEntry(*id);
        else slot->group.emplace_back(*id);
        // The clamped strength is counted even when no enemy was found, so a miss does not push
        // later entries higher.
        current += s;
        desire += grade;
        delta = desire - current;
    }
}

void RespawnPoint::EndChallengeWave(double wave) {
    if (SpawnSlot* slot = slotToWrite(wave, "EndChallengeWave")) *slot = Over;
}

void RespawnPoint::EmptyChallengeWave(double wave) {
    // One "" entry makes the point spend a tick here; a group with no entries would be passed over
    // without one.
    if (SpawnSlot* slot = slotToWrite(wave, "EmptyChallengeWave")) *slot = SpawnSlot::Group({""});
}

void RespawnPoint::GenCarrierWave(double wave, double /*count*/) {
    // Unlike the other generators this one never appends: the slot must already hold a group, so
    // call it after that group is written, since writing the slot again would drop the wagon.
    if (!IsWhole(wave) || wave < 1 || wave > static_cast<double>(m_list.size()) || m_list[static_cast<size_t>(wave) - 1].isOver()) {
        game_->Print("GenCarrierWave at " + m_name + ": no group at slot " + FormatNumber(wave) + " to carry a wagon");
        return;
    }
    Global& global = game_->host().global();
    // Both draws are taken before either result is checked, so a missing carrier does not skip the
    // rail's draw.
    const std::optional<std::string> carrier = m_selector.GetCarrier(global.RandUniform());
    const std::optional<std::string> rail = m_selector.GetRail(global.RandUniform());
    if (!carrier || !rail) return;  // the selector has said which group it lacks
    std::vector<SpawnEntry>& group = m_list[static_cast<size_t>(wave) - 1].group;
    // Only short groups are padded. A group of 1 grows to 2, while a group of 6 keeps its length
    // and its last four entries.
    if (group.size() < 2) group.resize(2, SpawnEntry(""));
    group[0] = SpawnEntry("warning");
    group[1] = SpawnEntry::Carrier(*carrier, *rail);
}

std::vector<SpawnEntry> GenerateTroWave(Game& game, double enemySum, double waveNum, double intervalNum,
                                        double delayNum, const EnemyLibrary& library, std::string_view label) {
    // Written as a negation so that NaN is caught too. The result here is a group with no entries,
    // not one empty tick.
    if (!(enemySum > 0)) return {};
    double total = 0;
    bool usable = !library.empty();
    for (const LibraryEntry& e : library) {
        // Zero weights are allowed as long as the total is positive; negative, NaN and infinite
        // ones rule out the whole library.
        if (!(e.weight >= 0) || !std::isfinite(e.weight)) usable = false;
        total += e.weight;
    }
    if (!usable || !(total > 0) || !std::isfinite(total)) {
        game.Print("GenerateTroWave: " + std::string(label) + " has no weights to draw from; the group is one empty tick");
        return {SpawnEntry("")};
    }
    if (!std::isfinite(waveNum) || !std::isfinite(intervalNum) || !std::isfinite(delayNum) || enemySum > kMaxEntries ||
        delayNum > kMaxEntries) {
        game.Print("GenerateTroWave: no group of " + FormatNumber(enemySum) + " entries in runs of " + FormatNumber(waveNum) +
                   ", gaps of " + FormatNumber(intervalNum) + " after " + FormatNumber(delayNum) +
                   "; the group is one empty tick");
        return {SpawnEntry("")};
    }
    std::vector<SpawnEntry> group;
    // The fillers count toward enemySum but are not cut by it: delayNum 5 with enemySum 3 gives
    // five fillers and no draws. A fractional 2.5 gives two, and the main loop then starts at 3.
    for (double i = 1; i <= delayNum; ++i) group.emplace_back("_");
    Global& global = game.host().global();
    double counter = 0;
    bool enemies = true;
    for (double i = std::floor(delayNum) + 1; i <= enemySum; ++i) {
        const double u = global.RandUniform();
        // The last id stands in when rounding leaves the final running share at or below u.
        const std::string* drawn = &library.back().id;
        double running = 0;
        for (const LibraryEntry& e : library) {
            running += e.weight;
            // Weights 1 and 3 put the first share at 0.25: a u of 0.2 picks the first id, while
            // 0.25 picks the second because the comparison is strict.
            if (running / total > u) {
                drawn = &e.id;
                break;
            }
        }
        counter += 1;
        // counter includes the entry being written, so each switch restarts it at 1. With waveNum
        // 2 and intervalNum 2 the entries run enemy, enemy, "", "_", enemy, enemy. With
        // intervalNum 0 the "" is still written, so a gap is never shorter than one tick.
        if (enemies) {
            if (counter <= waveNum) {
                group.emplace_back(*drawn);
            } else {
                group.emplace_back("");
                counter = 1;
                enemies = false;
            }
        } else if (counter <= intervalNum) {
            group.emplace_back("_");
        } else {
            group.emplace_back(*drawn);
            counter = 1;
            enemies = true;
        }
    }
    return group;
}

std::vector<SpawnEntry> GenerateTroWave(Game& game, double enemySum, double waveNum, double intervalNum,
                                        double delayNum, double group, double row) {
    const std::string label = "library " + FormatNumber(row) + " of group " + FormatNumber(group) + " of WaveLibrary";
    const EnemyLibrary* library = WaveLibraryRow(group, row);
    if (!library) {
        game.Print("GenerateTroWave: there is no " + label + "; the group is one empty tick");
        return {SpawnEntry("")};
    }
    return GenerateTroWave(game, enemySum, waveNum, intervalNum, delayNum, *library, label);
}

const EnemyLibrary* WaveLibraryRow(double group, double row) {
    const WaveLibraryGroups& groups = WaveLibrary();
    // Whole numbers and the group's range are settled before the casts and the indexing; the row
    // can only be checked once its group is known.
    if (!IsWhole(group) || !IsWhole(row) || group < 1 || row < 1 || group > static_cast<double>(groups.size())) return nullptr;
    const auto& rows = groups[static_cast<size_t>(group) - 1];
    if (row > static_cast<double>(rows.size())) return nullptr;
    return &rows[static_cast<size_t>(row) - 1];
}

}  // namespace ck
