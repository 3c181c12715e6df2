// The credits: the support and rating links, the help, and the rolling credits text.
#pragma once

#include "logic/core/window_module.h"

namespace ck::ui {

class credit : public WindowModule {
public:
    static constexpr const char* kWindow = "credit";
    explicit credit(Game& game) : WindowModule(game, kWindow) {}

    void OnShow(const Value& window);
    void OnAbout(const Value& control);
    void OnTeam(const Value& control);
    void OnGrade(const Value& control);
    void OnReturn(const Value& control);
    void OnHelpBt(const Value& control);

    // 1 while the buttons show, 0 while the credits text rolls.
    double m_ReturnDis = 1;

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;
    void OnBack() override { OnReturn({}); }
};

}  // namespace ck::ui
