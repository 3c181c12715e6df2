// The level table of scripts/levels/acdemy_3r_chl.
#pragma once

#include "logic/core/level_table.h"

namespace ck::scripts::levels {

class acdemy_3r_chl : public LevelScriptTable {
public:
    explicit acdemy_3r_chl(Game& game) : LevelScriptTable(game, "scripts/levels/acdemy_3r_chl") {}
};

}  // namespace ck::scripts::levels
