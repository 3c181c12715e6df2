// The HUD's trap drawer.
#pragma once

#include "logic/core/window_module.h"

namespace ck::ui {

class traplist : public WindowModule {
public:
    static constexpr const char* kWindow = "traplist";
    explicit traplist(Game& game) : WindowModule(game, kWindow) {}

    // Routed call: id 1 makes the next trap laid from the drawer free, any other id ends that.
    double EnableFreeUse(const Value&, const Value&, double id) {
        m_bFreeUse = id == 1;
        return 1;
    }
    // Every row's cool-down ends: a new level starts with every trap ready.
    void Reset();

    // Window events: the rows are built at the first showing; a tap on a row lays its trap.
    void OnShow(const Value& window);
    void OffShow(const Value& window);
    void OnItemSelect(const Value& window, double index);

    // The lessons' hold on the drawer: false ignores the next tap (once).
    void EnableResPonSelect(bool bEnable) { m_bResPonSlect = bEnable; }
    // While a lesson targets a row, each showing ignores its first tap.
    void SetTeachState(bool b) { m_bInTeachState = b; }
    // Routed call of the trap lesson: the next showing asks the lesson to lock the rows,
    // the next trap laid reports it, and the next tap is ignored.
    double OnTrapTeach(const Value& lp, const Value& wp, const Value& row);

    bool m_bFreeUse = false;
    bool m_bAddItem = true;
    bool m_bTrapTeach = false;
    bool m_bResPonSlect = true;
    bool m_bInTeachState = false;

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

private:
    void UseTrap(double index);
};

}  // namespace ck::ui
