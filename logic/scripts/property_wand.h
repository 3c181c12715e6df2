// The staff catalogue and the staff-upgrade chances.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "logic/core/module.h"

namespace ck::scripts {

struct StaffSkill {
    double Index = 0;
    std::string BaseSkill;  // the spell the attack casts
    double AttackID = 0;
};

struct StaffExData {
    double DataType = 0;  // an ability id
    double DataValue = 0;
};

struct StaffNeedItem {
    std::string itemname;  // a stone key
    double itemvalue = 0;
};

// One upgrade level of a staff.
struct StaffUpgrade {
    double Upgrade = 0;
    std::optional<double> Rate;  // absent: the shared chance of the level holds
    double AtkType = 0;          // an ability id
    double AtkValue = 0;
    double Gold = 0;
    double Dia = 0;
    std::vector<StaffExData> ExData;
    std::vector<StaffNeedItem> NeedItem;
};

struct StaffRecord {
    std::string Name;
    double Price = 0;
    double Diamond = 0;
    double Grade = 1;
    std::string Icon;
    std::string Info;
    double Element = 0;
    std::string Effect;
    std::string Shadow;
    std::string NextLevel;
    bool bIsShow = true;
    bool bIsSale = true;
    bool bShortCutUse = false;
    double UnLockLv = 0;
    std::vector<StaffSkill> SkillList;
    std::vector<StaffUpgrade> AtkList;  // row i is upgrade level i + 1
};

struct StaffEntry {
    std::string key;
    StaffRecord record;
};

struct EquipSucRateRow {
    double rate = 0;
};

class property_wand : public Module {
public:
    explicit property_wand(Game& game);

    std::vector<StaffEntry> records;           // by element, in tier order
    std::vector<EquipSucRateRow> EquipSucRate;  // row i is upgrade level i + 1

    const StaffRecord* Find(std::string_view key) const;
    // The row of an upgrade level from 1, or null.
    const StaffUpgrade* Upgrade(const StaffRecord& staff, double level) const;
    const EquipSucRateRow* SucRate(double level) const;
};

}  // namespace ck::scripts
