// scripts/ai/ai_town_2r_1: the day town's story graph: entries 1 and 5, one portal pair.
#pragma once

#include "logic/core/module.h"
#include "logic/scripts/ai.h"

namespace ck::scripts::ai {

// The one pair, each the other's mate; both graphs of the map have it.
inline constexpr PortalRow kDayTownPortals[] = {{"Portal1_1", 2}, {"Portal1_2", 1}};

class ai_town_2r_1 : public Module {
public:
    explicit ai_town_2r_1(Game& game) : Module(game) {}
    // Running the module drops the last graph's lists; the builder makes the new one.
    static void Load(Game& game);
    void initAIPoint_2();
};

}  // namespace ck::scripts::ai
