/*
 * Builds the talent tree once, in the module's constructor, as seven categories: three towers with
 * eight nodes and four common ones with a single node. Node turns value and level lists into rows,
 * TowerNodes and CommonNode arrange such nodes, and tree_ keeps the result. C++ code reads it
 * through categories or find, while the script method returns Records, a table copy with numbered
 * field names. Two constant tables beside the tree map node types to names and mark percentage
 * values; their IDs have to agree with those used in the tree.
 */
#include "logic/scripts/talent_tree.h"

#include <array>
#include <memory>

#include "logic/core/game.h"

namespace ck::scripts {

namespace {

struct Percentage {
    std::string_view id;
    bool isPersentage;
};

// The size is fixed at 11: a further row without raising it does not compile, while a removed one
// leaves an entry with an empty ID. The grade nodes are marked false although their values are
// fractions.
constexpr std::array<Percentage, 11> kTalentIndex{{
    {"Grade1", false},
    {"Grade2", false},
    {"Grade3", false},
    {"Flame_Burning", false},
    {"Atk_Speed", true},
    {"Atk_Damage", true},
    {"Split_Number", false},
    {"Atk_Range", false},
    {"Ice_SlowDown", true},
    {"Thunder_Critical", true},
    {"Ejection_Times", false},
}};

// A node whose point n (from 1) has values[n - 1] and needs levels[n - 1], the last
// level holding for the rows past it; the first point needs `after` with one point.
TalentNode Node(std::string id, double type, double dataType, std::string parent, std::vector<std::string> childs,
                double max, std::vector<double> values, std::vector<double> levels, std::string_view after) {
    TalentNode n;
    n.ID = std::move(id);
    n.NodeType = type;
    n.GameDataType = dataType;
    n.Parent = std::move(parent);
    n.Childs = std::move(childs);
    n.MaxTalent = max;
    for (size_t i = 0; i < values.size(); ++i) {
        TalentRow r;
        r.talent = static_cast<double>(i + 1);
        r.value = values[i];
        // Clamping the index lets a short level list serve a longer value list: with 7 values and
        // levels 2, 6, 12, 20, 30, points 6 and 7 also need level 30. The empty check comes first
        // because size() - 1 would wrap around on an empty list.
        r.actorLv = levels.empty() ? 1 : levels[std::min(i, levels.size() - 1)];
        // Later points carry no prerequisite, since they can only follow the first one.
        if (i == 0 && !after.empty()) r.decision.push_back({std::string(after), 1});
        n.Data.push_back(std::move(r));
    }
    return n;
}

// A node without children lists the single name "none" instead of an empty list.
const std::vector<std::string> kLeaf{"none"};

// The element node, "Atk_Speed" and "Grade2" hang under "Grade1"; "Atk_Damage", the split
// node, "Atk_Range" and "Grade3" under "Grade2". Each tree runs two rows past its
// maximum for the next value at the maximum and for passive points.
// The values are ours: "Grade1" and "Flame_Burning" are the given nodes; speeds, damage
// and critical damage rise by fractions, range by scene units, split targets by one; the
// grades open at levels 1, 10 and 20.
std::vector<TalentNode> TowerNodes(double base, std::string_view element, double elementType,
                                   std::string_view split, double atkType, double splitType) {
    // Relies on the three grade constants of a tower being consecutive: ice starts at 8, so its
    // grades are 8, 9 and 10.
    const double g1 = base, g2 = base + 1, g3 = base + 2;
    auto grade1 = Node("Grade1", g1, -1, "none", {std::string(element), "Atk_Speed", "Grade2"}, 1, {0.1}, {1}, "");
    auto grade2 = Node("Grade2", g2, -1, "Grade1", {"Atk_Damage", std::string(split), "Atk_Range", "Grade3"}, 1,
                       {0.2}, {10}, "Grade1");
    auto grade3 = Node("Grade3", g3, -1, "Grade2", kLeaf, 1, {0.3}, {20}, "Grade2");
    auto speed = Node("Atk_Speed", base + 4, ADT_ATK_SPEED, "Grade1", kLeaf, 5,
                      {0.05, 0.1, 0.15, 0.2, 0.25, 0.3, 0.35}, {2, 6, 12, 20, 30}, "Grade1");
    // The type 0 here, and in the range and split nodes, is a placeholder that the tower's branch
    // below replaces. Left as it is, it would equal TT_Tower_Fire_Grade1.
    auto damage = Node("Atk_Damage", 0, atkType, "Grade2", kLeaf, 5, {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7},
                       {10, 14, 18, 24, 30}, "Grade2");
    auto range = Node("Atk_Range", 0, ADT_ATK_RANGE, "Grade2", kLeaf, 5, {1, 2, 3, 4, 5, 6, 7}, {10, 15, 20, 25, 30},
                      "Grade2");
    auto splitNode = Node(std::string(split), 0, splitType, "Grade2", kLeaf, 3, {1, 2, 3, 4, 5}, {12, 20, 30}, "Grade2");
    TalentNode elementNode;
    if (element == "Flame_Burning") {
        // The list has twelve values for a maximum of five points, so rows 6 to 12 all need level
        // 35.
        elementNode = Node("Flame_Burning", TT_Tower_Fire_Buff_DPS, ADT_FIREBUFF_DPS, "Grade1", kLeaf, 5,
                           {5, 10, 30, 80, 160, 200, 240, 320, 380, 420, 420, 420},
                           {1, 5, 15, 25, 35}, "Grade1");
    } else if (element == "Ice_SlowDown") {
        elementNode = Node("Ice_SlowDown", TT_Tower_Ice_Buff_DPS, elementType, "Grade1", kLeaf, 5,
                           {0.05, 0.1, 0.15, 0.2, 0.25, 0.3, 0.35}, {1, 5, 15, 25, 35}, "Grade1");
    } else {
        // Critical damage as its value, the critical-hit rate as extra datum 0.
        elementNode = Node("Thunder_Critical", TT_Tower_Thunder_Critical, elementType, "Grade1", kLeaf, 5,
                           {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7}, {1, 5, 15, 25, 35}, "Grade1");
        // The rate follows the row's point count: 0.02 at point 1, 0.1 at point 5 and 0.14 at the
        // last row, point 7.
        for (auto& r : elementNode.Data)
            r.extra.push_back({ADT_THUNDERBUFF_CRITICAL_HIT_RATE, 0.02 * r.talent});
    }
    // The number order of these nodes differs between towers, so the types are assigned by name
    // and not counted up from the base. The assignments must come before the return, which copies
    // the nodes into the vector.
    if (base == TT_Tower_Fire_Grade1) {
        speed.NodeType = TT_Tower_Fire_Speed;
        damage.NodeType = TT_Tower_Fire_Atk;
        range.NodeType = TT_Tower_Fire_Range;
        splitNode.NodeType = TT_Tower_Fire_Split;
        return {grade1, elementNode, speed, grade2, damage, splitNode, range, grade3};
    }
    if (base == TT_Tower_Ice_Grade1) {
        speed.NodeType = TT_Tower_Ice_Speed;
        damage.NodeType = TT_Tower_Ice_Atk;
        range.NodeType = TT_Tower_Ice_Range;
        splitNode.NodeType = TT_Tower_Ice_Split;
        // The order in the returned list decides the field names in Records: here node_2 is
        // "Grade2", while in the fire tower node_2 is the element node.
        return {grade1, grade2, grade3, elementNode, speed, range, damage, splitNode};
    }
    // Reached for every base other than the fire and ice ones, so a fourth tower would need its
    // own branch above.
    speed.NodeType = TT_Tower_Thunder_Speed;
    damage.NodeType = TT_Tower_Thunder_Atk;
    range.NodeType = TT_Tower_Thunder_Range;
    splitNode.NodeType = TT_Tower_Thunder_jumpNum;
    return {grade1, grade2, grade3, elementNode, speed, damage, range, splitNode};
}

// A common node: 90 points, the value of point n is n (the page turns the points into
// its bonuses itself), open from level 1.
TalentNode CommonNode(std::string id, double type, double dataType) {
    std::vector<double> values;
    // Runs to 91 so that a node at its maximum of 90 still has a next value to show. The single
    // level 1 passed below holds for all the rows.
    for (int i = 1; i <= 91; ++i) values.push_back(i);
    return Node(std::move(id), type, dataType, "none", kLeaf, 90, std::move(values), {1}, "");
}

Value List(const std::vector<std::string>& v) {
    auto t = std::make_shared<Table>();
    for (const auto& s : v) t->push(s);
    return t;
}

// The category and node ID together form a valid argument pair for talent_tree::find, so renaming
// a node in TowerNodes means renaming it here. Type 21, for example, gives the thunder tower's
// "Ejection_Times".
constexpr std::array<TowerNodeName, 24> kTowerNodes{{
    {TT_Tower_Fire_Grade1, kFireTower, "Grade1"},
    {TT_Tower_Fire_Grade2, kFireTower, "Grade2"},
    {TT_Tower_Fire_Grade3, kFireTower, "Grade3"},
    {TT_Tower_Fire_Buff_DPS, kFireTower, "Flame_Burning"},
    {TT_Tower_Fire_Speed, kFireTower, "Atk_Speed"},
    {TT_Tower_Fire_Range, kFireTower, "Atk_Range"},
    {TT_Tower_Fire_Split, kFireTower, "Split_Number"},
    {TT_Tower_Fire_Atk, kFireTower, "Atk_Damage"},
    {TT_Tower_Ice_Grade1, kIceTower, "Grade1"},
    {TT_Tower_Ice_Grade2, kIceTower, "Grade2"},
    {TT_Tower_Ice_Grade3, kIceTower, "Grade3"},
    {TT_Tower_Ice_Buff_DPS, kIceTower, "Ice_SlowDown"},
    {TT_Tower_Ice_Speed, kIceTower, "Atk_Speed"},
    {TT_Tower_Ice_Split, kIceTower, "Split_Number"},
    {TT_Tower_Ice_Range, kIceTower, "Atk_Range"},
    {TT_Tower_Ice_Atk, kIceTower, "Atk_Damage"},
    {TT_Tower_Thunder_Grade1, kThunderTower, "Grade1"},
    {TT_Tower_Thunder_Grade2, kThunderTower, "Grade2"},
    {TT_Tower_Thunder_Grade3, kThunderTower, "Grade3"},
    {TT_Tower_Thunder_Critical, kThunderTower, "Thunder_Critical"},
    {TT_Tower_Thunder_Speed, kThunderTower, "Atk_Speed"},
    {TT_Tower_Thunder_jumpNum, kThunderTower, "Ejection_Times"},
    {TT_Tower_Thunder_Range, kThunderTower, "Atk_Range"},
    {TT_Tower_Thunder_Atk, kThunderTower, "Atk_Damage"},
}};

}  // namespace

const TowerNodeName* TowerNodeOfType(double type) {
    // The types are small whole numbers, which a double holds exactly, so plain equality is
    // enough; 21.5 or 24 matches nothing. The result points into a constant table and stays valid
    // throughout the run.
    for (const auto& n : kTowerNodes)
        if (n.type == type) return &n;
    return nullptr;
}

bool IsPersentage(std::string_view nodeName) {
    for (const auto& p : kTalentIndex)
        if (p.id == nodeName) return p.isPersentage;
    return false;
}

talent_tree::talent_tree(Game& game) : Module(game) {
    game.registerTable(kPath, *this);
    // The position in this list becomes the number in Records: "PlayerMaxHpAdd" is fourth and so
    // appears as talent_node_4. Inserting a category in the middle renumbers those after it.
    tree_ = {
        {std::string(kFireTower),
         TowerNodes(TT_Tower_Fire_Grade1, "Flame_Burning", ADT_FIREBUFF_DPS, "Split_Number", ADT_FIRE_ATK,
                    ADT_FIRE_SPLITNUM)},
        {std::string(kIceTower),
         TowerNodes(TT_Tower_Ice_Grade1, "Ice_SlowDown", ADT_ICEBUFF_DPS, "Split_Number", ADT_ICE_ATK,
                    ADT_ICE_SPLITNUM)},
        {std::string(kThunderTower),
         TowerNodes(TT_Tower_Thunder_Grade1, "Thunder_Critical", ADT_THUNDERBUFF_CRITICAL_HIT_DAMAGE, "Ejection_Times",
                    ADT_THUNDER_ATK, ADT_THUNDER_SPLITNUM)},
        {"PlayerMaxHpAdd", {CommonNode("PlayerHpAdd", TT_PLAYER_MAX_HP, -1)}},
        {"PlayerRevive", {CommonNode("PlayerRev", TT_PLAYER_REVIVE_PS, ADT_HP_REGEN)}},
        {"CrystalMaxHpAdd", {CommonNode("CrystalHpAdd", TT_CRYSTAL_MAX_HP, -1)}},
        {"CrystalRevive", {CommonNode("CrystalRev", TT_CRYSTAL_REVIVE_PS, ADT_HP_REGEN)}},
    };
}

const TalentNode* talent_tree::find(std::string_view category, std::string_view node) const {
    // The category is needed because IDs such as "Grade1" occur in all three towers. An unknown
    // category or node gives null; a found node belongs to tree_ and must not outlive the module.
    for (const auto& c : tree_)
        if (c.node_name == category)
            for (const auto& n : c.nodes)
                if (n.ID == node) return &n;
    return nullptr;
}

Value talent_tree::Records() const {
    // Each call builds new tables, so changes a reader makes to the result do not reach tree_.
    auto tree = std::make_shared<Table>();
    for (size_t ci = 0; ci < tree_.size(); ++ci) {
        const auto& c = tree_[ci];
        auto cat = std::make_shared<Table>();
        cat->set("node_name", c.node_name);
        cat->set("node_max", c.nodes.size());
        for (size_t ni = 0; ni < c.nodes.size(); ++ni) {
            const auto& n = c.nodes[ni];
            auto node = std::make_shared<Table>();
            node->set("ID", n.ID);
            node->set("NodeType", n.NodeType);
            node->set("GameDataType", n.GameDataType);
            node->set("Parent", n.Parent);
            node->set("Childs", List(n.Childs));
            node->set("UpgradeFunc", n.UpgradeFunc);
            node->set("MaxTalent", n.MaxTalent);
            node->set("EffectData", n.EffectData);
            auto data = std::make_shared<Table>();
            for (const auto& r : n.Data) {
                auto row = std::make_shared<Table>();
                row->set("talent", r.talent);
                row->set("value", r.value);
                row->set("actorLv", r.actorLv);
                auto decision = std::make_shared<Table>();
                // The count is written even when it is 0. The first "Atk_Speed" row gets
                // designNodeNum 1, dsNode1 "Grade1" and dsNode1Talent 1; its later rows get the
                // count 0 and no dsNode fields.
                decision->set("designNodeNum", r.decision.size());
                for (size_t k = 0; k < r.decision.size(); ++k) {
                    const std::string i = std::to_string(k + 1);
                    decision->set("dsNode" + i, r.decision[k].node);
                    decision->set("dsNode" + i + "Talent", r.decision[k].talent);
                }
                row->set("decision", decision);
                // The field is left out for rows without extra data, so a reader has to expect it
                // missing; in this tree the "Thunder_Critical" rows are the ones that carry it.
                if (!r.extra.empty()) {
                    auto extra = std::make_shared<Table>();
                    for (const auto& e : r.extra) {
                        auto x = std::make_shared<Table>();
                        x->set("DataType", e.dataType);
                        x->set("DataValue", e.value);
                        extra->push(x);
                    }
                    row->set("ExtraData", extra);
                }
                data->push(row);
            }
            node->set("Data", data);
            // Node numbers start at 1 and run up to node_max, which lets a reader walk them by
            // name.
            cat->set("node_" + std::to_string(ni + 1), node);
        }
        tree->set("talent_node_" + std::to_string(ci + 1), cat);
    }
    return tree;
}

const MethodTable& talent_tree::Methods() {
    // Built on the first call and shared afterwards. The cast does not check the type, so this
    // method table may be used only with a talent_tree as self.
    static const MethodTable t{
        {"talent_tree", MethodFn([](ScriptTable& self, Args) { return static_cast<talent_tree&>(self).Records(); })},
    };
    return t;
}

}  // namespace ck::scripts
