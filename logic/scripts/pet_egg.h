// The three pet eggs and how many random abilities a hatched pet gets.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "logic/core/module.h"

namespace ck::scripts {

struct EggRecord {
    double lv = 0;
    std::string name;
    std::string icon;
    std::string info;
    double diamond = 0;        // diamond price of an opening
    double gold = 0;           // gold price of an opening
    double GoldRanRate = 0;    // chance that a gold opening hatches a pet
    double DiamondRanRate = 1; // chance that a diamond opening hatches a pet
    double addLv = 3;
    std::vector<std::string> RanDataBase;  // pet keys that can hatch, in order
};

// Running thresholds for one, two and three random abilities.
struct EggAbilityThresholds {
    double lv1 = 0, lv2 = 0, lv3 = 0;
};

class pet_egg : public Module {
public:
    explicit pet_egg(Game& game);

    // egg_lv1, egg_lv2, egg_lv3, in level order.
    std::vector<EggRecord> records;
    std::array<EggAbilityThresholds, 3> petEggLv;

    // The record of an egg level 1..3, or null.
    const EggRecord* ByLevel(double lv) const;
    const EggRecord* ByName(std::string_view name) const;
    // 1, 2 or 3: the number of random abilities for an egg level and a draw in [0, 1].
    double GetOpenEggAtrNum(double eggLevel, double rate) const;
};

}  // namespace ck::scripts
