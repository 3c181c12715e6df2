/*
 * Fills the level records of the fire traps and wards once, when the module is constructed. The
 * first trap line is written out by hand, and the second and third are scaled from the line
 * before, so an edit to the first line carries through both. The ward lines scale one shared
 * damage table instead, while the lava ward lists its own values.
 */
#include "logic/scripts/traps.h"

#include <cmath>

namespace ck::scripts {

namespace {

TrapLevelRecord FireTrap(double debuffDPS, double atk, double triggerTimes, double probability) {
    TrapLevelRecord r;
    r.mineEffect = "scene/effects/trap/trap_fireexplode_layed.fxp";
    r.triggerRadius = 3;
    r.delayTime = TimeDelay;
    r.spell = "chant_fire_trap";
    r.debuffDPS = debuffDPS;
    r.debuffDuration = 7;
    r.life = 120;
    r.atk = atk;
    r.triggerTimes = triggerTimes;
    r.probability = probability;
    return r;
}

WardLevelRecord FireWard(double buffDamagePerS, double life) {
    WardLevelRecord r;
    r.wardEffect = "scene/effects/scene/lava03.fxp";
    r.effectRadius = 14;
    r.effectType = 0;
    r.buffType = "BURNING";
    r.buffDamagePerS = buffDamagePerS;
    r.buffRedution = 1;
    r.buffElement = "FIRE";
    r.enterEffect = "";
    r.buffDuration = 1.5;
    r.life = life;
    r.endEffect = "";
    r.active = true;
    return r;
}

// A stronger line of the same trap: more damage and one more blast per level.
std::vector<TrapLevelRecord> Stronger(const std::vector<TrapLevelRecord>& line, double factor) {
    // Works on a copy, so the line passed in keeps its values and can itself be scaled again.
    std::vector<TrapLevelRecord> out = line;
    for (auto& r : out) {
        // Rounding happens at every stage: a first-level debuffDPS of 5 becomes 10 in the second
        // line, then 17.5, rounded to 18, in the third.
        r.debuffDPS = std::round(r.debuffDPS * factor);
        r.atk = std::round(r.atk * factor);
        r.triggerTimes += 1;
    }
    return out;
}

std::vector<WardLevelRecord> WardLine(double factor, double life) {
    static constexpr double dps[] = {20, 35, 55, 80, 110, 150, 200, 260, 330, 420};
    std::vector<WardLevelRecord> out;
    // One record per table entry, so each line has ten levels. With factor 3.5 the second entry is
    // 35 * 3.5 = 122.5, rounded to 123.
    for (double d : dps) out.push_back(FireWard(std::round(d * factor), life));
    return out;
}

}  // namespace

traps::traps(Game& game) : Module(game) {
    // The index is the level minus one. The last argument adds to the shared base FireBlow, so the
    // third level has 0.2 + 0.1 = 0.3.
    Trap_fire_1 = {
        FireTrap(5, 30, 1, FireBlow + 0),       FireTrap(12, 56, 1, FireBlow + 0.05),
        FireTrap(30, 100, 1, FireBlow + 0.1),   FireTrap(45, 180, 2, FireBlow + 0.15),
        FireTrap(75, 300, 2, FireBlow + 0.2),   FireTrap(120, 450, 2, FireBlow + 0.25),
        FireTrap(180, 600, 3, FireBlow + 0.3),  FireTrap(300, 800, 3, FireBlow + 0.2),
        FireTrap(480, 1200, 3, FireBlow + 0.2), FireTrap(750, 1500, 4, FireBlow + 0.2),
    };
    // The lines beyond the first fire trap are this game's own balance data.
    Trap_fire_2 = Stronger(Trap_fire_1, 2);
    // Scaled from the second line, so it is about 3.5 times the first and has two more triggers
    // per level than the first.
    Trap_fire_3 = Stronger(Trap_fire_2, 1.75);
    Ward_fire_1 = WardLine(1, 5);
    Ward_fire_2 = WardLine(2, 6);
    Ward_fire_3 = WardLine(3.5, 8);

    Ward_lava = {FireWard(200, 5), FireWard(400, 5), FireWard(800, 5)};
}

}  // namespace ck::scripts
