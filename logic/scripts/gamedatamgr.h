// The function the host's data-modifier manager calls by name: it writes the tower
// talents' values into the data of the registered attribute ids.
#pragma once

#include "logic/core/module.h"

namespace ck::scripts {

class gamedatamgr : public Module {
public:
    explicit gamedatamgr(Game& game);

    // entitySize: the number of ids registered; an id the table below does not list
    // takes nothing, and the loop goes on.
    void UpdateGameDataModifier(double entitySize);

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }
};

}  // namespace ck::scripts
