// The level table of scripts/levels/underground_mine_chl.
#pragma once

#include "logic/core/level_table.h"

namespace ck::scripts::levels {

class underground_mine_chl : public LevelScriptTable {
public:
    explicit underground_mine_chl(Game& game) : LevelScriptTable(game, "scripts/levels/underground_mine_chl") {}
};

}  // namespace ck::scripts::levels
