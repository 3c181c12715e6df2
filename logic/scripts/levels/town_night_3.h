// The level table of scripts/levels/town_night_3.
#pragma once

#include "logic/core/level_table.h"

namespace ck::scripts::levels {

class town_night_3 : public LevelScriptTable {
public:
    explicit town_night_3(Game& game) : LevelScriptTable(game, "scripts/levels/town_night_3") {}
};

}  // namespace ck::scripts::levels
