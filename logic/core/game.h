// The one script state: every module table, all global state, and the registry
// of tables and functions that the host and the modules reach by name.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "host/entry.h"
#include "host/host.h"
#include "logic/core/callback_table.h"

namespace ck {

class GameEntry;
class Module;
class SaveData;
namespace scripts {
class actor_callback;
class base;
class create_trap;
class dataglobal;
class gamedatamgr;
class exl_pet_ability;
class global;
class library;
class MoneyControl;
class pet_ability;
class pet_egg;
class playerexp;
class portal_arena;
class talentmgr;
class property;
class property_pet;
class property_wand;
class traps;
}  // namespace scripts
namespace ui {
class abilityindex;
class channel;
class petgrade;
class uientry;
class uiglobal;
}  // namespace ui

// What the saved-record module offers the host's store.
class SaveRecordSource {
public:
    virtual ~SaveRecordSource() = default;
    virtual Value toRecord() = 0;
    virtual void fillFrom(const Value& record) = 0;
};

struct GameOptions {
    bool developer = false;  // opens the developer entries by name
};

class Game : public Entry {
public:
    explicit Game(Host& host, GameOptions options = {});
    ~Game() override;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Host& host() const { return host_; }
    const GameOptions& options() const { return options_; }
    void Print(std::string_view text) const { host_.global().Print(text); }

    // Modules
    scripts::playerexp& playerexp() const { return *playerexp_; }
    scripts::global& global() const { return *global_; }
    scripts::base& base() const { return *base_; }
    scripts::actor_callback& actorCallback() const { return *actorCallback_; }
    scripts::create_trap& create_trap() const { return *create_trap_; }
    ui::abilityindex& abilityindex() const { return *abilityindex_; }
    scripts::pet_ability& pet_ability() const { return *pet_ability_; }
    scripts::exl_pet_ability& exl_pet_ability() const { return *exl_pet_ability_; }
    scripts::traps& traps() const { return *traps_; }
    scripts::property_pet& property_pet() const { return *property_pet_; }
    scripts::pet_egg& pet_egg() const { return *pet_egg_; }
    scripts::property_wand& property_wand() const { return *property_wand_; }
    scripts::property& property() const { return *property_; }
    scripts::dataglobal& dataglobal() const { return *dataglobal_; }
    scripts::portal_arena& portalArena() const { return *portalArena_; }
    ui::uientry& uientry() const { return *uientry_; }
    ui::channel& channel() const { return *channel_; }
    GameEntry& gameEntry() const { return *gameEntry_; }
    scripts::library& library() const { return *library_; }
    scripts::MoneyControl& moneyControl() const { return *moneyControl_; }
    ui::uiglobal& uiglobal() const { return *uiglobal_; }
    ui::petgrade& petgrade() const { return *petgrade_; }

    // Window modules, created with the layout and found by their window's name.
    template <class T>
    T& window() const { return static_cast<T&>(*windows_.at(T::kWindow)); }
    template <class T>
    T& adoptWindow(std::unique_ptr<T> module) {
        T& ref = *module;
        windows_[T::kWindow] = std::move(module);
        return ref;
    }
    // The logic's own generator, seeded from the clock, for the few choices that
    // do not draw from the host's random source.
    std::mt19937& ownRandom() { return ownRandom_; }
    SaveData& saveData() const { return *saveData_; }
    scripts::talentmgr& talentmgr() const { return *talentmgr_; }
    scripts::gamedatamgr& gamedatamgr() const { return *gamedatamgr_; }
    // Tables reached only by name (window modules, level tables), owned for the run.
    void adopt(std::unique_ptr<Module> module);
    // The player's one shared callback table.
    std::shared_ptr<CallbackTable> playerCallback() const;

    // Registry. Tables are not owned here.
    void registerTable(std::string name, ScriptTable& table);
    void unregisterTable(std::string_view name, const ScriptTable* table = nullptr);
    ScriptTable* table(std::string_view name) const;
    // A callback table whose Triggers or Update name a missing handler is refused.
    bool registerCallbackTable(std::string name, CallbackTable& table);
    // A named global function served by a method of a table.
    void registerFunction(std::string name, ScriptTable& table, std::string method);
    void registerFunction(std::string name, std::function<Value(Args)> fn);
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
    Value RaiseEvent(LogicTable& table, std::string_view event, Args args) override;
    void UpdateCallback(LogicTable& table, Args args) override;
    Value SaveRecord() override;
    void FillRecord(const Value& record) override;

private:
    // A host built against other host/ headers: the host's calls run nothing.
    bool hostRefused() const { return host_.version() != kHostVersion; }

    Host& host_;
    GameOptions options_;
    std::map<std::string, ScriptTable*, std::less<>> tables_;
    std::map<std::string, std::function<Value(Args)>, std::less<>> functions_;
    SaveRecordSource* saveSource_ = nullptr;

    std::mt19937 ownRandom_;
    std::unique_ptr<scripts::playerexp> playerexp_;
    std::unique_ptr<scripts::global> global_;
    std::unique_ptr<scripts::base> base_;
    std::unique_ptr<scripts::actor_callback> actorCallback_;
    std::unique_ptr<scripts::create_trap> create_trap_;
    std::unique_ptr<ui::abilityindex> abilityindex_;
    std::unique_ptr<scripts::pet_ability> pet_ability_;
    std::unique_ptr<scripts::exl_pet_ability> exl_pet_ability_;
    std::unique_ptr<scripts::traps> traps_;
    std::unique_ptr<scripts::property_pet> property_pet_;
    std::unique_ptr<scripts::pet_egg> pet_egg_;
    std::unique_ptr<scripts::property_wand> property_wand_;
    std::unique_ptr<scripts::property> property_;
    std::unique_ptr<scripts::dataglobal> dataglobal_;
    std::unique_ptr<scripts::portal_arena> portalArena_;
    std::unique_ptr<ui::uientry> uientry_;
    std::unique_ptr<ui::channel> channel_;
    std::unique_ptr<scripts::talentmgr> talentmgr_;
    std::unique_ptr<scripts::gamedatamgr> gamedatamgr_;
    std::unique_ptr<GameEntry> gameEntry_;
    std::unique_ptr<scripts::library> library_;
    std::unique_ptr<scripts::MoneyControl> moneyControl_;
    std::unique_ptr<ui::uiglobal> uiglobal_;
    std::unique_ptr<ui::petgrade> petgrade_;
    std::map<std::string, std::unique_ptr<ScriptTable>, std::less<>> windows_;
    std::unique_ptr<SaveData> saveData_;
    std::vector<std::unique_ptr<Module>> adopted_;
};

}  // namespace ck
