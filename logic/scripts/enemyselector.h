// Drawing enemy ids by weight for generated waves: the default weight table and the
// picker that every spawn point holds a copy of.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "logic/core/module.h"

namespace ck::scripts {

// One row of a weight group: an id and its cumulative weight.
struct WeightRow {
    std::string id;
    double weight = 0;
    bool operator==(const WeightRow&) const = default;
};
using WeightGroup = std::vector<WeightRow>;
// Groups 1 to 5 of enemy ids by grade; a table may add group 6 (carrier entries) and
// group 7 (rail names).
using WeightTable = std::map<int, WeightGroup>;

class EnemySelector {
public:
    EnemySelector(Game& game, WeightTable table) : weightTables(std::move(table)), game_(&game) {}

    WeightTable weightTables;

    // Each rewrites the weights of one group from one share per kind of enemy
    // (warriors, archers, witch doctors, pioneers, self-destructors).
    void SetWeight1(double warrior, double archer, double pioneer);
    void SetWeight2(double warrior, double archer, double doctor);
    void SetWeight3(double warrior, double archer, double doctor, double pioneer);
    void SetWeight4(double warrior, double archer, double doctor, double pioneer, double sm);
    void SetWeightBoss(double troll, double wd, double wd_lv5, double troll_mine);

    // An id of group floor(level), kept within 1 to 5, whose weight exceeds the draw;
    // none when no row does.
    std::optional<std::string> GetEnemy(double level, double weight) const;
    // A carrier entry of group 6 and a rail name of group 7; the group's first when no row exceeds the draw.
    std::optional<std::string> GetCarrier(double weight) const;
    std::optional<std::string> GetRail(double weight) const;

private:
    struct Kind {
        double rows;
        double factor;
    };
    void SetWeights(const char* method, int group, std::vector<double> shares, double equalShare,
                    const std::vector<Kind>& kinds, int lastRow);
    std::optional<std::string> Walk(const char* method, int group, double weight, bool firstWhenNone) const;
    void Print(const std::string& text) const;
    Game* game_;  // shared by copies
};

class enemyselector : public Module {
public:
    explicit enemyselector(Game& game);

    // The default weight table, and the picker every user copies.
    const WeightTable& EnemyTable() const { return enemyTable_; }
    const scripts::EnemySelector& EnemySelector() const { return selector_; }

private:
    WeightTable enemyTable_;
    scripts::EnemySelector selector_;
};

}  // namespace ck::scripts
