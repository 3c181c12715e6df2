/*
 * Sells the missing amounts of two materials for diamonds on top of the upgrade dialog. The caller
 * first stores the item names and the shortfalls, then shows the window; OnShow turns the
 * shortfalls into a price, and OnOk charges that stored price and adds the items. Afterwards it
 * has the upgrade dialog read its needs again, so both windows agree on what is held.
 */
#include "logic/ui/buymaterial.h"

#include <cmath>

#include "host/classes.h"
#include "host/managers.h"
#include "host/text_table.h"
#include "host/ui/panels.h"
#include "host/ui/static.h"
#include "logic/core/game.h"
#include "logic/ui/equipupgrade.h"
#include "logic/ui/uiglobal.h"

namespace ck::ui {

void buymaterial::OnInit() {
    m_materialInfo = Child<UiTextTableBox>("Info");
    m_title = Child<UiStatic>("Title");
    m_tip = Child<UiStatic>("Tip");
    m_diaValue = Child<UiStatic>("DiaValue");
    // Over the upgrade dialog, which stands on the top layer.
    m_window->SetPriority(0);
    m_title->SetColor(154, 141, 111);
    m_title->SetFontSize(30);
    m_title->SetAlign(0, 1);
    m_tip->SetColor(0, 255, 0);
    m_tip->SetFontSize(22);
    m_tip->SetAlign(0, 1);
    m_diaValue->SetColor(128, 211, 250);
    m_diaValue->SetFontSize(26);
    m_diaValue->SetAlign(0, 0);
}

// Both names are item keys of the "drug" category, where OnOk looks them up.
void buymaterial::NeedName(const std::string& minName, const std::string& maxName) {
    m_minName = minName;
    m_maxName = maxName;
}

// Has to run before the window is shown, because OnShow works out the price from these two
// numbers.
void buymaterial::NeddItem(double needmin, double needmax) {
    m_needMin = needmin;
    m_needMax = needmax;
}

void buymaterial::AddMaterialInfo(bool bClear, const std::string& textKey, const Value& value, double r, double g,
                                  double b) {
    // Null until OnInit has run, so rows sent earlier are dropped.
    if (!m_materialInfo) return;
    if (bClear) m_materialInfo->Clear();
    TextTable& row = NewTwoColumnRow(host(), 24, 0.95, 0.04, r, g, b);
    row.AddFontStr(textKey, 0, 0, 1);
    row.AddFontText(value, 0, 1, 1);
    m_materialInfo->AddTextTableRef(row);
}

void buymaterial::OnShow(const Value& window) {
    if (!IsOwn(window)) return;
    m_title->SetText("wn_purchase_stone");
    m_tip->SetText("Tips_stone");
    // A shortfall below 0 counts as 0, so a surplus of one material never pays for the other:
    // needs of 4 and 3 cost 4 * 1 + 3 * 2 = 10, needs of 5 and -3 cost 5.
    m_totalPrice = std::floor(std::max(m_needMin, 0.0) * kMinPrice + std::max(m_needMax, 0.0) * kMaxPrice);
    m_diaValue->SetString(m_totalPrice);
}

void buymaterial::OnOk(const Value&) {
    // With nothing to buy, OK has no effect and the window stays open.
    if (m_totalPrice <= 0) return;
    UserItemMgr& items = host().items();
    const double diamonds = items.GetDiamond();
    // Too few diamonds close this window and the upgrade dialog, with no item or diamond changed.
    if (diamonds < m_totalPrice) {
        layout().ShowWindow(kWindow, false);
        layout().ShowWindow(equipupgrade::kWindow, false);
        return;
    }
    // Adds just the shortfall to what is held: 2 held and 3 short gives 5. The count is read anew
    // for each material.
    for (auto [name, shortfall] : {std::pair{m_minName, m_needMin}, std::pair{m_maxName, m_needMax}})
        if (shortfall > 0) items.SetItemNum("drug", name, items.GetItemNum("drug", name) + shortfall);
    items.SetDiamond(diamonds - m_totalPrice);
    auto& upgrade = game().module<equipupgrade>();
    upgrade.UpdateNeedMetiral();
    game().module<uiglobal>().UpDataMoney(0, 0);
    global().EventNoticeEx("purchase_stone", "short_" + FormatNumber(m_totalPrice));
    layout().ShowWindow(kWindow, false);
    // The upgrade dialog stayed shown beneath: no show handler refills it.
    upgrade.Refill();
    layout().ShowWindow(equipupgrade::kWindow, true);
}

void buymaterial::OnCancel(const Value&) { layout().ShowWindow(kWindow, false); }

const MethodTable& buymaterial::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"NeedName", &buymaterial::NeedName},
                                {"NeddItem", &buymaterial::NeddItem},
                                {"AddMaterialInfo", &buymaterial::AddMaterialInfo},
                                {"OnShow", &buymaterial::OnShow},
                                {"OnOk", &buymaterial::OnOk},
                                {"OnCancel", &buymaterial::OnCancel}}};
    return t;
}

}  // namespace ck::ui
