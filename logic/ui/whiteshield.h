// The white flash overlay: it hides itself at its show effect's key frame.
#pragma once

#include "logic/core/window_module.h"

namespace ck::ui {

class whiteshield : public WindowModule {
public:
    static constexpr const char* kWindow = "whiteshield";
    explicit whiteshield(Game& game) : WindowModule(game, kWindow) {}

    void OnEffect(const Value& window);
    void OffEffect(const Value& window);

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }
};

}  // namespace ck::ui
