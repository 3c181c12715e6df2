// The level table of scripts/levels/town_night_tro.
#pragma once

#include "logic/core/level_table.h"

namespace ck::scripts::levels {

class town_night_tro : public LevelScriptTable {
public:
    explicit town_night_tro(Game& game) : LevelScriptTable(game, "scripts/levels/town_night_tro") {}
};

}  // namespace ck::scripts::levels
