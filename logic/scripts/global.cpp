#include "global.h"

#include "../core/game.h"

namespace ck::scripts {

global::global(Game& game) : Module(game) {}

}  // namespace ck::scripts
