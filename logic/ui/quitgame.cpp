/*
 * Implements a titled pause dialog and the quit confirmation built on it. The base styles and
 * fills the texts and sends Cancel back to the pause menu; quitgame adds only the OK path, which
 * resumes the level, sets the scene globals and resets the battle panels.
 */
#include "logic/ui/quitgame.h"

#include "host/level.h"
#include "host/ui/panels.h"
#include "host/ui/static.h"
#include "logic/core/game.h"
#include "logic/scripts/global.h"
#include "logic/ui/crystaladd.h"
#include "logic/ui/itemlist.h"
#include "logic/ui/traplist.h"
#include "logic/ui/uiglobal.h"
#include "logic/ui/uisound.h"

namespace ck::ui {

void PauseDialog::StyleTexts() {
    auto* title = Child<UiStatic>("Title");
    title->SetColor(154, 141, 111);
    title->SetFontSize(36);
    title->SetAlign(0, 0);
    auto* message = Child<UiStatic>("dialoguefont");
    message->SetFontSize(30);
    message->SetColor(154, 141, 111);
    message->SetAlign(0, 1);
}

void PauseDialog::OnInit() { StyleTexts(); }

void PauseDialog::OnShow(const Value& window) {
    if (!IsOwn(window)) return;
    StyleTexts();
    // Both texts are string views, so what the constructor receives must outlive the dialog;
    // quitgame passes literals.
    Child<UiStatic>("Title")->SetText(title_);
    Child<UiStatic>("dialoguefont")->SetText(message_);
}

void PauseDialog::OnCancel(const Value&) {
    PlaySound(uisound.bt_close);
    layout().ShowWindow(windowName(), false);
    layout().DoModule("pausemenu");
}

const MethodTable& PauseDialog::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"OnShow", &PauseDialog::OnShow}, {"OnCancel", &PauseDialog::OnCancel}}};
    return t;
}

// Closes the battle windows one by one before HideAll, and turns game input back on, since no
// Cancel follows to do so.
void quitgame::OnOk(const Value&) {
    layout().GetFrame("map").Child<UiMiniMap>("smallmap").ResetMap();
    layout().ShowWindow("crystaladd", false);
    layout().ShowWindow(kWindow, false);
    game().module<uiglobal>().ShowFighMenu(0);
    host().level().Resume();
    auto& gl = game().global();
    gl.g_bLoading = true;
    gl.g_curScene = 1;
    gl.g_curLevel = 1;
    host().ui().EnableGameInput(true);
    layout().HideAll();
    game().module<traplist>().Reset();
    game().module<itemlist>().Reset();
    game().module<crystaladd>().Reset();
}

const MethodTable& quitgame::Methods() {
    // Chaining to the base table keeps OnShow and OnCancel callable by name on quitgame.
    static const MethodTable t{PauseDialog::Methods(), {{"OnOk", &quitgame::OnOk}}};
    return t;
}

}  // namespace ck::ui
