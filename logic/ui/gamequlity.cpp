/*
 * Hides three font labels at start, then turns each button into one call of Choose, which swaps
 * this window for the main menu. The choice travels only as the request number passed to Choose,
 * so no state is held here between openings.
 */
#include "logic/ui/gamequlity.h"

#include "host/ui/static.h"
#include "logic/core/game.h"
#include "logic/ui/uiglobal.h"
#include "logic/ui/uisound.h"

namespace ck::ui {

void gamequlity::OnInit() {
    for (const char* label : {"AdvanceFont", "MiddleFont", "LowerFont"}) Child<UiStatic>(label)->Show(false);
}

// A request below 0 asks the platform for nothing.
void gamequlity::Choose(double request) {
    PlaySound(uisound.bt_close);
    if (request >= 0) global().SystemRequest(request);
    layout().ShowWindow(kWindow, false);
    layout().ShowWindow("mainmenu", true);
}

void gamequlity::OnAdvance(const Value&) { Choose(g_SystemRospon.SE_GRAPHIC_HIGH); }
void gamequlity::OnMiddle(const Value&) { Choose(g_SystemRospon.SE_GRAPHIC_MEDIUM); }
void gamequlity::OnLower(const Value&) { Choose(g_SystemRospon.SE_GRAPHIC_LOW); }
// -1 fails the request >= 0 test, so going back still plays the sound and returns to the menu.
void gamequlity::OnReturn(const Value&) { Choose(-1); }

const MethodTable& gamequlity::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"OnAdvance", &gamequlity::OnAdvance},
                                {"OnMiddle", &gamequlity::OnMiddle},
                                {"OnLower", &gamequlity::OnLower},
                                {"OnReturn", &gamequlity::OnReturn}}};
    return t;
}

}  // namespace ck::ui
