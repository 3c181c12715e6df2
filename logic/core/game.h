// The one script state: every module table, all global state, and the registry
// of tables and functions that the host and the modules reach by name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "host/entry.h"
#include "host/host.h"
#include "logic/crystalkeep.h"
#include "logic/core/callback_table.h"

namespace ck {

class Module;
namespace scripts {
class global;
}

// What the saved-record module offers the host's store.
class SaveRecordSource {
public:
    virtual ~SaveRecordSource() = default;
    virtual Value toRecord() = 0;
    virtual void fillFrom(const Value& record) = 0;
    // Why a stored record cannot be filled, empty when it can.
    virtual std::string checkRecord(const Value&) const { return {}; }
};

namespace detail {
// One object per module type; its address is the type's key in the module registry,
// so a lookup needs no more than a declaration of the type.
template <class T>
inline const char moduleKey = 0;
}  // namespace detail

class Game : public Entry {
public:
    explicit Game(Host& host, GameOptions options = {});
    ~Game() override;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Host& host() const { return host_; }
    const GameOptions& options() const { return options_; }
    void Print(std::string_view text) const { host_.global().Print(text); }

    // Every module of the game, window modules included, by its type:
    // game.module<scripts::wavemanager>(). The list that makes them is logic/modules.cpp.
    template <class T>
    T& module() const {
        return *static_cast<T*>(find(&detail::moduleKey<T>));
    }
    // The shared state nearly every module reads.
    scripts::global& global() const { return *global_; }
    // The list hands each module over once it is made; modules go in reverse order.
    template <class T>
    T& adoptModule(std::unique_ptr<T> module) {
        T& ref = *module;
        add(&detail::moduleKey<T>, &ref, std::move(module));
        return ref;
    }

    // The logic's own generator, for the few choices that do not draw from the host's
    // random source. Its seed is the host's: one seed, one game.
    std::mt19937& ownRandom() { return ownRandom_; }
    void seedOwnRandom();

    // Registry. Tables are not owned here.
    void registerTable(std::string name, ScriptTable& table);
    void unregisterTable(std::string_view name, const ScriptTable* table = nullptr);
    ScriptTable* table(std::string_view name) const;
    // A callback table whose Triggers or Update name a missing handler is refused.
    bool registerCallbackTable(std::string name, CallbackTable& table);
    // A named global function. A module's own are the methods its list marks
    // Reach::Function, registered when the module list hands the module over.
    void registerFunction(std::string name, std::function<Value(Args)> fn);
    // A table's methods marked Reach::Function, put (back) under their names: a module
    // that runs again on a visit takes back the names a module run since has taken.
    void registerFunctionsOf(ScriptTable& table);
    // One method of a table as a global function, for a module that defines it only when it runs.
    void registerFunctionOf(ScriptTable& table, std::string_view method);
    bool hasFunction(std::string_view name) const { return functions_.find(name) != functions_.end(); }
    // Every name the registry answers, in name order.
    std::vector<std::string> tableNames() const;
    std::vector<std::string> functionNames() const;
    void setSaveRecordSource(SaveRecordSource* source) { saveSource_ = source; }

    // Calls by name from module to module: the same rules as calls from the host.
    Value callTable(std::string_view table, std::string_view method, Args args = {});
    Value callFunction(std::string_view name, Args args = {});

    // Entry
    void GameInit() override;
    void Update() override;
    void CameraTrackOver() override;
    void StartLoad(double scene, double level) override;
    void OnLoad(double step) override;
    std::string LoadOver(double scene, double level) override;
    void OnVersionUpdate(double oldVersion, double curVersion) override;
    Value CallFunction(std::string_view name, Args args) override;
    Value CallTable(std::string_view table, std::string_view method, Args args) override;
    bool HasTable(std::string_view name) const override { return table(name) != nullptr; }
    bool HasMethod(std::string_view table, std::string_view method) const override;
    Binding BindHandler(std::string_view table, std::string_view method) const override;
    std::shared_ptr<LogicTable> GetCallbackTable(std::string_view name) override;
    Value RaiseEvent(LogicTable& table, std::string_view event, Args args) override;
    void UpdateCallback(LogicTable& table, Args args) override;
    HandlerRef ResolveEvent(LogicTable& table, std::string_view event) override;
    HandlerRef ResolveUpdate(LogicTable& table) override;
    HandlerRef ResolveField(LogicTable& table, std::string_view field) override;
    HandlerRef ResolveMethod(LogicTable& table, std::string_view method) override;
    Value CallHandler(LogicTable& table, HandlerRef handler, Args args) override;
    LogicTable* FindTable(std::string_view name) override { return hostRefused() ? nullptr : table(name); }
    unsigned long long TablesChangeCount() const override { return tablesChanged_; }
    Value SaveRecord() override;
    void FillRecord(const Value& record) override;
    std::string CheckRecord(const Value& record) override;

private:
    void createModules();  // the module list
    // Every name the data refers to that does not resolve (logic/name_check.cpp): the
    // check knows the composed game, so it is defined beside the module list.
    std::vector<std::string> startupCheck() const;
    // A name the data refers to that a later part of the game builds (the same list).
    static bool isPendingName(std::string_view table, std::string_view name);
    void add(const void* key, void* module, std::unique_ptr<Module> owner);
    void* find(const void* key) const;
    // A host built against other host/ headers: the host's calls run nothing.
    bool hostRefused() const { return host_.version() != kHostVersion; }
    // The host hands tables back as LogicTable. A class's layout never changes, so the
    // step from the handed part to the class asked for is searched once per class.
    template <class T>
    T* tableAs(LogicTable& handle) const;

    Host& host_;
    GameOptions options_;
    // Hashed: the host and the modules call by name every frame. Looked up by
    // string_view, without a temporary string.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, ScriptTable*, NameHash, std::equal_to<>> tables_;
    unsigned long long tablesChanged_ = 0;  // rises with every registration and removal
    std::unordered_map<std::string, std::function<Value(Args)>, NameHash, std::equal_to<>> functions_;
    const std::function<Value(Args)>* frameFunction_ = nullptr;  // "Update", once registered
    SaveRecordSource* saveSource_ = nullptr;

    std::mt19937 ownRandom_;
    std::unordered_map<const void*, void*> modules_;
    // The last module found at each slot of the key's address (modules are never removed
    // while the game lives).
    struct Found {
        const void* key = nullptr;
        void* module = nullptr;
    };
    static constexpr std::size_t kFoundSlots = 128;
    mutable Found found_[kFoundSlots];
    // The keys are one-byte objects side by side: their low bits tell them apart.
    static std::size_t foundSlot(const void* key) {
        const auto a = reinterpret_cast<std::uintptr_t>(key);
        return (a ^ (a >> 7) ^ (a >> 14)) % kFoundSlots;
    }
    // The steps found by tableAs: by the table's class, the part of it handed over and
    // the class asked for. Fixed in size, so that a class met in a steady frame allocates
    // nothing; when full, the search runs every time.
    struct Cast {
        const std::type_info* type = nullptr;
        const std::type_info* target = nullptr;
        std::ptrdiff_t part = 0;
        std::ptrdiff_t step = 0;  // kNoCast when the class is not the one asked for
    };
    static constexpr std::size_t kCastSlots = 512;
    mutable Cast casts_[kCastSlots];
    std::vector<std::unique_ptr<Module>> owned_;  // in load order
    scripts::global* global_ = nullptr;
};

}  // namespace ck
