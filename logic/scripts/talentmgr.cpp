#include "logic/scripts/talentmgr.h"

#include "logic/core/game.h"

namespace ck::scripts {

talentmgr::talentmgr(Game& game) : Module(game) {
    for (const char* fn : {"CalalentGameData", "AddTalentSuccess", "AddTalentFail", "PlayeOrCommonPointRemain",
                           "AllPlayerAndCommonPointOver"})
        game.registerFunction(fn, *this, fn);
}

const MethodTable& talentmgr::Methods() {
    static const MethodTable t{
        {"CalalentGameData", &talentmgr::CalalentGameData},
        {"AddTalentSuccess", &talentmgr::AddTalentSuccess},
        {"AddTalentFail", &talentmgr::AddTalentFail},
        {"PlayeOrCommonPointRemain", &talentmgr::PlayeOrCommonPointRemain},
        {"AllPlayerAndCommonPointOver", &talentmgr::AllPlayerAndCommonPointOver},
    };
    return t;
}

}  // namespace ck::scripts
