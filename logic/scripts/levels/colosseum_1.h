// The level table of scripts/levels/colosseum_1: the boss arena, reached through a dark
// portal. The summoner and its copies fight the player under lava wards every 20 s;
// killing every enemy wins (grade 6, the chests, an achievement), the final death loses.
// The crystal stands far below, out of reach, and no wave manager runs.
#pragma once

#include <memory>

#include "host/vector3.h"
#include "logic/scripts/levels/bosses.h"
#include "logic/scripts/levels/level_table.h"
#include "logic/scripts/library.h"

namespace ck::scripts::levels {

class colosseum_1 : public LevelScriptTable {
public:
    static constexpr const char* kPath = "scripts/levels/colosseum_1";
    explicit colosseum_1(Game& game);

    void Init() override;
    void Update() override;

    Vector3 m_lavaPos{0, 0, 0};
    double m_timer2 = 0;  // the victory's delay
    bool m_bWin = false, m_bShowWin = false, m_bLose = false, m_bShowLose = false;
    std::unique_ptr<bosses_style> m_scenario;

private:
    void Defeat();
    void Victory();
    GameMusic music_;
};

}  // namespace ck::scripts::levels
