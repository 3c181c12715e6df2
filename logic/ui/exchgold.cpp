/*
 * Sells diamonds for gold in one of three batches picked on a tab control. Showing the window and
 * completing a sale both pass the diamond balance to ApplyLadder, which marks the affordable
 * batches and sets curdia, the amount OnOk will sell. A tab click sets curdia directly without
 * looking at the balance, so OnOk compares the two again before it moves money. The gold label is
 * rewritten after each of these steps.
 */
#include "logic/ui/exchgold.h"

#include "host/managers.h"
#include "host/ui/button.h"
#include "host/ui/static.h"
#include "host/ui/table.h"
#include "logic/core/game.h"
#include "logic/scripts/library.h"
#include "logic/ui/uiglobal.h"
#include "logic/ui/uisound.h"

namespace ck::ui {

namespace {
// kBatch, kEvent and the tabs share the index 0 to 2. The limits 10 and 100 are written out again
// in ApplyLadder and OnOk, so a new batch size has to change there too.
constexpr double kBatch[] = {1, 10, 100};
constexpr const char* kEvent[] = {"1", "2", "3"};
}  // namespace

void exchgold::OnInit() {
    st_title = Child<UiStatic>("Title");
    st_title->SetColor(154, 141, 111);
    st_title->SetFontSize(36);
    st_title->SetText("title_exchg");
    tb_ctrldia = Child<UiTabControl>("CtrlDia");
    tb_ctrldia->ClearLable();
    for (const char* name : {"dia1", "dia2", "dia3"}) tb_ctrldia->AddNullLable(name);
    for (int i = 0; i < 3; ++i) tb_ctrldia->SetTitle(i, "x" + FormatNumber(kBatch[i]));
    tb_ctrldia->SetTitleSize(30);
    tb_ctrldia->SetTitleColor(128, 211, 250);
    tb_ctrldia->SetTitleIcon("ExchgDiasb");
    bt_ok = Child<UiButton>("Ok");
    bt_cancel = Child<UiButton>("Cancel");
    st_goldvalue = Child<UiStatic>("GoldNum");
    st_goldvalue->SetColor(240, 150, 8);
    st_goldvalue->SetFontSize(36);
    st_goldvalue->SetAlign(0, 1);
}

void exchgold::Select(double index) {
    tb_ctrldia->OnSelectLable(index);
    curindex = index;
}

// A balance of 50 gives usable 2, so tabs 0 and 1 are passed true. If the batch of 100 was chosen,
// keep becomes 1 and curdia 10.
void exchgold::ApplyLadder(double d, bool keepChoice) {
    const int usable = d <= 0 ? 0 : d < 10 ? 1 : d < 100 ? 2 : 3;
    for (int i = 0; i < 3; ++i) tb_ctrldia->DisAbleItem(i, i < usable);
    if (usable == 0) {
        // With curdia at 0 the gold label shows 0 and OnOk refuses.
        curdia = 0;
        return;
    }
    if (!keepChoice || curdia <= 0) {
        Select(0);
        curdia = 1;
        return;
    }
    // The chosen batch stays while the balance still allows it, else the largest that fits.
    const int chosen = curdia >= 100 ? 2 : curdia >= 10 ? 1 : 0;
    const int keep = chosen < usable ? chosen : usable - 1;
    Select(keep);
    curdia = kBatch[keep];
}

void exchgold::OnShow(const Value& window) {
    if (!IsOwn(window)) return;
    st_title->SetText("title_exchg");
    // ApplyLadder selects no tab on an empty balance, so the first one is selected beforehand.
    Select(0);
    ApplyLadder(host().items().GetDiamond(), false);
    st_goldvalue->SetString(kGoldPerDiamond * curdia);
}

void exchgold::OnClickLable(const Value& tabs, double index) {
    if (tabs.asHost() != tb_ctrldia) return;
    const auto i = WholeIn(index, 0, 2);
    if (!i) {
        Print("exchgold: no batch " + FormatNumber(index));
        return;
    }
    curdia = kBatch[*i];
    curindex = static_cast<double>(*i);
    st_goldvalue->SetString(kGoldPerDiamond * curdia);
}

void exchgold::OnOk(const Value&) {
    UserItemMgr& items = host().items();
    const double diamonds = items.GetDiamond();
    // A batch the balance does not cover (greyed, yet reported) exchanges nothing.
    if (curdia <= 0 || curdia > diamonds) {
        Print("exchgold: " + FormatNumber(curdia) + " diamonds asked of " + FormatNumber(diamonds));
        return;
    }
    items.SetGold(items.GetGold() + kGoldPerDiamond * curdia);
    items.SetDiamond(diamonds - curdia);
    game().module<uiglobal>().UpDataMoney(0, 0);
    // Taken before ApplyLadder, which may lower curdia: selling 10 of 15 diamonds reports event
    // "2", then the 5 left drop the choice to 1.
    const int batch = curdia >= 100 ? 2 : curdia >= 10 ? 1 : 0;
    global().EventNoticeEx("exchange", kEvent[batch]);
    const double left = items.GetDiamond();
    ApplyLadder(left, true);
    if (left > 0) PlaySound(uisound.bt_exch_ok);
    st_goldvalue->SetString(kGoldPerDiamond * curdia);
    auto& lib = game().module<scripts::library>();
    lib.RefreshGoldData();
    lib.RefreshCrystalData();
}

void exchgold::OnCancel(const Value&) {
    PlaySound(uisound.bt_close);
    layout().ShowWindow(kWindow, false);
}

const MethodTable& exchgold::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"OnShow", &exchgold::OnShow},
                                {"OnClickLable", &exchgold::OnClickLable},
                                {"OnOk", &exchgold::OnOk},
                                {"OnCancel", &exchgold::OnCancel}}};
    return t;
}

}  // namespace ck::ui
