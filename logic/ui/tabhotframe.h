// The hot-item page, which no market tab shows: three fixed rows of the potion shop,
// bought in the same batches.
#pragma once

#include <string>

#include "logic/core/window_module.h"

namespace ck {
class UiTable;
class UiTableItem;
}  // namespace ck

namespace ck::ui {

struct HotRow {
    const char* templateName;
    const char* category;
    const char* item;
};
inline constexpr HotRow HotTable[] = {
    {"drugtableitem", "drug", "petfood1"}, {"drugtableitem", "drug", "drug1"}, {"drugtableitem", "drug", "crystal1"}};

class tabhotframe : public WindowModule {
public:
    static constexpr const char* kWindow = "tabhotframe";
    explicit tabhotframe(Game& game) : WindowModule(game, kWindow) {}

    void OnShow(const Value& window);
    void OnItemSelect(const Value& table, double index);
    void OnGetItemData(const Value& table, const std::string& category, const std::string& name, double element);
    void OnEvent(const Value& table, const std::string& caption);
    void OnSound(const Value& table);
    void OnClickLable(const Value&, double) {}

    std::string GetCurHotName() const { return m_szCurName; }
    // Batch label i of the selected row, with its prices.
    void SelectTabCtrl(double index);
    void SetCurTabIndex(double index);
    void HandleGodlPay() { HandlePay(false); }
    void HandleDiaPay() { HandlePay(true); }
    void UpdateItemState() {}
    void UpdateHasPaydValue() {}
    // The detail panel for the selected row's item.
    void HandleDetail();

    UiTable* m_tableHot = nullptr;  // "hottable"
    bool m_bAddItem = false;
    double m_curTabSelectItem = 0;
    std::string m_szCurCatergory, m_szCurName;
    double m_iCurElement = 0;

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;
    void OnBack() override;

private:
    bool IsOwnTable(const Value& table) const;
    UiTableItem* ReadSelected();
    void AddRows();
    void RefreshRows();
    void HandlePay(bool diamonds);
};

}  // namespace ck::ui
