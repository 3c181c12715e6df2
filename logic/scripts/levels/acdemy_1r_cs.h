// The level table of scripts/levels/acdemy_1r_cs.
#pragma once

#include "logic/scripts/levels/level_table.h"

namespace ck::scripts::levels {

class acdemy_1r_cs : public LevelScriptTable {
public:
    static constexpr const char* kPath = "scripts/levels/acdemy_1r_cs";
    explicit acdemy_1r_cs(Game& game) : LevelScriptTable(game, kPath) {}
    static void Load(Game& game) { LoadBattleModule(game); }
};

}  // namespace ck::scripts::levels
