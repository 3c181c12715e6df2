// The hot-item page, which no market tab shows. Its rows and purchases come with the
// potion shop; until then it answers what the detail panel asks of it.
#pragma once

#include <string>

#include "logic/core/window_module.h"

namespace ck::ui {

class tabhotframe : public WindowModule {
public:
    static constexpr const char* kWindow = "tabhotframe";
    explicit tabhotframe(Game& game) : WindowModule(game, kWindow) {}

    std::string GetCurHotName() const { return m_curHotName; }
    void SelectTabCtrl(double index) { m_curTabIndex = index; }
    void HandleGodlPay() { NotSold("HandleGodlPay"); }
    void HandleDiaPay() { NotSold("HandleDiaPay"); }
    void UpdateHasPaydValue() {}
    // The detail panel for the current row's item.
    void HandleDetail();

    std::string m_curHotName;
    double m_curTabIndex = 0;

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnBack() override;

private:
    void NotSold(const char* handler);
};

}  // namespace ck::ui
