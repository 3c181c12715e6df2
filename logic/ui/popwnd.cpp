/*
 * Drives the achievement popup by a timer on its symbol: popOn asks the symbol for a timing
 * message, and OnTimingMsg hides the window when that message arrives. The award text and button
 * start hidden and are hidden again by popOn.
 */
#include "logic/ui/popwnd.h"

namespace ck::ui {

void popwnd::OnInit() {
    st_symbol = Child<UiStatic>("Symbol");
    st_texinfo = Child<UiStatic>("TextInfo");
    bt_GetAward = Child<UiStatic>("GetAwardFont");
    bt_GetAwardBg = Child<UiButton>("GetAward");
    m_window->SetPriority(0);
    HideAward();
}

void popwnd::HideAward() {
    bt_GetAward->Show(false);
    bt_GetAwardBg->Show(false);
}

void popwnd::popOn(const Value&) {
    if (!st_symbol) return;
    st_symbol->SetTimingMsg(3);
    HideAward();
}

void popwnd::popOff(const Value&) {
    if (st_symbol) st_symbol->Reset();
}

// The sender is compared with st_symbol, so a timing message from another control leaves the popup
// open.
void popwnd::OnTimingMsg(const Value& object) {
    if (st_symbol && object.asHost() == st_symbol) layout().ShowWindow(kWindow, false);
}

void popwnd::OnGetAward(const Value&) { layout().DoModule("achieve"); }

const MethodTable& popwnd::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"popOn", &popwnd::popOn},
                                {"popOff", &popwnd::popOff},
                                {"OnTimingMsg", &popwnd::OnTimingMsg},
                                {"OnGetAward", &popwnd::OnGetAward}}};
    return t;
}

}  // namespace ck::ui
