// The level table of scripts/levels/town_2r_3.
#pragma once

#include "logic/core/level_table.h"

namespace ck::scripts::levels {

class town_2r_3 : public LevelScriptTable {
public:
    static constexpr const char* kPath = "scripts/levels/town_2r_3";
    explicit town_2r_3(Game& game) : LevelScriptTable(game, kPath) {}
    static void Load(Game& game) { LoadBattleModule(game); }
};

}  // namespace ck::scripts::levels
