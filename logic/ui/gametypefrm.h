// A difficulty chooser for the scene select that no script opens: its buttons follow
// the select's unlock rule.
#pragma once

#include <string>

#include "logic/core/window_module.h"

namespace ck::ui {

class gametypefrm : public WindowModule {
public:
    static constexpr const char* kWindow = "gametypefrm";
    explicit gametypefrm(Game& game) : WindowModule(game, kWindow) {}

    void OnShow(const Value& window);
    void OnNormBt(const Value& control);
    void OnNightMareBt(const Value& control);
    void OnHellBt(const Value& control);
    void OnReturn(const Value& control);

    std::string m_texTitletKey = "ui_choose_difficulty";

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;
    void OnBack() override { OnReturn({}); }

private:
    void Choose(double difficulty);
};

}  // namespace ck::ui
