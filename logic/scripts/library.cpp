#include "logic/scripts/library.h"

#include "logic/core/game.h"

namespace ck::scripts {

library::library(Game& game) : Module(game) { initPlacement(); }

const MethodTable& library::Methods() {
    // The host reports the end of a combo through this one.
    static const MethodTable t{{"cb_RefreshComboData", &library::cb_RefreshComboData, Reach::Function}};
    return t;
}

}  // namespace ck::scripts
