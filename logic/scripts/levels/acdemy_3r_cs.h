// The level table of scripts/levels/acdemy_3r_cs.
#pragma once

#include "logic/core/level_table.h"

namespace ck::scripts::levels {

class acdemy_3r_cs : public LevelScriptTable {
public:
    explicit acdemy_3r_cs(Game& game) : LevelScriptTable(game, "scripts/levels/acdemy_3r_cs") {}
};

}  // namespace ck::scripts::levels
