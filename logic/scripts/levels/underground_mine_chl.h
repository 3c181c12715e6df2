// The level table of scripts/levels/underground_mine_chl: the mine's challenge, two
// points and seventeen groups, and a third point that sends wagons along the rails. Its
// pickers draw from the module's own weight table.
#pragma once

#include "logic/scripts/enemyselector.h"
#include "logic/scripts/levels/challenge_level.h"
#include "logic/scripts/levels/level_table.h"

namespace ck::scripts::levels {

class underground_mine_chl : public ChallengeLevel {
public:
    static constexpr const char* kPath = "scripts/levels/underground_mine_chl";
    explicit underground_mine_chl(Game& game);
    static void Load(Game& game) { LoadBattleModule(game); }
    static const ChallengePlan& Plan();
    // Tiers 1 to 5 by strength, 6 the carriers and 7 their rails.
    static const WeightTable& EnemyTable5();

    // Its towers, on the sites of the route graph, come after the reset.
    void Init() override;
    void Update() override;
};

}  // namespace ck::scripts::levels
