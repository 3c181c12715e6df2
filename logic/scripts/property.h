// The item catalogue `property`: every category of item records, which the host
// reads at start-up and serves as item objects, and the lookups over it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "logic/core/module.h"
#include "logic/scripts/traps.h"

namespace ck::scripts {

class property_pet;
class property_wand;
class pet_egg;

// A number of a catalogue record: records keep some as numeric strings; none when
// the field is missing or not a number.
std::optional<double> CatalogueNumber(const Value& v);

// A consumable: potions, pet food, boosters, the coin magnet and the staff stones.
struct DrugRecord {
    std::string Name;
    std::string Icon;
    std::string Info;
    std::string Element = "0";
    std::string Effect;
    std::string Price = "0";  // gold; "0" is not for sale for gold
    double Diamond = 0;
    double Grade = 0;
    bool bIsShow = true;
    bool bIsSale = true;
    bool bShortCutUse = false;
    bool bOnceSale = false;
    std::string Value = "0";
    double Sustain = 18;
};

// One stat row of a trap item's upgrade table: a text key over a level-record field.
struct TrapTag {
    std::string name;
    std::string field;
    bool percentage = false;
};

// A trap or ward item, with one laying record per level (entry level + 1 in the
// game's 1-based lists; index level here) and its per-level prices.
struct TrapItemRecord {
    std::string Name;
    std::string Icon;
    std::string Info;
    std::string Element = "0";
    std::string Effect;
    std::string Price = "0";
    double Diamond = 0;
    double Grade = 0;
    bool bIsShow = true;
    bool bIsSale = true;
    bool bShortCutUse = true;
    std::string Value = "0";
    double Sustain = 0;
    double TrapType = 0;  // 0 trap, 1 ward
    std::vector<TrapLevel> property_list;
    std::vector<double> Cost;       // gold per laying, by level
    std::vector<double> UpGold;     // price of reaching a level; 0: not offered
    std::vector<double> UpDiamond;
    std::vector<double> CoolTime;   // seconds, by level
    std::vector<TrapTag> Tags;
};

template <class R>
struct Keyed {
    std::string key;
    R record;
};

class property : public Module {
public:
    explicit property(Game& game);
    const MethodTable& methods() const override;

    // The categories in catalogue order; pet, egg and wand records are their modules'.
    std::vector<Keyed<DrugRecord>> drug;
    std::vector<Keyed<TrapItemRecord>> trap;
    const property_pet& pet;
    const pet_egg& egg;
    const property_wand& wand;

    const DrugRecord* FindDrug(std::string_view key) const;
    const TrapItemRecord* FindTrap(std::string_view key) const;

    // The whole catalogue as the host reads it: a table per category whose keyed fields
    // are the records and whose list part holds the keys in catalogue order.
    Value Catalogue() const;
    // One record of the catalogue, as the host reads it; nothing for an unknown one.
    Value Record(std::string_view category, std::string_view key) const;

    // Lookups; an unknown key or a level without a row yields nothing.
    std::optional<double> GetWandUnLockLevel(std::string_view wndname) const;
    std::optional<double> GetWandDisplaySucRate(std::string_view wndname, double grade) const;
    std::optional<double> GetWandUpgradeSucRate(std::string_view wndname, double grade) const;
    std::optional<double> GetPetLv(std::string_view petname) const;
    bool IsDrugSaleOnlyOnceTime(std::string_view name) const;
};

}  // namespace ck::scripts
