// The level table of scripts/levels/town_night_2, on the map it shares with town_night.
#pragma once

#include "logic/scripts/levels/town_night.h"

namespace ck::scripts::levels {

class town_night_2 : public TownNightStory {
public:
    static constexpr const char* kPath = "scripts/levels/town_night_2";
    explicit town_night_2(Game& game);
    static void Load(Game& game) { LoadMap(game); }
    static const TownNightPlan& Plan();
};

}  // namespace ck::scripts::levels
