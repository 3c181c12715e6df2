// The level table of scripts/levels/acdemy_1r_cs.
#pragma once

#include "logic/core/level_table.h"

namespace ck::scripts::levels {

class acdemy_1r_cs : public LevelScriptTable {
public:
    explicit acdemy_1r_cs(Game& game) : LevelScriptTable(game, "scripts/levels/acdemy_1r_cs") {}
};

}  // namespace ck::scripts::levels
