/*
 * Prepares a notice's text and layer, then hides the window when its own timer message arrives.
 * WarmingOn arms that timer for "warming"; a derived notice may arm it elsewhere.
 */
#include "logic/ui/warming.h"

namespace ck::ui {

void NoticeWindow::OnInit() {
    m_font = Child<UiStatic>("Font");
    m_font->SetAlign(0, 0);
    m_font->SetFontSize(fontSize_);
    m_window->SetPriority(2);
}

void NoticeWindow::OnTimingMsg(const Value& object) {
    if (IsOwn(object)) layout().ShowWindow(windowName(), false);
}

void warming::WarmingOn(const Value&) {
    if (m_window) m_window->SetTimingMsg(2);
}

void warming::WarmingOff(const Value&) {}

// NoticeWindow has no table of its own, so its OnTimingMsg must be listed here.
const MethodTable& warming::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"WarmingOn", &warming::WarmingOn},
                                {"WarmingOff", &warming::WarmingOff},
                                {"OnTimingMsg", &warming::OnTimingMsg}}};
    return t;
}

}  // namespace ck::ui
