// The level table of scripts/levels/town_night_chl.
#pragma once

#include "logic/core/level_table.h"

namespace ck::scripts::levels {

class town_night_chl : public LevelScriptTable {
public:
    explicit town_night_chl(Game& game) : LevelScriptTable(game, "scripts/levels/town_night_chl") {}
};

}  // namespace ck::scripts::levels
