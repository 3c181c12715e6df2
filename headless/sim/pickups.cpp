/*
 * Finds the drops that can be taken among the clickable entities and adds up what the player has
 * picked up. Both searches use one test, so they agree on what counts as lying.
 */
#include "headless/sim/pickups.h"

#include "headless/sim/world.h"

namespace ck::headless {

namespace {
// A drop lying where a player could take it.
HInteractive* Lying(EntityCore& c) {
    // The kind is checked before the cast, which holds only for interactives.
    if (c.type != Kind::Interactive) return nullptr;
    auto* b = static_cast<HInteractive*>(c.self);
    return b->func == kPickupTouch && b->shown && b->enabled && b->st.inScene() ? b : nullptr;
}
}  // namespace

std::vector<HInteractive*> LyingPickups(World& world) {
    std::vector<HInteractive*> out;
    world.eachIn(group::kClickable, [&](EntityCore& c) {
        if (HInteractive* b = Lying(c)) out.push_back(b);
    });
    return out;
}

HInteractive* NearestPickup(World& world, const Vector3& from, double range) {
    HInteractive* best = nullptr;
    // Squared distances spare the root: for a range of 3 the limit is 9, and a drop 1 and 2 units
    // off scores 5.
    double bestD2 = range * range;
    world.eachIn(group::kClickable, [&](EntityCore& c) {
        HInteractive* b = Lying(c);
        if (!b) return;
        const double dx = b->st.pos.x - from.x, dz = b->st.pos.z - from.z;
        const double d2 = dx * dx + dz * dz;
        // Equality admits a drop exactly at the range; between equally near ones the last visited
        // wins.
        if (d2 <= bestD2) {
            bestD2 = d2;
            best = b;
        }
    });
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
