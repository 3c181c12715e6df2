// The level table of scripts/levels/town_night_2.
#pragma once

#include "logic/scripts/levels/level_table.h"
#include "logic/scripts/audio/audio_town_night.h"

namespace ck::scripts::levels {

class town_night_2 : public LevelScriptTable {
public:
    static constexpr const char* kPath = "scripts/levels/town_night_2";
    explicit town_night_2(Game& game) : LevelScriptTable(game, kPath) {}
    // The night town leaves the crystal the collider box in force.
    static void Load(Game& game) {
        audio::audio_town_night::Load(game);
        EmptyTowerSites(game);
    }
};

}  // namespace ck::scripts::levels
