// The level table of scripts/levels/underground_mine_2.
#pragma once

#include "logic/core/level_table.h"

namespace ck::scripts::levels {

class underground_mine_2 : public LevelScriptTable {
public:
    explicit underground_mine_2(Game& game) : LevelScriptTable(game, "scripts/levels/underground_mine_2") {}
};

}  // namespace ck::scripts::levels
