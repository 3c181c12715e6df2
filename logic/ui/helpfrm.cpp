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
}

const MethodTable& helpfrm::Methods() {
    static const MethodTable t{WindowModule::Methods(), {{"OnShow", &helpfrm::OnShow}}};
    return t;
}

}  // namespace ck::ui
