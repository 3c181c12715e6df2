/*
 * Joins the host to the logic's modules: it builds the modules, keeps tables and functions by
 * name, and passes host calls to them. Adding a module also registers its methods of function
 * reach, so a host entry such as StartLoad becomes a lookup by name and a call with its arguments.
 * Actor events take one of two ways: RaiseEvent searches by name on each call, while the Resolve
 * methods give a handler once for CallHandler to run many times. Most host entries first ask
 * hostRefused and then do nothing or give an empty result. Tables and functions are held by bare
 * pointers, so what they name must outlive its entry.
 */
#include "logic/core/game.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "logic/core/module.h"
#include "logic/core/trigger_table.h"

namespace ck {

Host& Module::host() const { return game_.host(); }
void Module::Print(std::string_view text) const { game_.Print(text); }

Game::Game(Host& host, GameOptions options)
    : host_(host),
      options_(options),
      ownRandom_(0) {
    // An older or newer host may not answer the call at all.
    if (!hostRefused()) seedOwnRandom();
    // Runs on a refused host too, where ownRandom_ keeps its fixed seed of 0 because the host was
    // not asked for one.
    createModules();
}

void Game::seedOwnRandom() {
    std::uint64_t s = host_.global().GetRandomSeed();
    // seed_seq works in 32-bit words, so the 64-bit seed goes in as two, low half first:
    // 0x0000000100000002 gives 2, then 1. Passing it whole would lose the high half.
    std::seed_seq seq{static_cast<std::uint32_t>(s), static_cast<std::uint32_t>(s >> 32)};
    ownRandom_.seed(seq);
}

Game::~Game() {
    // The last loaded first: a module may lean on those loaded before it.
    while (!owned_.empty()) owned_.pop_back();
}

// The slot is cleared because it may still hold an older module for this key. If it held another
// key, that one is simply looked up in the map again by find. The owner is moved last, since the
// line before still reads through it; the move leaves the module's address unchanged, so the
// registered functions stay valid.
void Game::add(const void* key, void* module, std::unique_ptr<Module> owner) {
    modules_[key] = module;
    found_[foundSlot(key)] = {};
    registerFunctionsOf(*owner);
    owned_.push_back(std::move(owner));
}

void* Game::find(const void* key) const {
    // Modules are asked for many times a frame: the slot of the key's address is tried first.
    Found& slot = found_[foundSlot(key)];
    if (slot.key == key) return slot.module;
    auto it = modules_.find(key);
    if (it == modules_.end()) {
        // A module type missing from the list: a fault of the build, not of any input.
        std::fputs("crystalkeep: a module is looked up that the module list does not make\n", stderr);
        std::abort();
    }
    // Two keys that share a slot push each other out, which costs a map lookup and does not change
    // the answer.
    slot = {key, it->second};
    return it->second;
}

namespace {
// Marks a remembered cast that failed. Zero would not do, because a step of 0 is a good cast to a
// part at the same address.
constexpr std::ptrdiff_t kNoCast = PTRDIFF_MIN;
}

// A dynamic_cast that remembers its outcome. For one run-time type, one target and one position of
// the handle inside the whole object, the distance to the target part is fixed, so it can be
// reused for every object of that type. If the target lies 16 bytes past the handle, step is 16
// and the next such object gets at + 16 without a type search.
template <class T>
T* Game::tableAs(LogicTable& handle) const {
    char* const at = reinterpret_cast<char*>(&handle);
    const std::type_info* type = &typeid(handle);
    const std::type_info* target = &typeid(T);
    // dynamic_cast to void* gives the start of the whole object. The offset belongs to the key
    // because the same class could hold more than one LogicTable part, each at its own distance
    // from the target.
    const std::ptrdiff_t part = at - static_cast<char*>(dynamic_cast<void*>(&handle));
    std::uint64_t h = (reinterpret_cast<std::uintptr_t>(type) >> 4) * 0x9E3779B97F4A7C15ull;
    h ^= (reinterpret_cast<std::uintptr_t>(target) >> 4) ^ static_cast<std::uint64_t>(part);
    h ^= h >> 29;
    // Probes slot by slot from the hash. An entry goes into the first empty slot on its path, so
    // meeting an empty one proves the cast is not remembered yet.
    for (std::size_t i = 0; i < kCastSlots; ++i) {
        Cast& c = casts_[(h + i) % kCastSlots];
        if (!c.type) {
            T* found = dynamic_cast<T*>(&handle);
            c = {type, target, part, found ? reinterpret_cast<char*>(found) - at : kNoCast};
            return found;
        }
        if (c.type == type && c.target == target && c.part == part)
            return c.step == kNoCast ? nullptr : reinterpret_cast<T*>(at + c.step);
    }
    // All slots are taken by other casts: the answer is still right, but is worked out anew each
    // time.
    return dynamic_cast<T*>(&handle);
}

// A table already under this name is replaced.
void Game::registerTable(std::string name, ScriptTable& table) {
    tables_[std::move(name)] = &table;
    ++tablesChanged_;
}

// With a table given, the name is dropped only if it still points to that table. So when B has
// replaced A under a name, unregistering A leaves B in place. A null table drops whatever holds
// the name.
void Game::unregisterTable(std::string_view name, const ScriptTable* table) {
    auto it = tables_.find(name);
    if (it != tables_.end() && (!table || it->second == table)) {
        tables_.erase(it);
        ++tablesChanged_;
    }
}

ScriptTable* Game::table(std::string_view name) const {
    auto it = tables_.find(name);
    return it == tables_.end() ? nullptr : it->second;
}

std::vector<std::string> Game::tableNames() const {
    std::vector<std::string> out;
    for (const auto& [name, t] : tables_) out.push_back(name);
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> Game::functionNames() const {
    std::vector<std::string> out;
    for (const auto& [name, f] : functions_) out.push_back(name);
    std::sort(out.begin(), out.end());
    return out;
}

// The check comes before registration, so a refused table leaves an earlier one of the same name
// in force. Only the first missing handler is reported.
bool Game::registerCallbackTable(std::string name, CallbackTable& table) {
    std::string missing = table.missingHandler();
    if (!missing.empty()) {
        Print("unknown method " + name + "." + missing + " (named by its Triggers or Update): the table is refused");
        return false;
    }
    registerTable(std::move(name), table);
    return true;
}

void Game::registerFunction(std::string name, std::function<Value(Args)> fn) {
    functions_[std::move(name)] = std::move(fn);
}

void Game::registerFunctionsOf(ScriptTable& table) {
    for (const auto& m : table.methods().entries())
        if (m.reach == Reach::Function) registerFunctionOf(table, m.name);
}

void Game::registerFunctionOf(ScriptTable& table, std::string_view method) {
    const MethodEntry* m = table.methods().find(method);
    if (!m) {
        Print("unknown method " + std::string(method) + " (to be a global function)");
        return;
    }
    const MethodFn* fn = &m->fn;
    ScriptTable* t = &table;
    // The closure keeps pointers to the table and to the entry in its method list, not copies, so
    // both must live as long as the function can be called. A later registration under the same
    // name takes its place.
    functions_[m->name] = [t, fn](Args args) { return (*fn)(*t, args); };
}

// An unknown table or method is printed and gives an empty value, which the caller cannot tell
// from a method that returned nothing.
Value Game::callTable(std::string_view name, std::string_view method, Args args) {
    ScriptTable* t = table(name);
    if (!t) {
        Print("unknown table " + std::string(name) + " (calling " + std::string(method) + ")");
        return {};
    }
    auto r = t->call(method, args);
    if (!r) {
        Print("unknown method " + std::string(name) + "." + std::string(method));
        return {};
    }
    return *r;
}

Value Game::callFunction(std::string_view name, Args args) {
    auto it = functions_.find(name);
    if (it == functions_.end()) {
        Print("unknown function " + std::string(name));
        return {};
    }
    return it->second(args);
}

bool Game::HasMethod(std::string_view name, std::string_view method) const {
    ScriptTable* t = table(name);
    return t && t->hasMethod(method);
}

Binding Game::BindHandler(std::string_view name, std::string_view method) const {
    if (HasMethod(name, method)) return Binding::Defined;
    return isPendingName(name, method) ? Binding::Pending : Binding::Unknown;
}

std::shared_ptr<LogicTable> Game::GetCallbackTable(std::string_view name) {
    if (hostRefused()) return nullptr;
    auto* t = dynamic_cast<CallbackTable*>(table(name));
    if (!t) {
        Print("unknown table " + std::string(name) + " (a callback table the host attaches)");
        return nullptr;
    }
    // Empty when no shared_ptr owns the table, as with one that is a plain member of another
    // object. Otherwise the host shares ownership, and the table lives on while the host holds it.
    std::shared_ptr<LogicTable> shared = t->weak_from_this().lock();
    if (!shared) Print("callback table " + std::string(name) + " is not one the host may hold");
    return shared;
}

Value Game::RaiseEvent(LogicTable& handle, std::string_view event, Args args) {
    if (hostRefused()) return {};
    auto* table = tableAs<CallbackTable>(handle);
    if (!table) {
        Print("event " + std::string(event) + " raised on a table that is not a callback table");
        return {};
    }
    const std::string* handler = table->handlerFor(event);
    // An unmapped event is normal and passes without a message, unlike a mapped handler that does
    // not exist.
    if (!handler) return {};
    auto r = table->call(*handler, args);
    if (!r) {
        Print("callback handler missing: " + *handler);
        return {};
    }
    // Only a decision event's result steers the host's actor.
    return CallbackTable::IsDecisionEvent(event) ? std::move(*r) : Value();
}

void Game::UpdateCallback(LogicTable& handle, Args args) {
    if (hostRefused()) return;
    auto* table = tableAs<CallbackTable>(handle);
    if (!table) {
        Print("frame call on a table that is not a callback table");
        return;
    }
    if (table->Update.empty()) return;
    if (!table->call(table->Update.str(), args)) Print("callback frame handler missing: " + table->Update);
}

// A resolved handler is the table's own handle on the method's entry in its static list.
HandlerRef Game::ResolveEvent(LogicTable& handle, std::string_view event) {
    // The answer holds for the mapping as it is now. Triggers counts its writes, and after a
    // change the event has to be resolved again.
    auto* table = tableAs<CallbackTable>(handle);
    if (!table) return nullptr;
    const std::string* handler = table->handlerFor(event);
    if (!handler) return nullptr;
    const MethodEntry* m = table->methods().find(*handler);
    if (!m) Print("callback handler missing: " + *handler);
    return table->resolve(m);
}

// Asked when the host attaches a table: its handles are made then, whatever it maps.
HandlerRef Game::ResolveUpdate(LogicTable& handle) {
    auto* table = tableAs<CallbackTable>(handle);
    if (!table) return nullptr;
    table->prepareHandles();
    if (table->Update.empty()) return nullptr;
    const MethodEntry* m = table->methods().find(table->Update.str());
    if (!m) Print("callback frame handler missing: " + table->Update);
    return table->resolve(m);
}

HandlerRef Game::ResolveField(LogicTable& handle, std::string_view field) {
    auto* table = tableAs<TriggerTable>(handle);
    if (!table) return nullptr;
    table->prepareHandles();
    // Only these two fields name handlers; another field name gives null without a message.
    const HandlerName* name = field == "OnEnter" ? &table->OnEnter : field == "OnExit" ? &table->OnExit : nullptr;
    if (!name || name->empty()) return nullptr;
    const MethodEntry* m = table->methods().find(name->str());
    if (!m) Print("trigger handler missing: " + *name);
    return table->resolve(m);
}

HandlerRef Game::ResolveMethod(LogicTable& handle, std::string_view method) {
    auto* table = tableAs<ScriptTable>(handle);
    return table ? table->resolve(table->methods().find(method)) : nullptr;
}

// The handle names its table, so the call needs no run-time type search.
Value Game::CallHandler(LogicTable& handle, HandlerRef handler, Args args) {
    if (hostRefused() || !handler) return {};
    auto* r = static_cast<const ResolvedHandler*>(handler);
    // Handles belong to one table, not to its class: a handle resolved on a table is turned down
    // for its clone, which would otherwise run the method on the wrong object. The handle is read
    // to find this out, so it must still exist.
    if (r->table != &handle) {
        Print("a resolved handler called on a table other than its own");
        return {};
    }
    return r->entry->fn(*r->self, args);
}

// Without a save source the result is an empty table rather than an empty value, so the caller
// gets a record it can read either way.
Value Game::SaveRecord() { return saveSource_ ? saveSource_->toRecord() : Value(std::make_shared<Table>()); }

void Game::FillRecord(const Value& record) {
    if (!hostRefused() && saveSource_) saveSource_->fillFrom(record);
}

std::string Game::CheckRecord(const Value& record) {
    // The && binds before the ?:, so the source is asked only when the host is accepted and a
    // source is set.
    return !hostRefused() && saveSource_ ? saveSource_->checkRecord(record) : std::string();
}

// The entry points are served by the entry module once it has registered them.
// On a host built against other host/ headers nothing starts.
void Game::GameInit() {
    if (hostRefused()) {
        Print("host version " + std::to_string(host_.version()) + " does not match the logic's host version " +
              std::to_string(kHostVersion) + ": the game does not start");
        return;
    }
    // Every name the data and the logic's own calls refer to must resolve.
    for (const auto& line : startupCheck()) Print(line);
    // The check's lines are only printed; the entry runs even when some names did not resolve.
    callFunction("GameInit");
}
void Game::Update() {
    if (hostRefused()) return;
    // Functions are replaced in place and never removed, so the entry once found stays
    // valid and sees every later registration under the name.
    if (!frameFunction_) {
        auto it = functions_.find("Update");
        // Until a function is registered as Update, frames pass quietly and the search is repeated
        // on the next one. Going through callFunction would print a line each frame.
        if (it == functions_.end()) return;
        frameFunction_ = &it->second;
    }
    (*frameFunction_)({});
}
void Game::CameraTrackOver() {
    if (!hostRefused()) callFunction("CameraTrackOver");
}
void Game::StartLoad(double scene, double level) {
    if (hostRefused()) return;
    Value a[] = {scene, level};
    callFunction("StartLoad", a);
}
void Game::OnLoad(double step) {
    if (hostRefused()) return;
    Value a[] = {step};
    callFunction("OnLoad", a);
}
std::string Game::LoadOver(double scene, double level) {
    if (hostRefused()) return "";
    Value a[] = {scene, level};
    return callFunction("LoadOver", a).asString();
}
void Game::OnVersionUpdate(double oldVersion, double curVersion) {
    if (hostRefused()) return;
    Value a[] = {oldVersion, curVersion};
    callFunction("OnVersionUpdate", a);
}
Value Game::CallFunction(std::string_view name, Args args) { return hostRefused() ? Value() : callFunction(name, args); }
Value Game::CallTable(std::string_view table, std::string_view method, Args args) {
    return hostRefused() ? Value() : callTable(table, method, args);
}

}  // namespace ck
