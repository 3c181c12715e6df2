/*
 * Fills the ai module's AIPoints directly from a table of sixteen places instead of going through
 * Build. Rows name their place by member pointer, so the module's fields serve both as trigger
 * centres and as walk targets. The north road forks evenly to NW or NE, the east road ends at SE2,
 * and the south and Sest roads join at SW1 and end at SW2.
 */
#include "logic/scripts/ai/ai_town_day.h"

#include "logic/core/game.h"
#include "logic/scripts/ai.h"

namespace ck::scripts::ai {

namespace {
using Place = Vector3 ai_town_day::*;

// The target is a template argument, so each instance is a plain function that needs no captures
// to fit the steer field.
template <Place To>
void WalkOn(Steering& s) {
    s.attack(2);
    // The place is read from the module at each call, while the trigger centres are set once in
    // Load.
    s.walkTo(s.game_.module<ai_town_day>().*To);
}
void End(Steering& s) {
    s.free();
    s.attack(s.u() > 0.5 ? 0 : 2);
}

struct LegacyRow {
    Place place;
    double radius;
    double stage;
    SteerFn steer;
};
const LegacyRow kRows[] = {
    {&ai_town_day::PointsNorth1, 3, 1, WalkOn<&ai_town_day::PointsNorth2>},
    {&ai_town_day::PointsNorth2, 5, 2,
     [](Steering& s) {
         s.attack(2);
         auto& m = s.game_.module<ai_town_day>();
         s.walkTo(s.u() < 0.5 ? m.PointsNW1 : m.PointsNE1);
     }},
    {&ai_town_day::PointsNW1, 4, 3, WalkOn<&ai_town_day::PointsNW2>},
    {&ai_town_day::PointsNW2, 10, 4, End},
    {&ai_town_day::PointsNE1, 4, 4, WalkOn<&ai_town_day::PointsNE2>},
    {&ai_town_day::PointsNE2, 4, 10, End},
    {&ai_town_day::PointsEast1, 3, 1, WalkOn<&ai_town_day::PointsEast2>},
    {&ai_town_day::PointsEast2, 4, 2, WalkOn<&ai_town_day::PointsSE1>},
    {&ai_town_day::PointsSE1, 4, 3, WalkOn<&ai_town_day::PointsSE2>},
    {&ai_town_day::PointsSE2, 10, 4, End},
    {&ai_town_day::PointsSouth1, 3, 1, WalkOn<&ai_town_day::PointsSouth2>},
    {&ai_town_day::PointsSouth2, 4, 2, WalkOn<&ai_town_day::PointsSW1>},
    {&ai_town_day::PointsSW1, 4, 3, WalkOn<&ai_town_day::PointsSW2>},
    {&ai_town_day::PointsSW2, 10, 4, End},
    {&ai_town_day::PointsSest1, 3, 1, WalkOn<&ai_town_day::PointsSest2>},
    {&ai_town_day::PointsSest2, 4, 2, WalkOn<&ai_town_day::PointsSW1>},
};
}  // namespace

void ai_town_day::Load(Game& game) {
    ai& routes = game.module<ai>();
    // The old points must go first, because the loop below only appends.
    routes.Unload(false);
    const ai_town_day& m = game.module<ai_town_day>();
    for (const LegacyRow& row : kRows) {
        auto p = std::make_shared<AITrigger>(game);
        p->m_center = m.*row.place;
        p->m_radius = row.radius;
        p->m_level = row.stage;
        p->m_Callback = row.steer;
        routes.AIPoints.push_back(std::move(p));
    }
}

}  // namespace ck::scripts::ai
