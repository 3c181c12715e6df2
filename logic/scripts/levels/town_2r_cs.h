// The level table of scripts/levels/town_2r_cs.
#pragma once

#include "logic/core/level_table.h"

namespace ck::scripts::levels {

class town_2r_cs : public LevelScriptTable {
public:
    explicit town_2r_cs(Game& game) : LevelScriptTable(game, "scripts/levels/town_2r_cs") {}
};

}  // namespace ck::scripts::levels
