// The tower talent tree. Its pages, nodes and points come with the talent tree;
// here it only leads back to the market, which hid itself to open it.
#pragma once

#include "logic/core/window_module.h"

namespace ck::ui {

class talenttree : public WindowModule {
public:
    static constexpr const char* kWindow = "talenttree";
    explicit talenttree(Game& game) : WindowModule(game, kWindow) {}

    // The level stays paused: the market resumes it when it closes.
    void OnClose(const Value& button);

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnBack() override { OnClose({}); }
};

}  // namespace ck::ui
