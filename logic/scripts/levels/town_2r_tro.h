// The level table of scripts/levels/town_2r_tro.
#pragma once

#include "logic/core/level_table.h"

namespace ck::scripts::levels {

class town_2r_tro : public LevelScriptTable {
public:
    static constexpr const char* kPath = "scripts/levels/town_2r_tro";
    explicit town_2r_tro(Game& game) : LevelScriptTable(game, kPath) {}
    static void Load(Game& game) { LoadBattleModule(game); }
};

}  // namespace ck::scripts::levels
