// The level table of scripts/uiscene/mmn_startmenu_cs.
#pragma once

#include "logic/core/level_table.h"

namespace ck::scripts::uiscene {

class mmn_startmenu_cs : public LevelScriptTable {
public:
    static constexpr const char* kPath = "scripts/uiscene/mmn_startmenu_cs";
    explicit mmn_startmenu_cs(Game& game) : LevelScriptTable(game, kPath) {}
};

}  // namespace ck::scripts::uiscene
