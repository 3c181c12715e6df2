// The talent reset dialog: diamonds for every point of one kind back, the common
// points (opened from the market) or the tower points (from the talent tree). The
// price rises with the resets made so far, of both kinds together.
#pragma once

#include "logic/core/window_module.h"

namespace ck {
class UiStatic;
}

namespace ck::ui {

class resettalent : public WindowModule {
public:
    static constexpr const char* kWindow = "resettalent";
    // Diamonds for the first, second, ... reset; every later one costs the last.
    static constexpr double ResetTable[] = {0, 5, 10, 20, 30};
    explicit resettalent(Game& game) : WindowModule(game, kWindow) {}

    // The kind for the next opening: 0 the common points (market), 1 the player points (talent tree).
    void SetResetState(double state) { m_ResetState = state; }
    void OnShow(const Value& window);
    // Confirm: with points of the kind in use, resets them when the price can be paid
    // (else the no-diamonds dialog) and saves; closes in every case.
    void OnDiaBt(const Value& window);
    void OnClose(const Value&) { layout().ShowWindow(kWindow, false); }

    // The price of the next reset.
    double Price() const;

    double m_ResetState = 0;

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;
    void OnBack() override { OnClose({}); }

private:
    UiStatic* m_DiaValue = nullptr;
    UiStatic* m_dialoguefont = nullptr;
    UiStatic* m_Title = nullptr;
};

}  // namespace ck::ui
