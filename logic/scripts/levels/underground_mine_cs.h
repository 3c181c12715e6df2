// The level table of scripts/levels/underground_mine_cs.
#pragma once

#include "logic/scripts/levels/level_table.h"

namespace ck::scripts::levels {

class underground_mine_cs : public LevelScriptTable {
public:
    static constexpr const char* kPath = "scripts/levels/underground_mine_cs";
    explicit underground_mine_cs(Game& game) : LevelScriptTable(game, kPath) {}
    static void Load(Game& game) { LoadBattleModule(game); }
};

}  // namespace ck::scripts::levels
