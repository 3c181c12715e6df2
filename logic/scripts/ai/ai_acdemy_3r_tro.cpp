/*
 * Steers enemies over the story graph's eight points, but turns the free ends 5, 6 and 7 into one
 * shared function that sends them into the goal.
 */
#include "logic/scripts/ai/ai_acdemy_3r_tro.h"

#include "logic/core/game.h"
#include "logic/scripts/ai/ai_acdemy_3r_1.h"

namespace ck::scripts::ai {

namespace {
void ToGoal(Steering& s) {
    // Each call makes its own draw: 0.3 gives 2, 0.5 gives 0.
    s.attack(s.u() < 0.5 ? 2 : 0);
    s.walkGoal();
}
const RouteRow kRows[] = {
    {"AIPoints1", 1,
     [](Steering& s) {
         s.attack(2);
         if (s.warrior()) s.range(3);
         // The fork is more even than the story's 0.9: a draw of 0.7 leads to 8 here, to 4 there.
         s.walk(s.u() < 0.6 ? 4 : 8);
     }},
    {"AIPoints2", 1,
     [](Steering& s) {
         s.attack(2);
         s.walk(7);
     }},
    {"AIPoints3", 1,
     [](Steering& s) {
         s.attack(2);
         s.walk(6);
     }},
    {"AIPoints4", 2, [](Steering& s) { s.walk(s.u() < 0.9 ? 5 : 6); }},
    {"AIPoints5", 3, ToGoal},
    {"AIPoints6", 3, ToGoal},
    {"AIPoints7", 4, ToGoal},
    {"AIPoints8", 2,
     [](Steering& s) {
         s.attack(2);
         s.walk(7);
     }},
};
}  // namespace

void ai_acdemy_3r_tro::Load(Game& game) { game.module<ai>().Unload(true); }

void ai_acdemy_3r_tro::initAIPoint_3_tro() {
    game().module<ai>().Build({.points = kRows, .portals = kAcademy2Portals, .escape = true});
}

}  // namespace ck::scripts::ai
