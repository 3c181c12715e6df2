// The host's gameplay managers, in memory, persisted beside the saved record.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/entity_manager.h"
#include "host/managers.h"
#include "headless/core.h"
#include "headless/managers/talent_mgr.h"
#include "headless/persistent.h"

namespace ck::headless {

class HPropertyMgr;

class HUserItemMgr : public UserItemMgr, public Persistent {
public:
    HUserItemMgr(HostCore& core, EntityManager& entities) : core_(core), entities_(entities) {}
    void AddItem(std::string_view category, std::string_view key) override;
    double GetItemNum(std::string_view category, std::string_view key) override;
    double GetChangeCount() override { return changes_; }
    void SetItemNum(std::string_view category, std::string_view key, double n) override;
    void AddItemNum(std::string_view category, std::string_view key, double n) override;
    void UpgradeItem(std::string_view category, std::string_view key, double grade) override;
    // Gold, diamonds and score are the logic's own amounts, asked by name.
    double GetGold() override { return ask("GetGold"); }
    double GetDiamond() override { return ask("GetDiamond"); }
    void SetGold(double n) override { tell("ChangeGold", n); }
    void SetDiamond(double n) override { tell("ChangeDiamond", n); }
    double GetScore() override { return ask("GetScore"); }
    double GetLevleGrade(double difficulty, double scene, double level) override;
    void SetLevleGrade(double difficulty, double scene, double level, double grade) override;
    void InitPlayerGrade(double grade) override;
    void HasStartGame() override;
    bool IsStartGame() override { return startGame_; }
    void InserAchieveAward(double id) override;
    void AchieveAward(double id) override;
    bool IsGetAchieveAward(double id) override { return awarded_.count(id) > 0; }
    void SetPlayerOwnStaff(std::string_view key, double slot) override;
    std::string GetPlayerOwnStaff(double slot) override;
    // Where a staff's grade is kept: the catalogue's record of it. Answers false when there is none.
    std::function<bool(std::string_view category, std::string_view key, double grade)> onUpgrade;

    Value saveState() const override;
    void loadState(const Value& state) override;
    // The catalogue that restored staff keys are checked against.
    void useCatalogue(HPropertyMgr& catalogue) { catalogue_ = &catalogue; }

    // Items by "category/key".
    const std::map<std::string, double, std::less<>>& items() const { return items_; }
    const std::set<double>& pendingAwards() const { return pending_; }
    const std::map<int, std::string>& ownStaff() const { return staff_; }

private:
    double ask(std::string_view fn);
    void restoreStaff(const Value& staff);
    void tell(std::string_view fn, double n);
    static std::string key(std::string_view c, std::string_view k) { return std::string(c) + "/" + std::string(k); }
    static std::string gradeKey(double d, double s, double l) {
        return FormatNumber(d) + "/" + FormatNumber(s) + "/" + FormatNumber(l);
    }
    HostCore& core_;
    EntityManager& entities_;
    HPropertyMgr* catalogue_ = nullptr;
    std::map<std::string, double, std::less<>> items_;
    double changes_ = 0;  // raised by every write of items_
    std::string lookup_;  // GetItemNum's key
    struct Asked {
        std::string category, key;
        const double* count = nullptr;  // null: no such key among `keys` keys
        size_t keys = static_cast<size_t>(-1);
    };
    std::array<Asked, 4> asked_;  // GetItemNum's last answers
    size_t nextAsked_ = 0;
    std::map<std::string, double, std::less<>> grades_;  // best grade by "difficulty/scene/level"
    std::set<double> pending_, awarded_;
    std::map<int, std::string> staff_;
    bool startGame_ = false;
};

// The attribute ids in the order registered, and the data written to each.
class HGameDataMgr : public GameDataMgr {
public:
    explicit HGameDataMgr(HostCore& core) : core_(core) {}
    void AddModifierEntity(std::string_view id) override;
    std::string GetEntityID(double index) override;
    void ModifierData(std::string_view id, double dataType, double value) override;
    void SetPlayerMaxHP(double bonus) override;
    void SetCrystalMaxHP(double bonus) override;
    double GetMaxHP(std::string_view id) override;
    // The actors whose maximum takes the bonus are told of a change.
    std::function<void()> onMaxHpBonus;
    // Has the logic write the talent data of every registered id (UpdateGameDataModifier).
    void refresh();
    // The data written to an id; null when none was.
    const std::map<double, double>* modifiers(std::string_view id) const;

    std::vector<std::string> ids;
    std::map<std::string, std::map<double, double>, std::less<>> data;  // id -> data type -> value
    unsigned long long writes = 0;  // raised by each ModifierData

private:
    HostCore& core_;
};

class HHostFunctions : public HostFunctions {
public:
    explicit HHostFunctions(HostCore& core) : core_(core) {}
    void SetTowerNumber(double n) override {
        towerNumber = n;
        core_.journal.add("towers", FormatNumber(n));
    }
    double towerNumber = 0;

private:
    HostCore& core_;
};

}  // namespace ck::headless
