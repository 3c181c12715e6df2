/*
 * Looks up the tip window's two controls once at init and restyles the text at each showing,
 * ignoring OnShow events that belong to other windows.
 */
#include "logic/ui/itemtips.h"

namespace ck::ui {

void itemtips::OnInit() {
    bt_Close = Child<UiButton>("Close");
    st_TipFont = Child<UiStatic>("TipFont");
}

void itemtips::OnShow(const Value& window) {
    if (!IsOwn(window)) return;
    st_TipFont->SetAlign(1, 1);
    st_TipFont->SetColor(128, 211, 250);
    st_TipFont->SetFontSize(18);
}

const MethodTable& itemtips::Methods() {
    static const MethodTable t{WindowModule::Methods(), {{"OnShow", &itemtips::OnShow}}};
    return t;
}

}  // namespace ck::ui
