// scripts/ai/ai_town_night_tro: the night town's escape graph: the story roads, ending in the goal.
#pragma once

#include "logic/core/module.h"

namespace ck::scripts::ai {

class ai_town_night_tro : public Module {
public:
    explicit ai_town_night_tro(Game& game) : Module(game) {}
    // Running the module drops the last graph's lists; the builder makes the new one.
    static void Load(Game& game);
    void initAIPoint_4_tro();
};

}  // namespace ck::scripts::ai
