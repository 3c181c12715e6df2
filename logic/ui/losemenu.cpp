#include "logic/ui/losemenu.h"

namespace ck::ui {

double losemenu::GuideDialogOff(const Value&, const Value&, const Value&) {
    layout().ShowWindow("talkdialog", false);
    m_bGuide = false;
    return 1;
}

const MethodTable& losemenu::Methods() {
    static const MethodTable t{WindowModule::Methods(), {{"GuideDialogOff", &losemenu::GuideDialogOff}}};
    return t;
}

}  // namespace ck::ui
