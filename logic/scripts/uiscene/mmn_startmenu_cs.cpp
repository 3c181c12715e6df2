/*
 * Plays a camera show over the menu scene. Init() hides the windows, parks the player, starts the
 * menu music and creates two spline spots, one as the camera's source and one as its target.
 * Update() then advances both spots.
 */
#include "logic/scripts/uiscene/mmn_startmenu_cs.h"

#include "host/host.h"
#include "logic/core/game.h"
#include "logic/scripts/library.h"
#include "logic/scripts/uiscene/mmn_startmenu.h"

namespace ck::scripts::uiscene {

void mmn_startmenu_cs::Load(Game& game) { game.module<mmn_startmenu_module>().pos_crystal = {0.42, 9.99, -2.99}; }

// It leaves g_curLevelEntity as it was.
void mmn_startmenu_cs::Init() {
    LevelScriptTable::Init();
    Game& g = game();
    Host& h = host();
    h.layout().HideAll();
    h.global().SwitchCamera("Camera_1", false);
    m_entMgr = &h.global().GetEntityManager();
    m_player = g.module<mmn_startmenu_module>().ParkPlayer(m_playerPos);
    m_music = g.module<mmn_startmenu_module>().PlayMenuMusic();
    m_camera = &h.classes().NewSplineCameraSpot();
    // Both spots take the same arguments except for the curve name; keep them alike when changing
    // either.
    m_camera->Init(13, 0, "HermiteCurve_1", true);
    m_target = &h.classes().NewSplineCameraSpot();
    m_target->Init(13, 0, "HermiteCurve_2", true);
    h.global().SetCameraType(7);
    h.global().SetCameraSplineSource(m_camera);
    h.global().SetCameraSplineTarget(m_target);
}

void mmn_startmenu_cs::Update() {
    LevelScriptTable::Update();
    // The spots are null until Init() has run.
    if (m_camera) m_camera->Update();
    if (m_target) m_target->Update();
}

}  // namespace ck::scripts::uiscene
