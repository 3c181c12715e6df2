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

    UiStatic* st_DiaValue = nullptr;   // "DiaValue"
    UiStatic* st_GoldValue = nullptr;  // "GoldValue"
    bool bShowFight = true;            // closing shows the HUD again
    bool bShowSelectLevle = false;     // closing opens the scene select

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;
};

}  // namespace ck::ui
