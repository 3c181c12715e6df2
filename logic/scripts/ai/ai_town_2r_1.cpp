/*
 * Routes two separate entries to free ends. From 1, the fork over 2 and 3 joins again at 4. From
 * 5, points 6 and 7 each turn the enemy to 8 or 10, and 8 leads on to 9.
 */
#include "logic/scripts/ai/ai_town_2r_1.h"

#include "logic/core/game.h"
#include "logic/scripts/ai.h"

namespace ck::scripts::ai {

namespace {
void FreeEnd(Steering& s) {
    s.free();
    // Just this one id gets a range of 6 here; for other enemies this step sets none.
    if (s.idIs("gbl_ft_lv4")) s.range(6);
}
// Points 6 and 7 only turn the enemy: it walks on as point 5 set it going.
const RouteRow kRows[] = {
    {"AIPoints1", 1, [](Steering& s) { s.walk(s.u() > 0.5 ? 2 : 3); }},
    {"AIPoints2", 2, [](Steering& s) { s.walk(4); }},
    {"AIPoints3", 2, [](Steering& s) { s.walk(4); }},
    {"AIPoints4", 3, FreeEnd},
    {"AIPoints5", 1, [](Steering& s) { s.walk(s.u() > 0.5 ? 6 : 7); }},
    {"AIPoints6", 2, [](Steering& s) { s.head(s.u() < 0.5 ? 8 : 10); }},
    {"AIPoints7", 2, [](Steering& s) { s.head(s.u() < 0.5 ? 8 : 10); }},
    {"AIPoints8", 3, [](Steering& s) { s.walk(9); }},
    {"AIPoints9", 4, FreeEnd},
    {"AIPoints10", 3, FreeEnd},
};
}  // namespace

void ai_town_2r_1::Load(Game& game) { game.module<ai>().Unload(false); }

void ai_town_2r_1::initAIPoint_2() { game().module<ai>().Build({.points = kRows, .portals = kDayTownPortals}); }

}  // namespace ck::scripts::ai
