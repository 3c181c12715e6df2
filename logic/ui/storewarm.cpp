/*
 * Sets up a notice window through InitSingleNotice with the names "warmtitle" and "warmcontent",
 * and on close or Back plays the close sound and hides the window.
 */
#include "logic/ui/storewarm.h"

#include "logic/core/game.h"
#include "logic/ui/nogoldtip.h"
#include "logic/ui/uisound.h"

namespace ck::ui {

void storewarm::OnInit() { InitSingleNotice(*m_window, "warmtitle", "warmcontent"); }

// The window hides itself, not through the layout.
void storewarm::OnClose(const Value&) {
    PlaySound(uisound.bt_close);
    if (m_window) m_window->Show(false);
}

const MethodTable& storewarm::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"OnShow", &storewarm::OnShow}, {"OffShow", &storewarm::OffShow}, {"OnClose", &storewarm::OnClose}}};
    return t;
}

}  // namespace ck::ui
