// The tutorial caption, optionally tapped away ("skip_prompt" to the mailbox).
#pragma once

#include "host/ui/button.h"
#include "host/ui/static.h"
#include "logic/core/window_module.h"

namespace ck::ui {

class prompt : public WindowModule {
public:
    static constexpr const char* kWindow = "prompt";
    explicit prompt(Game& game) : WindowModule(game, kWindow) {}

    void SetClickToSkip(bool bSkip);
    void OnClickSkip(const Value& window);

    UiStatic* st_background = nullptr;  // "BackGround", the caption text
    UiStatic* st_bg = nullptr;          // "Back", the caption's frame
    UiStatic* skipAni = nullptr;        // "SkipAni", the looping tap hint
    UiButton* btn_skip = nullptr;       // "btn_ClickToSkip"
    bool b_ClickToSkip = false;

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;
};

}  // namespace ck::ui
