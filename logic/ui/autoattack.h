// The choice between automatic and manual attack. Nothing in the game shows it.
#pragma once

#include "logic/core/window_module.h"

namespace ck::ui {

class autoattack : public WindowModule {
public:
    static constexpr const char* kWindow = "autoattack";
    explicit autoattack(Game& game) : WindowModule(game, kWindow) {}

    void OnShow(const Value& window);
    // "AutoYes".
    void AutoClick(const Value& window);
    // "AutoNo".
    void ShutAutoClick(const Value& window);

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;

private:
    // The choice goes to the record and the player, and the level takes input again.
    void Choose(bool autoAtk);
};

}  // namespace ck::ui
