// scripts/ai/ai_town_night: the night town's story graph: four entries meeting at point 9, no portals.
#pragma once

#include <span>

#include "logic/core/module.h"
#include "logic/scripts/ai.h"

namespace ck::scripts::ai {

class ai_town_night : public Module {
public:
    explicit ai_town_night(Game& game) : Module(game) {}
    // Running the module drops the last graph's lists; the builder makes the new one.
    static void Load(Game& game);
    // The story rows, which the escape graph follows after its own moves.
    static std::span<const RouteRow> Rows();
    void initAIPoint_4();
};

}  // namespace ck::scripts::ai
