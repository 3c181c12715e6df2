/*
 * Runs three confirm windows on one base class, which writes the shared texts at init and closes
 * whichever window it serves by that window's own name. Each derived class adds its own OK
 * handler, and one also writes the texts again on show. Handlers are published by name in method
 * tables, each built on its parent's table, so a derived window keeps the inherited Cancel and key
 * entries.
 */
#include "logic/ui/buyconfirm.h"

#include "host/level.h"
#include "host/ui/panels.h"
#include "host/ui/static.h"
#include "logic/core/game.h"
#include "logic/ui/uiglobal.h"
#include "logic/ui/uisound.h"

namespace ck::ui {

void OlderConfirm::SetTexts() {
    Child<UiStatic>("Title")->SetText("store_tip");
    Child<UiStatic>("dialoguefont")->SetText("store_content");
}

void OlderConfirm::OnCancel(const Value&) {
    PlaySound(uisound.bt_close);
    layout().ShowWindow(windowName(), false);
}

bool OlderConfirm::OnKeyUp(const Value&, double key) {
    Print(windowName() + " key " + FormatNumber(key));
    // Only Escape closes the window, by the same path as Cancel; the result is true for every key.
    if (key == KEY_ESC) OnCancel({});
    return true;
}

const MethodTable& OlderConfirm::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"OnCancel", &OlderConfirm::OnCancel}, {"OnKeyUp", &OlderConfirm::OnKeyUp}}};
    return t;
}

void buyconfirm::OnShow(const Value& window) {
    if (IsOwn(window)) SetTexts();
}

void buyconfirm::OnOk(const Value&) {
    layout().ShowWindow(kWindow, false);
    // The cast gives null when the frame is not a 3D view; the reset is then skipped and the rest
    // still runs.
    if (auto* store = dynamic_cast<Ui3dView*>(&layout().GetFrame("store"))) store->Reset3d();
    // The refill of the store's list needs the store's own table, which no module defines.
    Print("buyconfirm: no store table to refill the list from");
    host().level().Resume();
    host().ui().EnableGameInput(true);
    PlaySound(uisound.bt_confirm);
}

const MethodTable& buyconfirm::Methods() {
    static const MethodTable t{OlderConfirm::Methods(),
                               {{"OnShow", &buyconfirm::OnShow}, {"OnOk", &buyconfirm::OnOk}}};
    return t;
}

const MethodTable& buydiaconfirm::Methods() {
    static const MethodTable t{OlderConfirm::Methods(), {{"OnOk", &buydiaconfirm::OnOk}}};
    return t;
}

void buygoldconfirm::OnOk(const Value&) {
    Print("buygoldconfirm: the older staff tab sells nothing");
    layout().ShowWindow(kWindow, false);
}

const MethodTable& buygoldconfirm::Methods() {
    static const MethodTable t{OlderConfirm::Methods(), {{"OnOk", &buygoldconfirm::OnOk}}};
    return t;
}

}  // namespace ck::ui
