// The level table of scripts/levels/underground_mine_3.
#pragma once

#include "logic/scripts/levels/level_table.h"

namespace ck::scripts::levels {

class underground_mine_3 : public LevelScriptTable {
public:
    static constexpr const char* kPath = "scripts/levels/underground_mine_3";
    explicit underground_mine_3(Game& game) : LevelScriptTable(game, kPath) {}
    static void Load(Game& game) { LoadBattleModule(game); }
};

}  // namespace ck::scripts::levels
