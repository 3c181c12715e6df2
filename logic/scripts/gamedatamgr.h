// The function the host's data-modifier manager calls by name.
#pragma once

#include "logic/core/module.h"

namespace ck::scripts {

class gamedatamgr : public Module {
public:
    explicit gamedatamgr(Game& game);

    void UpdateGameDataModifier() {}

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }
};

}  // namespace ck::scripts
