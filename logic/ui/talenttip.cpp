/*
 * Binds the window's one static when the layout is initialised, then splices text into it on
 * request and answers a show of its own window by hiding it.
 */
#include "logic/ui/talenttip.h"

#include "host/ui/static.h"
#include "logic/core/game.h"

namespace ck::ui {

void talenttip::OnInit() { m_Tips = Child<UiStatic>("Tips"); }

void talenttip::OnShow(const Value& window) {
    if (IsOwn(window)) layout().ShowWindow(kWindow, false);
}

void talenttip::SetSplicingText(const std::string& key, const std::string& text) {
    if (m_Tips) m_Tips->SplicingStringText(key, text);
}

// Logs the key and answers true for each one; Escape gets no branch of its own.
bool talenttip::OnKeyUp(const Value&, double key) {
    Print("talenttip : OnKeyUp == " + FormatNumber(key));
    return true;
}

const MethodTable& talenttip::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"OnShow", &talenttip::OnShow},
                                {"SetSplicingText", &talenttip::SetSplicingText},
                                {"OnKeyUp", &talenttip::OnKeyUp}}};
    return t;
}

}  // namespace ck::ui
