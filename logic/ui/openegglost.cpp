/*
 * Plays a given animation on the window's image and closes the window when the animation's end is
 * reported for this window.
 */
#include "logic/ui/openegglost.h"

#include "host/ui/static.h"
#include "logic/core/game.h"

namespace ck::ui {

void openegglost::OnInit() { m_Ani = Child<UiStatic>("PetSymbol"); }

void openegglost::SetAnimation(const std::string& file) {
    // Before OnInit has fetched the image control there is nothing to play on, so the call does
    // nothing.
    if (!m_Ani) return;
    m_Ani->StopAnimation();
    m_Ani->LoadAnimation(file);
    m_Ani->PlayAnimation(1);
}

void openegglost::AnimationOver(const Value& window) {
    if (IsOwn(window)) layout().ShowWindow(kWindow, false);
}

const MethodTable& openegglost::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"OnShow", &openegglost::OnShow},
                                {"SetAnimation", &openegglost::SetAnimation},
                                {"AnimationOver", &openegglost::AnimationOver}}};
    return t;
}

}  // namespace ck::ui
