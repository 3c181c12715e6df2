// The prompt that asks the player to rate the game. For now it only closes: either
// answer, or the back key, takes it away so the screen beneath is free again.
#pragma once

#include "logic/core/window_module.h"

namespace ck::ui {

class gradetip : public WindowModule {
public:
    static constexpr const char* kWindow = "gradetip";
    explicit gradetip(Game& game) : WindowModule(game, kWindow) {}

    void OnShow(const Value& window);
    void OnOk(const Value& window);
    void OnCancel(const Value& window);

    double m_openings = 0;  // times shown in this run

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnBack() override { OnCancel({}); }
};

}  // namespace ck::ui
