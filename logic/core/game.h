// The one script state: every module table, all global state, and the registry
// of tables and functions that the host and the modules reach by name.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "../../host/entry.h"
#include "../../host/host.h"
#include "callback_table.h"

namespace ck {

namespace scripts {
class base;
class create_trap;
class exl_pet_ability;
class pet_ability;
class pet_egg;
class property;
class property_pet;
class property_wand;
class traps;
}  // namespace scripts
namespace ui {
class abilityindex;
}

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
    scripts::base& base() const { return *base_; }
    scripts::create_trap& create_trap() const { return *create_trap_; }
    ui::abilityindex& abilityindex() const { return *abilityindex_; }
    scripts::pet_ability& pet_ability() const { return *pet_ability_; }
    scripts::exl_pet_ability& exl_pet_ability() const { return *exl_pet_ability_; }
    scripts::traps& traps() const { return *traps_; }
    scripts::property_pet& property_pet() const { return *property_pet_; }
    scripts::pet_egg& pet_egg() const { return *pet_egg_; }
    scripts::property_wand& property_wand() const { return *property_wand_; }
    scripts::property& property() const { return *property_; }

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
    Value CallFunction(std::string_view name, Args args) override { return callFunction(name, args); }
    Value CallTable(std::string_view table, std::string_view method, Args args) override {
        return callTable(table, method, args);
    }
    bool HasTable(std::string_view name) const override { return table(name) != nullptr; }
    bool HasMethod(std::string_view table, std::string_view method) const override;
    Value RaiseEvent(CallbackTable& table, std::string_view event, Args args) override;
    void UpdateCallback(CallbackTable& table, Args args) override;
    Value SaveRecord() override;
    void FillRecord(const Value& record) override;

private:
    Host& host_;
    GameOptions options_;
    std::map<std::string, ScriptTable*, std::less<>> tables_;
    std::map<std::string, std::function<Value(Args)>, std::less<>> functions_;
    SaveRecordSource* saveSource_ = nullptr;

    std::unique_ptr<scripts::base> base_;
    std::unique_ptr<scripts::create_trap> create_trap_;
    std::unique_ptr<ui::abilityindex> abilityindex_;
    std::unique_ptr<scripts::pet_ability> pet_ability_;
    std::unique_ptr<scripts::exl_pet_ability> exl_pet_ability_;
    std::unique_ptr<scripts::traps> traps_;
    std::unique_ptr<scripts::property_pet> property_pet_;
    std::unique_ptr<scripts::pet_egg> pet_egg_;
    std::unique_ptr<scripts::property_wand> property_wand_;
    std::unique_ptr<scripts::property> property_;
};

}  // namespace ck
