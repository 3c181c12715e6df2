// The item catalogue as served to the logic, once LoadProperty has handed it over.
#pragma once

#include "../../host/property.h"
#include "../core.h"

namespace ck::headless {

class HPropertyMgr : public PropertyMgr {
public:
    explicit HPropertyMgr(HostCore& core) : core_(core) {}
    PropertyItem* GetPropertyTable(std::string_view, std::string_view) override { return nullptr; }
    std::string GetName(std::string_view, double) override { return ""; }
    double GetCount(std::string_view) override { return 0; }
    void SortByItemGrade(std::string_view) override {}

private:
    HostCore& core_;
};

class HPetManager : public PetManager {
public:
    explicit HPetManager(HostCore& core) : core_(core) {}
    void AddEgg(double level, double count) override { eggs_[static_cast<int>(level)] += count; }
    double GetEggNum(double level) override { return eggs_[static_cast<int>(level)]; }
    double GetPetLp(std::string_view key) override { return lp_[std::string(key)]; }
    void SetPetLp(std::string_view key, double v) override { lp_[std::string(key)] = v; }
    double GetPetGrade(std::string_view key) override { return grade_[std::string(key)]; }
    void SetPetGrade(std::string_view key, double v) override { grade_[std::string(key)] = v; }
    Pet* GetPetTable(std::string_view) override { return nullptr; }
    double GetEggCategoryNum() override { return 3; }
    double GetEggGoldPrice(double) override { return 0; }
    double GetEggDiaPrice(double) override { return 0; }
    double GetEggGoldRanRate(double) override { return 0; }
    double GetEggDiaRanRate(double) override { return 0; }
    double GetPetDataBaseNum(double) override { return 0; }
    std::string GetDataBasePet(double, double) override { return ""; }

private:
    HostCore& core_;
    std::map<int, double> eggs_;
    std::map<std::string, double> lp_, grade_;
};

}  // namespace ck::headless
