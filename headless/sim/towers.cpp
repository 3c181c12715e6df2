#include "headless/sim/towers.h"

#include <array>
#include <cmath>

namespace ck::headless {

namespace {

struct Row {
    std::string_view id;
    TowerRecord record;
};

// Our own numbers: each level reaches a little further and hits harder; fire hits
// hardest, ice least (its blows slow), lightning reaches furthest.
constexpr std::array<Row, 9> kTowers{{
    {"dt_fire", {15, 40}},
    {"dt_fire_lv2", {16, 75}},
    {"dt_fire_lv3", {18, 160}},
    {"dt_ice", {14, 25}},
    {"dt_ice_lv2", {15, 45}},
    {"dt_ice_lv3", {16, 75}},
    {"dt_thunder", {16, 45}},
    {"dt_thunder_lv2", {18, 90}},
    {"dt_thunder_lv3", {20, 150}},
}};

// How each talent datum acts on a tower: a fraction scales its value by 1 + the datum
// (the attack interval shrinks by it), an amount adds to it. Data types as the talent
// data numbers them: the three element attacks, attack speed, range, the three split
// counts and the fire burn.
enum class Rule { Scale, Shrink, Add };
struct Modifier {
    double dataType;
    double TowerValues::*field;
    Rule rule;
};
constexpr Modifier kModifiers[] = {
    {0, &TowerValues::damage, Rule::Scale},  {1, &TowerValues::damage, Rule::Scale},
    {2, &TowerValues::damage, Rule::Scale},  {18, &TowerValues::interval, Rule::Shrink},
    {19, &TowerValues::range, Rule::Add},    {15, &TowerValues::split, Rule::Add},
    {16, &TowerValues::split, Rule::Add},    {17, &TowerValues::split, Rule::Add},
    {5, &TowerValues::burnDps, Rule::Add},
};

}  // namespace

TowerValues ApplyTalents(const TowerRecord& record, double interval, const std::map<double, double>* data) {
    TowerValues v{record.range, record.damage, interval > 0 ? interval : 1, 0, 0};
    if (!data) return v;
    for (const Modifier& m : kModifiers) {
        auto it = data->find(m.dataType);
        if (it == data->end() || !std::isfinite(it->second)) continue;
        double& x = v.*m.field;
        const double d = it->second;
        if (m.rule == Rule::Scale) x *= 1 + d;
        else if (m.rule == Rule::Shrink) x = 1 + d > 0 ? x / (1 + d) : x;
        else x += d;
    }
    return v;
}

const TowerRecord* FindTowerRecord(std::string_view id) {
    for (const auto& r : kTowers)
        if (r.id == id) return &r.record;
    return nullptr;
}

void HDefenseTower::SetEffect(std::string_view u, std::string_view t, std::string_view a) {
    if (!live("SetEffect")) return;
    unbuilt = u;
    transition = t;
    activeLook = a;
}

void HDefenseTower::SetAttributeId(std::string_view id) {
    if (!live("SetAttributeId")) return;
    const TowerRecord* r = FindTowerRecord(id);
    if (!r) {
        core_.journal.error("no tower record " + std::string(id) + " for " + tag());
        return;
    }
    st.attribute = std::string(id);
    record = *r;
}

}  // namespace ck::headless
