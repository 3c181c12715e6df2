#include "logic/scripts/ai/ai_acdemy_1r.h"

#include "logic/core/game.h"
#include "logic/scripts/ai.h"

namespace ck::scripts::ai {

namespace {
// The warrior's range is a draw of its own, made before the fork's.
const RouteRow kRows[] = {
    {"AIPoints1", 1,
     [](Steering& s) {
         if (s.warrior()) s.range(5 + 3 * s.u());
         s.walk(s.u() > 0.5 ? 2 : 3);
     }},
    {"AIPoints2", 2, [](Steering& s) { s.u() > 0.3 ? s.walk(4) : s.free(); }},
    {"AIPoints3", 2, [](Steering& s) { s.u() > 0.3 ? s.walk(5) : s.free(); }},
    {"AIPoints4", 3, [](Steering& s) { s.free(); }},
    {"AIPoints5", 3, [](Steering& s) { s.free(); }},
};
}  // namespace

void ai_acdemy_1r::Load(Game& game) { game.module<ai>().Unload(false); }

// The portals of the map played before stay listed: no level of this map updates them.
void ai_acdemy_1r::initAIPoint_1() { game().module<ai>().Build({.points = kRows, .keepPortals = true}); }

}  // namespace ck::scripts::ai
