// The reward chest window.
#pragma once

#include "logic/core/window_module.h"

namespace ck::ui {

class chest : public WindowModule {
public:
    static constexpr const char* kWindow = "chest";
    explicit chest(Game& game) : WindowModule(game, kWindow) {}

    void SetEnable(bool b) { m_bEnable = b; }
    bool m_bEnable = true;

    static const MethodTable& Methods() {
        static const MethodTable t{WindowModule::Methods(), {{"SetEnable", &chest::SetEnable}}};
        return t;
    }
    const MethodTable& methods() const override { return Methods(); }
};

}  // namespace ck::ui
