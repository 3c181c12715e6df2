// Players the host plays by itself, acting only as a player could: game input (walk
// and fight orders), touches, taps and keys. Each taps the loading screen when it
// offers the tap, and keeps out of the portal circles: the teleport spheres and a
// dark portal's walk-in circle.
//   "defender": stays by the crystal (or the escape goal), walks to and fights the
//               enemies that come within its radius (a dark wizard first once it is hurt),
//               picks up the drops near it, builds or raises towers at the sites near it
//               (and, by a crystal, at sites up to twice as far while the field is clear),
//               leaves a fight for an order its gold covers while no enemy is on the crystal,
//               takes the crystal's potion when the crystal is down to half, and its own
//               health potion or the sand glass when it or the crystal is low.
//   "idle":     does nothing else.
//   "quitter":  walks into the enemy nearest the crystal without stopping to fight, or
//               stands where the enemies it sees would strike him clearly harder than
//               the crystal (among the crystal's attackers, on the side most come from,
//               before the casters); shoots only a feeble straggler that holds the field
//               while the wave banner says more waves are to come; keeps off health
//               orbs, dies, and turns the revive down.
//   "seeker":   fights as the defender (at the near sites only), but walks into a dark
//               portal as soon as it is armed (3 s after it opened), and in the arena fights
//               the boss and its copies.
//   "tutor":    answers what the lessons ask (taps tips away, walks where the markers point,
//               fights the goblins under the pointers, taps the control the arrow or the
//               lesson bubble points at and closes the market it opens, taps the staff,
//               charges a tower; in the day town taps the drawer's row the arrow or the
//               bubble points at and fetches the reward that must be tapped), then plays as
//               the defender (at the near sites only).
//   "tutor-clear": the tutor, who in the potion lesson kills every other archer before it
//               goes near the tenth.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "headless/sim/window_handles.h"
#include "host/vector3.h"

namespace ck::headless {

class HeadlessHost;
class HInteractive;
struct EntityCore;

class Agent {
public:
    virtual ~Agent() = default;
    // Once a frame, first in the frame.
    void act(HeadlessHost& host);
    // nullptr for an unknown name.
    static std::unique_ptr<Agent> Make(std::string_view name);
    // Gives the host's input to a new agent of that name, from the next frame on;
    // false, and the input left as it was, for an unknown name.
    static bool Play(HeadlessHost& host, std::string_view name);
    static const std::vector<std::string_view>& Names();

    // How far from its post the defender goes after enemies and drops.
    static constexpr double kGuardRadius = 30;
    // How far it keeps from the centre of a portal circle.
    static constexpr double kPortalClearance = 5;

protected:
    virtual void play(HeadlessHost& host) = 0;
    bool nearPortal(HeadlessHost& host, const Vector3& p) const;
    // Where the player heads (his walk's goal or the enemy he was told to fight) passes a
    // portal circle: he is sent around it, or out of it. True when it sent him.
    bool keepOffPortals(HeadlessHost& host) const;
    // The portal clickables, in registration order, gathered at the first question of an act
    // and kept for the rest of it: an agent acts at most once a frame and then stops, so none
    // comes or goes while it still asks.
    const std::vector<const HInteractive*>& portals(HeadlessHost& host) const;

private:
    ControlHandle loadingStar_{"loading", "ClickStar"};
    mutable std::vector<const HInteractive*> portals_;
    mutable bool portalsSeen_ = false;
};

}  // namespace ck::headless
