// The not-enough-gold notice, and the look that the shop's notices share.
#pragma once

#include <string_view>

#include "logic/core/window_module.h"

namespace ck::ui {

// The notices with a message and a Cancel: their "Title" and "dialoguefont".
void StyleNotice(UiWindow& window);
void ShowNoticeTexts(UiWindow& window, std::string_view title, std::string_view message);
// The notices with a single close button: styled and keyed once.
void InitSingleNotice(UiWindow& window, std::string_view title, std::string_view message);

class nogoldtip : public WindowModule {
public:
    static constexpr const char* kWindow = "nogoldtip";
    explicit nogoldtip(Game& game) : WindowModule(game, kWindow) {}

    void OnShow(const Value& window);
    void OffShow(const Value&) {}
    // The window beneath (the market or a shop page) stays, and the level stays paused.
    void OnCancel(const Value& button);
    void SetResumeGame(bool b) { b_IsResume = b; }

    bool b_IsResume = false;  // kept for the callers; cancelling leaves the level as it is

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;
    void OnBack() override { OnCancel({}); }
};

}  // namespace ck::ui
