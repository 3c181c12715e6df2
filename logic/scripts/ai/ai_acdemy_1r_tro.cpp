/*
 * Feeds the ai module a table of four points for the escape road, where each steering function
 * sets an attack choice and the next point.
 */
#include "logic/scripts/ai/ai_acdemy_1r_tro.h"

#include "logic/core/game.h"
#include "logic/scripts/ai.h"

namespace ck::scripts::ai {

namespace {
// Point 4 stands on "AIPoints6": the story graph's ends lie off the escape road.
const RouteRow kRows[] = {
    {"AIPoints1", 1,
     [](Steering& s) {
         s.attack(2);
         if (s.warrior()) s.range(3);
         s.walk(s.u() > 0.5 ? 2 : 3);
     }},
    {"AIPoints2", 2,
     [](Steering& s) {
         s.attack(2);
         // Targets count rows from 1, so 4 means the fourth row, AIPoints6.
         s.walk(4);
     }},
    {"AIPoints3", 2,
     [](Steering& s) {
         s.attack(2);
         s.walk(4);
     }},
    {"AIPoints6", 3,
     [](Steering& s) {
         s.walkGoal();
         // One even draw: 0.7 gives 0, 0.3 gives 2.
         s.attack(s.u() > 0.5 ? 0 : 2);
     }},
};
}  // namespace

void ai_acdemy_1r_tro::Load(Game& game) { game.module<ai>().Unload(true); }

void ai_acdemy_1r_tro::initAIPoint_1_tro() {
    game().module<ai>().Build({.points = kRows, .keepPortals = true, .escape = true});
}

}  // namespace ck::scripts::ai
