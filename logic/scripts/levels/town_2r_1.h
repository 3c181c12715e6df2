// The level table of scripts/levels/town_2r_1.
#pragma once

#include "logic/core/level_table.h"

namespace ck::scripts::levels {

class town_2r_1 : public LevelScriptTable {
public:
    explicit town_2r_1(Game& game) : LevelScriptTable(game, "scripts/levels/town_2r_1") {}
};

}  // namespace ck::scripts::levels
