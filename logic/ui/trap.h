// The older trap tab on the preview window "frame3d". Nothing shows it; it upgrades
// nothing.
#pragma once

#include "logic/core/window_module.h"

namespace ck {
class UiList;
}

namespace ck::ui {

class trap : public WindowModule {
public:
    static constexpr const char* kWindow = "trap";
    explicit trap(Game& game) : WindowModule(game, kWindow) {}

    void OnShow(const Value& window);
    void OnSelect(const Value& list, double index);
    void OnMouseDown(const Value& list, double x, double y);

    UiList* trap_table = nullptr;  // "TrapTable"

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;
};

}  // namespace ck::ui
