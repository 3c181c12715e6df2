// scripts/ai/ai_acdemy_3r_tro: the second academy map's escape graph: the story roads, each ending in the goal.
#pragma once

#include "logic/core/module.h"

namespace ck::scripts::ai {

class ai_acdemy_3r_tro : public Module {
public:
    explicit ai_acdemy_3r_tro(Game& game) : Module(game) {}
    // Running the module drops the last graph's lists; the builder makes the new one.
    static void Load(Game& game);
    void initAIPoint_3_tro();
};

}  // namespace ck::scripts::ai
