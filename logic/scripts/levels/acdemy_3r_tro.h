// The level table of scripts/levels/acdemy_3r_tro.
#pragma once

#include "logic/core/level_table.h"

namespace ck::scripts::levels {

class acdemy_3r_tro : public LevelScriptTable {
public:
    explicit acdemy_3r_tro(Game& game) : LevelScriptTable(game, "scripts/levels/acdemy_3r_tro") {}
};

}  // namespace ck::scripts::levels
