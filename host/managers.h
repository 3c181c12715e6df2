// The host's gameplay managers: they own items, pets, eggs, talent points and
// grades and persist them themselves.
#pragma once

#include <string>
#include <string_view>

#include "host/value.h"
#include "host/vector3.h"

namespace ck {

class UserItemMgr {
public:
    virtual ~UserItemMgr() = default;
    virtual void AddItem(std::string_view category, std::string_view key) = 0;  // one piece
    virtual double GetItemNum(std::string_view category, std::string_view key) = 0;
    // Raised by every change of any count (added, set, restored): a count read while it
    // stays the same is still right, so a question asked every frame can be asked once.
    virtual double GetChangeCount() = 0;
    virtual void SetItemNum(std::string_view category, std::string_view key, double n) = 0;
    virtual void AddItemNum(std::string_view category, std::string_view key, double n) = 0;
    // A staff's upgrade grade, read back as GetCurGrade of its record.
    virtual void UpgradeItem(std::string_view category, std::string_view key, double grade) = 0;
    // Gold, diamonds and score are the logic's amounts, reached through its accessors.
    virtual double GetGold() = 0;
    virtual double GetDiamond() = 0;
    virtual void SetGold(double n) = 0;
    virtual void SetDiamond(double n) = 0;
    virtual double GetScore() = 0;
    virtual double GetLevleGrade(double difficulty, double scene, double level) = 0;
    virtual void SetLevleGrade(double difficulty, double scene, double level, double grade) = 0;
    virtual void InitPlayerGrade(double grade) = 0;
    virtual void HasStartGame() = 0;
    virtual bool IsStartGame() = 0;
    virtual void InserAchieveAward(double id) = 0;
    virtual void AchieveAward(double id) = 0;
    virtual bool IsGetAchieveAward(double id) = 0;
    virtual void SetPlayerOwnStaff(std::string_view key, double slot) = 0;
    virtual std::string GetPlayerOwnStaff(double slot) = 0;  // "" when the slot holds none
};

class PropertyItem;  // host/property.h

class TalentTreeMgr {
public:
    virtual ~TalentTreeMgr() = default;
    // Answers by calling the logic's PlayeOrCommonPointRemain or AllPlayerAndCommonPointOver.
    virtual void IsPlayeOrCommonPointRemain() = 0;
    virtual void AddCommonPoint(double n) = 0;
    virtual void AddPlayerPoint(double n) = 0;
    virtual void SetCommonPoint(double n) = 0;
    virtual void SetPlayerPoint(double n) = 0;
    virtual double GetCommonPoint() = 0;
    virtual double GetPlayerPoint() = 0;
    // Points not spent on any node yet.
    virtual double GetCommonCurRemainPoint() = 0;
    virtual double GetPlayerCurRemainPoint() = 0;
    // Points spent on the nodes of the pool's categories.
    virtual double GetCommonCurPoint() = 0;
    virtual double GetPlayerCurPoint() = 0;
    // Takes back the points spent on the nodes of a talent category.
    virtual void RevertTalent(std::string_view category) = 0;

    // The nodes of the logic's talent_tree, by category and node ID (or node type).
    virtual double GetCurPoint(std::string_view category, std::string_view node) = 0;   // spent by the player
    virtual double GetPasvPoint(std::string_view category, std::string_view node) = 0;  // held, not spent
    virtual double GetMaxPoint(std::string_view category, std::string_view node) = 0;
    virtual double GetCurPointByType(double nodeType) = 0;
    virtual std::string GetNodeID(std::string_view category, std::string_view node) = 0;  // "" when none
    // A node's value and its extra data at a point count.
    virtual double GetTalentValue(std::string_view category, std::string_view node, double count) = 0;
    virtual double GetExtraDataValue(std::string_view category, std::string_view node, double count, double index) = 0;
    virtual double GetExtraDataType(std::string_view category, std::string_view node, double count, double index) = 0;
    virtual void ModifyTalentValue(std::string_view category, std::string_view node, double count, double value) = 0;
    // Whether the node may reach that point count, and the player level the count needs.
    virtual bool BeDecisionSuccess(std::string_view category, double nodeType, double count) = 0;
    virtual bool BeDecisionSuccessByName(std::string_view category, std::string_view node, double count) = 0;
    virtual double GetPlayerLvDecision(std::string_view category, double nodeType, double count) = 0;
    virtual double GetPlayerLvDecisionByName(std::string_view category, std::string_view node, double count) = 0;
    // Spend points of the pool on a node; the manager answers through the logic's
    // AddTalentSuccess, AddTalentFail or PointNotEnough (tower nodes).
    virtual void AddTalent(std::string_view category, std::string_view node, double count) = 0;
    virtual void AddCommonTalent(std::string_view category, std::string_view node, double count) = 0;
};

// Attribute ids whose data the talents modify; the host applies the data to what they name.
class GameDataMgr {
public:
    virtual ~GameDataMgr() = default;
    virtual void AddModifierEntity(std::string_view id) = 0;
    virtual std::string GetEntityID(double index) = 0;  // "" past the last
    virtual void ModifierData(std::string_view id, double dataType, double value) = 0;
    virtual void SetPlayerMaxHP(double bonus) = 0;
    virtual void SetCrystalMaxHP(double bonus) = 0;
    // The maximum HP an actor of an attribute id ("ksr" the player, "crystal") made now
    // would have: its record's with the bonus above; 0 for an id without a record.
    virtual double GetMaxHP(std::string_view id) = 0;
};

class Battle {
public:
    virtual ~Battle() = default;
    virtual void AddPickGold(double amount, const Vector3& pos) = 0;
    virtual void AddPickBlood(double amount, const Vector3& pos) = 0;
};

// Functions the host offers by name.
class HostFunctions {
public:
    virtual ~HostFunctions() = default;
    virtual void SetTowerNumber(double n) = 0;
};

}  // namespace ck
