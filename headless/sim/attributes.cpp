#include "headless/sim/attributes.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>

namespace ck::headless {

namespace {

// Each kind's health per enemy point. An enemy's points are its rank in the
// roster (the level column of the enemy tables); experience per point follows
// the game's own curve (10, 100, 300 by difficulty), health grows ×4 and ×8
// at nightmare and hell, as the mine troll's blows do.
enum Family { kWarrior, kArcher, kWitch, kCharger, kBomber, kDemon, kAbyss, kWagon, kCannon, kTroll, kBoss };

constexpr double kHpPerPoint[] = {80, 60, 70, 60, 50, 100, 90, 120, 100, 150, 200};

struct Row {
    const char* id;
    Family family;
    double points;
};

constexpr Row kRows[] = {
    {"gbl_ft_blue", kWarrior, 2}, {"gbl_ft_blue_big", kWarrior, 4}, {"gbl_ft_red", kWarrior, 2},
    {"gbl_ft_red_big", kWarrior, 4}, {"gbl_ft_lv2", kWarrior, 2}, {"gbl_ft_lv2_blue", kWarrior, 3},
    {"gbl_ft_lv2_blue_big", kWarrior, 5}, {"gbl_ft_lv2_red", kWarrior, 3}, {"gbl_ft_lv2_red_big", kWarrior, 5},
    {"gbl_ft_lv3", kWarrior, 4}, {"gbl_ft_lv3_blue", kWarrior, 6}, {"gbl_ft_lv3_blue_big", kWarrior, 8},
    {"gbl_ft_lv3_red", kWarrior, 8}, {"gbl_ft_lv3_red_big", kWarrior, 8}, {"gbl_ft_lv4", kWarrior, 5},
    {"gbl_ft_lv4_blue", kWarrior, 10}, {"gbl_ft_lv4_blue_big", kWarrior, 12}, {"gbl_ft_lv4_red", kWarrior, 10},
    {"gbl_ft_lv4_red_big", kWarrior, 12}, {"gbl_ft_mine", kWarrior, 7}, {"gbl_ft_mine_big", kWarrior, 10},
    {"gbl_ft_mine_red", kWarrior, 12}, {"gbl_ft_mine_blue", kWarrior, 12},
    {"gbl_ac", kArcher, 2}, {"gbl_ac_fire", kArcher, 4}, {"gbl_ac_ice", kArcher, 4},
    {"gbl_ac_lightning", kArcher, 4}, {"gbl_ac_poison", kArcher, 4}, {"gbl_ac_red", kArcher, 8},
    {"gbl_ac_blue", kArcher, 8}, {"gbl_ac_crb", kArcher, 1}, {"gbl_ac_crb_red", kArcher, 2},
    {"gbl_ac_crb_blue", kArcher, 2},
    {"gbl_wd_lv2", kWitch, 5}, {"gbl_wd_red", kWitch, 10}, {"gbl_wd_red_big", kWitch, 12},
    {"gbl_wd_blue", kWitch, 10}, {"gbl_wd_blue_big", kWitch, 12},
    {"trl_mine", kTroll, 15}, {"demon", kDemon, 8},
    {"cc_weak", kCharger, 2}, {"cc", kCharger, 4}, {"cc_lv4", kCharger, 8},
    {"selfmurder", kBomber, 5}, {"selfmurder_lv2", kBomber, 8},
    {"wagon", kWagon, 8}, {"evil_wagon_fire", kWagon, 8}, {"evil_wagon_ice", kWagon, 8},
    {"evil_wagon_poison", kWagon, 8},
    {"cannon", kCannon, 5}, {"evil_cannon_fire", kCannon, 5}, {"evil_cannon_ice", kCannon, 5},
    {"evil_cannon_poison", kCannon, 5},
    {"abyss_demon_m_f", kAbyss, 4}, {"abyss_demon_m_i", kAbyss, 4}, {"abyss_demon_m_p", kAbyss, 4},
    {"abyss_demon_r_f", kAbyss, 4}, {"abyss_demon_r_i", kAbyss, 4}, {"abyss_demon_r_p", kAbyss, 4},
};

constexpr double kCrystalHp = 1000;
constexpr double kPlayerHp = 600;

int level(double difficulty) { return static_cast<int>(ClampWhole(difficulty, 0, 2)); }
constexpr double kHpFactor[] = {1, 4, 8};
constexpr double kExpPerPoint[] = {10, 100, 300};
double hpFactor(double difficulty) { return kHpFactor[level(difficulty)]; }
double expPerPoint(double difficulty) { return kExpPerPoint[level(difficulty)]; }

Attribute make(Family f, double points, double difficulty) {
    return {kHpPerPoint[f] * points * hpFactor(difficulty), points * expPerPoint(difficulty)};
}

}  // namespace

const Attribute* FindAttribute(std::string_view id, double difficulty) {
    // One table per difficulty, built on first use.
    static const auto tables = [] {
        std::array<std::map<std::string, Attribute, std::less<>>, 3> t;
        for (int d = 0; d < 3; ++d) {
            for (const auto& r : kRows) t[d][r.id] = make(r.family, r.points, d);
            t[d]["crystal"] = {kCrystalHp * hpFactor(d), 0};
        }
        return t;
    }();
    const auto& t = tables[level(difficulty)];
    auto it = t.find(id);
    return it == t.end() ? nullptr : &it->second;
}

Attribute ClassAttribute(EnemyClass cls, double difficulty) {
    switch (cls) {
        case EnemyClass::GoblinWarrior: return make(kWarrior, 1, difficulty);
        case EnemyClass::GoblinArcher: return make(kArcher, 1, difficulty);
        case EnemyClass::GoblinWitchDoctor: return make(kWitch, 3, difficulty);
        case EnemyClass::Troll: return make(kTroll, 10, difficulty);
        case EnemyClass::TrollMine: return make(kTroll, 15, difficulty);
        case EnemyClass::DarkWizard: return make(kBoss, 12, difficulty);
        case EnemyClass::Summoner: return make(kBoss, 40, difficulty);
        case EnemyClass::VoidWalker: return make(kDemon, 8, difficulty);
        case EnemyClass::SelfMurder: return make(kBomber, 5, difficulty);
        case EnemyClass::Carrier: return make(kWagon, 8, difficulty);
        case EnemyClass::Cannon: return make(kCannon, 5, difficulty);
        case EnemyClass::Clay:
        case EnemyClass::ClayRange: return make(kAbyss, 4, difficulty);
    }
    return {};
}

// The player's health does not change with the difficulty; its talents raise it.
Attribute PlayerAttribute(double) { return {kPlayerHp, 0}; }

}  // namespace ck::headless
