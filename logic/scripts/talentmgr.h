// The functions the host's talent manager calls by name.
#pragma once

#include "logic/core/module.h"

namespace ck::scripts {

class talentmgr : public Module {
public:
    explicit talentmgr(Game& game);

    void CalalentGameData() {}
    void AddTalentSuccess() {}
    void AddTalentFail() {}
    // The manager's answers to IsPlayeOrCommonPointRemain: the HUD redraws its talent mark.
    void PlayeOrCommonPointRemain();
    void AllPlayerAndCommonPointOver();

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }
};

}  // namespace ck::scripts
