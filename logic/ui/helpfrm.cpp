/*
 * Sets up the help list once, then refills it from uiglobal at each showing and switches 3D
 * rendering off until the window is hidden.
 */
#include "logic/ui/helpfrm.h"

#include "host/ui/panels.h"
#include "host/ui/static.h"
#include "logic/core/game.h"
#include "logic/ui/uiglobal.h"

namespace ck::ui {

void helpfrm::OnInit() {
    m_helpList = Child<UiHelpList>("HelpStatic");
    m_helpList->SetFontBg("HelpFontBg");
    m_helpList->SetAlign(1, 1);
    m_helpList->SetTitleColor(255, 147, 6);
    m_helpList->SetContentColor(234, 198, 126);
    auto* title = Child<UiStatic>("Title");
    title->SetColor(154, 141, 111);
    title->SetFontSize(30);
    title->SetText("ui_help");
}

void helpfrm::OnShow(const Value& window) {
    if (!IsOwn(window)) return;
    const auto& kit = game().module<ui::uiglobal>();
    // The list keeps its entries between showings, so without this a second opening would append
    // them all again.
    m_helpList->Clear();
    // Entries count from 1: with a count of 3 the calls ask for 1, 2 and 3. The tips below do the
    // same.
    for (double i = 1; i <= kit.GetHelpCount(); ++i)
        m_helpList->AddHelpItem(kit.GetHelpTitle(i).toString(), kit.GetHelpContent(i).toString());
    m_helpList->AddTipTitle("ui_tips");
    for (double i = 1; i <= kit.GetTipsCount(); ++i) m_helpList->AddTipContent(kit.GetTips(i).toString());
    global().EnableRender3D(false);
    Child<UiStatic>("Title")->SetText("ui_help");
}

void helpfrm::OffShow(const Value& window) {
    // Pairs with the false in OnShow; OnClose only hides the window and leaves the rendering to
    // this handler.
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
