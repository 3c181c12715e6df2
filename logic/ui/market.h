// The market window: its money texts and what its closing does next.
#pragma once

#include "host/ui/static.h"
#include "logic/core/window_module.h"

namespace ck::ui {

class market : public WindowModule {
public:
    static constexpr const char* kWindow = "market";
    explicit market(Game& game) : WindowModule(game, kWindow) {}

    void OffShowOver(const Value& window);
    // What the next close does, set by the screen that opens the market; each holds for one close.
    void SetShowFight(bool b) { bShowFight = b; }
    void SetShowFigure(bool b) { bShowFigure = b; }
    // false: the close leaves 3D drawing off for the screen beneath, which drew none.
    void EnableRedraw3d(bool b) { m_bRedraw3d = b; }

    UiStatic* st_DiaValue = nullptr;   // "DiaValue"
    UiStatic* st_GoldValue = nullptr;  // "GoldValue"
    bool bShowFight = true;            // closing shows the HUD again
    bool bShowSelectLevle = false;     // closing opens the scene select
    bool bShowFigure = true;           // closing shows the money panel with the HUD
    bool m_bRedraw3d = true;           // closing switches 3D drawing back on

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;
};

}  // namespace ck::ui
