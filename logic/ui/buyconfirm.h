// The older market's confirm dialogs, which nothing opens. "buyconfirm" confirms a
// choice in the drawing room's store; "buygoldconfirm" and "buydiaconfirm" belonged to
// the older staff tab. None of them moves money or items.
#pragma once

#include "logic/core/window_module.h"

namespace ck::ui {

// What the three share: the store texts, Cancel and every key.
class OlderConfirm : public WindowModule {
public:
    OlderConfirm(Game& game, std::string window) : WindowModule(game, std::move(window)) {}

    void OnCancel(const Value& control);
    bool OnKeyUp(const Value& window, double key);

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override { SetTexts(); }
    void SetTexts();
};

class buyconfirm : public OlderConfirm {
public:
    static constexpr const char* kWindow = "buyconfirm";
    explicit buyconfirm(Game& game) : OlderConfirm(game, kWindow) {}

    void OnShow(const Value& window);
    // Closes, clears the store's preview and gives the level and its input back.
    void OnOk(const Value& control);

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }
};

class buydiaconfirm : public OlderConfirm {
public:
    static constexpr const char* kWindow = "buydiaconfirm";
    explicit buydiaconfirm(Game& game) : OlderConfirm(game, kWindow) {}

    // Does nothing: the dialog stays until it is cancelled.
    void OnOk(const Value&) {}

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }
};

class buygoldconfirm : public OlderConfirm {
public:
    static constexpr const char* kWindow = "buygoldconfirm";
    explicit buygoldconfirm(Game& game) : OlderConfirm(game, kWindow) {}

    // Buys nothing: as first written it took the price of a staff and lowered the
    // player's own count of it, so that the player paid to lose a staff held.
    void OnOk(const Value& control);

    double gold = 0;  // the gold display it last wrote

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }
};

}  // namespace ck::ui
