#include "logic/ui/nomoneytip.h"

#include "host/level.h"
#include "logic/core/game.h"
#include "logic/ui/uiglobal.h"

namespace ck::ui {

void nomoneytip::OnCancel(const Value&) {
    layout().ShowWindow(kWindow, false);
    if (!game().module<ui::uiglobal>().g_bShowRevive) layout().ShowWindow("revive", false);
    if (b_IsResume) host().level().Resume();
    b_IsResume = true;
}

const MethodTable& nomoneytip::Methods() {
    static const MethodTable t{WindowModule::Methods(), {{"OnCancel", &nomoneytip::OnCancel}, {"SetResumeGame", &nomoneytip::SetResumeGame}}};
    return t;
}

}  // namespace ck::ui
