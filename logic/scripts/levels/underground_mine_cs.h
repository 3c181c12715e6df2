// The level table of scripts/levels/underground_mine_cs.
#pragma once

#include "logic/core/level_table.h"

namespace ck::scripts::levels {

class underground_mine_cs : public LevelScriptTable {
public:
    explicit underground_mine_cs(Game& game) : LevelScriptTable(game, "scripts/levels/underground_mine_cs") {}
};

}  // namespace ck::scripts::levels
