// The level table of scripts/levels/acdemy_3r_1.
#pragma once

#include "logic/core/level_table.h"

namespace ck::scripts::levels {

class acdemy_3r_1 : public LevelScriptTable {
public:
    explicit acdemy_3r_1(Game& game) : LevelScriptTable(game, "scripts/levels/acdemy_3r_1") {}
};

}  // namespace ck::scripts::levels
