// The level table of scripts/levels/acdemy_3r_chl: the second academy map's challenge,
// three points and fifteen groups. It keeps the level messages of the map's story
// levels, and an older form that names its enemy, drop and place.
#pragma once

#include "logic/scripts/levels/challenge_level.h"
#include "logic/scripts/levels/level_table.h"

namespace ck::scripts::levels {

class acdemy_3r_chl : public ChallengeLevel {
public:
    static constexpr const char* kPath = "scripts/levels/acdemy_3r_chl";
    explicit acdemy_3r_chl(Game& game);
    static void Load(Game& game);
    static const ChallengePlan& Plan();

    // Its towers come after the reset.
    void Init() override;
    void Update() override;
    void FillTowerSites(std::vector<Vector3>& dt_pos) override;
    // {id, drop item, {x, y, z}[, drop rate]}: the id at that place with that one drop (rate
    // 1 when none is given); or one of the map's messages.
    void OnLevelMessage(const Value& msg) override;
};

}  // namespace ck::scripts::levels
