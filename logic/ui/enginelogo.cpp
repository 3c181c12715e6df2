/*
 * EffectOn hides this window as soon as it is called; EffectOff is bound by name as well but does
 * nothing.
 */
#include "logic/ui/enginelogo.h"

#include "logic/core/game.h"

namespace ck::ui {

void enginelogo::EffectOn(const Value&) { layout().ShowWindow(kWindow, false); }

void enginelogo::EffectOff(const Value&) {}

const MethodTable& enginelogo::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"EffectOn", &enginelogo::EffectOn}, {"EffectOff", &enginelogo::EffectOff}}};
    return t;
}

}  // namespace ck::ui
