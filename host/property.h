// The item catalogue as the host serves it, and the pet manager.
#pragma once

#include <string>
#include <string_view>

#include "host/value.h"

namespace ck {

// An item object over one catalogue record.
class PropertyItem : public HostObject {
public:
    virtual std::string GetName() = 0;  // key
    virtual double GetGrade() = 0;
    virtual void SetGrade(double g) = 0;
    virtual double GetCurGrade() = 0;  // a staff's upgrade grade, 0 until upgraded
    virtual void SetShow(bool show) = 0;
    virtual bool IsShow() = 0;
    virtual std::string GetIcon() = 0;
    virtual std::string GetInfo() = 0;
    virtual std::string GetEffectFile() = 0;
    virtual std::string GetDisplayName() = 0;
    virtual Value GetField(std::string_view field) = 0;  // any record field by name
    virtual double GetPrice() = 0;         // gold; 0 or less: not sold for gold
    virtual double GetDiamondPrice() = 0;  // 0 or less: not sold for diamonds
    virtual bool IsSale() = 0;
    // trap items
    virtual double GetTrapType() = 0;  // 0 trap, 1 ward
    virtual double GetTagCount() = 0;
    virtual std::string GetTagName(double j) = 0;
    virtual double GetTagData(std::string_view name, double level) = 0;
    virtual bool IsPercentage(std::string_view name) = 0;
    virtual double GetMaxLevel() = 0;
    virtual double GetCost(double level) = 0;      // gold per laying at a level
    virtual double GetUpGold(double level) = 0;    // price of reaching a level
    virtual double GetUpDiamond(double level) = 0;
    virtual double GetCoolTime(double level) = 0;  // seconds
    virtual double GetLevel() = 0;                 // current level, from 0
    virtual void SetLevel(double level) = 0;
    // staff items, at an upgrade grade from 0 (before the first upgrade) to GetTotalGradeNum
    virtual double GetElement() = 0;  // 0 fire, 1 ice, 2 thunder
    virtual double GetTotalGradeNum() = 0;
    virtual double GetUpgradeValueType(double grade) = 0;  // an ability id
    virtual double GetUpgradeValue(double grade) = 0;
    virtual double GetUpGradeExDataNum(double grade) = 0;
    virtual double GetUpGradeExDataType(double grade, double i) = 0;  // i from 0
    virtual double GetUpGradeExDataValue(double grade, double i) = 0;
    // The upgrade from a grade to the next: its gold and diamond prices (0 or less: not
    // offered) and its materials, items of category "drug" (i from 0).
    virtual double GetUpgradeGold(double grade) = 0;
    virtual double GetUpgradeDiamond(double grade) = 0;
    virtual double GetUpGradeExDataLimitNum(double grade) = 0;
    virtual std::string GetUpGradeExDataLimitName(double grade, double i) = 0;
    virtual double GetUpGradeExDataLimitValue(double grade, double i) = 0;
};

class PropertyMgr {
public:
    virtual ~PropertyMgr() = default;
    virtual PropertyItem* GetPropertyTable(std::string_view category, std::string_view key) = 0;  // null if none
    virtual std::string GetName(std::string_view category, double i) = 0;  // i-th key (0-based)
    virtual double GetCount(std::string_view category) = 0;
    virtual void SortByItemGrade(std::string_view category) = 0;
};

// A pet the player owns.
class Pet : public HostObject {
public:
    virtual void Feed(double n) = 0;
    virtual void SetPetMaterial(double slot, std::string_view path) = 0;
    virtual double GetCurLP() = 0;
    virtual double GetMaxLP() = 0;
    virtual double GetCurGrade() = 0;
    virtual double GetMaxGrade() = 0;
    virtual void SetCurGrade(double g) = 0;
    virtual void SetMaxGrade(double g) = 0;
    virtual void SetBaseAbility(double id, double min, double max) = 0;
    virtual void ClearAbilityDataBase() = 0;
    virtual void AddRanAbilityToDataBase(double id, double min, double max, double kind) = 0;
    virtual void RandomPetAbility(double n) = 0;
    virtual void AppendRanHideAbility() = 0;
    // Level = grade + 1; the ratio is the way to the next level, 0 to 1.
    virtual double GetCurLevel() = 0;
    virtual double GetCurLevelRatio() = 0;
    virtual double GetExpType() = 0;  // the experience booster: 1, 2 or 4
    virtual void SetExpType(double type, double seconds) = 0;  // a booster for that long
    virtual bool IsSummon() = 0;
    virtual double GetHunger() = 0;  // what is left of its food; 0: too hungry to come out
    virtual double GetMyAbilityNum() = 0;    // abilities the pet has
    virtual double GetHideAbilityNum() = 0;  // of those, the ones from rolls
    virtual double GetRanAbilityNum() = 0;   // abilities of the pending roll
    virtual void ClearRanAbility() = 0;      // drops the pending roll
    virtual std::string GetName() = 0;       // the pet's key
    // The abilities the pet has (i from 0, its base ability first) and, of those, the
    // rolled ones; an index past the last answers -1.
    virtual double GetMyAbilityType(double i) = 0;
    virtual double GetMyAbilityValue(double i) = 0;
    virtual double GetHideAbilityType(double i) = 0;
    virtual double GetHideAbilityValue(double i) = 0;
    virtual double GetMyAbilityMaxValue() = 0;  // the top of its base ability's range
    // The pending roll: its base ability (-1 and -1 before a roll), the top of that
    // ability's range, and its rolled abilities (j from 0).
    virtual double GetRanBaseAbilityType() = 0;
    virtual double GetRanBaseAbilityValue() = 0;
    virtual double GetMyRanAbilityMaxValue() = 0;
    virtual double GetRanAbilityType(double j) = 0;
    virtual double GetRanAbilityValue(double j) = 0;
};

class PetManager {
public:
    virtual ~PetManager() = default;
    virtual void AddEgg(double level, double count) = 0;
    virtual double GetEggNum(double level) = 0;
    virtual void UpdateEggNum(double level, double change) = 0;
    virtual double GetPetLp(std::string_view key) = 0;
    virtual void SetPetLp(std::string_view key, double v) = 0;
    virtual double GetPetGrade(std::string_view key) = 0;
    virtual void SetPetGrade(std::string_view key, double v) = 0;
    virtual Pet* GetPetTable(std::string_view key) = 0;  // null when the player has no such pet
    virtual double GetEggCategoryNum() = 0;
    virtual double GetEggGoldPrice(double level) = 0;
    virtual double GetEggDiaPrice(double level) = 0;
    virtual double GetEggGoldRanRate(double level) = 0;
    virtual double GetEggDiaRanRate(double level) = 0;
    virtual double GetPetDataBaseNum(double level) = 0;
    virtual std::string GetDataBasePet(double level, double i) = 0;
};

}  // namespace ck
