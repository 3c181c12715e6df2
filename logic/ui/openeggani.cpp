/*
 * Ends an egg reveal in two key-frame steps: the first brings up the text tip, hidden since init,
 * and the second hides it and closes the window. If the egg lesson asked for it, the end is also
 * reported to the tutorial.
 */
#include "logic/ui/openeggani.h"

#include "logic/core/game.h"
#include "logic/core/routes.h"

namespace ck::ui {

void openeggani::OnInit() {
    st_PetSymbol = Child<UiStatic>("PetSymbol");
    st_TextTip = Child<UiStatic>("TextTip");
    st_TextTip->Show(false);
}

void openeggani::AnimationStop(const Value& window) {
    if (IsOwn(window)) st_TextTip->Show(true);
}

void openeggani::TextShowStop(const Value& window) {
    if (!IsOwn(window)) return;
    st_TextTip->Show(false);
    layout().ShowWindow(kWindow, false);
    if (!m_OpenEggSucTeach) return;
    // Cleared before the message goes out, so one lesson request gives one report.
    m_OpenEggSucTeach = false;
    SendScriptMsg(global(), route::playerteach_ui_HandleClickEvent, "lp", "wp", TE_PET_OPEN_EGG);
}

const MethodTable& openeggani::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"SetCurSymName", &openeggani::SetCurSymName},
                                {"OnOpenSucTeach", &openeggani::OnOpenSucTeach},
                                {"AnimationStop", &openeggani::AnimationStop},
                                {"TextShowStop", &openeggani::TextShowStop}}};
    return t;
}

}  // namespace ck::ui
