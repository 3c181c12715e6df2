#include "logic/scripts/talentmgr.h"

#include "logic/core/game.h"
#include "logic/core/routes.h"

namespace ck::scripts {

talentmgr::talentmgr(Game& game) : Module(game) {}

void talentmgr::PlayeOrCommonPointRemain() {
    SendScriptMsg(host().global(), route::fight_OnPlayeOrCommonPointRemain, "lp", "wp", 0);
}

void talentmgr::AllPlayerAndCommonPointOver() {
    SendScriptMsg(host().global(), route::fight_OnPlayerAndCommonPointOver, "lp", "wp", 0);
}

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
