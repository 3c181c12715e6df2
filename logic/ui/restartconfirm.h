// The pause menu's restart dialog: load the running level again.
#pragma once

#include "logic/ui/quitgame.h"

namespace ck::ui {

class restartconfirm : public PauseDialog {
public:
    static constexpr const char* kWindow = "restartconfirm";
    explicit restartconfirm(Game& game) : PauseDialog(game, kWindow, "restar_tip", "restar_content") {}

    void OnOk(const Value& window);

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }
};

}  // namespace ck::ui
