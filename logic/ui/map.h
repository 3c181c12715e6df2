// The HUD mini-map: the markers that the crystal and the spawn points play on it.
#pragma once

#include "logic/core/window_module.h"

namespace ck {
class UiMiniMap;
}

namespace ck::ui {

class map : public WindowModule {
public:
    static constexpr const char* kWindow = "map";
    explicit map(Game& game) : WindowModule(game, kWindow) {}

    UiMiniMap* m_smallmap = nullptr;  // "smallmap"

protected:
    void OnInit() override;
};

}  // namespace ck::ui
