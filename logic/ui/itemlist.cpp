/*
 * Lists the shortcut potions in a table, shows how many are held, and uses one when its row is
 * picked. Rows are built at a showing while m_bAddItem is set and then kept. A pick goes through
 * OnItemSelect to OnUseDrug, which checks the cooldown and the count, applies the potion, starts
 * the cooldown and reports a use code to the entities. The counts are read back from the item
 * manager after each pick.
 */
#include "logic/ui/itemlist.h"

#include "host/entity_manager.h"
#include "host/level.h"
#include "host/managers.h"
#include "host/property.h"
#include "host/ui/bars.h"
#include "host/ui/static.h"
#include "host/ui/table.h"
#include "logic/core/game.h"
#include "logic/core/routes.h"
#include "logic/scripts/property.h"
#include "logic/ui/crystaladd.h"
#include "logic/ui/fight.h"
#include "logic/ui/playerteach_ui.h"
#include "logic/ui/uiglobal.h"
#include "logic/ui/uisound.h"

namespace ck::ui {

namespace {

constexpr const char* kCategory = "drug";

bool Flag(PropertyItem& record, std::string_view field) { return record.GetField(field).truthy(); }

// A field that gives no number counts as 0.
double Number(PropertyItem& record, std::string_view field) {
    return scripts::CatalogueNumber(record.GetField(field)).value_or(0);
}

// The potions that act on their own, with their notice, sound and lesson.
struct DrugEffect {
    std::string_view name;
    double code;
    const char* hint;
    // A pointer to member: it names a slot of the sound table, and the sound itself is read only
    // at use, as uisound.*e.sound.
    std::string_view UiSoundTable::*sound;
    double teachIndex, teachEvent;
};
constexpr DrugEffect kEffects[] = {
    {"addspeed", ItemUseCode::addspeed, "hint_powerup", &UiSoundTable::bt_usedrug_bottle,
     TeachItemNameIndex::ITEM_DRUG_SPEED, TE_DRUG_SPEED_CLICK},
    {"rdcpoison", ItemUseCode::rdcpoison, "hint_cure", &UiSoundTable::bt_usedrug_bottle,
     TeachItemNameIndex::ITEM_DRUG_CURE, TE_DRUG_PLAYERCUR_CLICK},
    {"nodamage", ItemUseCode::nodamage, "hint_dfcup", &UiSoundTable::bt_usedrug_rune,
     TeachItemNameIndex::ITEM_DRUG_TOWER_DEFENCE, TE_DRUG_NODAMAGE_CLICK},
};

}  // namespace

void itemlist::OnInit() { m_itemTable = Child<UiTable>("Item"); }

bool itemlist::IsOwnTable(const Value& table) const {
    return m_itemTable && table.asHost() == static_cast<HostObject*>(m_itemTable);
}

void itemlist::AddRows() {
    m_itemTable->ClearItem();
    PropertyMgr& catalogue = host().property();
    // Counts the rows added, apart from the catalogue index i. If entry 1 of 0 to 2 is skipped,
    // entry 2 becomes row 1, which is the index GetItem and the mask need.
    double row = 0;
    for (double i = 0, n = catalogue.GetCount(kCategory); i < n; ++i) {
        const std::string name = catalogue.GetName(kCategory, i);
        PropertyItem* record = catalogue.GetPropertyTable(kCategory, name);
        if (!record || !record->IsShow() || !Flag(*record, "bShortCutUse")) continue;
        m_itemTable->AddItem(kRowTemplate, kCategory, name, 0);
        UiTableItem& item = m_itemTable->GetItem(row);
        item.Child<UiStatic>("DrugSym").PlaySymbol(record->GetIcon() + "_sym");
        auto& mask = item.Child<UiCooldownMask>("PetMaskSt");
        mask.SetLifeTime(Number(*record, "Sustain"));
        mask.SetGroup(1);
        mask.SetIndex(row);
        ++row;
    }
    // Later showings keep these rows and only refresh their counts.
    m_bAddItem = false;
}

void itemlist::OnShow(const Value& window) {
    if (!IsOwn(window) || !m_itemTable) return;
    if (m_bAddItem) AddRows();
    game().module<uiglobal>().g_bShowItemList = true;
    UpdateDrugNum();
}

void itemlist::OffShow(const Value& window) {
    if (!IsOwn(window) || !m_itemTable) return;
    game().module<uiglobal>().g_bShowItemList = false;
    // The rows outlive the hiding, so each mask is ended here rather than carried into the next
    // showing.
    for (double i = 0, n = m_itemTable->GetItemNum(); i < n; ++i)
        m_itemTable->GetItem(i).Child<UiCooldownMask>("PetMaskSt").EndLife();
}

// A row's name is its potion's key; its count text is the row's "DrugNum".
void itemlist::UpdateDrugNum() {
    // Without a table the crystal count below is still refreshed.
    if (m_itemTable) {
        for (double i = 0, n = m_itemTable->GetItemNum(); i < n; ++i) {
            double held = host().items().GetItemNum(kCategory, m_itemTable->GetItemDataName(i));
            auto& count = m_itemTable->GetItem(i).Child<UiStatic>("DrugNum");
            count.SetString("x" + FormatNumber(held));
            count.SetColor(237, 165, 71);
            count.SetFontSize(18);
            count.SetAlign(0, 1);
        }
    }
    UpdateCrystalCount();
}

void itemlist::UpdateCrystalCount() { game().module<crystaladd>().UpdateCount(); }

void itemlist::Reset() {
    if (!m_itemTable) return;
    for (double i = 0, n = m_itemTable->GetItemNum(); i < n; ++i) {
        auto& mask = m_itemTable->GetItem(i).Child<UiCooldownMask>("PetMaskSt");
        mask.Reset();
        mask.EndLife();
    }
}

void itemlist::OnItemSelect(const Value& table, double index) {
    // A false m_bResSlect swallows one selection, as the last line sets it true again whatever
    // happened here.
    if (m_bResSlect && IsOwnTable(table)) {
        if (index < 0 || index >= m_itemTable->GetItemNum()) {
            Print("itemlist: no row " + FormatNumber(index));
        } else {
            m_curTabSelectItem = index;
            // Called for its effect, as the result is dropped: OnUseDrug next reads m_szCurName,
            // which OnGetItemData sets. It must therefore come before OnUseDrug.
            m_itemTable->GetItemData(index);
            OnUseDrug();
            UpdateDrugNum();
        }
    }
    m_bResSlect = true;
}

void itemlist::OnGetItemData(const Value& table, const std::string& category, const std::string& name,
                             double element) {
    if (!IsOwnTable(table)) return;
    m_szCurCatergory = category;
    m_szCurName = name;
    m_iCurElement = element;
}

// Reports only the potion the current lesson waits for. The index is cleared before the message
// goes out, so one lesson is reported once.
void itemlist::ReportTeach(double nameIndex, double teachEvent) {
    if (m_teachNameIndex != nameIndex) return;
    m_teachNameIndex = kNoTeach;
    SendScriptMsg(global(), route::playerteach_ui_HandleClickEvent, "lp", "wp", teachEvent);
}

// At full health it returns false before anything is spent or played. Otherwise it fills the
// health and writes held - 1 to both the item store and the revive window's count, so 3 held
// become 2 in both, then hides that window.
bool itemlist::UsePlayerPotion(double held) {
    Player& player = host().entities().GetPlayer();
    if (player.GetCurHP() >= player.GetMaxHP()) return false;
    PlaySound(uisound.bt_usedrug_bottle);
    player.SetCurHP(player.GetMaxHP());
    host().entities().PlayEffect("scene/effects/characters/resurrection.fxp", player.GetPos(), 0);
    host().items().SetItemNum(kCategory, "drug1", held - 1);
    layout().GetFrame("revive").Child<UiStatic>("Count").SetString("x" + FormatNumber(held - 1));
    layout().ShowWindow("revive", false);
    return true;
}

void itemlist::OnUseDrug() {
    auto& mask = m_itemTable->GetItem(m_curTabSelectItem).Child<UiCooldownMask>("PetMaskSt");
    // While the row's mask is not active, the pick ends here with no tip and nothing spent.
    if (!mask.IsItemActive()) return;
    const std::string name = m_szCurName;
    UserItemMgr& items = host().items();
    // Read once before any effect; the branches that spend a potion write held - 1 from this
    // value.
    const double held = items.GetItemNum(kCategory, name);
    // With none left the level is paused and the tip is told the potion's name before it opens.
    // The return skips the cooldown.
    if (held <= 0) {
        host().level().Pause();
        global().SendScriptMsg("noitemtip", "SetCurItemName", "lp", name, 0);
        layout().DoModule("noitemtip");
        return;
    }
    // Stays -1 when no name matches, so a use code must be 0 or more to count as a use.
    double code = -1;
    for (const DrugEffect& e : kEffects) {
        if (e.name != name) continue;
        code = e.code;
        game().module<uiglobal>().ShowWarmingWnd(1, e.hint);
        items.SetItemNum(kCategory, name, held - 1);
        PlaySound(uisound.*e.sound);
        ReportTeach(e.teachIndex, e.teachEvent);
    }
    // These three need another module or the player, so they stand outside kEffects. For crystal1
    // and bullet1 the work is handed to crystaladd and fight, and no count is written here.
    if (name == "crystal1") {
        code = ItemUseCode::crystal1;
        game().module<crystaladd>().OnAddHp({});
    } else if (name == "bullet1") {
        code = ItemUseCode::bullet1;
        game().module<fight>().OnBullet({});
        PlaySound(uisound.st_bullet);
        ReportTeach(TeachItemNameIndex::ITEM_DRUG_BULLET_TIME, TE_DRUG_BULLETTIME_CLICK);
    } else if (name == "drug1") {
        code = ItemUseCode::drug1;
        UsePlayerPotion(held);
    }
    if (code < 0) {
        Print("itemlist: " + name + " has no use");
        return;
    }
    // Reached only with a known code, so a potion without a use starts no cooldown.
    mask.EnterLifeTime();
    host().entities().OnItemUse(code);
}

// Arms ReportTeach for one potion; the index stays until that potion's use is reported or another
// lesson replaces it.
double itemlist::OnTeach(const Value&, const Value&, double nameIndex) {
    m_teachNameIndex = nameIndex;
    return 1;
}

// Lets a script message refresh the counts; its arguments are ignored.
double itemlist::OnUpdateMyValue(const Value&, const Value&, const Value&) {
    UpdateDrugNum();
    return 1;
}

// OnUseDrug has no entry: a pick by name goes through OnItemSelect, which checks the row and sets
// the current item first.
const MethodTable& itemlist::Methods() {
    static const MethodTable t{WindowModule::KeylessMethods(),
                               {{"OnShow", &itemlist::OnShow},
                                {"OffShow", &itemlist::OffShow},
                                {"OnItemSelect", &itemlist::OnItemSelect},
                                {"OnGetItemData", &itemlist::OnGetItemData},
                                {"OnMouseDown", &itemlist::OnMouseDown},
                                {"UpdateDrugNum", &itemlist::UpdateDrugNum},
                                {"UpdateCrystalCount", &itemlist::UpdateCrystalCount},
                                {"Reset", &itemlist::Reset},
                                {"EnableResponSelect", &itemlist::EnableResponSelect},
                                {"OnTeach", &itemlist::OnTeach},
                                {"OnUpdateMyValue", &itemlist::OnUpdateMyValue}}};
    return t;
}

}  // namespace ck::ui
