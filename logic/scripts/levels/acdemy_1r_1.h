// The level table of scripts/levels/acdemy_1r_1.
#pragma once

#include "logic/core/level_table.h"

namespace ck::scripts::levels {

class acdemy_1r_1 : public LevelScriptTable {
public:
    explicit acdemy_1r_1(Game& game) : LevelScriptTable(game, "scripts/levels/acdemy_1r_1") {}
};

}  // namespace ck::scripts::levels
