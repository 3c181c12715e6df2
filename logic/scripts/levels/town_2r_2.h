// The level table of scripts/levels/town_2r_2.
#pragma once

#include "logic/core/level_table.h"

namespace ck::scripts::levels {

class town_2r_2 : public LevelScriptTable {
public:
    explicit town_2r_2(Game& game) : LevelScriptTable(game, "scripts/levels/town_2r_2") {}
};

}  // namespace ck::scripts::levels
