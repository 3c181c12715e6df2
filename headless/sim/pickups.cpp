#include "headless/sim/pickups.h"

#include "headless/sim/world.h"

namespace ck::headless {

std::vector<HInteractive*> LyingPickups(World& world) {
    std::vector<HInteractive*> out;
    for (Entity* e : world.group(group::kClickable)) {
        auto* c = dynamic_cast<HInteractive*>(e);
        if (c && c->func == kPickupTouch && c->shown && c->enabled && c->st.inScene()) out.push_back(c);
    }
    return out;
}

HInteractive* NearestPickup(World& world, const Vector3& from, double range) {
    HInteractive* best = nullptr;
    double bestD2 = range * range;
    for (HInteractive* c : LyingPickups(world)) {
        const double dx = c->st.pos.x - from.x, dz = c->st.pos.z - from.z;
        const double d2 = dx * dx + dz * dz;
        if (d2 <= bestD2) {
            bestD2 = d2;
            best = c;
        }
    }
    return best;
}

void HBattle::AddPickGold(double amount, const Vector3& pos) {
    pickedGold += amount;
    ++goldPicks;
    core_.journal.add("pickgold", FormatNumber(amount) + " at " + pos.ToString());
}

void HBattle::AddPickBlood(double amount, const Vector3& pos) {
    pickedBlood += amount;
    ++bloodPicks;
    core_.journal.add("pickblood", FormatNumber(amount) + " at " + pos.ToString());
}

}  // namespace ck::headless
