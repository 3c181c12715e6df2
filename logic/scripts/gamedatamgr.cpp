#include "logic/scripts/gamedatamgr.h"

#include "logic/core/game.h"

namespace ck::scripts {

gamedatamgr::gamedatamgr(Game& game) : Module(game) {}

const MethodTable& gamedatamgr::Methods() {
    static const MethodTable t{{"UpdateGameDataModifier", &gamedatamgr::UpdateGameDataModifier, Reach::Function}};
    return t;
}

}  // namespace ck::scripts
