// The level table of scripts/levels/acdemy_1r_chl: the first academy map's challenge,
// one point and eighteen groups, on the shared music player.
#pragma once

#include "logic/scripts/levels/challenge_level.h"
#include "logic/scripts/levels/level_table.h"

namespace ck::scripts::levels {

class acdemy_1r_chl : public ChallengeLevel {
public:
    static constexpr const char* kPath = "scripts/levels/acdemy_1r_chl";
    explicit acdemy_1r_chl(Game& game);
    static void Load(Game& game) { LoadBattleModule(game); }
    static const ChallengePlan& Plan();

    // Its music starts before the reset.
    void Init() override;
    void Update() override;
    void FillTowerSites(std::vector<Vector3>& dt_pos) override;
};

}  // namespace ck::scripts::levels
