/*
 * Routes three entries over eight points to three free ends: 1 goes by 4 or 8, 2 straight to 7, 3
 * straight to 6.
 */
#include "logic/scripts/ai/ai_acdemy_3r_1.h"

#include "logic/core/game.h"

namespace ck::scripts::ai {

namespace {
void Free(Steering& s) { s.free(); }
// Walk targets are row positions counted from 1, so inserting a row means renumbering the targets
// behind it.
const RouteRow kRows[] = {
    {"AIPoints1", 1, [](Steering& s) { s.walk(s.u() < 0.9 ? 4 : 8); }},
    {"AIPoints2", 1, [](Steering& s) { s.walk(7); }},
    {"AIPoints3", 1, [](Steering& s) { s.walk(6); }},
    {"AIPoints4", 2, [](Steering& s) { s.walk(s.u() < 0.9 ? 5 : 6); }},
    {"AIPoints5", 3, Free},
    {"AIPoints6", 3, Free},
    {"AIPoints7", 4, Free},
    {"AIPoints8", 2, [](Steering& s) { s.walk(7); }},
};
}  // namespace

void ai_acdemy_3r_1::Load(Game& game) { game.module<ai>().Unload(false); }

void ai_acdemy_3r_1::initAIPoint_3() { game().module<ai>().Build({.points = kRows, .portals = kAcademy2Portals}); }

}  // namespace ck::scripts::ai
