/*
 * Registers EffectOff, which does nothing, so a call by that name finds a handler.
 */
#include "logic/ui/illustration.h"

namespace ck::ui {

void illustration::EffectOff(const Value&) {}

const MethodTable& illustration::Methods() {
    static const MethodTable t{WindowModule::Methods(), {{"EffectOff", &illustration::EffectOff}}};
    return t;
}

}  // namespace ck::ui
