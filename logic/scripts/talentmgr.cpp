#include "logic/scripts/talentmgr.h"

#include "logic/core/game.h"

namespace ck::scripts {

talentmgr::talentmgr(Game& game) : Module(game) {}

const MethodTable& talentmgr::Methods() {
    static const MethodTable t{
        {"CalalentGameData", &talentmgr::CalalentGameData, Reach::Function},
        {"AddTalentSuccess", &talentmgr::AddTalentSuccess, Reach::Function},
        {"AddTalentFail", &talentmgr::AddTalentFail, Reach::Function},
        {"PlayeOrCommonPointRemain", &talentmgr::PlayeOrCommonPointRemain, Reach::Function},
        {"AllPlayerAndCommonPointOver", &talentmgr::AllPlayerAndCommonPointOver, Reach::Function},
    };
    return t;
}

}  // namespace ck::scripts
