/*
 * Reuses the story graph's entry forks for the escape: each entry sets attack 2, then lets the
 * story row of the same place pick the road, and point 9 walks enemies into the goal.
 */
#include "logic/scripts/ai/ai_town_night_tro.h"

#include "logic/core/game.h"
#include "logic/scripts/ai/ai_town_night.h"

namespace ck::scripts::ai {

namespace {
template <int I>
void Entry(Steering& s) {
    s.attack(2);
    ai_town_night::Rows()[I].steer(s);
}
void ToNine(Steering& s) { s.head(9); }
const RouteRow kRows[] = {
    {"AIPoints1", 1, Entry<0>},
    {"AIPoints2", 1, Entry<1>},
    {"AIPoints3", 1, Entry<2>},
    {"AIPoints4", 1, Entry<3>},
    {"AIPoints5", 2, ToNine},
    {"AIPoints6", 2, ToNine},
    {"AIPoints7", 2, ToNine},
    {"AIPoints8", 2, ToNine},
    {"AIPoints9", 3,
     [](Steering& s) {
         s.attack(2);
         s.walkGoal();
     }},
};
}  // namespace

void ai_town_night_tro::Load(Game& game) { game.module<ai>().Unload(true); }

void ai_town_night_tro::initAIPoint_4_tro() { game().module<ai>().Build({.points = kRows, .escape = true}); }

}  // namespace ck::scripts::ai
