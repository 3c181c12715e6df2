/*
 * Tells the player that a paid chest needs a diamond, and undoes on closing what the failed tap
 * switched off. The chest module disables its own taps before it opens this window, so every way
 * of closing it must go through OnCancel; the back action does.
 */
#include "logic/ui/chestnomoneytip.h"

#include "host/level.h"
#include "host/ui/static.h"
#include "logic/core/game.h"
#include "logic/ui/chest.h"
#include "logic/ui/market.h"
#include "logic/ui/uisound.h"

namespace ck::ui {

void chestnomoneytip::OnInit() {
    st_Title = Child<UiStatic>("Title");
    st_dialoguefont = Child<UiStatic>("dialoguefont");
    st_Title->SetColor(154, 141, 111);
    st_dialoguefont->SetColor(154, 141, 111);
    st_dialoguefont->SetAlign(0, 1);
    SetFonts();
}

void chestnomoneytip::SetFonts() {
    st_Title->SetFontSize(36);
    st_dialoguefont->SetFontSize(30);
}

void chestnomoneytip::OnShow(const Value& window) {
    if (!IsOwn(window)) return;
    st_Title->SetText("store_tip");
    st_dialoguefont->SetText("nomoney");
    // The sizes are applied again after the texts on each show, not just at init.
    SetFonts();
}

void chestnomoneytip::OnCancel(const Value&) {
    PlaySound(uisound.bt_close);
    game().module<market>().SetShowFight(true);
    host().level().Resume();
    layout().ShowWindow(kWindow, false);
    // Comes last, so taps count again only once the notice is hidden. Without it the paid chests
    // would stay dead.
    game().module<chest>().SetEnable(true);
}

const MethodTable& chestnomoneytip::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"OnShow", &chestnomoneytip::OnShow},
                                {"OffShow", &chestnomoneytip::OffShow},
                                {"OnCancel", &chestnomoneytip::OnCancel}}};
    return t;
}

}  // namespace ck::ui
