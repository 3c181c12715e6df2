// The level table of scripts/levels/fireland_01, a prototype battle level that no scene lists.
#pragma once

#include "logic/scripts/levels/level_table.h"
#include "logic/scripts/audio/audio_fireland_01.h"

namespace ck::scripts::levels {

class fireland_01 : public LevelScriptTable {
public:
    static constexpr const char* kPath = "scripts/levels/fireland_01";
    explicit fireland_01(Game& game) : LevelScriptTable(game, kPath) {}
    // Like the night town, it leaves the crystal the collider box in force.
    static void Load(Game& game) {
        audio::audio_fireland_01::Load(game);
        EmptyTowerSites(game);
    }
};

}  // namespace ck::scripts::levels
