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
    // true: the close hides every window and shows the revive offer again.
    void SetShowRevive(bool b) { m_bShowRevive = b; }
    // false: the next tab choice makes no sound (the opener played its own).
    void EnablePlaySelSound(bool b) { m_bPlaySelSound = b; }
    // The tab an opener asks for after the showing; the tabs come with the market's pages.
    void ChooseLable(double index) { m_chosenLable = index; }

    UiStatic* st_DiaValue = nullptr;   // "DiaValue"
    UiStatic* st_GoldValue = nullptr;  // "GoldValue"
    bool bShowFight = true;            // closing shows the HUD again
    bool bShowSelectLevle = false;     // closing opens the scene select
    bool bShowFigure = true;           // closing shows the money panel with the HUD
    bool m_bRedraw3d = true;           // closing switches 3D drawing back on
    bool m_bShowRevive = false;        // closing shows the revive offer again
    bool m_bPlaySelSound = true;       // the next tab choice sounds
    double m_chosenLable = 0;          // the tab chosen last

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;
};

}  // namespace ck::ui
