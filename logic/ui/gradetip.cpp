#include "logic/ui/gradetip.h"

namespace ck::ui {

void gradetip::OnShow(const Value& window) {
    if (IsOwn(window)) ++m_openings;
}

void gradetip::OnOk(const Value&) { layout().ShowWindow(kWindow, false); }

void gradetip::OnCancel(const Value&) { layout().ShowWindow(kWindow, false); }

const MethodTable& gradetip::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"OnShow", &gradetip::OnShow},
                                {"OnOk", &gradetip::OnOk},
                                {"OnCancel", &gradetip::OnCancel}}};
    return t;
}

}  // namespace ck::ui
