#include "logic/ui/talkdialog.h"

#include "logic/core/game.h"
#include "logic/core/routes.h"

namespace ck::ui {

void talkdialog::OnInit() {
    m_stSym = Child<UiStatic>("talksym");
    m_stFont = Child<UiStatic>("TalkFont");
    m_btOK = Child<UiButton>("OK");
    m_btOKSur = Child<UiStatic>("OkSur");
    m_stFont->SetFontSize(22);
    m_stFont->SetAlign(1, 1);
    m_stFont->SetColor(154, 141, 111);
    m_window->SetPriority(0);
    ShowOK(false);
}

// OK takes the tap only while it is shown; a greyed OK would leave every chain
// that waits for it hanging.
void talkdialog::ShowOK(bool show) {
    if (!m_btOK) return;
    m_btOK->Show(show);
    m_btOK->SetDisable(show);
    if (show) m_btOK->PlayAnimation(-1);
    else m_btOK->StopAnimation();
    m_btOKSur->Show(show);
}

void talkdialog::SetText(std::string_view key) {
    if (m_stFont) m_stFont->SetText(key);
}

void talkdialog::SetString(const Value& text) {
    if (m_stFont) m_stFont->SetString(text);
}

void talkdialog::SetTimingMsg(double seconds) {
    if (m_window) m_window->SetTimingMsg(seconds);
}

void talkdialog::SetEventType(double event) { m_bEventType = event; }

void talkdialog::SetDirectEventType(double event) {
    m_bDirEventType = event;
    m_bShowOK = false;
}

// Each number is spent before it is sent, so a driver that sets the next one
// from its handler keeps it.
void talkdialog::SendEvent(double event) {
    SendScriptMsg(host().global(), route::playerteach_ui_HandleClickEvent, "lp", "wp", event);
}

void talkdialog::OnTimingMsg(const Value& object) {
    if (!IsOwn(object)) return;
    if (m_bShowOK) ShowOK(true);
    if (m_bDirEventType < 1000) {
        double event = m_bDirEventType;
        m_bDirEventType = kNoEvent;
        SendEvent(event);
    }
    m_bShowOK = true;
}

void talkdialog::OnOk(const Value&) {
    ShowOK(false);
    layout().ShowWindow(kWindow, false);
    double event = m_bEventType;
    m_bEventType = kNoEvent;
    SendEvent(event);
}

void talkdialog::OffShow(const Value& window) {
    if (IsOwn(window) && m_btOK) m_btOK->SetDisable(false);
}

// A bubble brought back with its OK still up (every window hidden and shown again)
// takes the tap again; no timer is left to do it.
void talkdialog::OnShow(const Value& window) {
    if (IsOwn(window) && m_btOK && m_btOK->IsVisible()) m_btOK->SetDisable(true);
}

const MethodTable& talkdialog::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"SetText", &talkdialog::SetText},
                                {"SetString", &talkdialog::SetString},
                                {"SetTimingMsg", &talkdialog::SetTimingMsg},
                                {"SetEventType", &talkdialog::SetEventType},
                                {"SetDirectEventType", &talkdialog::SetDirectEventType},
                                {"OnTimingMsg", &talkdialog::OnTimingMsg},
                                {"OnOk", &talkdialog::OnOk},
                                {"OnShow", &talkdialog::OnShow},
                                {"OffShow", &talkdialog::OffShow}}};
    return t;
}

}  // namespace ck::ui
