// The prompt that asks the player to rate the game, after some victories. It gives
// nothing for a rating.
#pragma once

#include "logic/core/window_module.h"

namespace ck::ui {

class gradetip : public WindowModule {
public:
    static constexpr const char* kWindow = "gradetip";
    explicit gradetip(Game& game) : WindowModule(game, kWindow) {}

    void OnShow(const Value& window);
    // Rate now: the platform's rating, and the first time the analytics event.
    void OnOk(const Value& window);
    void OnCancel(const Value& window);

    double m_openings = 0;  // times shown in this run

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override { SetTexts(); }
    void OnBack() override { OnCancel({}); }

private:
    void SetTexts();
};

}  // namespace ck::ui
