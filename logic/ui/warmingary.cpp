/*
 * Arms the timer when its own window shows, lets the inherited OnTimingMsg hide it, and clears the
 * text only afterwards, so the notice isn't emptied while still visible.
 */
#include "logic/ui/warmingary.h"

namespace ck::ui {

void warmingary::OnShow(const Value& window) {
    if (IsOwn(window)) m_window->SetTimingMsg(4);
}

void warmingary::OffShowOver(const Value& window) {
    if (IsOwn(window)) m_font->Clear();
}

const MethodTable& warmingary::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"OnShow", &warmingary::OnShow},
                                {"OnTimingMsg", &warmingary::OnTimingMsg},
                                {"OffShowOver", &warmingary::OffShowOver}}};
    return t;
}

}  // namespace ck::ui
