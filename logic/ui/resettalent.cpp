/*
 * Sells a talent reset for diamonds, at a price looked up by how many resets were made.
 * m_ResetState chooses the kind: 1 resets the tower talents through talenttree, any other value
 * the common ones through market. Both kinds share one counter, so a reset of either moves the
 * next price of both.
 */
#include "logic/ui/resettalent.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "host/managers.h"
#include "host/ui/static.h"
#include "logic/SaveData.h"
#include "logic/core/game.h"
#include "logic/scripts/global.h"
#include "logic/ui/firetalent.h"
#include "logic/ui/icetalent.h"
#include "logic/ui/market.h"
#include "logic/ui/nomoneytip.h"
#include "logic/ui/talenttree.h"
#include "logic/ui/thundertalent.h"
#include "logic/ui/uiglobal.h"

namespace ck::ui {

void resettalent::OnInit() {
    m_DiaValue = Child<UiStatic>("DiaValue");
    m_dialoguefont = Child<UiStatic>("dialoguefont");
    m_Title = Child<UiStatic>("Title");
    m_DiaValue->SetColor(128, 211, 250);
    m_DiaValue->SetAlign(0, 0);
    m_dialoguefont->SetColor(154, 141, 111);
    m_dialoguefont->SetAlign(0, 0);
    m_dialoguefont->SetFontSize(30);
    m_Title->SetColor(154, 141, 111);
    m_Title->SetFontSize(36);
    m_Title->SetText("store_tip");
}

// A counter that is not a whole number of at least 1 (a damaged record) prices as the first reset.
double resettalent::Price() const {
    const double t = game().module<scripts::global>().GetResetTalentTimes();
    constexpr long long kLast = static_cast<long long>(std::size(ResetTable));
    // The counter is clamped to the table's length before the cast, so a huge value cannot
    // overflow the integer. A counter of 2.7 floors to 2 and takes the second entry; one past the
    // end keeps the last price.
    const long long i = t >= 1 ? static_cast<long long>(std::min(std::floor(t), static_cast<double>(kLast))) : 1;
    return ResetTable[i - 1];
}

void resettalent::OnShow(const Value& window) {
    if (!IsOwn(window)) return;
    m_DiaValue->SetString(Price());
    m_dialoguefont->SetText(m_ResetState == 1 ? "bt_point_replace_dt" : "bt_point_replace_pl");
}

void resettalent::OnDiaBt(const Value&) {
    if (!m_window) return;
    UserItemMgr& items = host().items();
    TalentTreeMgr& talents = host().talents();
    auto& gl = game().module<scripts::global>();
    const double d = items.GetDiamond();
    const double t = gl.GetResetTalentTimes();
    // Read before the counter is raised below, so the player pays the price that OnShow displayed.
    const double price = Price();
    const bool towers = m_ResetState == 1;
    const double inUse = towers ? talents.GetPlayerCurPoint() : talents.GetCommonCurPoint();
    global().EventNotice(towers ? "reset_talent" : "reset_common");
    // With no points in use there is nothing to give back, so the dialog just closes and no
    // diamonds are taken.
    if (inUse > 0) {
        if (price <= d) {
            if (towers) game().module<talenttree>().ResetSuc();
            else game().module<market>().ResetSuc();
            items.SetDiamond(d - price);
            game().module<uiglobal>().UpDataMoney(0, 0);
            // Raised only after a paid reset; a refusal for lack of diamonds leaves the next price
            // as it was.
            gl.SetResetTalentTimes(t + 1);
            game().module<firetalent>().GrayDisActiveButton();
            game().module<icetalent>().GrayDisActiveButton();
            game().module<thundertalent>().GrayDisActiveButton();
        } else {
            // Set before the notice is opened, so that it is already in place when the window
            // comes up.
            game().module<nomoneytip>().SetResumeGame(false);
            layout().DoModule(nomoneytip::kWindow);
        }
        // Saves after a paid reset, and after a refusal as well.
        game().module<SaveData>().Save();
    }
    layout().ShowWindow(kWindow, false);
}

const MethodTable& resettalent::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"SetResetState", &resettalent::SetResetState},
                                {"OnShow", &resettalent::OnShow},
                                {"OnDiaBt", &resettalent::OnDiaBt},
                                {"OnClose", &resettalent::OnClose}}};
    return t;
}

}  // namespace ck::ui
