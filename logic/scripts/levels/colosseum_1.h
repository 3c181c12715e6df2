// The level table of scripts/levels/colosseum_1.
#pragma once

#include "logic/scripts/levels/level_table.h"

namespace ck::scripts::levels {

class colosseum_1 : public LevelScriptTable {
public:
    static constexpr const char* kPath = "scripts/levels/colosseum_1";
    explicit colosseum_1(Game& game) : LevelScriptTable(game, kPath) {}
};

}  // namespace ck::scripts::levels
