// The shape of a table attached to a trigger volume: its fields OnEnter and OnExit
// name the methods the host calls with (table, actor); an empty name gets no call.
#pragma once

#include <string>

#include "logic/core/script_table.h"

namespace ck {

class TriggerTable : public ScriptTable {
public:
    HandlerName OnEnter;
    HandlerName OnExit;
    unsigned long long changeCount() const override { return OnEnter.writes() + OnExit.writes(); }
};

}  // namespace ck
