// The market's potion page. Its rows and purchases come with the potion shop; until
// then it answers what the detail panel and the potion rows ask of it.
#pragma once

#include <string>

#include "logic/core/window_module.h"

namespace ck::ui {

class tabdrugframe : public WindowModule {
public:
    static constexpr const char* kWindow = "tabdrugframe";
    explicit tabdrugframe(Game& game) : WindowModule(game, kWindow) {}

    // The potion of the page's current row.
    std::string GetCurDrugName() const { return m_curDrugName; }
    // The quantity tab of the current row (0 x1, 1 x12, 2 x50).
    void SelectTabCtrl(double index) { m_curTabIndex = index; }
    void SetCurItemPayValueByTabCtrl(double index) { m_curTabIndex = index; }
    void HandleGoldPay() { NotSold("HandleGoldPay"); }
    void HandleDiaPay() { NotSold("HandleDiaPay"); }
    void UpdateHasPaydValue() {}
    // The detail panel for the current row's potion.
    void HandleDetail();

    std::string m_curDrugName;
    double m_curTabIndex = 0;

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnBack() override;

private:
    void NotSold(const char* handler);
};

}  // namespace ck::ui
