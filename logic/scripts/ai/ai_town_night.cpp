/*
 * Routes four entries over the middle points 5 to 8, each entry choosing between two of them by an
 * even draw, and turns enemies there towards 9, where they go free.
 */
#include "logic/scripts/ai/ai_town_night.h"

#include "logic/core/game.h"

namespace ck::scripts::ai {

namespace {
void ToNine(Steering& s) { s.head(9); }
const RouteRow kRows[] = {
    {"AIPoints1", 1, [](Steering& s) { s.walk(s.u() < 0.5 ? 5 : 7); }},
    {"AIPoints2", 1, [](Steering& s) { s.walk(s.u() < 0.5 ? 6 : 7); }},
    {"AIPoints3", 1, [](Steering& s) { s.walk(s.u() < 0.5 ? 8 : 6); }},
    {"AIPoints4", 1, [](Steering& s) { s.walk(s.u() < 0.5 ? 5 : 6); }},
    {"AIPoints5", 2, ToNine},
    {"AIPoints6", 2, ToNine},
    {"AIPoints7", 2, ToNine},
    {"AIPoints8", 2, ToNine},
    {"AIPoints9", 3, [](Steering& s) { s.free(); }},
};
}  // namespace

// The escape graph indexes this by row position, so the four entries must stay first and in order.
std::span<const RouteRow> ai_town_night::Rows() { return kRows; }

void ai_town_night::Load(Game& game) { game.module<ai>().Unload(false); }

// The map has no portals: those of the map played before go.
void ai_town_night::initAIPoint_4() { game().module<ai>().Build({.points = kRows}); }

}  // namespace ck::scripts::ai
