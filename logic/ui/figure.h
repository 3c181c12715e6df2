// The HUD money panel: gold and diamonds, and the free-diamond bar with its take button.
#pragma once

#include "logic/core/window_module.h"

namespace ck {
class UiButton;
class UiStatic;
class UiRatioBar;
}  // namespace ck

namespace ck::ui {

class figure : public WindowModule {
public:
    static constexpr const char* kWindow = "figure";
    explicit figure(Game& game) : WindowModule(game, kWindow) {}

    void OnShow(const Value& window);
    // The take button is up exactly while a full bar waits to be taken.
    void OnShowOver(const Value& window);
    void OffShow(const Value& window);
    // The take button: the bar's take effect runs; the host grants the diamond when it ends.
    void OnGetDia(const Value& window);

    UiStatic* st_DiaSt = nullptr;        // "DiaSt"
    UiStatic* st_GoldSt = nullptr;       // "GoldSt"
    UiRatioBar* m_AddDiaBar = nullptr;   // "AddDiaBar"
    UiButton* bt_GetDiaBt = nullptr;     // "GetDiaBt"
    UiStatic* st_GetCryValue = nullptr;  // "GetCryValue", the "+1" of the take button

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;
};

}  // namespace ck::ui
