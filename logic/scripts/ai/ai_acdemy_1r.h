// scripts/ai/ai_acdemy_1r: the first academy map's story graph: one entry, a fork, two free ends before the crystal.
#pragma once

#include "logic/core/module.h"

namespace ck::scripts::ai {

class ai_acdemy_1r : public Module {
public:
    explicit ai_acdemy_1r(Game& game) : Module(game) {}
    // Running the module drops the last graph's lists; the builder makes the new one.
    static void Load(Game& game);
    void initAIPoint_1();
};

}  // namespace ck::scripts::ai
