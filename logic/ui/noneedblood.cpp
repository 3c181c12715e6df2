/*
 * Sets the notice's title and message once at init, and closes the window with a sound from its
 * close handler or the back key.
 */
#include "logic/ui/noneedblood.h"

#include "host/ui/static.h"
#include "logic/ui/uisound.h"

namespace ck::ui {

void noneedblood::OnInit() {
    auto* title = Child<UiStatic>("Title");
    title->SetText("store_tip");
    title->SetColor(154, 141, 111);
    title->SetFontSize(30);
    auto* message = Child<UiStatic>("dialoguefont");
    message->SetText("noneedblood");
    message->SetColor(154, 141, 111);
}

// The argument is not read, which lets OnBack pass an empty value.
void noneedblood::OnClose(const Value&) {
    PlaySound(uisound.bt_close);
    layout().ShowWindow(kWindow, false);
}

const MethodTable& noneedblood::Methods() {
    static const MethodTable t{WindowModule::Methods(), {{"OnClose", &noneedblood::OnClose}}};
    return t;
}

}  // namespace ck::ui
