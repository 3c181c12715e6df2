/*
 * Runs a dialog of two volume sliders and an auto-attack button. OnShow fills the controls from
 * the global state, and the slider and button handlers write straight back to it, so there is no
 * separate apply step. The auto-attack flag lives in the global scripts and is pushed to the
 * level's player both on show and on toggle. Closing hides the window, opens the pause menu and
 * then saves.
 */
#include "logic/ui/setting.h"

#include "host/entity.h"
#include "host/ui/bars.h"
#include "host/ui/button.h"
#include "host/ui/static.h"
#include "logic/SaveData.h"
#include "logic/core/game.h"
#include "logic/scripts/global.h"
#include "logic/scripts/levels/level_table.h"
#include "logic/ui/uisound.h"

namespace ck::ui {

Player* LevelPlayer(Game& game, std::string_view who) {
    // The cast gives null both for a null entity and for one that is no LevelScriptTable, so both
    // cases end in the debug line.
    auto* level = dynamic_cast<scripts::LevelScriptTable*>(game.global().g_curLevelEntity);
    if (level && level->m_player) return level->m_player;
    game.Print(std::string(who) + ": no level player to set auto attack on");
    return nullptr;
}

void setting::OnInit() {
    auto* title = Child<UiStatic>("Title");
    title->SetColor(154, 141, 111);
    title->SetFontSize(37);
    auto* label = Child<UiStatic>("AutoAtkFont");
    label->SetFontSize(30);
    label->SetColor(154, 141, 111);
    label->SetAlign(0, 1);
}

void setting::OnShow(const Value& window) {
    if (!IsOwn(window)) return;
    Child<UiStatic>("Title")->SetText("setting_title");
    Child<UiStatic>("AutoAtkFont")->SetText("AutoAtk");
    const bool autoAtk = game().global().g_bAutoAtk;
    // The flag may have been toggled while no player was there to receive it, so each show applies
    // it again.
    if (Player* p = LevelPlayer(game(), "setting")) p->EnableAutoAttack(autoAtk);
    Child<UiButton>("AutoAtk")->PlaySymbol(autoAtk ? "AutoAtkD" : "AutoAtk");
    Child<UiSlider>("Effect")->SetRatio(global().GetMusicVolume());
    Child<UiSlider>("Volume")->SetRatio(global().GetSoundVolume());
}

// The slider named "Effect" is the music's and "Volume" the sound effects': each is
// read back from the same volume on show.
void setting::SetVolume(const Value& slider, double ratio) {
    if (!m_window) return;
    if (slider.asHost() == static_cast<HostObject*>(Child<UiSlider>("Volume"))) global().SetSoundVolume(ratio);
    else if (slider.asHost() == static_cast<HostObject*>(Child<UiSlider>("Effect"))) global().SetMusicVolume(ratio);
    else Print("setting: a volume from a control that is no slider of the settings");
}

// Drag and release take the same path: the volume already follows the slider during a drag, and
// the release writes the final ratio once more.
void setting::OnSlider(const Value& slider, double ratio) { SetVolume(slider, ratio); }
void setting::OnMouseUp(const Value& slider, double ratio) { SetVolume(slider, ratio); }

void setting::OnAutoAtk(const Value&) {
    if (!m_window) return;
    auto& gl = game().global();
    // The flag flips even without a player. From false it becomes true, the button shows
    // "AutoAtkD" and the event carries "auto".
    gl.g_bAutoAtk = !gl.g_bAutoAtk;
    Child<UiButton>("AutoAtk")->PlaySymbol(gl.g_bAutoAtk ? "AutoAtkD" : "AutoAtk");
    global().EventNoticeEx("attackway", gl.g_bAutoAtk ? "auto" : "manual");
    if (Player* p = LevelPlayer(game(), "setting")) p->EnableAutoAttack(gl.g_bAutoAtk);
}

void setting::OnClose(const Value&) {
    PlaySound(uisound.bt_close);
    layout().ShowWindow(kWindow, false);
    layout().DoModule("pausemenu");
    game().module<SaveData>().Save();
}

const MethodTable& setting::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"OnShow", &setting::OnShow},
                                {"OnSlider", &setting::OnSlider},
                                {"OnMouseUp", &setting::OnMouseUp},
                                {"OnAutoAtk", &setting::OnAutoAtk},
                                {"OnClose", &setting::OnClose}}};
    return t;
}

}  // namespace ck::ui
