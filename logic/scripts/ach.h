// The progress towards each achievement and the total score, as the phone's
// achievement and leaderboard services ask for them by name.
#pragma once

#include <string>

#include "logic/core/module.h"

namespace ck::scripts {

class ach : public Module {
public:
    explicit ach(Game& game) : Module(game) {}

    // 0 to 1, computed afresh from the counters and flags; -1 for a name that is no progress id.
    double GetAchProgress(const std::string& name) const;
    // The total score, rounded down.
    double GetGameScore() const;

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }
};

}  // namespace ck::scripts
