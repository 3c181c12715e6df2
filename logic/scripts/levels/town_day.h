// The level table of scripts/levels/town_day, a prototype battle level that no scene lists.
#pragma once

#include "logic/scripts/levels/level_table.h"
#include "logic/scripts/audio/audio_town_day.h"

namespace ck::scripts::levels {

class town_day : public LevelScriptTable {
public:
    static constexpr const char* kPath = "scripts/levels/town_day";
    explicit town_day(Game& game) : LevelScriptTable(game, kPath) {}
    // Like the night town, it leaves the crystal the collider box in force.
    static void Load(Game& game) {
        audio::audio_town_day::Load(game);
        EmptyTowerSites(game);
    }
};

}  // namespace ck::scripts::levels
