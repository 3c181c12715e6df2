// scripts/ai/ai_acdemy_1r_tro: the first academy map's escape graph: the fork joins at "AIPoints6", which sends everyone into the goal.
#pragma once

#include "logic/core/module.h"

namespace ck::scripts::ai {

class ai_acdemy_1r_tro : public Module {
public:
    explicit ai_acdemy_1r_tro(Game& game) : Module(game) {}
    // Running the module drops the last graph's lists; the builder makes the new one.
    static void Load(Game& game);
    void initAIPoint_1_tro();
};

}  // namespace ck::scripts::ai
