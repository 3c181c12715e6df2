/*
 * Lists the traps of the catalogue and opens their upgrade window and detail panel. The rows are
 * built the first time the page is shown and then kept; later changes of a level are written into
 * single rows. As the table reads a row it is expected to call OnGetItemData, which stores the
 * trap's name in m_szCurName, and the upgrade, the detail panel and the ability rows all start
 * from that name. OnEvent takes the clicks and passes them on by caption.
 */
#include "logic/ui/tabtrapframe.h"

#include "host/property.h"
#include "host/ui/button.h"
#include "host/ui/static.h"
#include "host/ui/table.h"
#include "logic/core/game.h"
#include "logic/scripts/pet_ability.h"
#include "logic/ui/frameof3d.h"
#include "logic/ui/market.h"
#include "logic/ui/traplist.h"
#include "logic/ui/uiglobal.h"
#include "logic/ui/uisound.h"

namespace ck::ui {

namespace {

constexpr const char* kCategory = "trap";

// What the page shows for a trap beyond its catalogue record: the text keys of its name and
// description and how its model is turned.
struct TrapLook {
    std::string_view name, nameKey, infoKey;
    Vector3 turn;  // of the detail panel's model
};
// Found by the trap's own name, so the order is free but the spelling, including the capital in
// "Ward1", must match the record.
constexpr TrapLook kLooks[] = {
    {"trap1", "trap_name_fire1", "trap_info_fire1", {0.78, 0.16, 0.13}},
    {"trap2", "trap_name_ice1", "trap_info_ice1", {0.78, 0.16, 0.13}},
    {"trap3", "trap_name_light1", "trap_info_light1", {0.78, 0.16, 0.13}},
    {"Ward1", "ward_name_fire1", "ward_info_fire1", {0, 0, 0}},
    {"Ward2", "ward_name_ice1", "ward_info_ice1", {0, 0, 0}},
    {"Ward3", "ward_name_light1", "ward_info_light1", {0, 0, 0}},
};

// Returns null for a trap without an entry, and callers have to allow for that. The pointer refers
// to a constant table and stays valid.
const TrapLook* LookOf(std::string_view name) {
    for (const TrapLook& l : kLooks)
        if (l.name == name) return &l;
    return nullptr;
}

}  // namespace

// Reads a stat at the given level and formats it according to whether the trap marks that stat as
// a percentage. The level is the stored one, which starts one below the number shown.
Value TrapTagText(PropertyItem& trap, const std::string& tag, double level) {
    return scripts::ValueText(trap.GetTagData(tag, level), trap.IsPercentage(tag));
}

void tabtrapframe::OnInit() {
    m_tableTrap = Child<UiTable>("traptable");
    m_tableTrap->SetFillMaskExpand(80, 5);
}

void tabtrapframe::OnBack() { MarketPageBack(game()); }

// False while the table has not been found, so handlers past this check may use m_tableTrap
// directly.
bool tabtrapframe::IsOwnTable(const Value& table) const {
    return m_tableTrap && table.asHost() == static_cast<HostObject*>(m_tableTrap);
}

PropertyItem* tabtrapframe::Record(const std::string& key) {
    // Before any row was read there is no trap to ask the catalogue for.
    PropertyItem* trap = key.empty() ? nullptr : host().property().GetPropertyTable(kCategory, key);
    if (!trap) Print("tabtrapframe: no trap record " + key);
    return trap;
}

// m_bAddItem is true here once the rows exist. Later visits reset the table but neither add the
// rows a second time nor rewrite their levels.
void tabtrapframe::OnShow(const Value& window) {
    if (!IsOwn(window) || !m_tableTrap) return;
    m_tableTrap->Reset();
    m_tableTrap->SetFillMaskExpand(80, 5);
    if (m_bAddItem) return;
    m_tableTrap->SetSelectAniCaption("BG");
    AddRows();
    m_tableTrap->UpdateItemInfo();
    m_bAddItem = true;
}

// Adds one row for each trap to be shown, then writes the levels in a second loop. Row numbers
// start at 0, so the table must be empty when this runs.
void tabtrapframe::AddRows() {
    PropertyMgr& catalogue = host().property();
    double row = 0;
    for (double i = 0, n = catalogue.GetCount(kCategory); i < n; ++i) {
        const std::string name = catalogue.GetName(kCategory, i);
        PropertyItem* trap = catalogue.GetPropertyTable(kCategory, name);
        if (!trap || !trap->IsShow()) continue;
        m_tableTrap->AddItem(kRowTemplate, kCategory, name, 0);
        // Counts the rows apart from the catalogue index, as hidden traps take no row: if entry 1
        // of the catalogue is hidden, entry 2 goes to row 1.
        UiTableItem& item = m_tableTrap->GetItem(row++);
        item.Child<UiStatic>("TrapSymbol").PlaySymbol(trap->GetIcon());
        auto& title = item.Child<UiStatic>("TrapName");
        // A trap without an entry gets no title text here but keeps its row and its other values.
        if (const TrapLook* look = LookOf(trap->GetName())) title.SetText(look->nameKey);
        title.SetColor(255, 97, 0);
        title.SetAlign(0, 1);
        title.SetFontSize(26);
        for (const char* c : {"CurLv", "UseCost"}) {
            auto& s = item.Child<UiStatic>(c);
            s.SetColor(240, 150, 8);
            s.SetFontSize(24);
            s.SetAlign(0, 1);
        }
        item.Child<UiStatic>("BG").SetDisable(false);
    }
    // Each WriteLevel reads its row through the table, so m_szCurName ends on the last trap
    // listed.
    for (double i = 0; i < row; ++i) WriteLevel(i);
}

// Writes level and cost of one row, and leaves m_szCurName on that row's trap. A row out of range
// or without a record is left unchanged.
void tabtrapframe::WriteLevel(double row) {
    if (row < 0 || row >= m_tableTrap->GetItemNum()) {
        Print("tabtrapframe: no row " + FormatNumber(row));
        return;
    }
    m_tableTrap->GetItemData(row);
    PropertyItem* trap = Record(m_szCurName);
    if (!trap) return;
    const double level = trap->GetLevel();
    UiTableItem& item = m_tableTrap->GetItem(row);
    // Levels are stored from 0 and shown from 1: level 0 reads "Lv1". The cost below is asked for
    // with the stored level.
    item.Child<UiStatic>("CurLv").SetString("Lv" + FormatNumber(level + 1));
    item.Child<UiStatic>("UseCost").SetString(trap->GetCost(level));
}

// Refreshes the selected row alone, for callers that have changed the trap's level.
void tabtrapframe::UpdateCurTrapValue() {
    if (m_tableTrap) WriteLevel(m_curTabSelectItem);
}

void tabtrapframe::OnItemSelect(const Value& table, double index) {
    if (!IsOwnTable(table)) return;
    // Checked before the index is stored, so a bad one leaves the earlier selection in force for
    // UpdateCurTrapValue.
    if (index < 0 || index >= m_tableTrap->GetItemNum()) {
        Print("tabtrapframe: no row " + FormatNumber(index));
        return;
    }
    m_curTabSelectItem = index;
    m_tableTrap->GetItemData(index);
}

// Receives the data of the row last asked for with GetItemData; the name stored here is the one
// the buttons act on.
void tabtrapframe::OnGetItemData(const Value& table, const std::string& category, const std::string& name,
                                 double element) {
    if (!IsOwnTable(table)) return;
    m_szCurCategory = category;
    m_szCurName = name;
    m_iCurElement = element;
}

void tabtrapframe::OnEvent(const Value& table, const std::string& caption) {
    if (!IsOwnTable(table)) return;
    // A caption other than these two leaves at once, without refreshing the trap list or enabling
    // the save.
    if (caption == "UpGrade") HandleUpgradeTrap();
    else if (caption == "HandLens") HandleDetail();
    else return;
    game().module<traplist>().UpdateTrapNum();
    game().module<market>().EnableSave(true);
}

void tabtrapframe::OnSound(const Value&) { PlaySound(uisound.wand_select); }

// The record is fetched just to make sure the trap exists. The shared trap values are updated
// before the window opens on them.
void tabtrapframe::HandleUpgradeTrap() {
    if (!Record(m_szCurName)) return;
    PlaySound(uisound.bt_confirm);
    game().module<uiglobal>().UpdateTrap();
    layout().DoModule("trapupgrade");
}

// Sets up the shared detail panel completely before opening it, since it may still hold the values
// of another item.
void tabtrapframe::HandleDetail() {
    PropertyItem* trap = Record(m_szCurName);
    if (!trap) return;
    PlaySound(uisound.bt_confirm);
    auto& panel = game().module<frameof3d>();
    const TrapLook* look = LookOf(trap->GetName());
    if (look) {
        panel.SetItemNameText(std::string(look->nameKey));
        panel.SetItemInfo(std::string(look->infoKey));
    } else {
        // No keys for it: the texts of an item shown before go.
        panel.SetItemName("");
        panel.SetItemInfo("");
    }
    panel.ClearTags();
    panel.SetCurLable(2);
    panel.EnableShowRotArrow(false);
    panel.EnableRotAuto(false);
    panel.SetDistance(18);
    panel.Rot3d(0, 3.14, 0);
    panel.Set3dInfo("ObjRect", trap->GetEffectFile(), 0);
    // The trap's own turn is applied after its model has been set; a trap without an entry keeps
    // the general turn from above.
    if (look) panel.Rot3d(look->turn.x, look->turn.y, look->turn.z);
    UpdateTagInfo();
    panel.SetCurEventType(EventType::TRAP_TRAP_UPGRADE);
    layout().DoModule("frameof3d");
}

// Writes one row for each stat at the trap's stored level. It can also be called by name, to
// refresh the rows apart from HandleDetail.
void tabtrapframe::UpdateTagInfo() {
    PropertyItem* trap = Record(m_szCurName);
    if (!trap) return;
    auto& panel = game().module<frameof3d>();
    const double level = trap->GetLevel(), tags = trap->GetTagCount();
    // A trap without stats leaves no rows of an item shown before.
    if (tags <= 0) panel.ClearAbilityInfo();
    for (double i = 0; i < tags; ++i) {
        const std::string key = trap->GetTagName(i);
        // The first row clears the old list and the others are appended. With no stats the loop
        // never runs, which is why the clearing above is done separately.
        panel.AddTrapAbilityInfo(i == 0, key, TrapTagText(*trap, key, level), 240, 150, 8);
    }
}

// The names under which these methods can be called, added to those of WindowModule and built
// once. Changing a string breaks whoever calls by that name.
const MethodTable& tabtrapframe::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"OnShow", &tabtrapframe::OnShow},
                                {"OnItemSelect", &tabtrapframe::OnItemSelect},
                                {"OnGetItemData", &tabtrapframe::OnGetItemData},
                                {"OnEvent", &tabtrapframe::OnEvent},
                                {"OnSound", &tabtrapframe::OnSound},
                                {"GetCurTrapName", &tabtrapframe::GetCurTrapName},
                                {"HandleUpgradeTrap", &tabtrapframe::HandleUpgradeTrap},
                                {"UpdateCurTrapValue", &tabtrapframe::UpdateCurTrapValue},
                                {"UpdateTagInfo", &tabtrapframe::UpdateTagInfo},
                                {"HandleDetail", &tabtrapframe::HandleDetail}}};
    return t;
}

}  // namespace ck::ui
