/*
 * Builds one table row per visible pet of the catalogue on the first show, and refreshes the rows'
 * bars, levels and summoned marks on every show. Row data comes back through a callback:
 * GetItemData leads to OnGetItemData, which stores the pet's name in m_szCurName, so code must ask
 * for a row before it uses that name. OnItemSelect takes the same path, then summons or dismisses,
 * with bSummon and m_oldSummonPetIndex remembering the last action.
 */
#include "logic/ui/petlist.h"

#include "host/entity_manager.h"
#include "host/managers.h"
#include "host/property.h"
#include "host/ui/bars.h"
#include "host/ui/static.h"
#include "host/ui/table.h"
#include "logic/core/game.h"
#include "logic/ui/uiglobal.h"

namespace ck::ui {

namespace {
constexpr const char* kCategory = "pet";
}  // namespace

void petlist::OnInit() { m_table = Child<UiTable>("PetItemList"); }

bool petlist::IsOwnTable(const Value& table) const {
    return m_table && table.asHost() == static_cast<HostObject*>(m_table);
}

bool petlist::Held(const std::string& name) { return host().items().GetItemNum(kCategory, name) > 0; }

void petlist::OnShow(const Value& window) {
    if (!IsOwn(window) || !m_table) return;
    // The rows are made once; later shows reuse them and only refresh what they display.
    if (m_bAddItem) {
        AddRows();
        m_bAddItem = false;
    }
    game().module<uiglobal>().g_bShowPetList = true;
    const std::string out = host().entities().GetPlayer().GetCurPetName();
    for (double i = 0, n = m_table->GetItemNum(); i < n; ++i) {
        // Must come before Mark, whose condition compares the name that UpdateRow has just loaded.
        // With no pet out the name is empty and no row is marked.
        UpdateRow(i);
        Mark(i, !out.empty() && m_szCurName == out);
    }
}

void petlist::OffShow(const Value& window) {
    if (IsOwn(window)) game().module<uiglobal>().g_bShowPetList = false;
}

void petlist::AddRows() {
    m_table->Reset();
    m_table->ClearItem();
    PropertyMgr& catalogue = host().property();
    // Counts rows apart from catalogue entries, since hidden pets get none: if entry 1 of 0 to 2
    // is hidden, entries 0 and 2 become rows 0 and 1.
    double row = 0;
    for (double i = 0, n = catalogue.GetCount(kCategory); i < n; ++i) {
        const std::string name = catalogue.GetName(kCategory, i);
        PropertyItem* pet = catalogue.GetPropertyTable(kCategory, name);
        if (!pet || !pet->IsShow()) continue;
        m_table->AddItem(kRowTemplate, kCategory, name, 0);
        m_table->GetItem(row++).Child<UiStatic>("PetSym").PlaySymbol(pet->GetIcon() + "_sym");
    }
}

// Reads the row's data, so m_szCurName is its pet afterwards.
void petlist::UpdateRow(double row) {
    m_table->GetItemData(row);
    UiTableItem& item = m_table->GetItem(row);
    auto& bar = item.Child<UiProgressBar>("FriendlyBar");
    auto& heart = item.Child<UiStatic>("Hart");
    // A null pet stands for one that is not held: its row stays in the list, but without the bar
    // and the heart.
    Pet* pet = Held(m_szCurName) ? host().pets().GetPetTable(m_szCurName) : nullptr;
    item.Child<UiCooldownMask>("MaskSt").EnableItem(pet != nullptr);
    bar.Show(pet != nullptr);
    heart.Show(pet != nullptr);
    if (pet) {
        bar.EnableShowNum(false);
        bar.SetMax(pet->GetMaxLP());
        bar.SetCur(pet->GetCurLP());
        auto& grade = item.Child<UiStatic>("PetGrade");
        grade.SetString("Lv" + FormatNumber(pet->GetCurLevel()));
        grade.SetColor(255, 221, 10);
        grade.SetFontSize(18);
        grade.SetAlign(0, 1);
    }
    item.Child<UiProgressBar>("GradeBar").Show(false);
    item.Child<UiStatic>("GradeSym").Show(false);
}

void petlist::Mark(double row, bool shown) { m_table->GetItem(row).Child<UiStatic>("IsSummonSym").Show(shown); }

void petlist::OnItemSelect(const Value& table, double index) {
    if (!IsOwnTable(table)) return;
    if (index < 0 || index >= m_table->GetItemNum()) {
        Print("petlist: no row " + FormatNumber(index));
        return;
    }
    m_curTabSelectItem = index;
    m_table->GetItemData(index);
    if (!Held(m_szCurName)) return;
    Pet* pet = host().pets().GetPetTable(m_szCurName);
    if (!pet) {
        Print("petlist: no pet " + m_szCurName);
        return;
    }
    auto& kit = game().module<uiglobal>();
    Player& player = host().entities().GetPlayer();
    // A tap on another row clears bSummon, so the code below summons instead of dismissing. kNoRow
    // lies outside a list of fewer than 201 rows, which makes the first tap count as another row.
    if (index != m_oldSummonPetIndex) {
        // Hunger must be above 0 to summon; at 0 the player gets a warning and the remembered row
        // stays as it was.
        if (pet->GetHunger() > 0) {
            bSummon = false;
            m_oldSummonPetIndex = index;
        } else {
            kit.ShowWarmingWnd(0, "pethungry");
        }
    }
    // With the pet of row 2 out, a tap on row 5 clears bSummon above, summons here and sets it
    // again. A second tap on row 5 finds the same index and a summoned pet, and dismisses it
    // below.
    if (!bSummon && !pet->IsSummon()) {
        if (pet->GetHunger() > 0) {
            player.SummonPet(m_szCurName);
            bSummon = true;
            // Goes through all rows so that the mark of the pet summoned before is removed as
            // well.
            for (double i = 0, n = m_table->GetItemNum(); i < n; ++i) Mark(i, i == index);
        } else {
            kit.ShowWarmingWnd(0, "pethungry");
        }
    } else if (bSummon && pet->IsSummon()) {
        player.DismissPet();
        bSummon = false;
        Mark(index, false);
    }
}

void petlist::OnGetItemData(const Value& table, const std::string& category, const std::string& name,
                            double element) {
    // Data of another table must not overwrite the current name, which the summoning relies on.
    if (!IsOwnTable(table)) return;
    m_szCurCatergory = category;
    m_szCurName = name;
    m_iCurElement = element;
}

void petlist::EnableSummonPet(bool b) {
    // The selected row starts at 0, which is out of range while the table is empty, so the count
    // is checked too.
    if (m_table && m_curTabSelectItem >= 0 && m_curTabSelectItem < m_table->GetItemNum()) Mark(m_curTabSelectItem, b);
}

const MethodTable& petlist::Methods() {
    static const MethodTable t{WindowModule::KeylessMethods(),
                               {{"OnShow", &petlist::OnShow},
                                {"OffShow", &petlist::OffShow},
                                {"OnItemSelect", &petlist::OnItemSelect},
                                {"OnGetItemData", &petlist::OnGetItemData},
                                {"EnableSummonPet", &petlist::EnableSummonPet}}};
    return t;
}

}  // namespace ck::ui
