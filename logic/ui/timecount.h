// The count-down before a wave; its skip control asks the count-down to end now.
#pragma once

#include "logic/core/game.h"
#include "logic/scripts/global.h"
#include "logic/core/window_module.h"

namespace ck::ui {

class timecount : public WindowModule {
public:
    static constexpr const char* kWindow = "timecount";
    explicit timecount(Game& game) : WindowModule(game, kWindow) {}

    // The count-down and the wave manager read and clear the flag.
    void OnSkip(const Value&) { game().global().msg_SkipCount = true; }

    static const MethodTable& Methods() {
        static const MethodTable t{WindowModule::Methods(), {{"OnSkip", &timecount::OnSkip}}};
        return t;
    }
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override { m_window->SetPriority(2); }
};

}  // namespace ck::ui
