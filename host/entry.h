// The logic as the host drives it: entry points, and calls by name into the
// logic's functions and tables. An unknown name is logged and answers nil.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/value.h"

namespace ck {

// How a handler that the host's own data names (a layout's control and key-frame
// handlers) stands in the logic: defined; pending (known to the logic, built by a later
// part of it: calls to it do nothing yet); or unknown, a fault of the data or the logic.
enum class Binding { Defined, Pending, Unknown };

// A table's handler found once (when the table is attached, and again whenever the
// table's changeCount has moved), so that the host's calls through it need no lookup by
// name. Opaque to the host; null when the table maps nothing. Valid only with the table
// it was resolved from, for as long as that table lives.
using HandlerRef = const void*;

class Entry {
public:
    virtual ~Entry() = default;

    virtual void GameInit() = 0;
    virtual void Update() = 0;  // every frame, before the level table and the actors
    virtual void CameraTrackOver() = 0;
    virtual void StartLoad(double scene, double level) = 0;
    virtual void OnLoad(double step) = 0;
    virtual std::string LoadOver(double scene, double level) = 0;  // the level entity's name
    virtual void OnVersionUpdate(double oldVersion, double curVersion) = 0;

    // Named global functions (accessors, touch functions, pet callbacks, ...).
    virtual Value CallFunction(std::string_view name, Args args) = 0;
    // Module tables, window modules (named like their window), level tables by module path.
    virtual Value CallTable(std::string_view table, std::string_view method, Args args) = 0;
    virtual bool HasTable(std::string_view table) const = 0;
    virtual bool HasMethod(std::string_view table, std::string_view method) const = 0;
    // Asked for each handler the host's data binds, when the host loads that data.
    virtual Binding BindHandler(std::string_view table, std::string_view method) const = 0;

    // Callback tables (the tables attached to entities): an event reaches the handler its
    // Triggers map names, called with the raising entity first; an unmapped event is not
    // delivered (answers nil).
    // The callback table that the host's own data names (a pet record's CallBack), to attach
    // to an entity: the one table of that name, shared by every entity it is attached to;
    // null, with a debug line, when the logic has none.
    virtual std::shared_ptr<LogicTable> GetCallbackTable(std::string_view name) = 0;
    virtual Value RaiseEvent(LogicTable& table, std::string_view event, Args args) = 0;
    // The per-frame handler named by the table's Update, if any.
    virtual void UpdateCallback(LogicTable& table, Args args) = 0;
    // Handlers resolved once: the one an event maps to, the frame handler, and the method a
    // trigger table names in a field ("OnEnter", "OnExit"). Null when there is none.
    virtual HandlerRef ResolveEvent(LogicTable& table, std::string_view event) = 0;
    virtual HandlerRef ResolveUpdate(LogicTable& table) = 0;
    virtual HandlerRef ResolveField(LogicTable& table, std::string_view field) = 0;
    // A method that the host calls by its own name on an attached table, outside the
    // Triggers map (the elemental cannon's OnAfterPhase). Null when the table has none.
    virtual HandlerRef ResolveMethod(LogicTable& table, std::string_view method) = 0;
    // Calls a resolved handler; only a decision event's result means anything to the host.
    virtual Value CallHandler(LogicTable& table, HandlerRef handler, Args args) = 0;
    // A module or level table by the name CallTable takes, for the host to resolve a method
    // of it once (ResolveMethod) and call it through CallHandler; null when there is none.
    // The table stays valid while TablesChangeCount() answers what it answered then: the
    // count rises whenever a table is registered or leaves the registry.
    virtual LogicTable* FindTable(std::string_view table) = 0;
    virtual unsigned long long TablesChangeCount() const = 0;

    // The saved record as named fields, and its fill from the store (fields absent from
    // the stored record keep their values). CheckRecord, asked before the fill, says why
    // a stored record cannot be the game's (a field of the wrong type), empty when it can:
    // the store then treats it as damaged.
    virtual Value SaveRecord() = 0;
    virtual void FillRecord(const Value& record) = 0;
    virtual std::string CheckRecord(const Value& record) = 0;
};

}  // namespace ck
