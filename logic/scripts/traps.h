// The level records of traps and wards: each laid entity gets one whole.
#pragma once

#include <variant>
#include <vector>

#include "host/trap.h"
#include "logic/core/module.h"

namespace ck::scripts {

// One level of a trap item: a trap's or a ward's record.
using TrapLevel = std::variant<TrapLevelRecord, WardLevelRecord>;

inline constexpr double TimeDelay = 1;
inline constexpr double FireBlow = 0.2;

class traps : public Module {
public:
    explicit traps(Game& game);

    std::vector<TrapLevelRecord> Trap_fire_1, Trap_fire_2, Trap_fire_3;
    std::vector<WardLevelRecord> Ward_fire_1, Ward_fire_2, Ward_fire_3;
    // The boss arena's lava ward by difficulty: normal, nightmare, hell.
    std::vector<WardLevelRecord> Ward_lava;
};

}  // namespace ck::scripts
