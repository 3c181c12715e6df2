/*
 * Fills the rating prompt's texts at start and again at each showing, counts the showings, and
 * answers its two buttons. Either button hides the window; only OnOk sends anything out.
 */
#include "logic/ui/gradetip.h"

#include "host/ui/static.h"
#include "logic/core/game.h"
#include "logic/scripts/global.h"
#include "logic/ui/uiglobal.h"

namespace ck::ui {

void gradetip::SetTexts() {
    const struct {
        const char* control;
        const char* key;
        double font;
    } texts[] = {{"GradeFont", "bt_rate_now", 32}, {"CancelFont", "bt_rate_later", 32}, {"Title", "store_tip", 36},
                 {"dialoguefont", "ui_rate", 30}};
    for (const auto& t : texts) {
        auto* st = Child<UiStatic>(t.control);
        st->SetFontSize(t.font);
        st->SetColor(154, 141, 111);
        st->SetText(t.key);
    }
    // Set outside the loop because only the message text gets its own alignment.
    Child<UiStatic>("dialoguefont")->SetAlign(0, 1);
}

void gradetip::OnShow(const Value& window) {
    if (!IsOwn(window)) return;
    ++m_openings;
    SetTexts();
}

void gradetip::OnOk(const Value&) {
    global().SystemRequest(g_SystemRospon.SE_COMMENT);
    auto& g = game().global();
    // The flag lives in the script globals, not in this window. A second OnOk asks the platform
    // for its rating again but sends no second event.
    if (!g.g_bIsFirstMark) {
        g.g_bIsFirstMark = true;
        global().EventNoticeEx("freecrystal", 3);
    }
    layout().ShowWindow(kWindow, false);
}

void gradetip::OnCancel(const Value&) { layout().ShowWindow(kWindow, false); }

const MethodTable& gradetip::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"OnShow", &gradetip::OnShow},
                                {"OnOk", &gradetip::OnOk},
                                {"OnCancel", &gradetip::OnCancel}}};
    return t;
}

}  // namespace ck::ui
