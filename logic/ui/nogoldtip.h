// The not-enough-gold dialog.
#pragma once

#include "logic/core/window_module.h"

namespace ck::ui {

class nogoldtip : public WindowModule {
public:
    static constexpr const char* kWindow = "nogoldtip";
    explicit nogoldtip(Game& game) : WindowModule(game, kWindow) {}

    void SetResumeGame(bool b) { b_IsResume = b; }
    void OnCancel(const Value&) { layout().ShowWindow(kWindow, false); }

    bool b_IsResume = false;  // kept for the callers; cancelling leaves the level as it is

    static const MethodTable& Methods() {
        static const MethodTable t{WindowModule::Methods(),
                                   {{"SetResumeGame", &nogoldtip::SetResumeGame}, {"OnCancel", &nogoldtip::OnCancel}}};
        return t;
    }
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnBack() override { OnCancel({}); }
};

}  // namespace ck::ui
