/*
 * Switches one window between a page of buttons and the rolling credits text. m_ReturnDis records
 * which of the two is up: OnTeam sets it to 0 when the text starts, and OnReturn uses it to choose
 * between going back to the buttons and leaving for the main menu. The back action takes the same
 * path as the return button.
 */
#include "logic/ui/credit.h"

#include "host/ui/button.h"
#include "host/ui/static.h"
#include "logic/core/game.h"
#include "logic/ui/channel.h"
#include "logic/ui/uiglobal.h"
#include "logic/ui/uisound.h"

namespace ck::ui {

void credit::OnInit() {
    auto* roll = Child<UiScrollText>("FontMask");
    // Speed 0 keeps the text still until OnTeam starts it.
    roll->SetFontSpeed(0);
    roll->SetText("Credit");
    roll->SetColor(154, 141, 111);
    roll->SetAlign(2, 0);
    Child<UiButton>("Grade")->Show(game().module<channel>().m_bShowRateBtn);
}

void credit::OnShow(const Value& window) {
    if (IsOwn(window)) Child<UiScrollText>("FontMask")->SetText("Credit");
}

void credit::OnAbout(const Value&) {
    PlaySound(uisound.bt_startgame);
    global().SystemRequest(g_SystemRospon.SE_SUPPORT);
}

void credit::OnTeam(const Value&) {
    PlaySound(uisound.bt_startgame);
    // Makes the next return come back to the buttons instead of leaving the window.
    m_ReturnDis = 0;
    Child<UiButton>("About")->Show(false);
    Child<UiButton>("Team")->Show(false);
    Child<UiButton>("Grade")->Show(false);
    auto* roll = Child<UiScrollText>("FontMask");
    // The roll is reset and given its speed and start position before it is shown, so each visit
    // begins from the same place.
    roll->FontReset();
    roll->SetFontSpeed(-30);
    roll->SetOrigFontPos(300);
    roll->Show(true);
    Child<UiStatic>("AboutFont")->Show(true);
}

void credit::OnGrade(const Value&) {
    global().SystemRequest(g_SystemRospon.SE_COMMENT);
    PlaySound(uisound.bt_startgame);
}

void credit::OnReturn(const Value&) {
    PlaySound(uisound.bt_close);
    // From the rolling text it takes two returns to reach the main menu: the first finds 0,
    // restores the buttons and sets 1, the second finds 1 and leaves.
    if (m_ReturnDis == 0) {
        Child<UiButton>("About")->Show(true);
        Child<UiButton>("Team")->Show(true);
        Child<UiScrollText>("FontMask")->Show(false);
        Child<UiStatic>("AboutFont")->Show(false);
        const std::string id = global().GetAppChannel();
        // The rating button comes back for every app channel except these two.
        Child<UiButton>("Grade")->Show(id != "android_bramvel" && id != "android_sulvane");
        m_ReturnDis = 1;
        return;
    }
    layout().ShowWindow(kWindow, false);
    layout().ShowWindow("mainmenu", true);
}

void credit::OnHelpBt(const Value&) { layout().DoModule("helpfrm"); }

const MethodTable& credit::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"OnShow", &credit::OnShow},
                                {"OnAbout", &credit::OnAbout},
                                {"OnTeam", &credit::OnTeam},
                                {"OnGrade", &credit::OnGrade},
                                {"OnReturn", &credit::OnReturn},
                                {"OnHelpBt", &credit::OnHelpBt}}};
    return t;
}

}  // namespace ck::ui
