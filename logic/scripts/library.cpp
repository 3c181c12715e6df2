#include "logic/scripts/library.h"

#include "logic/core/game.h"

namespace ck::scripts {

library::library(Game& game) : Module(game) { initPlacement(); }

}  // namespace ck::scripts
