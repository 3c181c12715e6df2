#include "logic/ui/achieve.h"

#include <climits>

#include "host/managers.h"
#include "host/ui/table.h"
#include "logic/core/game.h"
#include "logic/scripts/global.h"
#include "logic/scripts/library.h"
#include "logic/ui/uiglobal.h"
#include "logic/ui/uisound.h"

namespace ck::ui {

void achieve::OnInit() { m_achvTable = Child<UiTable>("AchvTable"); }

void achieve::OnBack() { layout().ShowWindow(kWindow, false); }

// Row i is achievement i + 1; its name is the id.
void achieve::OnShow(const Value& window) {
    if (!IsOwn(window)) return;
    if (layout().GetFrame("popwnd").IsVisible()) layout().ShowWindow("popwnd", false);
    m_achvTable->ClearItem();
    for (const AchvRow& row : g_achvlist) m_achvTable->AddItem(kRowTemplate, "achv", FormatNumber(row.id), 0);
}

void achieve::OffShowOver(const Value& window) {
    if (!IsOwn(window)) return;
    if (!m_bScenceToAchv) global().EnableRender3D(true);
    m_bScenceToAchv = false;
}

void achieve::OnItemSelect(const Value& table, double index) {
    if (m_achvTable && table.asHost() == m_achvTable) m_selectRow = index;
}

void achieve::OnEvent(const Value& table, std::string_view caption) {
    if (caption != "GetAward" || !m_achvTable || table.asHost() != m_achvTable) return;
    const auto row = WholeIn(m_selectRow, 0, ClampWhole(m_achvTable->GetItemNum(), 0, INT_MAX) - 1);
    if (!row) {
        Print("achieve: an award pressed without its row");
        return;
    }
    CollectAward(static_cast<int>(*row) + 1);
}

void achieve::CollectAward(int id) {
    if (id < 1 || id > ACHV_ROWS) {
        Print("achieve: no achievement " + std::to_string(id));
        return;
    }
    UserItemMgr& items = host().items();
    if (!game().global().achieved(id) || items.IsGetAchieveAward(id)) return;
    items.AchieveAward(id);
    items.SetGold(items.GetGold() + g_achvlist[static_cast<size_t>(id) - 1].gold);
    game().module<scripts::library>().RefreshGoldData();
    game().module<ui::uiglobal>().UpDataMoney(0, 0);
    PlaySound(uisound.ui_GetGold);
}

const MethodTable& achieve::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"OnShow", &achieve::OnShow},
                                {"OffShowOver", &achieve::OffShowOver},
                                {"OnItemSelect", &achieve::OnItemSelect},
                                {"OnEvent", &achieve::OnEvent},
                                {"ScenceToAchv", &achieve::ScenceToAchv},
                                {"CollectAward", &achieve::CollectAward},
                                {"IsMarketOpen", &achieve::IsMarketOpen}}};
    return t;
}

}  // namespace ck::ui
