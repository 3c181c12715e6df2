/*
 * Steers the day town's ten points for the escape. The roads and the even forks are the story
 * graph's, but ends 4, 9 and 10 lead into the goal. All points but 8 also set an attack choice.
 */
#include "logic/scripts/ai/ai_town_2r_tro.h"

#include "logic/core/game.h"
#include "logic/scripts/ai.h"
#include "logic/scripts/ai/ai_town_2r_1.h"

namespace ck::scripts::ai {

namespace {
void ToGoal(Steering& s) {
    s.attack(2);
    s.walkGoal();
}
void Turn(Steering& s) {
    s.attack(2);
    // Points 6 and 7 share this draw: 0.2 turns the enemy to 8, 0.5 to 10.
    s.head(s.u() < 0.5 ? 8 : 10);
}
// Point 2 sends its enemies for the crystal, its twin point 3 does not.
const RouteRow kRows[] = {
    {"AIPoints1", 1,
     [](Steering& s) {
         s.attack(2);
         // Both entries give the warrior a fixed 3, so the fork's draw is the only one made here.
         if (s.warrior()) s.range(3);
         s.walk(s.u() > 0.5 ? 2 : 3);
     }},
    {"AIPoints2", 2,
     [](Steering& s) {
         s.attack(0);
         s.walk(4);
     }},
    {"AIPoints3", 2,
     [](Steering& s) {
         s.attack(2);
         s.walk(4);
     }},
    {"AIPoints4", 3, ToGoal},
    {"AIPoints5", 1,
     [](Steering& s) {
         s.attack(2);
         if (s.warrior()) s.range(3);
         s.walk(s.u() > 0.5 ? 6 : 7);
     }},
    {"AIPoints6", 2, Turn},
    {"AIPoints7", 2, Turn},
    {"AIPoints8", 3, [](Steering& s) { s.walk(9); }},
    {"AIPoints9", 4, ToGoal},
    {"AIPoints10", 3, ToGoal},
};
}  // namespace

void ai_town_2r_tro::Load(Game& game) { game.module<ai>().Unload(true); }

void ai_town_2r_tro::initAIPoint_2_tro() {
    game().module<ai>().Build({.points = kRows, .portals = kDayTownPortals, .escape = true});
}

}  // namespace ck::scripts::ai
