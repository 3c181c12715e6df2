// The level table of scripts/levels/town_2r_chl: the day town's challenge, two points
// and seventeen groups, with the map's ambience and portals.
#pragma once

#include "logic/scripts/audio/audio_town_2r_1.h"
#include "logic/scripts/levels/challenge_level.h"
#include "logic/scripts/levels/level_table.h"

namespace ck::scripts::levels {

class town_2r_chl : public ChallengeLevel {
public:
    static constexpr const char* kPath = "scripts/levels/town_2r_chl";
    explicit town_2r_chl(Game& game);
    // The map's ambience module runs with it: its set becomes Audio.
    static void Load(Game& game) {
        audio::audio_town_2r_1::Load(game);
        LoadBattleModule(game);
    }
    static const ChallengePlan& Plan();

    void Init() override;
    void Update() override;
    void FillTowerSites(std::vector<Vector3>& dt_pos) override;
};

}  // namespace ck::scripts::levels
