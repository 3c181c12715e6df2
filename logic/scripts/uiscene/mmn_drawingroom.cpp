/*
 * Sets up a menu scene with the start menu module's helpers: the result windows are hidden, the
 * camera is placed, the player is parked, and a crystal with a pointer above it is added. Loading
 * is handed to the start menu as well.
 */
#include "logic/scripts/uiscene/mmn_drawingroom.h"

#include "host/host.h"
#include "logic/core/game.h"
#include "logic/scripts/library.h"
#include "logic/scripts/uiscene/mmn_startmenu.h"

namespace ck::scripts::uiscene {

void mmn_drawingroom::Load(Game& game) { mmn_startmenu::Load(game); }

// It leaves g_curLevelEntity as it was.
void mmn_drawingroom::Init() {
    LevelScriptTable::Init();
    Game& g = game();
    Host& h = host();
    auto& lib = g.module<library>();
    // Read from the start menu module, so the crystal and its pointer share one place.
    const Vector3 pos_crystal = g.module<mmn_startmenu_module>().pos_crystal;
    h.layout().ShowWindow("losemenu", false);
    h.layout().ShowWindow("winmenu", false);
    h.global().LookAt({0, 35, -35}, {0, 0, 0}, false);
    h.global().SwitchCamera("Camera_1", false);

    m_player = g.module<mmn_startmenu_module>().ParkPlayer(m_playerPos);

    CrystalTower* crystal = lib.addCrystal(pos_crystal);
    m_crystal = crystal;
    crystal->EnableStateBar(false);

    m_entMgr = &h.global().GetEntityManager();
    m_touchIcon = g.module<mmn_startmenu_module>().AddPointer(pos_crystal, *this);

    // This points at the library's shared music object, so replacing the list here changes it for
    // its other users too.
    m_music = &lib.GameMusic;
    m_music->m_mscList = {{"bgm", "audio/msc_drawingroom.ogg"},
                          {"boss", "audio/msc_sceneboss.ogg"},
                          {"lose", "audio/event_lose.ogg"},
                          {"win", "audio/event_win.ogg"}};
}

}  // namespace ck::scripts::uiscene
