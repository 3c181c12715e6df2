// The level table of scripts/levels/town_2r_cs.
#pragma once

#include "logic/core/level_table.h"

namespace ck::scripts::levels {

class town_2r_cs : public LevelScriptTable {
public:
    static constexpr const char* kPath = "scripts/levels/town_2r_cs";
    explicit town_2r_cs(Game& game) : LevelScriptTable(game, kPath) {}
    static void Load(Game& game) { LoadBattleModule(game); }
};

}  // namespace ck::scripts::levels
