/*
 * Fills in a notice's title and body once at set-up, the title by text key and the body as literal
 * text; OK and Back share one path, which hides the window again.
 */
#include "logic/ui/emptyegg.h"

#include "host/ui/static.h"
#include "logic/core/game.h"

namespace ck::ui {

void emptyegg::OnInit() {
    UiStatic& title = *Child<UiStatic>("Title");
    title.SetText("store_tip");
    title.SetColor(154, 141, 111);
    title.SetFontSize(36);
    UiStatic& body = *Child<UiStatic>("dialoguefont");
    body.SetColor(154, 141, 111);
    body.SetAlign(0, 0);
    body.SetFontSize(30);
    // A literal text, not a key of the text table.
    body.SetString("the is an empty egg ");
}

void emptyegg::OnOk(const Value&) { layout().ShowWindow(kWindow, false); }

const MethodTable& emptyegg::Methods() {
    static const MethodTable t{WindowModule::Methods(), {{"OnOk", &emptyegg::OnOk}}};
    return t;
}

}  // namespace ck::ui
