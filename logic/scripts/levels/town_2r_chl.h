// The level table of scripts/levels/town_2r_chl.
#pragma once

#include "logic/core/level_table.h"

namespace ck::scripts::levels {

class town_2r_chl : public LevelScriptTable {
public:
    explicit town_2r_chl(Game& game) : LevelScriptTable(game, "scripts/levels/town_2r_chl") {}
};

}  // namespace ck::scripts::levels
