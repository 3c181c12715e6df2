// The staffs a new player holds, by element. No module reads this table.
#pragma once

#include <array>
#include <string>

#include "logic/core/module.h"

namespace ck::scripts {

class useritem : public Module {
public:
    explicit useritem(Game& game) : Module(game) {}

    struct PlayerOwn {
        // fire, ice, thunder
        std::array<std::string, 3> wand{"FireBall_lv1", "IceBlade_lv1", "ThunderBall_lv1"};
    };
    PlayerOwn playerown;
};

}  // namespace ck::scripts
