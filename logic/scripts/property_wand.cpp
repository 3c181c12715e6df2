/*
 * Builds the fifteen staff records, three elements by five tiers, in the constructor and answers
 * lookups on them. Prices, attack, stones and extra values are computed from the tier and upgrade
 * level, so balance lives in the small arrays and formulas rather than in written-out records. A
 * caller first gets a staff by key from Find, then passes it to Upgrade for a level's costs and
 * values; SucRate gives the shared chance where that level has no Rate of its own.
 */
#include "logic/scripts/property_wand.h"

#include <cmath>

#include "logic/ui/abilityindex.h"

namespace ck::scripts {

namespace {

double Round2(double v) { return std::round(v * 100) / 100; }

struct Element {
    const char* name;     // in file and stone names
    int attack;           // the ability of the attack value
    int ex1, ex2;         // the extra values an upgrade sets
    const char* spell;    // the plain attack
    const char* special;  // the fifth attack
    const char* title;    // the display name's stem
};

const Element kElements[] = {
    {"fire", ABILITY_ACTOR_FIRE_ATK, ABILITY_ACTOR_FIRE_BUF, ABILITY_ACTOR_FIRE_BUF_TIME, "chant_fireball_lv",
     "chant_burning_lv", "Fire"},
    {"ice", ABILITY_ACTOR_ICE_ATK, ABILITY_ACTOR_SLOW_MOVE, ABILITY_ACTOR_SLOW_MOVE_TIME, "chant_iceblade_lv",
     "chant_frozen_lv", "Ice"},
    {"lightning", ABILITY_ACTOR_LIGHTNING_ATK, ABILITY_ACTOR_CRITICAL_HIT_RATE, ABILITY_ACTOR_CRITICAL_HIT_DAMAGE,
     "chant_thunderball_lv", "chant_lightningchain_lv", "Thunder"},
};

// Extra values of upgrade level u of a staff of tier t.
std::pair<double, double> ExValues(int element, int t, int u) {
    // Both numbers grow linearly with the upgrade level and the tier. Ice at tier 2, level 3 gives
    // 0.1 + 0.04 + 0.05 = 0.19 and 1 + 0.4 + 0.5 = 1.9; fire at the same place gives 7 and 3.
    switch (element) {
        case 0: return {double(u + 1 + 3 * (t - 1)), double(u)};
        case 1: return {Round2(0.1 + 0.02 * (u - 1) + 0.05 * (t - 1)), Round2(1 + 0.2 * (u - 1) + 0.5 * (t - 1))};
        default: return {Round2(0.05 + 0.01 * (u - 1) + 0.02 * (t - 1)), Round2(1.5 + 0.05 * (u - 1) + 0.1 * (t - 1))};
    }
}

}  // namespace

property_wand::property_wand(Game& game) : Module(game) {
    EquipSucRate = {{1}, {0.99}, {0.85}, {0.75}, {0.65}, {0.55}, {0.45}, {0.35}, {0.25}, {0.15}};

    // Every staff but the first rows of "FireBall_lv1" is this game's own balance data:
    // prices, unlock levels, attack and extra values rise with the tier and the upgrade.
    static const char* const keys[3][5] = {
        {"FireBall_lv1", "FireBall_lv2", "fire_lv3", "FlameBird_lv1", "fire_sacred"},
        {"IceBlade_lv1", "IceBlade_lv2", "ice_lv3", "IceBirds_lv1", "ice_lv5"},
        {"ThunderBall_lv1", "thunder_lv3", "LightningSpirl_lv1", "LightningChain_lv2", "thunder_lv5"},
    };
    static constexpr double price[] = {2000, 8000, 20000, 50000, 120000};
    static constexpr double unlock[] = {0, 5, 12, 20, 30};
    // Upgrade prices and stones of a tier-1 staff, by upgrade level 1..10.
    static constexpr double gold[] = {500, 800, 1000, 1300, 1600, 2000, 2500, 3000, 3600, 4300};
    static constexpr double dia[] = {0, 0, 1, 1, 2, 2, 3, 3, 4, 5};
    static constexpr double smallStones[] = {0, 0, 2, 2, 3, 3, 4, 4, 5, 5};
    static constexpr double largeStones[] = {0, 0, 0, 0, 0, 1, 1, 2, 2, 3};

    for (int e = 0; e < 3; ++e) {
        const Element& el = kElements[e];
        for (int t = 1; t <= 5; ++t) {
            StaffRecord s;
            std::string elName = el.name;
            std::string tier = std::to_string(t);
            std::string key = keys[e][t - 1];
            s.Name = el.title + tier;
            s.Price = price[t - 1];
            s.Diamond = price[t - 1] / 1000;
            s.Grade = t;
            s.Icon = "wand_" + key;
            s.Info = key + "_info";
            s.Element = e;
            s.Effect = "scene/effects/characters/wand_" + elName + "_" + tier + ".fxp";
            s.Shadow = "objects/player/wand_" + elName + "_" + tier + "_sh.mhl";
            // Built from the same stem as Name, so the first fire staff points to "Fire2", a
            // display name and not a key that Find matches. The last tier leaves it empty.
            s.NextLevel = t < 5 ? el.title + std::to_string(t + 1) : "";
            s.UnLockLv = unlock[t - 1];
            // The four plain attacks alternate between AttackID 0 and 1; the special attack
            // follows as the fifth row with AttackID 4.
            for (int i = 0; i < 4; ++i) s.SkillList.push_back({double(i), el.spell + tier, double(i % 2)});
            s.SkillList.push_back({4, el.special + tier, 4});
            for (int u = 1; u <= 10; ++u) {
                StaffUpgrade up;
                up.Upgrade = u;
                // Without this the second upgrade of a first-tier staff would fall back to the
                // shared 0.99.
                if (t == 1 && u <= 2) up.Rate = 1;
                up.AtkType = el.attack;
                // A higher tier raises both the start value and the step: tier 2 at level 3 gives
                // 56 + 16 * 2 = 88.
                up.AtkValue = (32 + 24 * (t - 1)) + (12 + 4 * (t - 1)) * (u - 1);
                up.Gold = gold[u - 1] * t;
                up.Dia = dia[u - 1] * t;
                auto [v1, v2] = ExValues(e, t, u);
                up.ExData = {{double(el.ex1), v1}, {double(el.ex2), v2}};
                // Higher tiers need more small stones from level 3 on: tier 2 at level 3 needs 2 +
                // 1 = 3. Both stone rows are present even when their count is 0.
                double extra = u >= 3 ? t - 1 : 0;
                up.NeedItem = {{"item_" + elName + "_stone", smallStones[u - 1] + extra},
                               {"item_" + elName + "_stone_2", largeStones[u - 1]}};
                s.AtkList.push_back(std::move(up));
            }
            records.push_back({key, std::move(s)});
        }
    }
    // The first fire staff as the shop has always shown it.
    StaffRecord& fire1 = records.front().record;
    // The reference is taken after the loops because a growing vector would move the records and
    // leave it dangling.
    fire1.Icon = "wand_fire_3";
    fire1.Info = "test1";
    fire1.Effect = "scene/effects/characters/wand_fire_1.fxp";
    fire1.Shadow = "objects/player/wand_fire_1_sh.mhl";
}

// The result points into records, so changing that vector can invalidate it.
const StaffRecord* property_wand::Find(std::string_view key) const {
    for (const auto& e : records)
        if (e.key == key) return &e.record;
    return nullptr;
}

const StaffUpgrade* property_wand::Upgrade(const StaffRecord& staff, double level) const {
    // Levels count from 1 and rows from 0, so level 3 reads AtkList[2]; the result lives as long
    // as the staff's list stays unchanged.
    const auto i = WholeIn(level, 1, static_cast<long long>(staff.AtkList.size()));
    return i ? &staff.AtkList[static_cast<size_t>(*i) - 1] : nullptr;
}

const EquipSucRateRow* property_wand::SucRate(double level) const {
    const auto i = WholeIn(level, 1, static_cast<long long>(EquipSucRate.size()));
    return i ? &EquipSucRate[static_cast<size_t>(*i) - 1] : nullptr;
}

}  // namespace ck::scripts
