/*
 * Two effect handlers move the chain along by hiding this window and then showing the next, with
 * no timer or state kept here.
 */
#include "logic/ui/coplogo.h"

#include "logic/core/game.h"

namespace ck::ui {

void coplogo::EffectOn(const Value&) { layout().ShowWindow(kWindow, false); }

void coplogo::EffectOff(const Value&) { layout().ShowWindow("enginelogo", true); }

const MethodTable& coplogo::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"EffectOn", &coplogo::EffectOn}, {"EffectOff", &coplogo::EffectOff}}};
    return t;
}

}  // namespace ck::ui
