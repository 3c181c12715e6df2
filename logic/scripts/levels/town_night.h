// The level table of scripts/levels/town_night.
#pragma once

#include "logic/core/level_table.h"

namespace ck::scripts::levels {

class town_night : public LevelScriptTable {
public:
    explicit town_night(Game& game) : LevelScriptTable(game, "scripts/levels/town_night") {}
};

}  // namespace ck::scripts::levels
