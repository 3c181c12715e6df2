// The talent vocabulary shared by the talent screens, the talent manager's callbacks
// and the host's talent manager, and the tree the host's manager reads (talent_tree).
// No script reads the tree itself: its content reaches the screens through the manager.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/value.h"
#include "logic/core/module.h"

namespace ck::scripts {

// The number of each talent node.
inline constexpr double TT_NONE = -1;
inline constexpr double TT_Tower_Fire_Grade1 = 0;
inline constexpr double TT_Tower_Fire_Grade2 = 1;
inline constexpr double TT_Tower_Fire_Grade3 = 2;
inline constexpr double TT_Tower_Fire_Buff_DPS = 3;
inline constexpr double TT_Tower_Fire_Speed = 4;
inline constexpr double TT_Tower_Fire_Range = 5;
inline constexpr double TT_Tower_Fire_Split = 6;
inline constexpr double TT_Tower_Fire_Atk = 7;
inline constexpr double TT_Tower_Ice_Grade1 = 8;
inline constexpr double TT_Tower_Ice_Grade2 = 9;
inline constexpr double TT_Tower_Ice_Grade3 = 10;
inline constexpr double TT_Tower_Ice_Buff_DPS = 11;
inline constexpr double TT_Tower_Ice_Speed = 12;
inline constexpr double TT_Tower_Ice_Split = 13;
inline constexpr double TT_Tower_Ice_Range = 14;
inline constexpr double TT_Tower_Ice_Atk = 15;
inline constexpr double TT_Tower_Thunder_Grade1 = 16;
inline constexpr double TT_Tower_Thunder_Grade2 = 17;
inline constexpr double TT_Tower_Thunder_Grade3 = 18;
inline constexpr double TT_Tower_Thunder_Critical = 19;
inline constexpr double TT_Tower_Thunder_Speed = 20;
inline constexpr double TT_Tower_Thunder_jumpNum = 21;
inline constexpr double TT_Tower_Thunder_Range = 22;
inline constexpr double TT_Tower_Thunder_Atk = 23;
inline constexpr double TT_CRYSTAL_MAX_HP = 24;
inline constexpr double TT_CRYSTAL_REVIVE_PS = 25;
inline constexpr double TT_PLAYER_MAX_HP = 26;
inline constexpr double TT_PLAYER_REVIVE_PS = 27;

// The kinds of actor data a talent modifies.
inline constexpr double ADT_FIRE_ATK = 0;
inline constexpr double ADT_ICE_ATK = 1;
inline constexpr double ADT_THUNDER_ATK = 2;
inline constexpr double ADT_PHYSIC_ATK = 3;
inline constexpr double ADT_HEALINT_ATK = 4;
inline constexpr double ADT_FIREBUFF_DPS = 5;
inline constexpr double ADT_FIREBUFF_DURATION = 6;
inline constexpr double ADT_ICEBUFF_DPS = 7;
inline constexpr double ADT_ICEBUFF_DURATION = 8;
inline constexpr double ADT_THUNDERBUFF_CRITICAL_HIT_RATE = 9;
inline constexpr double ADT_THUNDERBUFF_CRITICAL_HIT_DAMAGE = 10;
inline constexpr double ADT_PHYSIC_DPS = 11;
inline constexpr double ADT_PHYSIC_DURATION = 12;
inline constexpr double ADT_HEALINT_DPS = 13;
inline constexpr double ADT_HEALINT_DURATION = 14;
inline constexpr double ADT_FIRE_SPLITNUM = 15;
inline constexpr double ADT_ICE_SPLITNUM = 16;
inline constexpr double ADT_THUNDER_SPLITNUM = 17;
inline constexpr double ADT_ATK_SPEED = 18;
inline constexpr double ADT_ATK_RANGE = 19;
inline constexpr double ADT_MOVE_SPEED = 20;
inline constexpr double ADT_HP_REGEN = 21;
inline constexpr double ADT_MAX = 22;

// Ability kinds of the talents; nothing in the logic reads them.
inline constexpr double ABILITY_ACTOR_DEFENCE = 1;
inline constexpr double ABILITY_ACTOR_MOVESPEED = 2;
inline constexpr double ABILITY_ACTOR_ICE_ATK = 3;
inline constexpr double ABILITY_ACTOR_FIRE_ATK = 4;
inline constexpr double ABILITY_ACTOR_LIGHTNING_ATK = 5;
inline constexpr double ABILITY_ACTOR_MAXHP = 6;
inline constexpr double ABILITY_ACTOR_HPREG = 7;
inline constexpr double ABILITY_ACTOR_ATK_SPEED = 8;
inline constexpr double ABILITY_ACTOR_EXP = 9;
inline constexpr double ABILITY_ACTOR_GOLD = 10;
inline constexpr double ABILITY_CRYSTAL_DEFENCE = 11;
inline constexpr double ABILITY_CRYSTAL_MAXHP = 12;
inline constexpr double ABILITY_CRYSTAL_HPREG = 13;
inline constexpr double ABILITY_DT_ICE_ATK_PT = 14;
inline constexpr double ABILITY_DT_FIRE_ATK_PT = 15;
inline constexpr double ABILITY_DT_LIGHTNING_ATK_PT = 16;
inline constexpr double ABILITY_DT_FIRE_RANGE_PT = 17;
inline constexpr double ABLIITY_DT_ICE_RANGE_PT = 18;
inline constexpr double ABILITY_DT_LIGHTNING_RANGE_PT = 19;
inline constexpr double ABILITY_DT_RANGE_PT = 20;
inline constexpr double ABILITY_DT_ICE_ALL_PT = 21;
inline constexpr double ABILITY_DT_FIRE_ALL_PT = 22;
inline constexpr double ABILITY_DT_LIGHTNING_ALL_PT = 23;
inline constexpr double ABILITY_DT_FIRE_SPLIT_PT = 24;
inline constexpr double ABILITY_DT_ICE_SPLIT_PT = 25;
inline constexpr double ABILITY_DT_LIGHTNING_JUMP_PT = 26;
inline constexpr double ABILITY_DT_FIRE_BURN_PT = 27;
inline constexpr double ABILITY_DT_ICE_COLD_PT = 28;
inline constexpr double ABILITY_DT_ACTOR_FIRE_ATK = 29;
inline constexpr double ABILITY_DT_ACTOR_ICE_ATK = 30;
inline constexpr double ABILITY_DT_ACTOR_LIGHTNING_ATK = 31;

// Whether a tower node's value is a fraction shown as a percentage; false for an ID
// outside the tower trees.
bool IsPersentage(std::string_view nodeName);

// The category and node ID of each tower node type (0 to 23); null for any other type.
struct TowerNodeName {
    double type;
    std::string_view category, node;
};
const TowerNodeName* TowerNodeOfType(double type);

// A prerequisite of a point: a node of the same category holding that many points.
struct TalentNeed {
    std::string node;
    double talent = 0;
};
struct TalentExtra {
    double dataType = -1;
    double value = 0;
};
struct TalentRow {
    double talent = 0;   // the point count it describes, from 1
    double value = 0;
    double actorLv = 1;  // the player level that point needs
    std::vector<TalentNeed> decision;
    std::vector<TalentExtra> extra;  // extra data by index
};
struct TalentNode {
    std::string ID;
    double NodeType = TT_NONE;
    double GameDataType = -1;
    std::string Parent = "none";
    std::vector<std::string> Childs{"none"};
    std::string UpgradeFunc = "CalalentGameData";
    double MaxTalent = 1;
    double EffectData = 0;
    std::vector<TalentRow> Data;
};
struct TalentCategory {
    std::string node_name;
    std::vector<TalentNode> nodes;
};

// The category names.
inline constexpr std::string_view kFireTower = "FireTower", kIceTower = "IceTower", kThunderTower = "ThunderTower";

class talent_tree : public Module {
public:
    static constexpr const char* kPath = "scripts/talent_tree";  // the host reads the tree by path
    explicit talent_tree(Game& game);

    const std::vector<TalentCategory>& categories() const { return tree_; }
    const TalentNode* find(std::string_view category, std::string_view node) const;
    // The tree in its record form: talent_node_1 ... with node_name, node_max and node_1 ...
    Value Records() const;

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

private:
    std::vector<TalentCategory> tree_;
};

}  // namespace ck::scripts
