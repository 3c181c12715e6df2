// The points of every enemy id: what its death is worth in the level's gold budget.
#pragma once

#include <map>
#include <string>

#include "logic/core/module.h"

namespace ck::scripts {

class enemy_table : public Module {
public:
    explicit enemy_table(Game& game);

    // Enemy id → points, a whole number.
    const std::map<std::string, double, std::less<>> table;

    // The points of a spawn entry: 0 for an id the table does not hold and for
    // anything that is no id (a tank entry, a message).
    double Points(const Value& id) const;
};

}  // namespace ck::scripts
