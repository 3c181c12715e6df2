// The level table of scripts/levels/acdemy_1r_2.
#pragma once

#include "logic/scripts/levels/level_table.h"

namespace ck::scripts::levels {

class acdemy_1r_2 : public LevelScriptTable {
public:
    static constexpr const char* kPath = "scripts/levels/acdemy_1r_2";
    explicit acdemy_1r_2(Game& game) : LevelScriptTable(game, kPath) {}
    static void Load(Game& game) { LoadBattleModule(game); }
};

}  // namespace ck::scripts::levels
