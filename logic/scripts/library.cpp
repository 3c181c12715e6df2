#include "library.h"

#include "../core/game.h"

namespace ck::scripts {

library::library(Game& game) : Module(game) {}

}  // namespace ck::scripts
