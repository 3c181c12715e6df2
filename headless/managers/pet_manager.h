// The player's pets and the egg stock, and the egg records from the catalogue.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "host/managers.h"
#include "host/property.h"
#include "headless/core.h"
#include "headless/persistent.h"

namespace ck::headless {

class HPropertyMgr;

struct PetAbility {
    double id = 0;
    double value = 0;
};

class HPetManager;

class HPet : public Pet {
public:
    HPet(HostCore& core, std::string key, const HPetManager& owner) : core_(core), key_(std::move(key)), owner_(owner) {}

    void Feed(double n) override;
    void SetPetMaterial(double slot, std::string_view path) override;
    double GetCurLP() override { return lp; }
    double GetMaxLP() override { return maxLp; }
    double GetCurGrade() override { return grade; }
    double GetMaxGrade() override { return maxGrade; }
    void SetCurGrade(double g) override { grade = g; }
    void SetMaxGrade(double g) override { maxGrade = g; }
    void SetBaseAbility(double id, double min, double max) override;
    void ClearAbilityDataBase() override { database_.clear(); }
    void AddRanAbilityToDataBase(double id, double min, double max, double kind) override;
    void RandomPetAbility(double n) override;
    void AppendRanHideAbility() override;
    double GetCurLevel() override { return grade + 1; }
    double GetCurLevelRatio() override { return levelRatio; }
    double GetExpType() override { return expType; }
    void SetExpType(double type, double seconds) override;
    bool IsSummon() override;
    // The friendliness is what the pet has eaten: at 0 it is hungry.
    double GetHunger() override { return lp; }
    double GetMyAbilityNum() override { return static_cast<double>(abilities_.size()); }
    double GetHideAbilityNum() override { return hidden_; }
    double GetRanAbilityNum() override { return static_cast<double>(rolled_.size()); }
    void ClearRanAbility() override;
    std::string GetName() override { return key_; }
    double GetMyAbilityType(double i) override { return at(abilities_, i, 0).id; }
    double GetMyAbilityValue(double i) override { return at(abilities_, i, 0).value; }
    double GetHideAbilityType(double i) override { return at(abilities_, i, firstHidden()).id; }
    double GetHideAbilityValue(double i) override { return at(abilities_, i, firstHidden()).value; }
    double GetMyAbilityMaxValue() override { return baseMax_; }
    double GetRanBaseAbilityType() override { return rolledBase_ ? rolledBase_->id : -1; }
    double GetRanBaseAbilityValue() override { return rolledBase_ ? rolledBase_->value : -1; }
    double GetMyRanAbilityMaxValue() override { return base_ ? base_->max : -1; }
    double GetRanAbilityType(double j) override { return at(rolled_, j, 0).id; }
    double GetRanAbilityValue(double j) override { return at(rolled_, j, 0).value; }
    // The booster runs down with the time the pet is out in a running level.
    void RunBooster(double seconds);

    double lp = 0, maxLp = 100, grade = 0, maxGrade = 99, levelRatio = 0, expType = 1;
    double expSeconds = 0;  // the running booster's time, as set
    // The abilities the pet has: its base ability first, then the random ones.
    const std::vector<PetAbility>& abilities() const { return abilities_; }
    const std::vector<PetAbility>& rolled() const { return rolled_; }
    Value saveState() const;
    void loadState(const Value& state);

private:
    struct Range {
        double id, min, max;
        bool fraction;
    };
    double draw(const Range& r);
    size_t firstHidden() const;
    static PetAbility at(const std::vector<PetAbility>& list, double i, size_t from);

    HostCore& core_;
    std::string key_;
    const HPetManager& owner_;
    double hidden_ = 0;  // abilities adopted from rolls
    // The pending roll: the base range and pool it is drawn from, and what it drew.
    std::optional<Range> base_;
    std::vector<Range> database_;
    std::optional<PetAbility> rolledBase_;
    std::vector<PetAbility> rolled_;
    // The pet's own abilities, and the top of its base ability's range.
    std::vector<PetAbility> abilities_;
    double baseMax_ = 0;
};

class HPetManager : public PetManager, public Persistent {
public:
    HPetManager(HostCore& core, HPropertyMgr& property, UserItemMgr& items)
        : core_(core), property_(property), items_(items) {}
    void AddEgg(double level, double count) override;
    double GetEggNum(double level) override { return eggs_[IntKey(level)]; }
    void UpdateEggNum(double level, double change) override;
    double GetPetLp(std::string_view key) override { return pet(key).lp; }
    void SetPetLp(std::string_view key, double v) override { pet(key).lp = v; }
    double GetPetGrade(std::string_view key) override { return pet(key).grade; }
    void SetPetGrade(std::string_view key, double v) override { pet(key).grade = v; }
    Pet* GetPetTable(std::string_view key) override;  // a catalogue pet the player owns
    double GetEggCategoryNum() override;
    double GetEggGoldPrice(double level) override { return eggField(level, "gold", "GetEggGoldPrice").asNumber(); }
    double GetEggDiaPrice(double level) override { return eggField(level, "diamond", "GetEggDiaPrice").asNumber(); }
    double GetEggGoldRanRate(double level) override {
        return eggField(level, "GoldRanRate", "GetEggGoldRanRate").asNumber();
    }
    double GetEggDiaRanRate(double level) override {
        return eggField(level, "DiamondRanRate", "GetEggDiaRanRate").asNumber();
    }
    double GetPetDataBaseNum(double level) override;
    std::string GetDataBasePet(double level, double i) override;

    // The state of a pet by key, owned or not (friendliness and grade are kept for any key).
    HPet& pet(std::string_view key);
    // The key of the pet that is out with the player, "" when none.
    std::function<std::string()> summonedPet;

    // Eggs by level, and each pet's friendliness, grade and abilities.
    Value saveState() const override;
    void loadState(const Value& state) override;

private:
    Value eggField(double level, std::string_view field, std::string_view call);
    bool hasEgg(double level) const;
    void apply(const Value& state);

    HostCore& core_;
    HPropertyMgr& property_;
    UserItemMgr& items_;
    std::map<int, double> eggs_;
    std::map<std::string, std::unique_ptr<HPet>, std::less<>> pets_;
};

}  // namespace ck::headless
