/*
 * Styles the title once, then at each showing sets its text and the three buttons from the unlock
 * counts. A difficulty button passes 0, 1 or 2 to Choose, which applies it and tells the scene
 * select.
 */
#include "logic/ui/gametypefrm.h"

#include "host/ui/button.h"
#include "host/ui/static.h"
#include "logic/GameEntry.h"
#include "logic/SaveData.h"
#include "logic/core/game.h"
#include "logic/core/routes.h"
#include "logic/scripts/global.h"

namespace ck::ui {

void gametypefrm::OnInit() {
    auto* title = Child<UiStatic>("Title");
    title->SetColor(172, 138, 94);
    title->SetFontSize(36);
    title->SetAlign(0, 0);
}

void gametypefrm::OnShow(const Value& window) {
    if (!IsOwn(window)) return;
    Child<UiStatic>("Title")->SetText(m_texTitletKey);
    auto& g = game().global();
    // The scene select's rule: nightmare opens with every story level won at normal,
    // hell with every one won at nightmare.
    const bool nightmare = g.GetUnlockNum(0).asNumber() >= 16;
    // Hell needs both counts: 16 at normal and 15 at nightmare give nightmare only, and 15 at
    // normal keeps hell false whatever the second count is.
    const bool hell = nightmare && g.GetUnlockNum(1).asNumber() >= 16;
    Child<UiButton>("NormBt")->SetDisable(true);
    Child<UiButton>("NightMareBt")->SetDisable(nightmare);
    Child<UiButton>("HellBt")->SetDisable(hell);
}

void gametypefrm::Choose(double difficulty) {
    global().LoadXml(difficulty, "data/data_character.xml");
    layout().ShowWindow(kWindow, false);
    game().module<GameEntry>().SetGameDifficulty(difficulty);
    // Sent last, so the character data is loaded and GameEntry has the difficulty before the scene
    // select is told.
    SendScriptMsg(global(), route::selectsence_OnChangeGameDifficulty, "lp", "wp", difficulty);
}

void gametypefrm::OnNormBt(const Value&) { Choose(0); }
void gametypefrm::OnNightMareBt(const Value&) { Choose(1); }
void gametypefrm::OnHellBt(const Value&) { Choose(2); }

// Leaves the difficulty as it was, yet still saves the game. The back key ends here too.
void gametypefrm::OnReturn(const Value&) {
    layout().ShowWindow(kWindow, false);
    game().module<SaveData>().Save();
}

const MethodTable& gametypefrm::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"OnShow", &gametypefrm::OnShow},
                                {"OnNormBt", &gametypefrm::OnNormBt},
                                {"OnNightMareBt", &gametypefrm::OnNightMareBt},
                                {"OnHellBt", &gametypefrm::OnHellBt},
                                {"OnReturn", &gametypefrm::OnReturn}}};
    return t;
}

}  // namespace ck::ui
