// scripts/ai/ai_underground_mine: the mine's story graph: walkers from entries 1 and 2, wagons on the rails past points 14 to 24.
#pragma once

#include <span>

#include "logic/core/module.h"
#include "logic/scripts/ai.h"

namespace ck::scripts::ai {

// Both graphs of the mine: three pairs, and two one-way portals into "Portal2_1".
inline constexpr PortalRow kMinePortals[] = {{"Portal1_1", 2}, {"Portal1_2", 1}, {"Portal2_1", 4},
                                             {"Portal2_2", 3}, {"Portal3_1", 6}, {"Portal3_2", 5},
                                             {"Portal3_3", 3}, {"Portal3_4", 3}};
// The mine's tower sites, in the order every mine level places its towers.
inline constexpr Vector3 kMineTowerSites[] = {
    {22.77, 1.51, -10.36}, {-0.4, 2.13, -4.34},   {-33.1, 1.5, -10.46}, {-60.6, 1.53, 20.96},
    {23.24, 11.47, 10.88}, {-56.82, 12.19, 36.19}, {-66.47, 15.32, 56.39}, {-34.14, 18.7, 52.78},
    {0.32, 19.05, 59.67},  {-81.9, 19.7, 71.12},
};

class ai_underground_mine : public Module {
public:
    explicit ai_underground_mine(Game& game) : Module(game) {}
    // Running the module drops the last graph's lists; the builder makes the new one.
    static void Load(Game& game);
    // The story rows, which the escape graph follows after its own moves.
    static std::span<const RouteRow> Rows();
    void initAIPoint_5();
};

}  // namespace ck::scripts::ai
