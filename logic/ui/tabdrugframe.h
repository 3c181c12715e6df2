// The market's potion page (tab 3): every consumable the catalogue shows, each row
// sold in batches of 1, 12 or 50 at a volume discount, for gold or diamonds at once.
#pragma once

#include <string>
#include <string_view>

#include "logic/core/window_module.h"

namespace ck {
class PropertyItem;
class UiTable;
class UiTableItem;
}  // namespace ck

namespace ck::ui {

// The three batch labels: their sizes and price factors.
inline constexpr double BuyDozen[] = {1, 12, 50};
inline constexpr double DozenDiscount[] = {1, 0.9, 0.8};

// floor(unit × size × discount × factor) of batch label (0 to 2; any other is label 0).
double DrugBatchPrice(double unit, double label, double discount);
double DrugBatchSize(double label);
// The batch prices of a label into a row's "GoldValue" and "DiaValue"; a currency the
// item is not sold for reads "--" and greys its button.
void WriteDrugPrices(UiTableItem& row, PropertyItem& item, double label, double discount);
// The analytics of a purchase; hot: the hot page's shorter table.
void NoticeDrugPurchase(Global& global, std::string_view item, double size, bool hot);

// Buys batch label of a consumable at once, or opens the shortage notice.
void PayDrugBatch(Game& game, PropertyItem& item, double label, bool diamonds, bool hot);

class tabdrugframe : public WindowModule {
public:
    static constexpr const char* kWindow = "tabdrugframe";
    static constexpr const char* kRowTemplate = "drugtableitem";
    explicit tabdrugframe(Game& game) : WindowModule(game, kWindow) {}

    void OnShow(const Value& window);
    // Events of "drugtable".
    void OnItemSelect(const Value& table, double index);
    void OnGetItemData(const Value& table, const std::string& category, const std::string& name, double element);
    void OnEvent(const Value& table, const std::string& caption);
    void OnSound(const Value& table);
    void OnClickLable(const Value&, double) {}

    // The item of the row last read.
    std::string GetCurDrugName() const { return m_szCurName; }
    // Batch label i of the selected row, with its prices.
    void SelectTabCtrl(double index);
    void SetCurItemPayValueByTabCtrl(double index);
    // A touch on a row's batch labels selects that row first.
    void SelectRowOfTabs(const Value& tabs);
    // Buy the selected row's batch; an item not for sale, or sold once and held, is refused.
    void HandleGoldPay() { HandlePay(false); }
    void HandleDiaPay() { HandlePay(true); }
    void UpdateHasPaydValue() {}
    // The detail panel for the selected row's item.
    void HandleDetail();

    UiTable* m_tableDrug = nullptr;  // "drugtable"
    bool m_bAddItem = false;         // the rows are built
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
    PropertyItem* Record(const std::string& key);
    // The selected row, its data read again; null (with a debug line) when none.
    UiTableItem* ReadSelected();
    void AddRows();
    void FillRow(UiTableItem& row, PropertyItem& item);
    // The count and the sold-once state.
    void RefreshRow(UiTableItem& row, PropertyItem& item);
    void HandlePay(bool diamonds);
};

}  // namespace ck::ui
