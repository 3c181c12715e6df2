// The level table of scripts/uiscene/mmn_startmenu.
#pragma once

#include "logic/core/level_table.h"

namespace ck::scripts::uiscene {

class mmn_startmenu : public LevelScriptTable {
public:
    static constexpr const char* kPath = "scripts/uiscene/mmn_startmenu";
    explicit mmn_startmenu(Game& game) : LevelScriptTable(game, kPath) {}
};

}  // namespace ck::scripts::uiscene
