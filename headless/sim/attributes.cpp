#include "headless/sim/attributes.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>

namespace ck::headless {

namespace {

// Each family's values per enemy point. An enemy's points are its rank in the
// roster (the level column of the enemy tables), so health, damage and experience
// rise with the tier; reach, pace and speed belong to the family. Experience per
// point follows the game's own curve (10, 100, 300 by difficulty); health and
// damage grow with the difficulty (Strength).
enum Family {
    kWarrior, kArcher, kWitch, kCharger, kBomber, kDemon, kAbyssMelee, kAbyssRange, kWagon, kCannon, kTroll, kBoss,
};

struct FamilyValues {
    double hpPerPoint, damagePerPoint, range, interval, speed;
};

// Weighed against the player (headless/sim/records.cpp): a plain goblin falls to one
// bolt, a wave's pack wears down a player who stands in it without fighting, and the
// waves of the first map overrun a crystal that nobody defends.
constexpr FamilyValues kFamilies[] = {
    {12, 1.6, 2, 1.5, 4},     // warriors
    {9, 1.2, 15, 2, 3.5},     // archers
    {10.5, 1.4, 12, 2.5, 3.5},  // witch doctors
    {9, 1.8, 2, 1.2, 6},      // chargers
    {7.5, 6, 2.5, 0.5, 5},    // self-destructors: one blow, their blast
    {15, 2.4, 3, 1.5, 4},     // the summoner's demon
    {13.5, 2, 2.5, 1.5, 4},   // melee abyss demons
    {13.5, 1.6, 12, 2, 3.5},  // ranged abyss demons
    {18, 0, 0, 1, 3},         // wagons strike nothing themselves
    {15, 3, 25, 3, 0},        // cannons ride or stand
    {22.5, 2.8, 3, 2.5, 3},   // trolls (the logic sets each blow of theirs)
    {30, 3.2, 14, 2, 2.5},    // dark wizards and summoners
};

struct Row {
    const char* id;
    Family family;
    double points;
    const char* element;
};

constexpr Row kRows[] = {
    {"gbl_ft_blue", kWarrior, 2, "ice"}, {"gbl_ft_blue_big", kWarrior, 4, "ice"},
    {"gbl_ft_red", kWarrior, 2, "fire"}, {"gbl_ft_red_big", kWarrior, 4, "fire"},
    {"gbl_ft_lv2", kWarrior, 2, "none"}, {"gbl_ft_lv2_blue", kWarrior, 3, "ice"},
    {"gbl_ft_lv2_blue_big", kWarrior, 5, "ice"}, {"gbl_ft_lv2_red", kWarrior, 3, "fire"},
    {"gbl_ft_lv2_red_big", kWarrior, 5, "fire"}, {"gbl_ft_lv3", kWarrior, 4, "none"},
    {"gbl_ft_lv3_blue", kWarrior, 6, "ice"}, {"gbl_ft_lv3_blue_big", kWarrior, 8, "ice"},
    {"gbl_ft_lv3_red", kWarrior, 8, "fire"}, {"gbl_ft_lv3_red_big", kWarrior, 8, "fire"},
    {"gbl_ft_lv4", kWarrior, 5, "none"}, {"gbl_ft_lv4_blue", kWarrior, 10, "ice"},
    {"gbl_ft_lv4_blue_big", kWarrior, 12, "ice"}, {"gbl_ft_lv4_red", kWarrior, 10, "fire"},
    {"gbl_ft_lv4_red_big", kWarrior, 12, "fire"}, {"gbl_ft_mine", kWarrior, 7, "none"},
    {"gbl_ft_mine_big", kWarrior, 10, "none"}, {"gbl_ft_mine_red", kWarrior, 12, "fire"},
    {"gbl_ft_mine_blue", kWarrior, 12, "ice"},
    {"gbl_ac", kArcher, 2, "none"}, {"gbl_ac_fire", kArcher, 4, "fire"}, {"gbl_ac_ice", kArcher, 4, "ice"},
    {"gbl_ac_lightning", kArcher, 4, "lightning"}, {"gbl_ac_poison", kArcher, 4, "poison"},
    {"gbl_ac_red", kArcher, 8, "fire"}, {"gbl_ac_blue", kArcher, 8, "ice"}, {"gbl_ac_crb", kArcher, 1, "none"},
    {"gbl_ac_crb_red", kArcher, 2, "fire"}, {"gbl_ac_crb_blue", kArcher, 2, "ice"},
    {"gbl_wd_lv2", kWitch, 5, "none"}, {"gbl_wd_red", kWitch, 10, "fire"}, {"gbl_wd_red_big", kWitch, 12, "fire"},
    {"gbl_wd_blue", kWitch, 10, "ice"}, {"gbl_wd_blue_big", kWitch, 12, "ice"},
    {"trl_mine", kTroll, 15, "none"}, {"demon", kDemon, 8, "none"},
    {"cc_weak", kCharger, 2, "lightning"}, {"cc", kCharger, 4, "lightning"}, {"cc_lv4", kCharger, 8, "lightning"},
    {"selfmurder", kBomber, 5, "fire"}, {"selfmurder_lv2", kBomber, 8, "fire"},
    {"wagon", kWagon, 8, "none"}, {"evil_wagon_fire", kWagon, 8, "fire"}, {"evil_wagon_ice", kWagon, 8, "ice"},
    {"evil_wagon_poison", kWagon, 8, "poison"},
    {"cannon", kCannon, 5, "none"}, {"evil_cannon_fire", kCannon, 5, "fire"},
    {"evil_cannon_ice", kCannon, 5, "ice"}, {"evil_cannon_poison", kCannon, 5, "poison"},
    {"abyss_demon_m_f", kAbyssMelee, 4, "fire"}, {"abyss_demon_m_i", kAbyssMelee, 4, "ice"},
    {"abyss_demon_m_p", kAbyssMelee, 4, "poison"}, {"abyss_demon_r_f", kAbyssRange, 4, "fire"},
    {"abyss_demon_r_i", kAbyssRange, 4, "ice"}, {"abyss_demon_r_p", kAbyssRange, 4, "poison"},
};

constexpr double kCrystalHp = 1800;
constexpr double kPlayerHp = 1800;

// NaN reads as normal; anything outside 0..2 as the nearest difficulty.
int level(double difficulty) { return static_cast<int>(ClampWhole(difficulty, 0, 2)); }
// The trolls' blows of the logic rise ×10 and ×20 from normal: so does everything here.
constexpr double kStrengthFactor[] = {1, 10, 20};
constexpr double kExpPerPoint[] = {10, 100, 300};
double expPerPoint(double difficulty) { return kExpPerPoint[level(difficulty)]; }

Attribute make(Family f, double points, double difficulty, const char* element = "none") {
    const FamilyValues& v = kFamilies[f];
    Attribute a;
    a.maxHp = v.hpPerPoint * points * Strength(difficulty);
    a.exp = points * expPerPoint(difficulty);
    a.damage = v.damagePerPoint * points * Strength(difficulty);
    a.attackRange = v.range;
    a.attackInterval = v.interval;
    a.speed = v.speed;
    a.element = element;
    return a;
}

}  // namespace

double Strength(double difficulty) { return kStrengthFactor[level(difficulty)]; }

const Attribute* FindAttribute(std::string_view id, double difficulty) {
    // One table per difficulty, built on first use.
    static const auto tables = [] {
        std::array<std::map<std::string, Attribute, std::less<>>, 3> t;
        for (int d = 0; d < 3; ++d) {
            for (const auto& r : kRows) t[d][r.id] = make(r.family, r.points, d, r.element);
            Attribute crystal;
            crystal.maxHp = kCrystalHp * Strength(d);
            t[d]["crystal"] = crystal;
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
        case EnemyClass::Clay: return make(kAbyssMelee, 4, difficulty);
        case EnemyClass::ClayRange: return make(kAbyssRange, 4, difficulty);
    }
    return {};
}

// A player who plays nightmare or hell has grown with the game: its health keeps pace
// with the enemies' blows. Its blows keep their own pace (an interval of 0 leaves it).
Attribute PlayerAttribute(double difficulty) {
    Attribute a;
    a.maxHp = kPlayerHp * Strength(difficulty);
    a.attackInterval = 0;
    return a;
}

}  // namespace ck::headless
