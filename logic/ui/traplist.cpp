/*
 * Builds the drawer's rows from the "trap" category and turns a tap on a row into a laid trap. Row
 * data comes back through a callback: GetItemData(row) leads to OnGetItemData, which stores the
 * row's key in m_szCurName, and the code after it reads that member. A tap goes from OnItemSelect
 * to OnUseTrap, which checks cool-down, level and gold in turn before it changes anything. The
 * teaching flags are shared by the routed calls, OnShow and OnUseTrap.
 */
#include "logic/ui/traplist.h"

#include "host/entity_manager.h"
#include "host/managers.h"
#include "host/property.h"
#include "host/ui/bars.h"
#include "host/ui/static.h"
#include "host/ui/table.h"
#include "logic/core/game.h"
#include "logic/core/routes.h"
#include "logic/scripts/create_trap.h"
#include "logic/scripts/global.h"
#include "logic/scripts/property.h"
#include "logic/ui/playerteach_ui.h"
#include "logic/ui/uiglobal.h"
#include "logic/ui/uisound.h"

namespace ck::ui {

namespace {
constexpr const char* kCategory = "trap";
}  // namespace

void traplist::OnInit() { m_table = Child<UiTable>("TrapItemList"); }

bool traplist::IsOwnTable(const Value& table) const {
    // Both sides are compared as HostObject pointers, so this tests for the very same table object
    // and not for a matching name.
    return m_table && table.asHost() == static_cast<HostObject*>(m_table);
}

PropertyItem* traplist::Record(const std::string& key) {
    PropertyItem* trap = host().property().GetPropertyTable(kCategory, key);
    if (!trap) Print("traplist: no trap record " + key);
    return trap;
}

void traplist::OnShow(const Value& window) {
    if (!IsOwn(window) || !m_table) return;
    game().module<uiglobal>().g_bShowTrapList = true;
    // The ignored tap is armed again at each showing while the lesson lasts, because OnItemSelect
    // uses up the flag with one selection.
    if (m_bInTeachState) m_bResPonSlect = false;
    // Rows outlive a hide, so they are built on the first showing and after that only when
    // EnableAddItem(true) asks for it. The levels and prices below are written at each showing,
    // since they can change in between.
    if (m_bAddItem) {
        AddRows();
        m_bAddItem = false;
    }
    UpdateTrapNum();
    // m_bTrapTeach stays up here; only a completed laying in OnUseTrap clears it, so a drawer
    // closed and opened again during the lesson reports again.
    if (m_bTrapTeach) SendScriptMsg(global(), route::playerteach_ui_TrapListOnShow, "lp", "wp", 0);
}

void traplist::OffShow(const Value& window) {
    if (!IsOwn(window) || !m_table) return;
    game().module<uiglobal>().g_bShowTrapList = false;
    for (double i = 0, n = m_table->GetItemNum(); i < n; ++i)
        m_table->GetItem(i).Child<UiCooldownMask>("MaskSt").EndLife();
}

// The cover keeps the cool-down of the level the trap had when its row was built.
void traplist::AddRows() {
    m_table->ClearItem();
    PropertyMgr& catalogue = host().property();
    // Counts the rows added, apart from the catalogue index i, because hidden records are skipped.
    // If entry 1 is hidden, entry 2 becomes row 1, and GetItem(2) would miss it.
    double row = 0;
    for (double i = 0, n = catalogue.GetCount(kCategory); i < n; ++i) {
        const std::string name = catalogue.GetName(kCategory, i);
        PropertyItem* trap = catalogue.GetPropertyTable(kCategory, name);
        if (!trap || !trap->IsShow()) continue;
        m_table->AddItem(kRowTemplate, kCategory, name, 0);
        UiTableItem& item = m_table->GetItem(row);
        item.Child<UiStatic>("TrapSym").PlaySymbol(trap->GetIcon() + "_sym");
        auto& mask = item.Child<UiCooldownMask>("MaskSt");
        mask.SetLifeTime(trap->GetCoolTime(trap->GetLevel()));
        mask.SetGroup(2);
        mask.SetIndex(row);
        ++row;
    }
}

void traplist::UpdateTrapNum() {
    if (!m_table) return;
    for (double i = 0, n = m_table->GetItemNum(); i < n; ++i) {
        // Called for its side effect: OnGetItemData puts this row's key in m_szCurName, which the
        // next line reads. When the loop ends the member names the last row, so a caller must read
        // its own row again before using it.
        m_table->GetItemData(i);
        PropertyItem* trap = Record(m_szCurName);
        if (!trap) continue;
        const double level = trap->GetLevel();
        UiTableItem& item = m_table->GetItem(i);
        auto style = [](UiStatic& s, double alignV) {
            s.SetColor(237, 165, 71);
            s.SetFontSize(18);
            s.SetAlign(0, alignV);
        };
        auto& lv = item.Child<UiStatic>("TrapLv");
        // Levels are stored from 0 and shown from 1: a stored level 0 reads "Lv1". The price uses
        // the stored level.
        lv.SetString("Lv" + FormatNumber(level + 1));
        style(lv, 2);
        auto& cost = item.Child<UiStatic>("TrapCost");
        cost.SetString(trap->GetCost(level));
        style(cost, 1);
    }
}

void traplist::OnItemSelect(const Value& table, double index) {
    if (!IsOwnTable(table)) return;
    if (m_bResPonSlect) {
        if (index < 0 || index >= m_table->GetItemNum()) {
            Print("traplist: no row " + FormatNumber(index));
        } else {
            m_curTabSelectItem = index;
            // This must come right before OnUseTrap, which takes the trap from m_szCurName; an
            // earlier UpdateTrapNum has left another row's key there.
            m_table->GetItemData(index);
            OnUseTrap();
            UpdateTrapNum();
        }
    }
    // Set on both paths, so a blocked selection is swallowed once and the one after it works.
    m_bResPonSlect = true;
}

void traplist::OnGetItemData(const Value& table, const std::string& category, const std::string& name,
                             double element) {
    if (!IsOwnTable(table)) return;
    m_szCurCatergory = category;
    m_szCurName = name;
    m_iCurElement = element;
}

void traplist::OnUseTrap() {
    auto& mask = m_table->GetItem(m_curTabSelectItem).Child<UiCooldownMask>("MaskSt");
    // A row still cooling down ends the tap here, before the tutorial message and before any gold
    // is looked at.
    if (!mask.IsItemActive()) return;
    auto& gl = game().global();
    // Before the price is looked at: the trap lesson waits for the tap itself.
    gl.SendGlobalMsg("msg_usetrap", m_szCurName);
    PropertyItem* trap = Record(m_szCurName);
    if (!trap) return;
    const double level = trap->GetLevel();
    const scripts::TrapItemRecord* record = game().module<scripts::property>().FindTrap(m_szCurName);
    // Turns the level into an index of property_list. With 3 entries the levels 0 to 2 pass; with
    // no record the upper bound is -1, so no level fits and record is not dereferenced below.
    const auto slot = WholeIn(level, 0, record ? static_cast<long long>(record->property_list.size()) - 1 : -1);
    if (!slot) {
        Print("traplist: " + m_szCurName + " has no laying record for level " + FormatNumber(level));
        return;
    }
    auto& kit = game().module<uiglobal>();
    UserItemMgr& items = host().items();
    const double price = trap->GetCost(level);
    const double gold = items.GetGold();
    // Gold equal to the price is enough: 100 gold against a price of 100 leaves 0 and passes. A
    // free teaching use skips both this test and the payment.
    if (gold - price < 0 && !m_bFreeUse_Teach) {
        kit.ShowWarmingWnd(0, "nogold_content");
        return;
    }
    PlaySound(uisound.bt_trap);
    if (!m_bFreeUse_Teach) items.SetGold(gold - price);
    // The free use is good for one laying and is spent only here, so a tap refused above keeps it.
    m_bFreeUse_Teach = false;
    const Vector3 at = host().entities().GetPlayer().GetPos();
    game().module<scripts::create_trap>().createTrap(trap->GetTrapType(), record->property_list[*slot], at);
    // The cool-down starts after the trap is created; each refusal above returns earlier and
    // leaves the row ready.
    mask.EnterLifeTime();
    // Adding 0 and 0 makes uiglobal write the new balance to the money labels.
    kit.UpDataMoney(0, 0);
    if (m_bTrapTeach) {
        SendScriptMsg(global(), route::playerteach_ui_HandleClickEvent, "lp", "wp", TE_TRAP_CLICK);
        m_bTrapTeach = false;
    }
    m_bInTeachState = false;
    // Counts completed layings only, free ones included; the achievement is raised once the count
    // has reached TRAP_USE.
    gl.g_TrapUseCount += 1;
    if (gl.g_TrapUseCount >= TRAP_USE) {
        kit.ShowPopWnd(ACHV_TRAP);
        gl.g_achvInfo[ACHV_TRAP] = true;
    }
}

void traplist::Reset() {
    if (!m_table) return;
    for (double i = 0, n = m_table->GetItemNum(); i < n; ++i) {
        auto& mask = m_table->GetItem(i).Child<UiCooldownMask>("MaskSt");
        mask.Reset();
        mask.EndLife();
    }
}

double traplist::EnableFreeUse(const Value&, const Value&, double id) {
    m_bFreeUse_Teach = id == 1;
    return 1;
}

double traplist::OnTrapTeach(const Value&, const Value&, const Value&) {
    m_bTrapTeach = true;
    m_bResPonSlect = false;
    return 1;
}

const MethodTable& traplist::Methods() {
    static const MethodTable t{WindowModule::KeylessMethods(),
                               {{"OnShow", &traplist::OnShow},
                                {"OffShow", &traplist::OffShow},
                                {"OnItemSelect", &traplist::OnItemSelect},
                                {"OnGetItemData", &traplist::OnGetItemData},
                                {"OnMouseDown", &traplist::OnMouseDown},
                                {"UpdateTrapNum", &traplist::UpdateTrapNum},
                                {"Reset", &traplist::Reset},
                                {"EnableResPonSelect", &traplist::EnableResPonSelect},
                                {"SetTeachState", &traplist::SetTeachState},
                                {"EnableAddItem", &traplist::EnableAddItem},
                                {"EnableFreeUse", &traplist::EnableFreeUse},
                                {"OnTrapTeach", &traplist::OnTrapTeach}}};
    return t;
}

}  // namespace ck::ui
