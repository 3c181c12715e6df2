// The staff upgrade dialog: the staff tab's current staff one grade up, for gold or
// diamonds and two materials, behind a forging bar. The roll itself is the staff
// tab's; missing materials are bought in the stone purchase dialog.
#pragma once

#include <string>

#include "logic/core/window_module.h"

namespace ck {
class PropertyItem;
class UiButton;
class UiItemStars;
class UiLoadingBar;
class UiStatic;
class UiTextTableBox;
}  // namespace ck

namespace ck::ui {

class equipupgrade : public WindowModule {
public:
    static constexpr const char* kWindow = "equipupgrade";
    static constexpr double kNoResult = 1000;
    static constexpr double kBarSeconds = 3.3;
    // The dialog shows rates and offers stones up to this grade.
    static constexpr double kLaidOutGrades = 10;
    explicit equipupgrade(Game& game) : WindowModule(game, kWindow) {}

    void OnShow(const Value& window);
    // What the show handler fills, for the current staff; the stone purchase runs it
    // when it returns to the dialog, which it never hid.
    void Refill();
    void OnLoadingOver(const Value& bar);
    void OnTimingMsg(const Value& control);
    void OnGold(const Value&) { Press(0); }
    void OnDia(const Value&) { Press(1); }
    void OnClose(const Value& button);
    void OnMinBtn(const Value& button);
    void OnMaxBtn(const Value& button);

    // The attack table, prices, materials and rates of grade g.
    void UpdateAtkValue(double g);
    void UpdateNeedMetiral();
    void EnterLoadingState();
    void EnableShowMaxTip(bool b);

    // Routed calls; each returns 1.
    double OnTeachUpgrade(const Value& lp, const Value& wp, const Value& id);
    double OnTeachUpgradeIce(const Value& lp, const Value& wp, const Value& id);
    double OnTeachUpgradeBarOver(const Value& lp, const Value& wp, const Value& id);
    double OnTeachUpgradeBarOver_Ice(const Value& lp, const Value& wp, const Value& id);
    double OnTeachCloseStaffUpPanel(const Value& lp, const Value& wp, double id);
    double EnableUpdate3dFrameState(const Value& lp, const Value& wp, const Value& enable);

    bool m_bTeachUpgrade = false, m_bTeachUpgrade_Ice = false;
    bool m_bTeachUpBarOver = false, m_bTeachUpBarOver_Ice = false;
    bool m_bTeachClose = false, m_bTeachClose_Ice = false;
    bool m_bUpdate3dButtonState = false;
    double m_SuccessId = kNoResult;
    std::string m_needItemMin, m_needItemMax;
    double m_NeddMinMaterial = 0, m_NeddMaxMaterial = 0;

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;
    // Only while "Close" is usable: the forging bar and the lessons grey it.
    void OnBack() override;

private:
    PropertyItem* CurrentStaff();
    void Press(double payType);
    // The strip with `filled` of its slots filled.
    void FillStrip(double top, double filled);
    void UpdateEquipUpgradeValue(PropertyItem& staff, double g);
    // The material check; true when a material is short.
    bool CheckMaterials(PropertyItem& staff, double g);
    void GreyForLesson();
    void ShowBuyButton(bool first, bool show);
    // Opens the stone purchase with one line for the first material when `first`, and
    // one for the second when `second`.
    void OpenPurchase(bool first, bool second);
    void TeachBarOver(double id);

    UiButton *m_btClose = nullptr, *m_btGold = nullptr, *m_btDia = nullptr;
    UiStatic *m_title = nullptr, *m_goldValue = nullptr, *m_diaValue = nullptr;
    UiStatic *m_goldRate = nullptr, *m_diaRate = nullptr, *m_maxTip = nullptr, *m_upAni = nullptr;
    UiStatic *m_failText = nullptr, *m_barFrame = nullptr;
    UiTextTableBox* m_atkInfo = nullptr;
    UiItemStars* m_grade = nullptr;
    UiLoadingBar* m_bar = nullptr;
};

}  // namespace ck::ui
