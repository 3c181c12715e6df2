// The black fade overlay of scene loads and scripted fades.
#pragma once

#include "host/ui/static.h"
#include "logic/core/window_module.h"

namespace ck::ui {

class blackshield : public WindowModule {
public:
    static constexpr const char* kWindow = "blackshield";
    explicit blackshield(Game& game) : WindowModule(game, kWindow) {}

    void EffectOn(const Value& window);
    void EffectOff(const Value& window);

    UiStatic* st = nullptr;  // the black image

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;
};

}  // namespace ck::ui
