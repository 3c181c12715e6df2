// The level table of scripts/levels/underground_mine_tro.
#pragma once

#include "logic/core/level_table.h"

namespace ck::scripts::levels {

class underground_mine_tro : public LevelScriptTable {
public:
    explicit underground_mine_tro(Game& game) : LevelScriptTable(game, "scripts/levels/underground_mine_tro") {}
};

}  // namespace ck::scripts::levels
