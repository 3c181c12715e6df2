// scripts/levels/town: a prototype hub that no scene loads: near the crystal the scene
// select opens.
#pragma once

#include "host/vector3.h"
#include "logic/scripts/levels/level_table.h"

namespace ck {
class CrystalTower;
class PlayerTeaching;
}

namespace ck::scripts::levels {

// The hub's own menu trigger: while the player is within 6 it idles the player, turns
// game input off and shows the scene select, every such frame.
struct TownMenuTrigger {
    Vector3 m_vPos;
    Entity* m_Player = nullptr;
    void Update(Game& game);
};

class town_module : public Module {
public:
    explicit town_module(Game& game) : Module(game) {}
    // The module's prototype itself, not a copy: it outlives each visit.
    TownMenuTrigger MenuTrigger;
    void OnClickStart();

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }
};

class town : public LevelScriptTable {
public:
    static constexpr const char* kPath = "scripts/levels/town";
    explicit town(Game& game) : LevelScriptTable(game, kPath) {}
    // Running the module defines OnClickStart.
    static void Load(Game& game);

    void Init() override;
    void Update() override;

    double m_timer = 0;
    TownMenuTrigger* optionMenu = nullptr;
    PlayerTeaching* m_teaching = nullptr;

private:
    bool m_bPromptShown = false, m_bPromptRemoved = false;
};

}  // namespace ck::scripts::levels
