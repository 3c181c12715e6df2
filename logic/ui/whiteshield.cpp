/*
 * Hides the overlay as soon as OnEffect arrives, whichever window the message names; OffEffect is
 * bound but does nothing.
 */
#include "logic/ui/whiteshield.h"

namespace ck::ui {

void whiteshield::OnEffect(const Value&) { layout().ShowWindow(kWindow, false); }
void whiteshield::OffEffect(const Value&) {}

const MethodTable& whiteshield::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"OnEffect", &whiteshield::OnEffect}, {"OffEffect", &whiteshield::OffEffect}}};
    return t;
}

}  // namespace ck::ui
