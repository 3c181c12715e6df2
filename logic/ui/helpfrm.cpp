#include "logic/ui/helpfrm.h"

#include "host/ui/panels.h"
#include "logic/core/game.h"
#include "logic/ui/uiglobal.h"

namespace ck::ui {

void helpfrm::OnInit() { m_helpList = Child<UiHelpList>("HelpList"); }

void helpfrm::OnShow(const Value& window) {
    if (!IsOwn(window)) return;
    const auto& kit = game().module<ui::uiglobal>();
    m_helpList->Clear();
    for (double i = 1; i <= kit.GetHelpCount(); ++i)
        m_helpList->AddHelpItem(kit.GetHelpTitle(i).toString(), kit.GetHelpContent(i).toString());
    for (double i = 1; i <= kit.GetTipsCount(); ++i) m_helpList->AddTipContent(kit.GetTips(i).toString());
    global().EnableRender3D(false);
}

void helpfrm::OffShow(const Value& window) {
    if (IsOwn(window)) global().EnableRender3D(true);
}

void helpfrm::OnClose(const Value&) { layout().ShowWindow(kWindow, false); }

const MethodTable& helpfrm::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"OnShow", &helpfrm::OnShow},
                                {"OffShow", &helpfrm::OffShow},
                                {"OnClose", &helpfrm::OnClose}}};
    return t;
}

}  // namespace ck::ui
