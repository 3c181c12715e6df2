/*
 * Sets up the three egg records with their prices, hatch chances and pet pools, and turns a random
 * draw into a number of abilities. The records and thresholds are filled once in the constructor;
 * the lookups hand out pointers into records, which hold only while that vector is not changed.
 */
#include "logic/scripts/pet_egg.h"

#include "logic/core/game.h"

namespace ck::scripts {

pet_egg::pet_egg(Game& game) : Module(game) {
    std::vector<std::string> pool1{"pet1",       "pet2",     "pet3",         "pet4",     "chicken",
                                   "pet_baishu", "pet_train", "pet_squirrel", "pet_straw"};
    // Each pool starts as a copy of the one before, so a higher egg can hatch whatever a lower one
    // can: 9, 14 and 16 names.
    std::vector<std::string> pool2 = pool1;
    for (const char* k : {"snake", "pet_monkey", "pet_horse", "pet_frog", "pet_penguin"}) pool2.emplace_back(k);
    std::vector<std::string> pool3 = pool2;
    for (const char* k : {"pet_turtle", "pet_rabbit"}) pool3.emplace_back(k);

    records = {
        {1, "egg_lv1", "egg_lv1_icon", "egg_lv1_info", 5, 5000, 0.5, 1, 3, pool1},
        {2, "egg_lv2", "egg_lv2_icon", "egg_lv2_info", 10, 20000, 0.6, 1, 3, pool2},
        {3, "egg_lv3", "egg_lv3_icon", "egg_lv3_info", 20, 50000, 0.7, 1, 3, pool3},
    };
    // Running thresholds, one row per egg level: at level 3 a draw of 0.5 is above 0.2 but within
    // 0.9, which gives two abilities.
    petEggLv = {{{1, 0, 0}, {0.5, 1, 0}, {0.2, 0.9, 1}}};
}

const EggRecord* pet_egg::ByLevel(double lv) const {
    for (const auto& r : records)
        if (r.lv == lv) return &r;
    return nullptr;
}

const EggRecord* pet_egg::ByName(std::string_view name) const {
    for (const auto& r : records)
        if (r.name == name) return &r;
    return nullptr;
}

double pet_egg::GetOpenEggAtrNum(double eggLevel, double rate) const {
    Print("GetOpenEggAtrNum egg level " + FormatNumber(eggLevel));
    Print("GetOpenEggAtrNum rate " + FormatNumber(rate));
    // Stays 1 for an unknown egg level or a draw above all thresholds.
    double num = 1;
    if (const auto lv = WholeIn(eggLevel, 1, 3)) {
        const auto& t = petEggLv[static_cast<size_t>(*lv) - 1];
        if (rate <= t.lv1) num = 1;
        else if (rate <= t.lv2) num = 2;
        else if (rate <= t.lv3) num = 3;
    } else {
        Print("GetOpenEggAtrNum: no egg level " + FormatNumber(eggLevel));
    }
    Print("GetOpenEggAtrNum result " + FormatNumber(num));
    return num;
}

}  // namespace ck::scripts
