/*
 * Fills and runs a shop table whose rows sell catalogue items of category "drug" in batches, and
 * holds the price and purchase functions that the hot page shares. The table reports a row through
 * OnGetItemData, which stores its name in m_szCurName; OnShow and ReadSelected call GetItemData
 * first, and the record is then looked up by that name. A payment runs from OnEvent through
 * HandlePay to PayDrugBatch, which checks the rules and moves the money and the items. The row and
 * the market's panel are refreshed after it.
 */
#include "logic/ui/tabdrugframe.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "host/managers.h"
#include "host/property.h"
#include "host/ui/button.h"
#include "host/ui/static.h"
#include "host/ui/table.h"
#include "logic/core/game.h"
#include "logic/scripts/property.h"
#include "logic/ui/frameof3d.h"
#include "logic/ui/itemlist.h"
#include "logic/ui/market.h"
#include "logic/ui/nomoneytip.h"
#include "logic/ui/uiglobal.h"
#include "logic/ui/uisound.h"

namespace ck::ui {

namespace {

constexpr const char* kCategory = "drug";

// Turns a script's number into an index of BuyDozen and DozenDiscount: 0, 1 and 2 stay as they
// are, while a value such as 3 or -1 becomes 0, so neither array is read past its end.
size_t LabelOf(double label) {
    const auto l = WholeIn(label, 0, static_cast<long long>(std::size(BuyDozen)) - 1);
    return l ? static_cast<size_t>(*l) : 0;
}

struct PurchaseEvent {
    std::string_view item, value;
    bool hot;  // the hot page sends it too
};
constexpr PurchaseEvent kPurchaseEvents[] = {
    {"drug1", "pot_hp", true},           {"crystal1", "pot_crystal", true}, {"bullet1", "sandglass", true},
    {"addspeed", "pot_speed", true},     {"rdcpoison", "pot_cure", true},   {"nobuff", "pot_immu", true},
    {"adddefence", "pot_def", true},     {"nodamage", "pot_shield", true},  {"addattack", "pot_atk", true},
    {"petfood1", "pet_food", true},      {"petfood2", "pet_food_greater", true},
    {"item_exp_2", "pet_speed_2", false}, {"item_exp_4", "pet_speed_4", false}, {"item_greedy", "item_greed", false},
};
// The stones send their batch size after the prefix.
constexpr PurchaseEvent kStoneEvents[] = {
    {"item_fire_stone", "fire_1_", false},           {"item_fire_stone_2", "fire_2_", false},
    {"item_ice_stone", "ice_1_", false},             {"item_ice_stone_2", "ice_2_", false},
    {"item_lightning_stone", "lightning_1_", false}, {"item_lightning_stone_2", "lightning_2_", false},
};

void Reveal(UiControl& c, bool show) {
    c.SetVisible(show);
    c.Show(show);
}

// The buy controls of a row: symbols, prices and buttons.
constexpr const char* kBuyStatics[] = {"GoldSym", "DiaSym", "GoldValue", "DiaValue"};
constexpr const char* kBuyButtons[] = {"goldpay", "diamondpay"};

void RevealBuy(UiTableItem& row, bool show) {
    for (const char* c : kBuyStatics) Reveal(row.Child<UiStatic>(c), show);
    for (const char* c : kBuyButtons) Reveal(row.Child<UiButton>(c), show);
}

}  // namespace

double DrugBatchSize(double label) { return BuyDozen[LabelOf(label)]; }

// The product is rounded down once, after both factors: a unit of 7 at label 1 with discount 1
// gives 7 × 12 × 0.9 = 75.6, so 75. PayDrugBatch charges through this same function, so the price
// shown and the price paid agree for the same label and discount.
double DrugBatchPrice(double unit, double label, double discount) {
    const size_t l = LabelOf(label);
    return std::floor(unit * BuyDozen[l] * discount * DozenDiscount[l]);
}

void WriteDrugPrices(UiTableItem& row, PropertyItem& item, double label, double discount) {
    auto write = [&](const char* value, const char* button, double unit) {
        row.Child<UiStatic>(value).SetString(unit > 0 ? Value(DrugBatchPrice(unit, label, discount)) : Value("--"));
        row.Child<UiButton>(button).SetDisable(unit > 0);
    };
    write("GoldValue", "goldpay", item.GetPrice());
    write("DiaValue", "diamondpay", item.GetDiamondPrice());
}

// Sends at most one event, since each match returns. The hot page stops after the first table and
// skips its entries marked false: item_exp_2 sends nothing there, but pet_speed_2 from the potion
// page. For a stone the batch size is appended, so 12 of item_fire_stone send "fire_1_12".
void NoticeDrugPurchase(Global& global, std::string_view item, double size, bool hot) {
    for (const PurchaseEvent& e : kPurchaseEvents)
        if (e.item == item && (e.hot || !hot)) return global.EventNoticeEx("perchase", std::string(e.value));
    if (hot) return;
    for (const PurchaseEvent& e : kStoneEvents)
        if (e.item == item) return global.EventNoticeEx("purchase_stone", std::string(e.value) + FormatNumber(size));
}

void tabdrugframe::OnInit() { m_tableDrug = Child<UiTable>("drugtable"); }

void tabdrugframe::OnBack() { MarketPageBack(game()); }

bool tabdrugframe::IsOwnTable(const Value& table) const {
    return m_tableDrug && table.asHost() == static_cast<HostObject*>(m_tableDrug);
}

PropertyItem* tabdrugframe::Record(const std::string& key) {
    PropertyItem* item = host().property().GetPropertyTable(kCategory, key);
    if (!item) Print("tabdrugframe: no consumable record " + key);
    return item;
}

// GetItemData is called for its side effect: the table answers through OnGetItemData, which sets
// m_szCurName, so callers can look up the record by that name right after. An index equal to the
// row count is already out of range; with 5 rows the last valid one is 4.
UiTableItem* tabdrugframe::ReadSelected() {
    if (!m_tableDrug) return nullptr;
    if (m_curTabSelectItem < 0 || m_curTabSelectItem >= m_tableDrug->GetItemNum()) {
        Print("tabdrugframe: no row " + FormatNumber(m_curTabSelectItem));
        return nullptr;
    }
    m_tableDrug->GetItemData(m_curTabSelectItem);
    return &m_tableDrug->GetItem(m_curTabSelectItem);
}

void tabdrugframe::OnShow(const Value& window) {
    if (!IsOwn(window) || !m_tableDrug) return;
    m_tableDrug->SetFillMaskExpand(75, 5);
    m_tableDrug->Reset();
    if (!m_bAddItem) {
        m_tableDrug->SetSelectAniCaption("BG");
        AddRows();
        m_tableDrug->UpdateItemInfo();
    }
    const double discount = game().module<uiglobal>().g_drugDisCount;
    for (double i = 0; i < m_tableDrug->GetItemNum(); ++i) {
        m_tableDrug->GetItemData(i);
        // m_szCurName now names row i, set by OnGetItemData during the call above. A row without a
        // record is left as it is.
        PropertyItem* item = Record(m_szCurName);
        if (!item) continue;
        UiTableItem& row = m_tableDrug->GetItem(i);
        RefreshRow(row, *item);
        WriteDrugPrices(row, *item, 0, discount);
        // The prices above are those of label 0, so the labels must go back to it too, or a
        // payment would buy the batch selected before this show.
        row.Child<UiTabControl>("DrugTab").OnSelectLable(0);
    }
}

void tabdrugframe::AddRows() {
    m_tableDrug->ClearItem();
    PropertyMgr& catalogue = host().property();
    // Counts table rows apart from the catalogue index, because hidden entries take no row: if
    // entry 0 is hidden, entry 1 becomes row 0.
    double row = 0;
    for (double i = 0, n = catalogue.GetCount(kCategory); i < n; ++i) {
        const std::string name = catalogue.GetName(kCategory, i);
        PropertyItem* item = catalogue.GetPropertyTable(kCategory, name);
        if (!item || !item->IsShow()) continue;
        m_tableDrug->AddItem(kRowTemplate, kCategory, name, 0);
        FillRow(m_tableDrug->GetItem(row), *item);
        ++row;
    }
    m_bAddItem = true;
}

void tabdrugframe::FillRow(UiTableItem& row, PropertyItem& item) {
    auto& tabs = row.Child<UiTabControl>("DrugTab");
    tabs.ClearLable();
    for (size_t i = 0; i < std::size(BuyDozen); ++i) {
        const std::string size = FormatNumber(BuyDozen[i]);
        tabs.AddLable("tabItem" + size, "", "", "NULL");
        tabs.SetTitle(static_cast<double>(i), "x" + size);
    }
    tabs.SetTitleSize(24);
    tabs.SetTitleColor(128, 211, 250);
    tabs.OnSelectLable(0);

    row.Child<UiStatic>("BG").SetDisable(false);
    row.Child<UiStatic>("DrugSymbol").PlaySymbol(item.GetIcon());
    auto& name = row.Child<UiStatic>("DrugName");
    name.SetText(item.GetDisplayName());
    name.SetColor(255, 97, 0);
    name.SetAlign(0, 1);
    name.SetFontSize(26);
    auto& count = row.Child<UiStatic>("DrugNum");
    count.SetColor(240, 150, 8);
    count.SetAlign(0, 0);
    count.SetFontSize(30);
    for (const char* price : {"GoldValue", "DiaValue"}) {
        auto& p = row.Child<UiStatic>(price);
        p.SetAlign(0, 1);
        p.SetFontSize(24);
    }
    row.Child<UiStatic>("GoldValue").SetColor(240, 150, 8);
    row.Child<UiStatic>("DiaValue").SetColor(128, 211, 250);
    WriteDrugPrices(row, item, 0, game().module<uiglobal>().g_drugDisCount);

    // An item not for sale gets no buy controls and no batch labels. One sold only once loses the
    // labels and the count as well, which leaves label 0, a batch of 1, as selected above;
    // RefreshRow then settles whether its buy controls show.
    const bool sale = item.IsSale();
    RevealBuy(row, sale);
    Reveal(tabs, sale);
    if (sale && game().module<scripts::property>().IsDrugSaleOnlyOnceTime(item.GetName())) {
        Reveal(tabs, false);
        Reveal(count, false);
    }
}

// The held count drives a sold-once row: at 0 the buy controls show and "Sketch" hides, at 1 they
// swap. Other rows only have their count rewritten and "Sketch" hidden.
void tabdrugframe::RefreshRow(UiTableItem& row, PropertyItem& item) {
    const std::string key = item.GetName();
    const double held = host().items().GetItemNum(kCategory, key);
    row.Child<UiStatic>("DrugNum").SetString("x" + FormatNumber(held));
    auto& sketch = row.Child<UiStatic>("Sketch");
    // An item not for sale keeps its buy controls hidden, held or not.
    if (item.IsSale() && game().module<scripts::property>().IsDrugSaleOnlyOnceTime(key)) {
        RevealBuy(row, held <= 0);
        Reveal(sketch, held > 0);
    } else {
        Reveal(sketch, false);
    }
}

void tabdrugframe::OnItemSelect(const Value& table, double index) {
    if (!IsOwnTable(table)) return;
    m_curTabSelectItem = index;
    m_tableDrug->GetItemData(index);
}

void tabdrugframe::OnGetItemData(const Value& table, const std::string& category, const std::string& name,
                                 double element) {
    if (!IsOwnTable(table)) return;
    m_szCurCatergory = category;
    m_szCurName = name;
    m_iCurElement = element;
}

void tabdrugframe::OnEvent(const Value& table, const std::string& caption) {
    if (!IsOwnTable(table)) return;
    if (caption == "goldpay" || caption == "diamondpay" || caption == "HandLens") {
        if (caption == "goldpay") HandleGoldPay();
        else if (caption == "diamondpay") HandleDiaPay();
        else HandleDetail();
        game().module<market>().EnableSave(true);
    }
    game().module<itemlist>().UpdateDrugNum();
}

void tabdrugframe::OnSound(const Value&) { PlaySound(uisound.wand_select); }

// Moves the label and then writes its prices, because HandlePay buys whatever label the control
// holds. An index out of range falls to label 0 in both steps, here through LabelOf and for the
// prices inside DrugBatchPrice.
void tabdrugframe::SelectTabCtrl(double index) {
    UiTableItem* row = ReadSelected();
    if (!row) return;
    row->Child<UiTabControl>("DrugTab").OnSelectLable(static_cast<double>(LabelOf(index)));
    SetCurItemPayValueByTabCtrl(index);
}

// Looks for the row whose own "DrugTab" is the touched object. The index is stored and the row's
// data read, so a SelectTabCtrl that follows acts on this row; with no match the earlier selection
// stays.
void tabdrugframe::SelectRowOfTabs(const Value& tabs) {
    if (!m_tableDrug || !tabs.asHost()) return;
    for (double i = 0; i < m_tableDrug->GetItemNum(); ++i) {
        if (static_cast<HostObject*>(&m_tableDrug->GetItem(i).Child<UiTabControl>("DrugTab")) != tabs.asHost()) continue;
        m_curTabSelectItem = i;
        m_tableDrug->OnSelectItem(i);
        m_tableDrug->GetItemData(i);
        return;
    }
}

// Rewrites the prices only and leaves the label alone; the batch bought depends on the control's
// GetCurIndex, not on the index passed here.
void tabdrugframe::SetCurItemPayValueByTabCtrl(double index) {
    UiTableItem* row = ReadSelected();
    if (!row) return;
    if (PropertyItem* item = Record(m_szCurName))
        WriteDrugPrices(*row, *item, index, game().module<uiglobal>().g_drugDisCount);
}

// The buttons may show what the item no longer allows: every rule is checked again.
void PayDrugBatch(Game& game, PropertyItem& item, double label, bool diamonds, bool hot) {
    Host& host = game.host();
    Global& global = host.global();
    const std::string key = item.GetName();
    const std::string page = hot ? "tabhotframe: " : "tabdrugframe: ";
    UserItemMgr& items = host.items();
    // Read before anything is changed: it decides the sold-once refusal, whether an entry must be
    // added, and the new total.
    const double held = items.GetItemNum(kCategory, key);
    const double unit = diamonds ? item.GetDiamondPrice() : item.GetPrice();
    if (!item.IsSale() || unit <= 0) {
        global.Print(page + key + " is not sold for " + (diamonds ? "diamonds" : "gold"));
        return;
    }
    if (held > 0 && game.module<scripts::property>().IsDrugSaleOnlyOnceTime(key)) {
        global.Print(page + key + " is sold once and is held");
        return;
    }
    const double size = DrugBatchSize(label);
    const double price = DrugBatchPrice(unit, label, game.module<uiglobal>().g_drugDisCount);
    const double balance = diamonds ? items.GetDiamond() : items.GetGold();
    // A balance equal to the price is enough and leaves 0.
    if (balance - price >= 0) {
        global.PlaySound(uisound.bt_confirm, 0);
        if (diamonds) items.SetDiamond(balance - price);
        else items.SetGold(balance - price);
        // An item with no count gets its entry before its number is set. The max keeps a negative
        // count from eating into the batch: -1 held and 12 bought give 12, while 3 held give 15.
        if (held <= 0) items.AddItem(kCategory, key);
        items.SetItemNum(kCategory, key, std::max(held, 0.0) + size);
        NoticeDrugPurchase(global, key, size, hot);
    } else if (diamonds) {
        game.module<nomoneytip>().SetResumeGame(false);
        host.layout().DoModule("nomoneytip");
    } else {
        host.layout().DoModule("nogoldtip");
    }
}

// The refresh runs after a refusal or a shortage too, since PayDrugBatch reports no result; for a
// sold-once item it is what swaps the buy controls for "Sketch".
void tabdrugframe::HandlePay(bool diamonds) {
    UiTableItem* row = ReadSelected();
    if (!row) return;
    PropertyItem* item = Record(m_szCurName);
    if (!item) return;
    PayDrugBatch(game(), *item, row->Child<UiTabControl>("DrugTab").GetCurIndex(), diamonds, false);
    RefreshRow(*row, *item);
    game().module<market>().UpdatePanelValue();
}

void tabdrugframe::HandleDetail() {
    // The confirm sound waits for the record, so a missing one leaves only Record's debug line.
    PropertyItem* potion = Record(m_szCurName);
    if (!potion) return;
    PlaySound(uisound.bt_confirm);
    game().module<frameof3d>().ShowConsumable(EventType::Drug_Buy, potion->GetDisplayName(), potion->GetInfo(),
                                              potion->GetEffectFile());
}

const MethodTable& tabdrugframe::Methods() {
    // Built at the first call from the base table plus these entries, then shared by every
    // instance.
    static const MethodTable t{WindowModule::Methods(),
                               {{"OnShow", &tabdrugframe::OnShow},
                                {"OnItemSelect", &tabdrugframe::OnItemSelect},
                                {"OnGetItemData", &tabdrugframe::OnGetItemData},
                                {"OnEvent", &tabdrugframe::OnEvent},
                                {"OnSound", &tabdrugframe::OnSound},
                                {"OnClickLable", &tabdrugframe::OnClickLable},
                                {"GetCurDrugName", &tabdrugframe::GetCurDrugName},
                                {"SelectTabCtrl", &tabdrugframe::SelectTabCtrl},
                                {"SetCurItemPayValueByTabCtrl", &tabdrugframe::SetCurItemPayValueByTabCtrl},
                                {"HandleGoldPay", &tabdrugframe::HandleGoldPay},
                                {"HandleDiaPay", &tabdrugframe::HandleDiaPay},
                                {"UpdateHasPaydValue", &tabdrugframe::UpdateHasPaydValue}}};
    return t;
}

}  // namespace ck::ui
