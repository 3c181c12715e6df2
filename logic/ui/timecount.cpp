/*
 * Styles the skip label of the count-down window and, on a tap, plays a sound and raises
 * msg_SkipCount in the shared global module; nothing here stops the count-down itself.
 */
#include "logic/ui/timecount.h"

#include "host/ui/static.h"
#include "logic/core/game.h"
#include "logic/scripts/global.h"
#include "logic/ui/uisound.h"

namespace ck::ui {

void timecount::OnInit() {
    m_window->SetPriority(2);
    auto* skip = Child<UiStatic>("SkipFont");
    skip->SetFontSize(30);
    skip->SetColor(240, 150, 8);
    skip->SetAlign(0, 1);
}

void timecount::OnShow(const Value& window) {
    // A notice about another window leaves the label alone.
    if (IsOwn(window)) Child<UiStatic>("SkipFont")->SetText("SkipCount");
}

void timecount::OnSkip(const Value&) {
    PlaySound(uisound.bt_skip);
    game().global().msg_SkipCount = true;
}

const MethodTable& timecount::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"OnShow", &timecount::OnShow}, {"OnSkip", &timecount::OnSkip}}};
    return t;
}

}  // namespace ck::ui
