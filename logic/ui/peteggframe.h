// The row template of the pet page's egg rows; the pet page answers their buttons.
#pragma once

#include "logic/core/window_module.h"

namespace ck {
class UiButton;
class UiStatic;
}  // namespace ck

namespace ck::ui {

class peteggframe : public WindowModule {
public:
    static constexpr const char* kWindow = "peteggframe";
    explicit peteggframe(Game& game) : WindowModule(game, kWindow) {}

    // The controls of the row made last.
    UiButton *m_goldPay = nullptr, *m_diaPay = nullptr;
    UiStatic* m_eggNum = nullptr;

protected:
    void OnInit() override;
};

}  // namespace ck::ui
