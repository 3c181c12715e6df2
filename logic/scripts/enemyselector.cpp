/*
 * Picks an enemy id for a number by walking a group's rows of running weights, and lets callers
 * reshape those weights. The SetWeight methods pass their shares and a row layout to SetWeights,
 * which writes new bounds into weightTables; GetEnemy, GetCarrier and GetRail read that table
 * through Walk. Setters address rows by position, not by id, so the row order in the constructor
 * must agree with their layouts. Bad input is printed and leaves the weights alone.
 */
#include "logic/scripts/enemyselector.h"

#include <algorithm>
#include <cmath>

#include "logic/core/game.h"
#include "logic/scripts/base.h"

namespace ck::scripts {

namespace {

// The last row of a group, whatever its length.
constexpr int kGroupEnd = 0;
// No row is set to 1 at the end.
constexpr int kNoLastRow = -1;

std::string Number(double n) { return FormatNumber(n); }

}  // namespace

void EnemySelector::Print(const std::string& text) const { game_->Print(text); }

// Shares are made to sum to 1 (all the same when they sum to 0); each kind's share,
// times its factor, is added row by row into a running sum, and the group's closing row
// takes 1, so the last kind's weight is what the others leave.
void EnemySelector::SetWeights(const char* method, int group, std::vector<double> shares, double equalShare,
                               const std::vector<Kind>& kinds, int lastRow) {
    // All checks come before the first write, so a refused call never leaves a group half changed.
    double sum = 0;
    for (double s : shares) {
        // Written as !(s >= 0) so that nan is refused along with negative shares.
        if (!(s >= 0) || !std::isfinite(s)) {
            Print(std::string(method) + ": a share of " + Number(s) + " is no weight; the weights stay as they were");
            return;
        }
        sum += s;
    }
    // Finite shares can still add up to infinity, and dividing by that would turn each share into
    // 0.
    if (!std::isfinite(sum)) {
        Print(std::string(method) + ": the shares are too large; the weights stay as they were");
        return;
    }
    auto it = weightTables.find(group);
    size_t written = 0;
    for (const Kind& k : kinds) written += static_cast<size_t>(k.rows);
    // The closing row may lie past the rows the kinds fill: SetWeight1 fills 7 and closes row 8,
    // so it needs 8.
    size_t needed = lastRow > 0 ? std::max<size_t>(written, lastRow) : written;
    if (it == weightTables.end() || it->second.size() < needed) {
        Print(std::string(method) + ": group " + std::to_string(group) + " has " +
              std::to_string(it == weightTables.end() ? 0 : it->second.size()) + " rows, fewer than the " +
              std::to_string(needed) + " it writes; the weights stay as they were");
        return;
    }
    WeightGroup& rows = it->second;
    for (double& s : shares) s = sum == 0 ? equalShare : s / sum;
    double running = 0;
    size_t row = 0;
    for (size_t kind = 0; kind < kinds.size(); ++kind)
        for (int i = 0; i < kinds[kind].rows; ++i) {
            // A row stores the upper bound of its range; its chance is the difference from the row
            // before.
            running += shares[kind] * kinds[kind].factor;
            rows[row++].weight = running;
        }
    if (lastRow == kGroupEnd) rows.back().weight = 1;
    else if (lastRow > 0) rows[lastRow - 1].weight = 1;
}

// Shares 1, 1, 2 become 0.25, 0.25, 0.5: the third row ends at 0.2475, the seventh at 0.4975, and
// row 8 takes the remaining 0.5025. The pioneer share has no layout entry but still counts in the
// sum.
void EnemySelector::SetWeight1(double warrior, double archer, double pioneer) {
    SetWeights("SetWeight1", 1, {warrior, archer, pioneer}, 0.333, {{3, 0.33}, {4, 0.25}}, 8);
}

void EnemySelector::SetWeight2(double warrior, double archer, double doctor) {
    SetWeights("SetWeight2", 2, {warrior, archer, doctor}, 0.333, {{3, 0.33}, {2, 0.5}}, kGroupEnd);
}

void EnemySelector::SetWeight3(double warrior, double archer, double doctor, double pioneer) {
    SetWeights("SetWeight3", 3, {warrior, archer, doctor, pioneer}, 0.25, {{3, 0.33}, {3, 0.33}, {3, 0.33}}, 10);
}

void EnemySelector::SetWeight4(double warrior, double archer, double doctor, double pioneer, double sm) {
    SetWeights("SetWeight4", 4, {warrior, archer, doctor, pioneer, sm}, 0.2, {{3, 0.33}, {2, 0.5}, {3, 0.33}, {1, 1}},
               10);
}

// Four factors of 1 bring the running sum to 1, up to rounding, so no row is closed separately.
void EnemySelector::SetWeightBoss(double troll, double wd, double wd_lv5, double troll_mine) {
    SetWeights("SetWeightBoss", 5, {troll, wd, wd_lv5, troll_mine}, 0.25, {{1, 1}, {1, 1}, {1, 1}, {1, 1}},
               kNoLastRow);
}

std::optional<std::string> EnemySelector::Walk(const char* method, int group, double weight,
                                               bool firstWhenNone) const {
    auto it = weightTables.find(group);
    if (it == weightTables.end() || it->second.empty()) {
        Print(std::string(method) + ": the weight table has no group " + std::to_string(group));
        return std::nullopt;
    }
    // The comparison is strict, so a weight equal to a bound falls to the next row: 0.5 in the
    // starting group 5 gives "dw_lv5", not "dw". A weight of 1 passes a last row of 1 and finds
    // none.
    for (const WeightRow& r : it->second)
        if (r.weight > weight) return r.id;
    if (firstWhenNone) return it->second.front().id;
    return std::nullopt;
}

std::optional<std::string> EnemySelector::GetEnemy(double level, double weight) const {
    if (std::isnan(level)) {
        Print("GetEnemy: no group for the level nan");
        return std::nullopt;
    }
    // Levels are floored and held to groups 1 to 5: 3.9 reads group 3, and 7 reads group 5. Nan is
    // turned away above because it has no int value.
    const int group = static_cast<int>(ClampWhole(std::floor(level), 1, 5));
    return Walk("GetEnemy", group, weight, false);
}

// Reads group 6, which the constructor's table does not hold; with such a table Walk prints a line
// and returns nothing.
std::optional<std::string> EnemySelector::GetCarrier(double weight) const { return Walk("GetCarrier", 6, weight, true); }

std::optional<std::string> EnemySelector::GetRail(double weight) const { return Walk("GetRail", 7, weight, true); }

// The starting weights are running sums that rise to 1 within each group, giving its rows equal
// chances. Since selector_ is built from enemyTable_, the class must declare enemyTable_ first.
enemyselector::enemyselector(Game& game)
    : Module(game),
      enemyTable_{
          {1,
           {{"gbl_ft", 0.125},
            {"gbl_ft_blue", 0.25},
            {"gbl_ft_red", 0.375},
            {"gbl_ac", 0.5},
            {"gbl_ac_crb", 0.625},
            {"gbl_ac_crb_red", 0.75},
            {"gbl_ac_crb_blue", 0.875},
            {"cc_weak", 1}}},
          {2,
           {{"gbl_ft_lv2", 1.0 / 6},
            {"gbl_ft_lv2_blue", 2.0 / 6},
            {"gbl_ft_lv2_red", 3.0 / 6},
            {"gbl_ac_poison", 4.0 / 6},
            {"sm", 5.0 / 6},
            {"gbl_wd", 1}}},
          {3,
           {{"gbl_ft_lv3", 0.1},
            {"gbl_ft_lv3_blue", 0.2},
            {"gbl_ft_lv3_red", 0.3},
            {"gbl_ac_lightning", 0.4},
            {"gbl_ac_ice", 0.5},
            {"gbl_ac_fire", 0.6},
            {"gbl_wd_lv2", 0.7},
            {"gbl_wd_red", 0.8},
            {"gbl_wd_blue", 0.9},
            {"cc", 1}}},
          {4,
           {{"gbl_ft_lv4", 0.1},
            {"gbl_ft_lv4_blue", 0.2},
            {"gbl_ft_lv4_red", 0.3},
            {"gbl_ac_red", 0.4},
            {"gbl_ac_blue", 0.5},
            {"gbl_wd_red", 0.6},
            {"gbl_wd_blue", 0.7},
            {"gbl_wd_lv2", 0.8},
            {"cc_lv4", 0.9},
            {"sm_lv2", 1}}},
          {5, {{"troll", 0.25}, {"dw", 0.5}, {"dw_lv5", 0.75}, {"troll_mine", 1}}},
      },
      selector_(game, New(enemyTable_)) {}

}  // namespace ck::scripts
