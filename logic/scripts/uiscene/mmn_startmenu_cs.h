// scripts/uiscene/mmn_startmenu_cs: the menu scene's camera show (scene 1, level 2):
// every window hidden, the camera flies along two curves until another scene loads.
#pragma once

#include "host/vector3.h"
#include "logic/scripts/levels/level_table.h"

namespace ck {
class SplineCameraSpot;
}

namespace ck::scripts::uiscene {

class mmn_startmenu_cs : public LevelScriptTable {
public:
    static constexpr const char* kPath = "scripts/uiscene/mmn_startmenu_cs";
    explicit mmn_startmenu_cs(Game& game) : LevelScriptTable(game, kPath) {}
    // The module sets the menu's crystal prop place again, to the same value.
    static void Load(Game& game);

    void Init() override;
    void Update() override;

    Vector3 m_playerPos{5.08, -40000.09, -48.04};
    SplineCameraSpot* m_camera = nullptr;
    SplineCameraSpot* m_target = nullptr;
};

}  // namespace ck::scripts::uiscene
