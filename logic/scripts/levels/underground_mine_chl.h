// The level table of scripts/levels/underground_mine_chl.
#pragma once

#include "logic/scripts/levels/level_table.h"

namespace ck::scripts::levels {

class underground_mine_chl : public LevelScriptTable {
public:
    static constexpr const char* kPath = "scripts/levels/underground_mine_chl";
    explicit underground_mine_chl(Game& game) : LevelScriptTable(game, kPath) {}
    static void Load(Game& game) { LoadBattleModule(game); }
};

}  // namespace ck::scripts::levels
