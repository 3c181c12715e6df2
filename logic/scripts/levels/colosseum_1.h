// The level table of scripts/levels/colosseum_1.
#pragma once

#include "logic/core/level_table.h"

namespace ck::scripts::levels {

class colosseum_1 : public LevelScriptTable {
public:
    explicit colosseum_1(Game& game) : LevelScriptTable(game, "scripts/levels/colosseum_1") {}
};

}  // namespace ck::scripts::levels
