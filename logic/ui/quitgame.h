// The pause menu's quit dialog: leave the level for the start menu.
#pragma once

#include "logic/core/window_module.h"

namespace ck::ui {

// A yes-or-no dialog of the pause menu; Cancel (and the back key) returns to the menu.
class PauseDialog : public WindowModule {
public:
    PauseDialog(Game& game, std::string window, std::string_view title, std::string_view message)
        : WindowModule(game, std::move(window)), title_(title), message_(message) {}

    void OnShow(const Value& window);
    void OnCancel(const Value& window);

    static const MethodTable& Methods();

protected:
    void OnInit() override;
    void OnBack() override { OnCancel({}); }

private:
    void StyleTexts();
    std::string_view title_, message_;
};

class quitgame : public PauseDialog {
public:
    static constexpr const char* kWindow = "quitgame";
    explicit quitgame(Game& game) : PauseDialog(game, kWindow, "vellamoor_tip", "vellamoor_content") {}

    // Off to the start menu, which opens on the scene select; no sound.
    void OnOk(const Value& window);

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }
};

}  // namespace ck::ui
