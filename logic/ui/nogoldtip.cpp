/*
 * Holds the gold notice together with the styling helpers that other notices call. Notices with a
 * Cancel are styled once by StyleNotice and get their texts at each showing from ShowNoticeTexts;
 * InitSingleNotice does both in one call.
 */
#include "logic/ui/nogoldtip.h"

#include "host/ui/static.h"
#include "logic/core/game.h"
#include "logic/ui/uisound.h"

namespace ck::ui {

namespace {
void StyleTitle(UiStatic& title, double size) {
    title.SetColor(154, 141, 111);
    title.SetFontSize(size);
}
}  // namespace

void StyleNotice(UiWindow& window) {
    StyleTitle(window.Child<UiStatic>("Title"), 36);
    auto& message = window.Child<UiStatic>("dialoguefont");
    message.SetFontSize(30);
    message.SetColor(154, 141, 111);
    message.SetAlign(0, 1);
}

// Sets the sizes again along with the texts, but leaves colours and alignment to StyleNotice,
// which therefore has to run first.
void ShowNoticeTexts(UiWindow& window, std::string_view title, std::string_view message) {
    auto& t = window.Child<UiStatic>("Title");
    auto& m = window.Child<UiStatic>("dialoguefont");
    t.SetFontSize(36);
    m.SetFontSize(30);
    t.SetText(title);
    m.SetText(message);
}

// Differs from StyleNotice in its smaller title, 30 instead of 36, and in leaving the message's
// size and alignment as the layout has them.
void InitSingleNotice(UiWindow& window, std::string_view title, std::string_view message) {
    auto& t = window.Child<UiStatic>("Title");
    StyleTitle(t, 30);
    auto& m = window.Child<UiStatic>("dialoguefont");
    m.SetColor(154, 141, 111);
    t.SetText(title);
    m.SetText(message);
}

void nogoldtip::OnInit() { StyleNotice(*m_window); }

void nogoldtip::OnShow(const Value& window) {
    if (IsOwn(window)) ShowNoticeTexts(*m_window, "nogold_tip", "nogold_content");
}

// Does not resume the level, whatever b_IsResume says.
void nogoldtip::OnCancel(const Value&) {
    PlaySound(uisound.bt_close);
    layout().ShowWindow(kWindow, false);
}

const MethodTable& nogoldtip::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"OnShow", &nogoldtip::OnShow},
                                {"OffShow", &nogoldtip::OffShow},
                                {"SetResumeGame", &nogoldtip::SetResumeGame},
                                {"OnCancel", &nogoldtip::OnCancel}}};
    return t;
}

}  // namespace ck::ui
