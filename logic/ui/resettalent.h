// The talent reset dialog. Its price and the reset itself come with the talent
// reset; it opens and closes over the market and the talent tree.
#pragma once

#include "logic/core/window_module.h"

namespace ck::ui {

class resettalent : public WindowModule {
public:
    static constexpr const char* kWindow = "resettalent";
    explicit resettalent(Game& game) : WindowModule(game, kWindow) {}

    // The kind for the next opening: 0 the common points (market), 1 the player points (talent tree).
    void SetResetState(double state) { m_resetState = state; }
    void OnClose(const Value&) { layout().ShowWindow(kWindow, false); }

    double m_resetState = 0;

    static const MethodTable& Methods() {
        static const MethodTable t{WindowModule::Methods(),
                                   {{"SetResetState", &resettalent::SetResetState}, {"OnClose", &resettalent::OnClose}}};
        return t;
    }
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnBack() override { OnClose({}); }
};

}  // namespace ck::ui
