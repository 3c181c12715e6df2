// The count-down before a wave; its skip control asks the count-down to end now.
#pragma once

#include "logic/core/window_module.h"

namespace ck::ui {

class timecount : public WindowModule {
public:
    static constexpr const char* kWindow = "timecount";
    explicit timecount(Game& game) : WindowModule(game, kWindow) {}

    // The count-down writes its own key right after (the win count-down's).
    void OnShow(const Value& window);
    // The count-down and the wave manager read and clear the flag.
    void OnSkip(const Value& window);

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;
};

}  // namespace ck::ui
