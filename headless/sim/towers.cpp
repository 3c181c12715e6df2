#include "headless/sim/towers.h"

#include <array>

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

}  // namespace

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
