// The level banner: the map's title and the level number; it hides itself at its key frame.
#pragma once

#include "logic/core/window_module.h"

namespace ck::ui {

class leveltip : public WindowModule {
public:
    static constexpr const char* kWindow = "leveltip";
    explicit leveltip(Game& game) : WindowModule(game, kWindow) {}

    void TipOn(const Value&) { layout().ShowWindow(kWindow, false); }

    static const MethodTable& Methods() {
        static const MethodTable t{WindowModule::Methods(), {{"TipOn", &leveltip::TipOn}}};
        return t;
    }
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override { m_window->SetPriority(2); }
};

}  // namespace ck::ui
