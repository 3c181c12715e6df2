/*
 * Runs a small table of fixed rows from HotTable, priced and sold through the functions of the
 * potion page. The rows are built on the first show and refreshed on each show and after a
 * payment. As on that page, GetItemData makes the table call OnGetItemData, which stores the row's
 * name for the lookup that follows. A payment goes from OnEvent through HandlePay to PayDrugBatch
 * with the hot flag set, and then the rows and the market's panel are refreshed.
 */
#include "logic/ui/tabhotframe.h"

#include "host/managers.h"
#include "host/property.h"
#include "host/ui/static.h"
#include "host/ui/table.h"
#include "logic/core/game.h"
#include "logic/ui/frameof3d.h"
#include "logic/ui/itemlist.h"
#include "logic/ui/market.h"
#include "logic/ui/tabdrugframe.h"
#include "logic/ui/uiglobal.h"
#include "logic/ui/uisound.h"

namespace ck::ui {

void tabhotframe::OnInit() {
    m_tableHot = Child<UiTable>("hottable");
    m_tableHot->SetFillMaskExpand(80, 5);
    m_tableHot->EnableScroll(false);
}

void tabhotframe::OnBack() { MarketPageBack(game()); }

bool tabhotframe::IsOwnTable(const Value& table) const {
    return m_tableHot && table.asHost() == static_cast<HostObject*>(m_tableHot);
}

// Null for a missing table or an index outside the rows; otherwise m_szCurName already names the
// selected row on return, which SetCurTabIndex and HandlePay rely on.
UiTableItem* tabhotframe::ReadSelected() {
    if (!m_tableHot) return nullptr;
    if (m_curTabSelectItem < 0 || m_curTabSelectItem >= m_tableHot->GetItemNum()) {
        Print("tabhotframe: no row " + FormatNumber(m_curTabSelectItem));
        return nullptr;
    }
    m_tableHot->GetItemData(m_curTabSelectItem);
    return &m_tableHot->GetItem(m_curTabSelectItem);
}

void tabhotframe::OnShow(const Value& window) {
    if (!IsOwn(window) || !m_tableHot) return;
    m_tableHot->SetFillMaskExpand(80, 5);
    // Building comes before refreshing, as the refresh walks the rows already present.
    if (!m_bAddItem) AddRows();
    RefreshRows();
}

void tabhotframe::AddRows() {
    m_tableHot->ClearItem();
    m_tableHot->SetSelectAniCaption("BG");
    for (const HotRow& h : HotTable) {
        m_tableHot->AddItem(h.templateName, h.category, h.item, 1);
        // The new row is taken as the last one: after the third AddItem the count is 3 and the
        // index 2.
        UiTableItem& row = m_tableHot->GetItem(m_tableHot->GetItemNum() - 1);
        auto& tabs = row.Child<UiTabControl>("DrugTab");
        tabs.ClearLable();
        for (size_t i = 0; i < std::size(BuyDozen); ++i) {
            const std::string size = FormatNumber(BuyDozen[i]);
            tabs.AddLable("tabItem" + size, "", "", "NULL");
            tabs.SetTitle(static_cast<double>(i), "x" + size);
        }
        tabs.OnSelectLable(0);
        // A row whose record is missing stays in the table with its labels but gets no symbol,
        // name or count; RefreshRows skips it in the same way.
        PropertyItem* item = host().property().GetPropertyTable(h.category, h.item);
        if (!item) {
            Print(std::string("tabhotframe: no item record ") + h.item);
            continue;
        }
        row.Child<UiStatic>("DrugSymbol").PlaySymbol(item->GetIcon());
        row.Child<UiStatic>("DrugName").SetText(item->GetDisplayName());
        row.Child<UiStatic>("DrugNum").SetString(host().items().GetItemNum(h.category, h.item));
    }
    m_tableHot->UpdateItemInfo();
    m_bAddItem = true;
}

// The loop leaves m_szCurName on the last row, so HandlePay reads the selected row again on its
// next call before using the name.
void tabhotframe::RefreshRows() {
    const double discount = game().module<uiglobal>().g_drugDisCount;
    for (double i = 0; i < m_tableHot->GetItemNum(); ++i) {
        m_tableHot->GetItemData(i);
        // The literal category fits because each row of HotTable is a "drug"; a row of another
        // category would need its own lookup here.
        PropertyItem* item = host().property().GetPropertyTable("drug", m_szCurName);
        if (!item) continue;
        UiTableItem& row = m_tableHot->GetItem(i);
        WriteDrugPrices(row, *item, 0, discount);
        row.Child<UiStatic>("DrugNum").SetString("x" + FormatNumber(host().items().GetItemNum("drug", m_szCurName)));
    }
}

void tabhotframe::OnItemSelect(const Value& table, double index) {
    if (!IsOwnTable(table)) return;
    m_curTabSelectItem = index;
    m_tableHot->GetItemData(index);
}

void tabhotframe::OnGetItemData(const Value& table, const std::string& category, const std::string& name,
                                double element) {
    if (!IsOwnTable(table)) return;
    m_szCurCatergory = category;
    m_szCurName = name;
    m_iCurElement = element;
}

void tabhotframe::OnEvent(const Value& table, const std::string& caption) {
    if (!IsOwnTable(table)) return;
    // Paying enables the market's save; looking at the details does not.
    if (caption == "goldpay" || caption == "diamondpay") {
        caption == "goldpay" ? HandleGodlPay() : HandleDiaPay();
        game().module<market>().EnableSave(true);
    } else if (caption == "HandLens") {
        HandleDetail();
    }
    game().module<itemlist>().UpdateDrugNum();
}

void tabhotframe::OnSound(const Value&) { PlaySound(uisound.wand_select); }

// Moves the label, then writes the matching prices. The label is what HandlePay reads back through
// GetCurIndex, so the prices alone do not change the purchase.
void tabhotframe::SelectTabCtrl(double index) {
    UiTableItem* row = ReadSelected();
    if (!row) return;
    row->Child<UiTabControl>("DrugTab").OnSelectLable(index);
    SetCurTabIndex(index);
}

void tabhotframe::SetCurTabIndex(double index) {
    UiTableItem* row = ReadSelected();
    if (!row) return;
    if (PropertyItem* item = host().property().GetPropertyTable("drug", m_szCurName))
        WriteDrugPrices(*row, *item, index, game().module<uiglobal>().g_drugDisCount);
}

// The last argument of PayDrugBatch picks the hot page's purchase events and debug prefix; rules,
// price and shortage notices are the same as on the potion page. All rows with a record are
// refreshed afterwards, whether or not the purchase went through.
void tabhotframe::HandlePay(bool diamonds) {
    UiTableItem* row = ReadSelected();
    if (!row) return;
    PropertyItem* item = host().property().GetPropertyTable("drug", m_szCurName);
    if (!item) {
        Print("tabhotframe: no item record " + m_szCurName);
        return;
    }
    PayDrugBatch(game(), *item, row->Child<UiTabControl>("DrugTab").GetCurIndex(), diamonds, true);
    RefreshRows();
    game().module<market>().UpdatePanelValue();
}

void tabhotframe::HandleDetail() {
    PropertyItem* item = host().property().GetPropertyTable("drug", m_szCurName);
    if (!item) {
        Print("tabhotframe: no item record " + m_szCurName);
        return;
    }
    PlaySound(uisound.bt_confirm);
    const std::string name = item->GetDisplayName();
    // The info argument is built from the display name: for a name "abc" it is "abcinfo".
    game().module<frameof3d>().ShowConsumable(EventType::Hot_Buy, name, name + "info", item->GetEffectFile());
}

const MethodTable& tabhotframe::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"OnShow", &tabhotframe::OnShow},
                                {"OnItemSelect", &tabhotframe::OnItemSelect},
                                {"OnGetItemData", &tabhotframe::OnGetItemData},
                                {"OnEvent", &tabhotframe::OnEvent},
                                {"OnSound", &tabhotframe::OnSound},
                                {"OnClickLable", &tabhotframe::OnClickLable},
                                {"GetCurHotName", &tabhotframe::GetCurHotName},
                                {"SelectTabCtrl", &tabhotframe::SelectTabCtrl},
                                {"SetCurTabIndex", &tabhotframe::SetCurTabIndex},
                                {"HandleGodlPay", &tabhotframe::HandleGodlPay},
                                {"HandleDiaPay", &tabhotframe::HandleDiaPay},
                                {"UpdateItemState", &tabhotframe::UpdateItemState},
                                {"UpdateHasPaydValue", &tabhotframe::UpdateHasPaydValue}}};
    return t;
}

}  // namespace ck::ui
