// The level table of scripts/levels/acdemy_1r_tro.
#pragma once

#include "logic/core/level_table.h"

namespace ck::scripts::levels {

class acdemy_1r_tro : public LevelScriptTable {
public:
    explicit acdemy_1r_tro(Game& game) : LevelScriptTable(game, "scripts/levels/acdemy_1r_tro") {}
};

}  // namespace ck::scripts::levels
