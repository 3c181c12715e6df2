// The not-enough-diamonds notice with a way to the market; no script shows it.
#pragma once

#include "logic/core/window_module.h"

namespace ck::ui {

class nodia : public WindowModule {
public:
    static constexpr const char* kWindow = "nodia";
    explicit nodia(Game& game) : WindowModule(game, kWindow) {}

    void OnShow(const Value& window);
    void OffShow(const Value&) {}
    void OnOk(const Value& button);
    void OnCancel(const Value& button);

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;
    void OnBack() override { OnCancel({}); }
};

}  // namespace ck::ui
