#include "warmingary.h"

namespace ck::ui {

void warmingary::OnInit() {
    m_font = Child<UiStatic>("Font");
    m_font->SetAlign(0, 0);
    m_font->SetFontSize(22);
    m_window->SetPriority(2);
}

void warmingary::OnShow(const Value& window) {
    if (IsOwn(window)) m_window->SetTimingMsg(4);
}

void warmingary::OnTimingMsg(const Value& object) {
    if (IsOwn(object)) layout().ShowWindow(kWindow, false);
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
