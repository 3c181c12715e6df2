// Pickups: the clickable entities the logic's drops lie as, and the battle's ledger of
// what the player picked up. The logic decides when a pickup is taken (its frame
// handler tests the walk-over; a touch goes to its touch function); the host shows
// them, fades them and keeps the counts.
#pragma once

#include <vector>

#include "host/managers.h"
#include "headless/core.h"
#include "headless/sim/entities.h"

namespace ck::headless {

class World;

// The touch function every pickup names.
inline constexpr std::string_view kPickupTouch = "OnItemClicked";

// Pickups the player could take now: in the scene, shown and touchable.
std::vector<HInteractive*> LyingPickups(World& world);
// The lying pickup nearest to `from` on the ground (height left out) within `range`; nullptr when none.
HInteractive* NearestPickup(World& world, const Vector3& from, double range);

class HBattle : public Battle {
public:
    explicit HBattle(HostCore& core) : core_(core) {}
    void AddPickGold(double amount, const Vector3& pos) override;
    void AddPickBlood(double amount, const Vector3& pos) override;

    double pickedGold = 0, pickedBlood = 0;  // amounts
    long goldPicks = 0, bloodPicks = 0;      // pickups
    // Each scene keeps its own ledger.
    void reset() {
        pickedGold = pickedBlood = 0;
        goldPicks = bloodPicks = 0;
    }

private:
    HostCore& core_;
};

}  // namespace ck::headless
