// The graphics-quality choice: each button asks the platform for its quality and goes
// back to the main menu; the game keeps nothing of it.
#pragma once

#include "logic/core/window_module.h"

namespace ck::ui {

class gamequlity : public WindowModule {
public:
    static constexpr const char* kWindow = "gamequlity";
    explicit gamequlity(Game& game) : WindowModule(game, kWindow) {}

    void OnAdvance(const Value& control);
    void OnMiddle(const Value& control);
    void OnLower(const Value& control);
    void OnReturn(const Value& control);

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;
    void OnBack() override { OnReturn({}); }

private:
    void Choose(double request);
};

}  // namespace ck::ui
