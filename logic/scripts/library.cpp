#include "library.h"

#include "../core/game.h"

namespace ck::scripts {

library::library(Game& game) : Module(game) { initPlacement(); }

}  // namespace ck::scripts
