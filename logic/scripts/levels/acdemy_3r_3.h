// The level table of scripts/levels/acdemy_3r_3, on the map it shares with acdemy_3r_1.
#pragma once

#include "logic/scripts/levels/acdemy_3r_1.h"

namespace ck::scripts::levels {

class acdemy_3r_3 : public Acdemy3rStory {
public:
    static constexpr const char* kPath = "scripts/levels/acdemy_3r_3";
    explicit acdemy_3r_3(Game& game);
    static void Load(Game& game);
    static const Acdemy3rPlan& Plan();
};

}  // namespace ck::scripts::levels
