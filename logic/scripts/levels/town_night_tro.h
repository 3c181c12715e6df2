// The level table of scripts/levels/town_night_tro: the night town's escape level, four
// points and five waves, with the map's ambience.
#pragma once

#include "logic/scripts/audio/audio_town_night.h"
#include "logic/scripts/levels/escape_level.h"
#include "logic/scripts/levels/level_table.h"

namespace ck::scripts::levels {

class town_night_tro : public EscapeLevel {
public:
    static constexpr const char* kPath = "scripts/levels/town_night_tro";
    explicit town_night_tro(Game& game);
    // The night town leaves the crystal the collider box in force.
    static void Load(Game& game) {
        audio::audio_town_night::Load(game);
        EmptyTowerSites(game);
    }
    static const EscapePlan& Plan();

    // Its towers come before the player; the current level is left to the waves' reset.
    void Init() override;
    void Update() override;
};

}  // namespace ck::scripts::levels
