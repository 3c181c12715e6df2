// The level table of scripts/levels/acdemy_3r_chl.
#pragma once

#include "logic/scripts/levels/level_table.h"

namespace ck::scripts::levels {

class acdemy_3r_chl : public LevelScriptTable {
public:
    static constexpr const char* kPath = "scripts/levels/acdemy_3r_chl";
    explicit acdemy_3r_chl(Game& game) : LevelScriptTable(game, kPath) {}
    static void Load(Game& game) { LoadBattleModule(game); }
};

}  // namespace ck::scripts::levels
