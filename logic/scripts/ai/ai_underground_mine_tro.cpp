/*
 * Runs the mine's 24 points for the escape by mixing its own walking steps with rows borrowed from
 * the story table. Points 1 to 7 and 9 set attack 2 before they pick the road, and the wagon
 * points 14 to 22 run the story's functions unchanged.
 */
#include "logic/scripts/ai/ai_underground_mine_tro.h"

#include "logic/core/game.h"
#include "logic/scripts/ai/ai_underground_mine.h"

namespace ck::scripts::ai {

namespace {
template <int Point>
void Walk(Steering& s) {
    s.attack(2);
    s.walk(Point);
}
template <int I>
void AsStory(Steering& s) {
    // The story function gets this run's own Steering, so points 8 and 9 split by the m_state of
    // the point held in s.
    ai_underground_mine::Rows()[I - 1].steer(s);
}
void FreeEnd(Steering& s) {
    s.free();
    s.attack(2);
}
// Takes the place of the story's steps at 23 and 24, which send kAttackCrystal to wagons.
void Nothing(Steering&) {}
// No road leads into the goal: the walkers end free at points 10 to 13.
const RouteRow kRows[] = {
    {"AIPoints1", 1, Walk<3>},
    {"AIPoints2", 1, Walk<4>},
    {"AIPoints3", 2, Walk<5>},
    {"AIPoints4", 2, Walk<7>},
    {"AIPoints5", 3, Walk<8>},
    {"AIPoints6", 3,
     [](Steering& s) {
         s.attack(2);
         s.walk(s.u() < 0.5 ? 8 : 9);
     }},
    {"AIPoints7", 3, Walk<9>},
    {"AIPoints8", 4, AsStory<8>},
    {"AIPoints9", 4,
     [](Steering& s) {
         s.attack(2);
         AsStory<9>(s);
     }},
    {"AIPoints10", 5, FreeEnd},
    {"AIPoints11", 5, FreeEnd},
    {"AIPoints12", 5, FreeEnd},
    {"AIPoints13", 5, FreeEnd},
    {"AIPoints14", 1, AsStory<14>},
    {"AIPoints15", 2, AsStory<15>},
    {"AIPoints16", 4, AsStory<16>},
    {"AIPoints17", 3, AsStory<17>},
    {"AIPoints18", 6, AsStory<18>},
    {"AIPoints19", 5, AsStory<19>},
    {"AIPoints20", 7, AsStory<20>},
    {"AIPoints21", 6, AsStory<21>},
    {"AIPoints22", 3, AsStory<22>},
    // The gunners are never turned on the crystal.
    {"AIPoints23", 4, Nothing},
    {"AIPoints24", 5, Nothing},
};
}  // namespace

void ai_underground_mine_tro::Load(Game& game) { game.module<ai>().Unload(true); }

void ai_underground_mine_tro::initAIPoint_5_tro() {
    game().module<ai>().Build(
        {.points = kRows, .portals = kMinePortals, .escape = true, .towerSites = kMineTowerSites});
}

}  // namespace ck::scripts::ai
