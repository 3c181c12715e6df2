/*
 * Turns the counters, flags and stored fractions of the game's global state into one progress
 * number per achievement name, and rounds the total score. GetAchProgress finds a small function
 * by name, runs it on the current state and caps the result; nothing is cached or written back.
 * Methods publishes both queries under their own names.
 */
#include "logic/scripts/ach.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "logic/core/game.h"
#include "logic/scripts/global.h"

namespace ck::scripts {

namespace {

// The flags must hold at least entry 0, since counting starts one past the beginning. The cast
// comes before the division, so three wins give 0.6 and not an integer 0.
double WinShare(const MapFlags& flags) {
    // Flag n stands for the map of scene n + 1; entry 0 is unused.
    return static_cast<double>(std::count(flags.begin() + 1, flags.end(), true)) / 5;
}

}  // namespace

double ach::GetAchProgress(const std::string& name) const {
    using Progress = double (*)(const global&);
    // The map is built once, but each function receives the global state at call time, so results
    // stay current. The entries are plain function pointers: a lambda here can capture nothing and
    // must return exactly a double, or it will not convert.
    static const std::map<std::string, Progress, std::less<>> table = {
        {"combo1", [](const global& g) { return g.g_topCombo / COMBO_LV1; }},
        {"combo2", [](const global& g) { return g.g_topCombo / COMBO_LV2; }},
        {"combo3", [](const global& g) { return g.g_topCombo / COMBO_LV3; }},
        {"gold1", [](const global& g) { return g.g_goldTotal / GOLD_LV1; }},
        {"gold2", [](const global& g) { return g.g_goldTotal / GOLD_LV2; }},
        {"gold3", [](const global& g) { return g.g_goldTotal / GOLD_LV3; }},
        {"crystal1", [](const global& g) { return g.g_diamondTotal / CRYSTAL_LV1; }},
        {"crystal2", [](const global& g) { return g.g_diamondTotal / CRYSTAL_LV2; }},
        {"crystal3", [](const global& g) { return g.g_diamondTotal / CRYSTAL_LV3; }},
        {"kill1", [](const global& g) { return g.g_totalKill / KILL_LV1; }},
        {"kill2", [](const global& g) { return g.g_totalKill / KILL_LV2; }},
        {"kill3", [](const global& g) { return g.g_totalKill / KILL_LV3; }},
        {"dt1", [](const global& g) { return g.g_towerMaxNum / DT_LV1; }},
        {"dt2", [](const global& g) { return g.g_towerMaxNum / DT_LV2; }},
        {"dt3", [](const global& g) { return g.g_towerMaxNum / DT_LV3; }},
        {"staff1", [](const global& g) { return g.PROG_STAFF_LV1; }},
        {"staff2", [](const global& g) { return g.PROG_STAFF_LV2; }},
        {"staff3", [](const global& g) { return g.PROG_STAFF_LV3; }},
        {"campaign1", [](const global& g) { return g.PROG_COMPAIGN; }},
        {"campaign2", [](const global& g) { return g.PROG_COMPAIGN_DIF2; }},
        {"campaign3", [](const global& g) { return g.PROG_COMPAIGN_DIF3; }},
        {"challenge1", [](const global& g) { return WinShare(g.g_bChlWin); }},
        {"challenge2", [](const global& g) { return WinShare(g.g_bChlWin_dif2); }},
        {"challenge3", [](const global& g) { return WinShare(g.g_bChlWin_dif3); }},
        {"perfect1", [](const global& g) { return g.PROG_PERFECT; }},
        {"perfect2", [](const global& g) { return g.PROG_PERFECT_DIF2; }},
        {"perfect3", [](const global& g) { return g.PROG_PERFECT_DIF3; }},
        {"tra1", [](const global& g) { return WinShare(g.g_bChlWin_Escap_dif1); }},
        {"tra2", [](const global& g) { return WinShare(g.g_bChlWin_Escap_dif2); }},
        {"tra3", [](const global& g) { return WinShare(g.g_bChlWin_Escap_dif3); }},
        // Fixed values, whatever the player's level.
        {"level10", [](const global&) { return 10.0 / 60; }},
        {"level20", [](const global&) { return 20.0 / 60; }},
        {"level40", [](const global&) { return 40.0 / 60; }},
        {"level60", [](const global&) { return 1.0; }},
    };
    auto it = table.find(name);
    if (it == table.end()) return -1;
    // Counters keep growing past their goal, so a quotient of 2.5 is reported as 1. Unknown names
    // have already left with -1, which keeps them distinct from an achievement with no progress.
    return std::min(it->second(game().global()), 1.0);
}

// The result stays a double, so a large score is not squeezed into an integer; 1234.9 gives 1234.
double ach::GetGameScore() const { return std::floor(game().global().g_radirezaScore); }

const MethodTable& ach::Methods() {
    static const MethodTable t{
        {"GetAchProgress", &ach::GetAchProgress, Reach::Function},
        {"GetGameScore", &ach::GetGameScore, Reach::Function},
    };
    return t;
}

}  // namespace ck::scripts
