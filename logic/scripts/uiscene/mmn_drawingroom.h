// scripts/uiscene/mmn_drawingroom: a variant of the start menu that no scene loads: the
// player and the crystal stand in the scene, and its music is set but not started. Its
// MenuTrigger, OnStartClicked and OnTouch are the start menu's.
#pragma once

#include "host/vector3.h"
#include "logic/scripts/levels/level_table.h"

namespace ck {
class InteractiveEntity;
}

namespace ck::scripts::uiscene {

class mmn_drawingroom : public LevelScriptTable {
public:
    static constexpr const char* kPath = "scripts/uiscene/mmn_drawingroom";
    explicit mmn_drawingroom(Game& game) : LevelScriptTable(game, kPath) {}
    // Running the module defines the start menu's click functions again.
    static void Load(Game& game);

    void Init() override;

    Vector3 m_playerPos{5.08, 4.09, -48.04};
    InteractiveEntity* m_touchIcon = nullptr;
};

}  // namespace ck::scripts::uiscene
