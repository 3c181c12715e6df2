// scripts/ai/ai_acdemy_3r_1: the second academy map's story graph: entries 1, 2 and 3, three portal pairs.
#pragma once

#include "logic/core/module.h"
#include "logic/scripts/ai.h"

namespace ck::scripts::ai {

// Three pairs, each portal the mate of the other one of its pair; both graphs have them.
inline constexpr PortalRow kAcademy2Portals[] = {{"Portal1_1", 2}, {"Portal1_2", 1}, {"Portal2_1", 4},
                                                 {"Portal2_2", 3}, {"Portal3_1", 6}, {"Portal3_2", 5}};

class ai_acdemy_3r_1 : public Module {
public:
    explicit ai_acdemy_3r_1(Game& game) : Module(game) {}
    // Running the module drops the last graph's lists; the builder makes the new one.
    static void Load(Game& game);
    void initAIPoint_3();
};

}  // namespace ck::scripts::ai
