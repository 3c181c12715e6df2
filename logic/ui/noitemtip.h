// The empty-potion notice; of it the revive offer sets only whether it resumes.
#pragma once

#include "logic/core/window_module.h"

namespace ck::ui {

class noitemtip : public WindowModule {
public:
    static constexpr const char* kWindow = "noitemtip";
    explicit noitemtip(Game& game) : WindowModule(game, kWindow) {}

    void SetResume(bool b) { m_bResume = b; }

    bool m_bResume = true;  // kept for the notice's own close; nothing reads it yet

    static const MethodTable& Methods() {
        static const MethodTable t{WindowModule::Methods(), {{"SetResume", &noitemtip::SetResume}}};
        return t;
    }
    const MethodTable& methods() const override { return Methods(); }
};

}  // namespace ck::ui
