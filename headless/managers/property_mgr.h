// The item catalogue as served to the logic, once LoadProperty has handed it over:
// one item object per record, over the host's own copy of the record.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "host/property.h"
#include "headless/core.h"
#include "headless/persistent.h"

namespace ck::headless {

class HPropertyItem : public PropertyItem {
public:
    // module: the logic's module that serves the catalogue's records.
    HPropertyItem(HostCore& core, std::string category, std::string key, std::string module);

    std::string GetName() override { return key_; }
    double GetGrade() override;
    void SetGrade(double g) override;
    // A staff's upgrade grade; a pet's record answers its sort grade, which the pet shop
    // writes with SetGrade.
    double GetCurGrade() override { return category_ == "pet" ? GetGrade() : curGrade; }
    double curGrade = 0;  // the upgrade grade UpgradeItem stores
    bool gradeSet() const { return own_.count("Grade") > 0; }
    void SetShow(bool show) override {
        own_["bIsShow"] = show;
        ++writes_;
    }
    bool IsShow() override { return field("bIsShow").truthy(); }
    std::string GetIcon() override { return text("Icon", "icon"); }
    std::string GetInfo() override { return text("Info", "info"); }
    std::string GetEffectFile() override { return text("Effect", "Effect"); }
    std::string GetDisplayName() override { return text("Name", "name"); }
    Value GetField(std::string_view name) override { return field(name); }
    double GetPrice() override;
    double GetDiamondPrice() override;
    bool IsSale() override;
    double GetTrapType() override;
    double GetTagCount() override;
    std::string GetTagName(double j) override;
    double GetTagData(std::string_view name, double level) override;
    bool IsPercentage(std::string_view name) override;
    double GetMaxLevel() override;
    double GetCost(double level) override { return perLevel("Cost", level); }
    double GetUpGold(double level) override { return perLevel("UpGold", level); }
    double GetUpDiamond(double level) override { return perLevel("UpDiamond", level); }
    double GetCoolTime(double level) override { return perLevel("CoolTime", level); }
    double GetLevel() override;
    void SetLevel(double level) override;
    double GetElement() override { return number(field("Element")); }
    double GetTotalGradeNum() override;
    double GetUpgradeValueType(double grade) override;
    double GetUpgradeValue(double grade) override;
    double GetUpGradeExDataNum(double grade) override;
    double GetUpGradeExDataType(double grade, double i) override { return exData(grade, i, "DataType"); }
    double GetUpGradeExDataValue(double grade, double i) override { return exData(grade, i, "DataValue"); }
    double GetUpgradeGold(double grade) override;
    double GetUpgradeDiamond(double grade) override;
    double GetUpGradeExDataLimitNum(double grade) override;
    std::string GetUpGradeExDataLimitName(double grade, double i) override;
    double GetUpGradeExDataLimitValue(double grade, double i) override;

    const std::string& category() const { return category_; }
    const std::string& key() const { return key_; }
    // A field set over the catalogue's record for this run (a test's own prices); not saved.
    void setField(std::string_view name, Value v) {
        own_[std::string(name)] = std::move(v);
        ++writes_;
    }
    // Raised by every write over the record, which itself never changes once read: a
    // field read once stays right while this stays the same.
    unsigned long long writes() const { return writes_; }

private:
    std::string text(std::string_view field, std::string_view eggField) const;
    static double number(const Value& v);
    bool isTrap(std::string_view call) const;
    TablePtr tag(std::string_view name) const;
    TablePtr listField(std::string_view field) const;  // an empty list, recorded, when absent
    double perLevel(std::string_view list, double level);
    bool isStaff(std::string_view call) const;
    TablePtr upgradeRow(double grade, std::string_view call) const;
    double exData(double grade, double i, std::string_view field);
    // The row of the upgrade from a grade; null past the top grade, where none is offered.
    TablePtr nextRow(double grade, std::string_view call) const;
    Value needItem(double grade, double i, std::string_view field, std::string_view call);

    HostCore& core_;
    std::string category_, key_;
    // The record as the catalogue holds it, read only, and the fields the player's
    // game has changed over it.
    Value field(std::string_view name) const {
        auto it = own_.find(name);
        return it != own_.end() ? it->second : record().get(name);
    }
    const Table& record() const;
    std::string module_;
    mutable std::shared_ptr<const Table> record_;
    std::map<std::string, Value, std::less<>> own_;
    unsigned long long writes_ = 0;
    double level_ = 0;
};

class HPropertyMgr : public PropertyMgr, public Persistent {
public:
    explicit HPropertyMgr(HostCore& core) : core_(core) {}
    PropertyItem* GetPropertyTable(std::string_view category, std::string_view key) override;
    std::string GetName(std::string_view category, double i) override;
    double GetCount(std::string_view category) override;
    void SortByItemGrade(std::string_view category) override;
    // A staff's upgrade grade (UpgradeItem of the item manager); false when there is no such item.
    bool upgrade(std::string_view category, std::string_view key, double grade);

    // The hand-over: reads the catalogue that the logic's module at path offers.
    void load(std::string_view path);
    bool loaded() const { return loaded_; }
    // Runs fn once the catalogue is there: at once, or when it is loaded. The managers'
    // restores check their state against it.
    void whenLoaded(std::function<void()> fn);
    HPropertyItem* find(std::string_view category, std::string_view key) const;
    const std::vector<std::unique_ptr<HPropertyItem>>* items(std::string_view category) const;

    // The player's part of the catalogue: trap levels and items shown in the lists.
    // A state read before the catalogue is loaded is applied when it is.
    Value saveState() const override;
    void loadState(const Value& state) override;

private:
    const std::vector<std::unique_ptr<HPropertyItem>>* categoryFor(std::string_view category, std::string_view call);

    HostCore& core_;
    void apply(const Value& state);
    bool loaded_ = false;
    Value pending_;
    std::vector<std::function<void()>> onLoaded_;
    std::map<std::string, std::vector<std::unique_ptr<HPropertyItem>>, std::less<>> categories_;
};

}  // namespace ck::headless
