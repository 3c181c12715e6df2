// The HUD mini-map: the icon kinds, the maps of the scenes and the markers played on it.
#pragma once

#include "logic/core/window_module.h"

namespace ck {
class UiMiniMap;
class UiStatic;
}  // namespace ck

namespace ck::ui {

class map : public WindowModule {
public:
    static constexpr const char* kWindow = "map";
    explicit map(Game& game) : WindowModule(game, kWindow) {}

    // Routed calls of the first tutorial levels: the map's highlight on and off; each returns 1.
    double PlayMapTeachAnimation(const Value& lp, const Value& wp, const Value& id);
    double StopapTeachAnimation(const Value& lp, const Value& wp, const Value& id);

    UiMiniMap* m_smallmap = nullptr;    // "smallmap"
    UiStatic* m_MapTeachAni = nullptr;  // "MapTeachAni", the tutorial's highlight

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;
};

}  // namespace ck::ui
