// The level table of scripts/uiscene/mmn_startmenu.
#pragma once

#include "logic/core/level_table.h"

namespace ck::scripts::uiscene {

class mmn_startmenu : public LevelScriptTable {
public:
    explicit mmn_startmenu(Game& game) : LevelScriptTable(game, "scripts/uiscene/mmn_startmenu") {}
};

}  // namespace ck::scripts::uiscene
