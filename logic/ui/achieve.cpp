/*
 * Runs the achievements window from opening to closing. Showing it pauses the level, turns 3D
 * drawing off and builds a grid with one row per slot, whose states are then refreshed separately.
 * Touching a row only remembers its index; the button event that follows pays the award of that
 * remembered row. Closing resumes the level unless another screen still needs it paused, and saves
 * the game.
 */
#include "logic/ui/achieve.h"

#include <climits>

#include "host/level.h"
#include "host/managers.h"
#include "host/ui/button.h"
#include "host/ui/static.h"
#include "host/ui/table.h"
#include "logic/SaveData.h"
#include "logic/core/game.h"
#include "logic/scripts/global.h"
#include "logic/scripts/library.h"
#include "logic/ui/channel.h"
#include "logic/ui/uiglobal.h"
#include "logic/ui/uisound.h"

namespace ck::ui {

// Three runs of 26 slots, one per tier: the first tier (ids 1, 4, ..., 37) on the odd
// slots 1 to 25, the second (2, 5, ..., 35) on the even slots 28 to 50, the third
// (3, 6, ..., 36) on the odd slots 53 to 75.
const std::array<achieve::Slot, achieve::kSlots>& achieve::achievelist() {
    // Built on the first call and shared afterwards.
    static const std::array<Slot, kSlots> list = [] {
        std::array<Slot, kSlots> l{};
        auto place = [&](int firstSlot, int firstId, int count) {
            // Slots count from 1 and the array from 0, hence the - 1. In the first run k = 2 fills
            // slot 5 with id 7.
            for (int k = 0; k < count; ++k) l[static_cast<size_t>(firstSlot + 2 * k - 1)] = {true, firstId + 3 * k};
        };
        // The runs hold 13 + 12 + 12 = 37 ids; every slot not placed keeps its default and stays
        // empty.
        place(1, 1, 13);
        place(28, 2, 12);
        place(53, 3, 12);
        return l;
    }();
    return list;
}

void achieve::OnInit() {
    m_achvTable = Child<UiTable>("AchieveTable");
    auto* score = Child<UiStatic>("Score");
    score->SetColor(240, 150, 8);
    score->SetAlign(0, 1);
    score->SetFontSize(30);
}

// Reads both balances afresh, so it has to run again after each payment.
void achieve::ShowBalances() {
    UserItemMgr& items = host().items();
    auto* dia = Child<UiStatic>("DiaValue");
    dia->SetColor(128, 211, 250);
    dia->SetFontSize(20);
    dia->SetAlign(0, 1);
    dia->SetString(items.GetDiamond());
    auto* gold = Child<UiStatic>("GoldValue");
    gold->SetColor(237, 165, 71);
    gold->SetFontSize(20);
    gold->SetAlign(0, 1);
    gold->SetString(items.GetGold());
}

// Empty slots get a row too, which keeps row i - 1 in step with slot i. UpdateItem and
// HandleGetAward both count on that.
void achieve::BuildGrid() {
    m_achvTable->Reset();
    m_achvTable->ClearItem();
    const auto& list = achievelist();
    for (int i = 1; i <= kSlots; ++i) {
        const Slot& s = list[static_cast<size_t>(i) - 1];
        m_achvTable->AddItem(s.achievement ? kRowTemplate : kEmptyTemplate, "achieve", "item" + std::to_string(i), 0);
        if (!s.achievement) continue;
        UiTableItem& row = m_achvTable->GetItem(i - 1);
        // Ids start at 1 and g_achvlist at 0.
        row.Child<UiStatic>("Sym").PlaySymbol(g_achvlist[static_cast<size_t>(s.id) - 1].symbol);
        auto& award = row.Child<UiStatic>("AchvFont");
        award.SetFontSize(24);
        award.SetColor(237, 165, 71);
        award.SetAlign(0, 1);
        award.SetString(g_achvlist[static_cast<size_t>(s.id) - 1].gold);
    }
    // The rows so far carry only their fixed content; whether they are achieved or collected is
    // filled in here.
    UpdateItem();
}

void achieve::UpdateItem() {
    if (!m_achvTable) return;
    const auto& list = achievelist();
    // The loop is also bounded by the rows that exist, so a call made before the grid is filled
    // touches none.
    const double rows = m_achvTable->GetItemNum();
    for (int i = 1; i <= kSlots && i <= rows; ++i) {
        const Slot& s = list[static_cast<size_t>(i) - 1];
        if (!s.achievement) continue;
        UiTableItem& row = m_achvTable->GetItem(i - 1);
        const bool achieved = game().global().achieved(s.id);
        // The host is asked about the award only for achieved ids, so an unachieved row can never
        // appear as collected.
        const bool collected = achieved && host().items().IsGetAchieveAward(s.id);
        row.Child<UiStatic>("Sym").SetDisable(achieved);
        UiControl* award[] = {&row.Child<UiButton>("Bt"), &row.Child<UiStatic>("GoldSt"),
                              &row.Child<UiStatic>("AchvFont")};
        // Button, coin and amount vanish together once the award is collected, and "Sketch"
        // appears in their place.
        for (UiControl* ctl : award) {
            ctl->Show(!collected);
            ctl->SetDisable(achieved);
        }
        row.Child<UiStatic>("Sketch").Show(collected);
    }
}

void achieve::OnShow(const Value& window) {
    if (!IsOwn(window) || !m_achvTable) return;
    layout().ShowWindow("popwnd", false);
    m_achvTable->SetFillMaskExpand(80, 5);
    global().EnableRender3D(false);
    // Read once, so the score shown and the score reported are the same.
    const double score = host().items().GetScore();
    Child<UiStatic>("Score")->SetString(score);
    global().ReportNewScore("score", score);
    BuildGrid();
    ShowBalances();
    // OnClose holds the matching Resume.
    host().level().Pause();
}

void achieve::OnShowOver(const Value& window) {
    if (IsOwn(window)) Child<UiButton>("TakePhoto")->Show(game().module<channel>().m_bSharePhoto);
}

void achieve::OffShowOver(const Value& window) {
    if (!IsOwn(window)) return;
    // Undoes the switch made in OnShow. The flag is cleared right after, so it covers a single
    // closing and must be set again for the next.
    if (!m_ScenceToAchv) global().EnableRender3D(true);
    m_ScenceToAchv = false;
}

void achieve::OnItemSelect(const Value& table, double index) {
    if (!m_achvTable || table.asHost() != m_achvTable) return;
    // OnEvent does not say which row was pressed, so this index must be stored before the button
    // event arrives.
    m_curTabSelectItem = index;
    m_achvTable->GetItemData(index);
}

void achieve::OnEvent(const Value& table, std::string_view caption) {
    if (caption == "Bt" && m_achvTable && table.asHost() == m_achvTable) HandleGetAward();
}

void achieve::HandleGetAward() {
    // Turns the 0-based row into a slot and rejects anything that is no whole slot number. Row 4
    // becomes slot 5 and so id 7.
    const auto slot = WholeIn(m_curTabSelectItem + 1, 1, kSlots);
    if (!slot || !achievelist()[static_cast<size_t>(*slot) - 1].achievement) return;
    const int id = achievelist()[static_cast<size_t>(*slot) - 1].id;
    UserItemMgr& items = host().items();
    // The button is greyed or gone for any other row; a press that still arrives pays nothing.
    if (!game().global().achieved(id) || items.IsGetAchieveAward(id)) {
        Print("achieve: the award of achievement " + std::to_string(id) + " is not to collect");
        return;
    }
    items.AchieveAward(id);
    items.SetGold(items.GetGold() + g_achvlist[static_cast<size_t>(id) - 1].gold);
    // The displays are refreshed only after SetGold, so that they pick up the new amount;
    // UpdateItem then redraws the row as the host now reports it.
    game().module<scripts::library>().RefreshGoldData();
    game().module<uiglobal>().UpDataMoney(0, 0);
    ShowBalances();
    UpdateItem();
    PlaySound(uisound.ui_GetGold);
}

// The argument is not read, which lets OnBack come through here with an empty value.
void achieve::OnClose(const Value&) {
    PlaySound(uisound.bt_close);
    layout().ShowWindow(kWindow, false);
    // m_bMarktOpend is not reset here; it holds until IsMarketOpen is called with false.
    if (!m_bMarktOpend) host().level().Resume();
    game().module<SaveData>().Save();
}

// The window stays open; only the sound is shared with closing.
void achieve::OnTakePhoto(const Value&) {
    PlaySound(uisound.bt_close);
    global().SystemRequest(g_SystemRospon.SE_SNAPSHOT);
}

void achieve::OnRanking(const Value&) { global().SystemRequest(g_SystemRospon.SE_ACHIEVEMENTS); }

void achieve::OnGameCenter(const Value&) { global().SystemRequest(g_SystemRospon.SE_LEADERBOARD); }

// The names are the keys under which the handlers are found, added to those of WindowModule, so
// renaming a method must leave its string alone.
const MethodTable& achieve::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"OnShow", &achieve::OnShow},
                                {"OnShowOver", &achieve::OnShowOver},
                                {"OffShow", &achieve::OffShow},
                                {"OffShowOver", &achieve::OffShowOver},
                                {"OnItemSelect", &achieve::OnItemSelect},
                                {"OnGetItemData", &achieve::OnGetItemData},
                                {"OnEvent", &achieve::OnEvent},
                                {"OnClose", &achieve::OnClose},
                                {"OnTakePhoto", &achieve::OnTakePhoto},
                                {"OnRanking", &achieve::OnRanking},
                                {"OnGameCenter", &achieve::OnGameCenter},
                                {"ScenceToAchv", &achieve::ScenceToAchv},
                                {"IsMarketOpen", &achieve::IsMarketOpen},
                                {"EnableResumGameWhenClose", &achieve::EnableResumGameWhenClose}}};
    return t;
}

}  // namespace ck::ui
