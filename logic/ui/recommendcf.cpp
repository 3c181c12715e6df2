/*
 * Confirms and carries out the bundle sale. The panel of the recommend window is the source of
 * price and contents, so that window must have been shown first; OnOk compares the price with the
 * diamonds, then pays and hands out the items, or opens the no-money notice.
 */
#include "logic/ui/recommendcf.h"

#include "host/managers.h"
#include "host/ui/panels.h"
#include "host/ui/static.h"
#include "logic/core/game.h"
#include "logic/scripts/global.h"
#include "logic/ui/market.h"
#include "logic/ui/uiglobal.h"
#include "logic/ui/uisound.h"

namespace ck::ui {

void StyleOfferDialog(UiWindow& window) {
    auto& title = window.Child<UiStatic>("Title");
    title.SetColor(154, 141, 111);
    title.SetFontSize(36);
    auto& body = window.Child<UiStatic>("dialoguefont");
    body.SetFontSize(30);
    body.SetColor(154, 141, 111);
    body.SetAlign(0, 1);
}

void recommendcf::OnInit() { StyleOfferDialog(*m_window); }

void recommendcf::OnShow(const Value& window) {
    if (!IsOwn(window)) return;
    Child<UiStatic>("Title")->SetText("reco_tip");
    Child<UiStatic>("dialoguefont")->SetText("reco_content");
}

// Each branch ends with the money display refreshed and the dialog closed. An exact match buys:
// with a price of 50, 50 diamonds leave 0 and 80 leave 30, while 49 open the notice and nothing is
// taken.
void recommendcf::OnOk(const Value&) {
    UserItemMgr& items = host().items();
    const double price = layout().GetFrame("recommend").Child<UiBundlePanel>("ReBg").GetTotalPrice();
    const double diamonds = items.GetDiamond();
    if (price <= 0) {
        // The offer was never shown, so it holds no price: nothing is for sale.
        Print("recommendcf: the bundle has no price");
    } else if (diamonds >= price) {
        global().EventNotice("bundle");
        items.SetDiamond(diamonds - price);
        auto& panel = layout().GetFrame("recommend").Child<UiBundlePanel>("ReBg");
        // The panel is read by index up to the global count, so that count has to agree with the
        // lines recommend::OnShow put in.
        for (double i = 0; i < game().global().g_recommendCnt; ++i)
            items.AddItemNum("drug", panel.GetName(i), panel.GetValue(i));
        PlaySound(uisound.bt_exch_ok);
    } else {
        layout().DoModule("recmdnomoneytip");
    }
    game().module<uiglobal>().UpDataMoney(0, 0);
    layout().ShowWindow(kWindow, false);
}

void recommendcf::OnCancel(const Value&) {
    PlaySound(uisound.bt_close);
    layout().ShowWindow(kWindow, false);
    game().module<market>().SetShowFight(true);
}

const MethodTable& recommendcf::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"OnShow", &recommendcf::OnShow},
                                {"OnOk", &recommendcf::OnOk},
                                {"OnCancel", &recommendcf::OnCancel}}};
    return t;
}

}  // namespace ck::ui
