// The level table of scripts/levels/acdemy_1r_3.
#pragma once

#include "logic/core/level_table.h"

namespace ck::scripts::levels {

class acdemy_1r_3 : public LevelScriptTable {
public:
    explicit acdemy_1r_3(Game& game) : LevelScriptTable(game, "scripts/levels/acdemy_1r_3") {}
};

}  // namespace ck::scripts::levels
