/*
 * Steers two kinds of traffic through one table. Walkers go from 1 by 3 and 5 to 8, or from 2 by 4
 * and 7 to 9, and 8 and 9 hand them on to the free ends 10 to 13. Points 14 to 24 pick no road:
 * all but 14 cover or uncover wagons or send them messages.
 */
#include "logic/scripts/ai/ai_underground_mine.h"

#include "host/enemy.h"
#include "logic/core/game.h"

namespace ck::scripts::ai {

namespace {
void Free(Steering& s) { s.free(); }
// Point 14 does nothing, but its row must stay, since targets and Rows() go by position.
void Nothing(Steering&) {}
// The wagon points act on wagons alone; any other enemy is only marked and rolled there.
void Covered(Steering& s) {
    if (!s.wagon()) return;
    s.enemy.EnableStateBar(false);
    s.enemy.EnterBlindage(true);
}
void Uncovered(Steering& s) {
    if (!s.wagon()) return;
    s.enemy.EnableStateBar(true);
    s.enemy.EnterBlindage(false);
}
template <const char* Message>
void Send(Steering& s) {
    if (s.wagon()) s.send(Message);
}
// These are named arrays because Send takes its message as a template argument, which a string
// literal cannot be.
constexpr char kSlowDown[] = "msg_slowdown";
constexpr char kRemove[] = "msg_remove";
constexpr char kAttackCrystal[] = "msg_atkCry";

const RouteRow kRows[] = {
    {"AIPoints1", 1, [](Steering& s) { s.walk(3); }},
    {"AIPoints2", 1, [](Steering& s) { s.walk(4); }},
    {"AIPoints3", 2, [](Steering& s) { s.walk(5); }},
    {"AIPoints4", 2, [](Steering& s) { s.walk(7); }},
    {"AIPoints5", 3, [](Steering& s) { s.walk(8); }},
    {"AIPoints6", 3, [](Steering& s) { s.walk(s.u() < 0.5 ? 8 : 9); }},
    {"AIPoints7", 3, [](Steering& s) { s.walk(9); }},
    // Points 8 and 9 share their traffic between two ends, six enemies at a time.
    {"AIPoints8", 4, [](Steering& s) { s.walk(s.point.m_state == 1 ? 10 : 11); }},
    {"AIPoints9", 4, [](Steering& s) { s.walk(s.point.m_state == 1 ? 12 : 13); }},
    {"AIPoints10", 5, Free},
    {"AIPoints11", 5, Free},
    {"AIPoints12", 5, Free},
    {"AIPoints13", 5, Free},
    {"AIPoints14", 1, Nothing},
    {"AIPoints15", 2, Covered},
    {"AIPoints16", 4, Uncovered},
    {"AIPoints17", 3,
     [](Steering& s) {
         // Point 17 uncovers a wagon as point 16 does and slows it too, all behind one wagon
         // check.
         if (!s.wagon()) return;
         s.enemy.EnterBlindage(false);
         s.enemy.EnableStateBar(true);
         s.send(kSlowDown);
     }},
    {"AIPoints18", 6, Covered},
    {"AIPoints19", 5, Covered},
    {"AIPoints20", 7, Send<kRemove>},
    {"AIPoints21", 6, Send<kRemove>},
    {"AIPoints22", 3, Send<kSlowDown>},
    {"AIPoints23", 4, Send<kAttackCrystal>},
    {"AIPoints24", 5, Send<kAttackCrystal>},
};
}  // namespace

// The escape graph picks rows by point number less one, so point 22 must stay at index 21.
std::span<const RouteRow> ai_underground_mine::Rows() { return kRows; }

void ai_underground_mine::Load(Game& game) { game.module<ai>().Unload(false); }

void ai_underground_mine::initAIPoint_5() {
    game().module<ai>().Build({.points = kRows, .portals = kMinePortals, .towerSites = kMineTowerSites});
}

}  // namespace ck::scripts::ai
