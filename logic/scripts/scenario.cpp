/*
 * Wires the first-time tip for the escape levels: a start function and eight timed steps, all
 * working on the level through the scenario they are handed. The start takes control away by
 * switching the camera to the curves, disabling input, pausing the player and stopping the waves.
 * Later steps return these one by one, so the order of the schedule matters: camera, then windows
 * and input, then the waves.
 */
#include "logic/scripts/scenario.h"

#include "host/host.h"
#include "logic/core/game.h"
#include "logic/core/routes.h"
#include "logic/scripts/global.h"
#include "logic/scripts/levels/battle_level.h"
#include "logic/ui/playerteach_ui.h"

namespace ck::scripts {

namespace {

// The cast gives null both for a missing level and for one of another type, so either case ends in
// the message and a null result.
BattleLevel* TipLevel(Scenario& sc) {
    auto* level = dynamic_cast<BattleLevel*>(sc.m_level);
    if (!level) sc.game().Print("Sc_tra_teach: its level is no battle level; the step does nothing");
    return level;
}

Host& HostOf(Scenario& sc) { return sc.game().host(); }

// The flight over the map; nothing of the level moves meanwhile.
void Start(Scenario& sc) {
    BattleLevel* level = TipLevel(sc);
    if (!level) return;
    Host& h = HostOf(sc);
    Global& global = h.global();
    // Both spots are initialised and updated before they become the camera's source and target.
    // FollowPlayer later replaces this camera type with its own.
    level->m_camera = &h.classes().NewSplineCameraSpot();
    level->m_camera->Init(12, 0, "TraCamera", true);
    level->m_target = &h.classes().NewSplineCameraSpot();
    level->m_target->Init(12, 0, "TraTarget", true);
    global.SetCameraType(7);
    level->m_camera->Update();
    level->m_target->Update();
    global.SwitchCamera("", false);
    global.SetCameraSplineSource(level->m_camera);
    global.SetCameraSplineTarget(level->m_target);
    level->m_bCameraOn = true;
    if (level->m_crystal) level->m_crystal->EnableStateBar(false);
    // Input and the player's logic stay off until GiveBack turns both on again; dropping that step
    // would leave the player locked.
    h.ui().EnableGameInput(false);
    if (level->m_player) {
        level->m_player->ResetState();
        level->m_player->PauseLogic(true);
    }
    level->WaveSwitch(false);
}

void HideWindows(Scenario& sc) { HostOf(sc).layout().HideAll(); }

void ExplainEscape(Scenario& sc) { sc.game().module<library>().SetTeachInfo("teach_tra", Value(), false); }

void CloseAndFadeOut(Scenario& sc) {
    auto& lib = sc.game().module<library>();
    lib.ClosePrompt();
    lib.fadeOut();
}

void FollowPlayer(Scenario& sc) {
    Global& global = HostOf(sc).global();
    global.SwitchCamera("", false);
    // Without a level the camera gets a null target.
    global.SetCameraTarget(sc.m_level ? sc.m_level->m_player : nullptr);
    global.SetCameraType(2);
}

void FadeIn(Scenario& sc) { sc.game().module<library>().fadeIn(); }

void GiveBack(Scenario& sc) {
    Host& h = HostOf(sc);
    h.layout().ShowAll();
    SendScriptMsg(h.global(), route::fight_OnShowAll, "lp", "wp", 0);
    h.ui().EnableGameInput(true);
    if (Player* player = sc.m_level ? sc.m_level->m_player : nullptr) {
        player->ResetState();
        player->PauseLogic(false);
    }
}

void PointAtCounter(Scenario& sc) {
    SendScriptMsg(HostOf(sc).global(), route::playerteach_ui_OnPlayArrow, "fightsyn", "Slash", ui::ARROW_TO_TOP);
    sc.game().module<library>().SetTeachInfo("teach_tra2", Value(), false);
}

// The flag reaches the record at the next save; the stop call reads none of its values.
void StartWaves(Scenario& sc) {
    sc.game().module<library>().ClosePrompt();
    // Set in the last step, so a tip that ends earlier does not mark itself as taught here.
    sc.game().global().g_bTraModeTeached = true;
    SendScriptMsg(HostOf(sc).global(), route::playerteach_ui_OnStopTeachArrow, "crystaladd", "AddHp", 3);
    if (sc.m_level) sc.m_level->WaveSwitch(true);
}

}  // namespace

scenario::scenario(Game& game) : Module(game), Sc_tra_teach(game) {
    const auto step = [](double wait, const char* label, Scenario::Action action) {
        return Scenario::Step{wait, label, true, std::move(action)};
    };
    // The first argument is the step's wait; the eight waits add up to 16, with the longest, 7, at
    // the step that closes the first prompt.
    Sc_tra_teach.m_schedule[1] = {
        step(0, "hideall", &HideWindows),
        step(1, "teach_tra", &ExplainEscape),
        step(7, "fadeout", &CloseAndFadeOut),
        step(1, "followplayer", &FollowPlayer),
        step(1, "fadein", &FadeIn),
        step(1, "showall", &GiveBack),
        step(1, "teach_tra2", &PointAtCounter),
        step(4, "startwaves", &StartWaves),
        Scenario::Step::Over(),
    };
    Sc_tra_teach.init2 = &Start;
}

}  // namespace ck::scripts
