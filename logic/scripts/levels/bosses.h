// scripts/levels/bosses: the boss arena's set-up: its five scene markers, the summoner at
// the first, and a selector over the arena's boss table. The arena copies the prototype
// for each visit.
#pragma once

#include <array>

#include "host/vector3.h"
#include "logic/core/module.h"
#include "logic/scripts/enemyselector.h"

namespace ck::scripts::levels {

// The arena's scene markers: the summoner's place first.
inline constexpr std::array<const char*, 5> kArenaMarkers{"point0", "pointl1", "pointr1", "pointl2", "pointr2"};

class bosses_style {
public:
    explicit bosses_style(Game& game);

    // Reads the markers and places the summoner (its copies and demons are its own doing).
    void Init();
    // A boss drawn from the boss table at pos; nothing calls it.
    void CreateBoss(const Vector3& pos);
    void Update() {}

    std::array<Vector3, 5> points{};  // "point0", "pointl1", "pointr1", "pointl2", "pointr2"
    EnemySelector m_selector;

private:
    Game* game_;
};

class bosses : public Module {
public:
    explicit bosses(Game& game);

    bosses_style prototype;
    // One group: troll 35 %, mine troll 25 %, dark wizard 20 %, dark wizard of level 5 20 %.
    WeightTable EnemyTableBosses;
};

}  // namespace ck::scripts::levels
