// The level table of scripts/levels/town_2r_tro.
#pragma once

#include "logic/core/level_table.h"

namespace ck::scripts::levels {

class town_2r_tro : public LevelScriptTable {
public:
    explicit town_2r_tro(Game& game) : LevelScriptTable(game, "scripts/levels/town_2r_tro") {}
};

}  // namespace ck::scripts::levels
