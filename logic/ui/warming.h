// The single notice: shown by ShowWarmingWnd, hidden 2 s after its show effect starts.
#pragma once

#include "../../host/ui/static.h"
#include "window_module.h"

namespace ck::ui {

class warming : public WindowModule {
public:
    static constexpr const char* kWindow = "warming";
    explicit warming(Game& game) : WindowModule(game, kWindow) {}

    void WarmingOn(const Value& window);
    void WarmingOff(const Value& window);
    void OnTimingMsg(const Value& object);

    UiStatic* m_font = nullptr;  // "Font"

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;
};

}  // namespace ck::ui
