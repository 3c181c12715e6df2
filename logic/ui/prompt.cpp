/*
 * Styles the caption and handles the tap that dismisses it. SetClickToSkip arms or disarms the tap
 * through one flag, and OnClickSkip acts only while that flag is set, then hides the window and
 * posts the message.
 */
#include "logic/ui/prompt.h"

#include "logic/core/game.h"
#include "logic/scripts/global.h"
#include "logic/ui/uiglobal.h"

namespace ck::ui {

void prompt::OnInit() {
    st_background = Child<UiStatic>("BackGround");
    st_bg = Child<UiStatic>("Back");
    skipAni = Child<UiStatic>("SkipAni");
    btn_skip = Child<UiButton>("btn_ClickToSkip");
    m_window->Show(false);
    st_bg->PlaySymbol("PromptBg");
    st_bg->SetFontSize(g_prompsize);
    st_bg->SetAlign(0, 1);
    st_bg->SetColor(154, 141, 111);
    skipAni->SetDisable(false);
    m_window->SetPriority(2);
}

void prompt::SetClickToSkip(bool bSkip) {
    b_ClickToSkip = bSkip;
    // The flag is stored before this check, so it is kept even while the button is still null.
    if (!btn_skip) return;
    btn_skip->SetVisible(bSkip);
    btn_skip->Show(bSkip);
}

void prompt::OnClickSkip(const Value&) {
    if (!b_ClickToSkip) return;
    layout().ShowWindow(kWindow, false);
    // Cleared here so that a second tap posts nothing until SetClickToSkip arms the prompt again.
    b_ClickToSkip = false;
    if (skipAni) skipAni->StopAnimation();
    Print("prompt On Click Skip");
    game().global().SendGlobalMsg("skip_prompt");
}

const MethodTable& prompt::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"SetClickToSkip", &prompt::SetClickToSkip},
                                {"OnClickSkip", &prompt::OnClickSkip}}};
    return t;
}

}  // namespace ck::ui
