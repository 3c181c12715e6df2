// The protocol every actor's table follows: Triggers maps a host event to the
// name of one of its own handlers, Update names the per-frame handler.
#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <string>

#include "logic/core/script_table.h"

namespace ck {

// The Triggers map: event name to handler name. Reads as a map; every write counts,
// so that the host holding the resolved handlers sees that it has to resolve again.
class TriggerMap {
public:
    using Map = std::map<std::string, std::string, std::less<>>;
    using value_type = Map::value_type;
    using const_iterator = Map::const_iterator;
    using iterator = Map::const_iterator;

    TriggerMap() = default;
    TriggerMap(Map m) : map_(std::move(m)) {}
    TriggerMap(std::initializer_list<value_type> l) : map_(l) {}
    TriggerMap(const TriggerMap&) = default;
    TriggerMap& operator=(const TriggerMap& o) { return *this = o.map_; }
    TriggerMap& operator=(Map m) {
        map_ = std::move(m);
        ++writes_;
        return *this;
    }
    TriggerMap& operator=(std::initializer_list<value_type> l) { return *this = Map(l); }

    // One entry, written through: Triggers["msg_die"] = "OnDie".
    class Slot {
    public:
        Slot(TriggerMap& m, std::string key) : m_(m), key_(std::move(key)) {}
        Slot& operator=(std::string handler) {
            m_.map_[key_] = std::move(handler);
            ++m_.writes_;
            return *this;
        }
        operator std::string() const {
            auto it = m_.map_.find(key_);
            return it == m_.map_.end() ? std::string() : it->second;
        }

    private:
        TriggerMap& m_;
        std::string key_;
    };
    Slot operator[](std::string event) { return Slot(*this, std::move(event)); }
    bool emplace(std::string_view event, std::string_view handler) {
        ++writes_;
        return map_.emplace(std::string(event), std::string(handler)).second;
    }
    size_t erase(std::string_view event) {
        auto it = map_.find(event);
        if (it == map_.end()) return 0;
        map_.erase(it);
        ++writes_;
        return 1;
    }

    const_iterator find(std::string_view event) const { return map_.find(event); }
    const_iterator begin() const { return map_.begin(); }
    const_iterator end() const { return map_.end(); }
    size_t size() const { return map_.size(); }
    bool empty() const { return map_.empty(); }
    const Map& map() const { return map_; }
    unsigned long long writes() const { return writes_; }
    friend bool operator==(const TriggerMap& a, const Map& b) { return a.map_ == b; }
    friend bool operator==(const TriggerMap& a, const TriggerMap& b) { return a.map_ == b.map_; }

private:
    Map map_;
    unsigned long long writes_ = 0;
};

// A table held by a shared pointer can be handed to the host by its name.
class CallbackTable : public ScriptTable, public std::enable_shared_from_this<CallbackTable> {
public:
    TriggerMap Triggers;
    HandlerName Update;  // "" when the table has no frame handler

    unsigned long long changeCount() const override { return Triggers.writes() + Update.writes(); }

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
        if (!Update.empty() && !hasMethod(Update.str())) return Update.str();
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
