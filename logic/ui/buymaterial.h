// The stone purchase: exactly the materials a staff upgrade lacks, for diamonds,
// without leaving the upgrade. The upgrade dialog fills it before it opens it.
#pragma once

#include <string>

#include "logic/core/window_module.h"

namespace ck {
class UiStatic;
class UiTextTableBox;
}  // namespace ck

namespace ck::ui {

class buymaterial : public WindowModule {
public:
    static constexpr const char* kWindow = "buymaterial";
    // Diamonds per missing unit of the first and of the second material.
    static constexpr double kMinPrice = 1, kMaxPrice = 2;
    explicit buymaterial(Game& game) : WindowModule(game, kWindow) {}

    void NeedName(const std::string& minName, const std::string& maxName);
    void NeddItem(double needmin, double needmax);
    void AddMaterialInfo(bool bClear, const std::string& textKey, const Value& value, double r, double g, double b);
    void OnShow(const Value& window);
    void OnOk(const Value& button);
    void OnCancel(const Value& button);

    UiTextTableBox* m_materialInfo = nullptr;  // "Info"
    UiStatic* m_title = nullptr;               // "Title"
    UiStatic* m_tip = nullptr;                 // "Tip"
    UiStatic* m_diaValue = nullptr;            // "DiaValue"
    std::string m_minName, m_maxName;
    double m_needMin = 0, m_needMax = 0;  // a material not short may be 0 or below
    double m_totalPrice = 0;

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;
    void OnBack() override { OnCancel({}); }
};

}  // namespace ck::ui
