#include "logic/scripts/gamedatamgr.h"

#include "logic/core/game.h"

namespace ck::scripts {

gamedatamgr::gamedatamgr(Game& game) : Module(game) {
    game.registerFunction("UpdateGameDataModifier", *this, "UpdateGameDataModifier");
}

const MethodTable& gamedatamgr::Methods() {
    static const MethodTable t{{"UpdateGameDataModifier", &gamedatamgr::UpdateGameDataModifier}};
    return t;
}

}  // namespace ck::scripts
