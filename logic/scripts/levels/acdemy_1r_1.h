// The level table of scripts/levels/acdemy_1r_1.
#pragma once

#include "logic/scripts/levels/level_table.h"

namespace ck::scripts::levels {

class acdemy_1r_1 : public LevelScriptTable {
public:
    static constexpr const char* kPath = "scripts/levels/acdemy_1r_1";
    explicit acdemy_1r_1(Game& game) : LevelScriptTable(game, kPath) {}
    static void Load(Game& game) { LoadBattleModule(game); }
};

}  // namespace ck::scripts::levels
