// The level table of scripts/levels/town_night_2.
#pragma once

#include "logic/core/level_table.h"

namespace ck::scripts::levels {

class town_night_2 : public LevelScriptTable {
public:
    explicit town_night_2(Game& game) : LevelScriptTable(game, "scripts/levels/town_night_2") {}
};

}  // namespace ck::scripts::levels
