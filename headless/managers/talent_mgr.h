// The host's talent manager: the two point pools and the points on every node of the
// tree that the logic's talent_tree describes (read once, when first needed). It answers
// through the logic's callbacks by name and has the game-data manager's modifier update
// run after every change of spent points.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "host/managers.h"
#include "headless/core.h"
#include "headless/persistent.h"

namespace ck::headless {

class HGameDataMgr;

class HTalentTreeMgr : public TalentTreeMgr, public Persistent {
public:
    struct Row {
        double value = 0, actorLv = 0;
        std::vector<std::pair<std::string, double>> needs;  // node, points it must hold
        std::vector<std::pair<double, double>> extra;       // data type, value
    };
    struct Node {
        std::string id, upgradeFunc;
        double type = -1, max = 0;
        std::vector<Row> rows;  // row i is point count i + 1
    };
    struct Category {
        std::string name;
        bool common = false;  // paid with common points
        std::vector<Node> nodes;
    };

    explicit HTalentTreeMgr(HostCore& core) : core_(core) {}

    void IsPlayeOrCommonPointRemain() override;
    void AddCommonPoint(double n) override;
    void AddPlayerPoint(double n) override;
    void SetCommonPoint(double n) override;
    void SetPlayerPoint(double n) override;
    double GetCommonPoint() override { return common_; }
    double GetPlayerPoint() override { return player_; }
    double GetCommonCurRemainPoint() override;
    double GetPlayerCurRemainPoint() override;
    double GetCommonCurPoint() override { return inUse(true); }
    double GetPlayerCurPoint() override { return inUse(false); }
    void RevertTalent(std::string_view category) override;

    double GetCurPoint(std::string_view category, std::string_view node) override;
    double GetPasvPoint(std::string_view category, std::string_view node) override;
    double GetMaxPoint(std::string_view category, std::string_view node) override;
    double GetCurPointByType(double nodeType) override;
    std::string GetNodeID(std::string_view category, std::string_view node) override;
    double GetTalentValue(std::string_view category, std::string_view node, double count) override;
    double GetExtraDataValue(std::string_view category, std::string_view node, double count, double index) override;
    double GetExtraDataType(std::string_view category, std::string_view node, double count, double index) override;
    void ModifyTalentValue(std::string_view category, std::string_view node, double count, double value) override;
    bool BeDecisionSuccess(std::string_view category, double nodeType, double count) override;
    bool BeDecisionSuccessByName(std::string_view category, std::string_view node, double count) override;
    double GetPlayerLvDecision(std::string_view category, double nodeType, double count) override;
    double GetPlayerLvDecisionByName(std::string_view category, std::string_view node, double count) override;
    void AddTalent(std::string_view category, std::string_view node, double count) override;
    void AddCommonTalent(std::string_view category, std::string_view node, double count) override;

    Value saveState() const override;
    void loadState(const Value& state) override;

    // The player's level, which the tower nodes' points need; and a level-up, which
    // earns one player point.
    std::function<double()> playerLevel;
    void onPlayerLevelUp() { AddPlayerPoint(1); }
    // Where the modifier update runs after a change of spent points.
    void useGameData(HGameDataMgr& data) { gameData_ = &data; }
    // Passive points: nothing in the game grants them; a test sets them.
    void setPassive(std::string_view category, std::string_view node, double n);
    const std::vector<Category>& tree();

private:
    struct Points {
        double spent = 0, passive = 0;
    };
    // The node's state and its tree entry; null when the tree has no such node.
    const Node* node(std::string_view category, std::string_view node, const Category** cat = nullptr);
    const Node* nodeByType(std::string_view category, double type, const Category** cat = nullptr);
    static const Row* row(const Node& n, double count);
    Points& points(std::string_view category, std::string_view node);
    double spent(std::string_view category, std::string_view node) const;
    double inUse(bool common) const;
    // Why point `count` of the node may not be had; none when it may.
    enum class Refusal { None, Count, Max, Points, Level, Need };
    struct Verdict {
        Refusal why = Refusal::None;
        double level = 0;
        std::string need;  // the prerequisite that fails
    };
    Verdict weigh(const Category& cat, const Node& n, double count);
    bool addOne(const Category& cat, const Node& n, bool common);
    void refreshData();
    double call(std::string_view fn, Args args);
    void note();

    HostCore& core_;
    HGameDataMgr* gameData_ = nullptr;
    double common_ = 0, player_ = 0;
    bool loaded_ = false;
    std::vector<Category> tree_;
    std::map<std::string, Points, std::less<>> nodes_;  // by "category/node"
};

}  // namespace ck::headless
