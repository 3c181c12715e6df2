// The shop's warning notice; no script shows it.
#pragma once

#include "logic/core/window_module.h"

namespace ck::ui {

class storewarm : public WindowModule {
public:
    static constexpr const char* kWindow = "storewarm";
    explicit storewarm(Game& game) : WindowModule(game, kWindow) {}

    // Empty, yet listed in Methods() so that a call by name finds a handler.
    void OnShow(const Value&) {}
    void OffShow(const Value&) {}
    void OnClose(const Value& button);

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;
    // Back closes as the button does; OnClose ignores its argument, so an empty value will do.
    void OnBack() override { OnClose({}); }
};

}  // namespace ck::ui
