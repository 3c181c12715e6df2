/*
 * Init stores the host's position for each arena marker, paired by index, so kArenaMarkers needs
 * an entry for every point.
 */
#include "logic/scripts/levels/boss_fellows.h"

#include "host/host.h"
#include "logic/core/game.h"
#include "logic/scripts/levels/bosses.h"

namespace ck::scripts::levels {

void boss_fellows_style::Init() {
    Global& global = game_->host().global();
    for (size_t i = 0; i < points.size(); ++i) points[i] = global.GetSpherePos(kArenaMarkers[i]);
}

}  // namespace ck::scripts::levels
