// The protocol every actor's table follows: Triggers maps a host event to the
// name of one of its own handlers, Update names the per-frame handler.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "logic/core/script_table.h"

namespace ck {

// A table held by a shared pointer can be handed to the host by its name.
class CallbackTable : public ScriptTable, public std::enable_shared_from_this<CallbackTable> {
public:
    std::map<std::string, std::string, std::less<>> Triggers;
    std::string Update;  // "" when the table has no frame handler

    // The handler name for an event, or nullptr when the event is not mapped.
    const std::string* handlerFor(std::string_view event) const {
        auto it = Triggers.find(event);
        return it == Triggers.end() ? nullptr : &it->second;
    }
    // Every Triggers target and the Update name must be a method of this table.
    // Returns the first missing name, or "" when all are present.
    std::string missingHandler() const {
        for (const auto& [event, handler] : Triggers)
            if (!hasMethod(handler)) return handler;
        if (!Update.empty() && !hasMethod(Update)) return Update;
        return "";
    }
    // The events whose handler's result steers the host's actor; every other result is ignored.
    static bool IsDecisionEvent(std::string_view event) {
        return event == "msg_decide" || event == "msg_getskill" || event == "msg_getattackid";
    }
    // Copies made with `new` keep the class: the clone is of the same C++ type.
    virtual std::shared_ptr<CallbackTable> clone() const = 0;
};

// Gives a callback table class its copy.
template <class Derived, class Base = CallbackTable>
class CallbackTableOf : public Base {
public:
    using Base::Base;
    std::shared_ptr<CallbackTable> clone() const override {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace ck
