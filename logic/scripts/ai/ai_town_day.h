// scripts/ai/ai_town_day: the old graph of the prototype town level, built when the
// module runs: sixteen points at fixed places, without volumes; the level hands each
// of them the frame, and a point handles the enemies within its radius.
#pragma once

#include "host/vector3.h"
#include "logic/core/module.h"

namespace ck::scripts::ai {

class ai_town_day : public Module {
public:
    explicit ai_town_day(Game& game) : Module(game) {}
    // The module body: the points into AIPoints; Points and the portals stay empty.
    static void Load(Game& game);

    Vector3 PointsNorth1{-3.52, -0.26, 55.59}, PointsNorth2{-3.76, -0.24, 46};
    Vector3 PointsNW1{-23.58, -0.24, 22.49}, PointsNW2{-15.06, 1.42, 10.07};
    Vector3 PointsNE1{17.26, -0.24, 21.8}, PointsNE2{7.54, 1.42, 11.11};
    Vector3 PointsEast1{49.59, -0.24, 0.03}, PointsEast2{38.25, -0.24, -0.12};
    Vector3 PointsSE1{17.38, -0.08, -20.89}, PointsSE2{7.63, 1.41, -10.37};
    Vector3 PointsSouth1{-3.74, -0.3, -60.69}, PointsSouth2{-3.64, -0.24, -43.52};
    Vector3 PointsSW1{-26.12, -0.24, -22.93}, PointsSW2{-14.48, 1.43, -11.4};
    Vector3 PointsSest1{-57.15, -0.39, 0.07}, PointsSest2{-42.41, 0.52, -0.48};
};

}  // namespace ck::scripts::ai
