// scripts/ai/ai_underground_mine_tro: the mine's escape graph: the story roads, ending free; the wagons' gunners never turn on the crystal.
#pragma once

#include "logic/core/module.h"

namespace ck::scripts::ai {

class ai_underground_mine_tro : public Module {
public:
    explicit ai_underground_mine_tro(Game& game) : Module(game) {}
    // Running the module drops the last graph's lists; the builder makes the new one.
    static void Load(Game& game);
    void initAIPoint_5_tro();
};

}  // namespace ck::scripts::ai
