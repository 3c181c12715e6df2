// The level table of scripts/levels/town_night_chl: the night town's challenge, four
// points and eleven groups, with the map's ambience. Its towers stand right after the
// route graph, and the reset names the current level.
#pragma once

#include "logic/scripts/audio/audio_town_night.h"
#include "logic/scripts/levels/challenge_level.h"
#include "logic/scripts/levels/level_table.h"

namespace ck::scripts::levels {

class town_night_chl : public ChallengeLevel {
public:
    static constexpr const char* kPath = "scripts/levels/town_night_chl";
    explicit town_night_chl(Game& game);
    // The night town leaves the crystal the collider box in force.
    static void Load(Game& game) {
        audio::audio_town_night::Load(game);
        EmptyTowerSites(game);
    }
    static const ChallengePlan& Plan();

    void Init() override;
    void Update() override;
    void FillTowerSites(std::vector<Vector3>& dt_pos) override;
};

}  // namespace ck::scripts::levels
