// The not-enough-gold dialog.
#pragma once

#include "window_module.h"

namespace ck::ui {

class nogoldtip : public WindowModule {
public:
    static constexpr const char* kWindow = "nogoldtip";
    explicit nogoldtip(Game& game) : WindowModule(game, kWindow) {}

    void SetResumeGame(bool b) { b_IsResume = b; }
    bool b_IsResume = false;

    static const MethodTable& Methods() {
        static const MethodTable t{WindowModule::Methods(), {{"SetResumeGame", &nogoldtip::SetResumeGame}}};
        return t;
    }
    const MethodTable& methods() const override { return Methods(); }
};

}  // namespace ck::ui
