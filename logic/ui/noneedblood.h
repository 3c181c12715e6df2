// The notice that no health is needed. Nothing in the game shows it.
#pragma once

#include "logic/core/window_module.h"

namespace ck::ui {

class noneedblood : public WindowModule {
public:
    static constexpr const char* kWindow = "noneedblood";
    explicit noneedblood(Game& game) : WindowModule(game, kWindow) {}

    void OnClose(const Value& window);

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;
    void OnBack() override { OnClose({}); }
};

}  // namespace ck::ui
