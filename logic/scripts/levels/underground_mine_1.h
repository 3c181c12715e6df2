// The level table of scripts/levels/underground_mine_1.
#pragma once

#include "logic/core/level_table.h"

namespace ck::scripts::levels {

class underground_mine_1 : public LevelScriptTable {
public:
    explicit underground_mine_1(Game& game) : LevelScriptTable(game, "scripts/levels/underground_mine_1") {}
};

}  // namespace ck::scripts::levels
