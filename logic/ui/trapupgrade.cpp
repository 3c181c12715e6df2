/*
 * Shows the price of the next trap level in gold and in diamonds and carries out the purchase. The
 * trap is not stored here: CurrentTrap asks the trap page for its selected key each time, so the
 * dialog follows that page. OnGold and OnDia both run Upgrade, which reads the price afresh,
 * raises the level, takes the money and then refreshes this dialog, the trap page and the money
 * labels. The child pointers are filled in OnInit, so the methods that use them need the window to
 * exist.
 */
#include "logic/ui/trapupgrade.h"

#include "host/layout.h"
#include "host/managers.h"
#include "host/property.h"
#include "host/ui/button.h"
#include "host/ui/static.h"
#include "logic/core/game.h"
#include "logic/ui/nomoneytip.h"
#include "logic/ui/tabtrapframe.h"
#include "logic/ui/uiglobal.h"
#include "logic/ui/uisound.h"

namespace ck::ui {

void trapupgrade::OnInit() {
    m_btGold = Child<UiButton>("GoldBt");
    m_btDia = Child<UiButton>("DiaBt");
    m_goldValue = Child<UiStatic>("GoldValue");
    m_diaValue = Child<UiStatic>("DiaValue");
    m_goldSym = Child<UiStatic>("GoldSb");
    m_diaSym = Child<UiStatic>("DiaSb");
    m_upAni = Child<UiStatic>("UpAni");
    m_maxTip = Child<UiStatic>("MaxTip");
    // Over the market and over the detail panel, which opens it too.
    m_window->SetPriority(0);
    auto& title = *Child<UiStatic>("Title");
    title.SetText("upgrade");
    title.SetColor(154, 141, 111);
    title.SetFontSize(36);
    for (UiStatic* s : {m_goldValue, m_diaValue}) {
        s->SetFontSize(28);
        s->SetAlign(0, 0);
    }
    m_goldValue->SetColor(240, 150, 8);
    m_diaValue->SetColor(128, 211, 250);
    m_maxTip->SetColor(0, 255, 0);
    m_maxTip->SetFontSize(50);
}

PropertyItem* trapupgrade::CurrentTrap() {
    const std::string key = game().module<tabtrapframe>().GetCurTrapName();
    // An empty key, when the page has no trap selected, is not looked up; it gives null like an
    // unknown key, and callers must stop on null.
    PropertyItem* trap = key.empty() ? nullptr : host().property().GetPropertyTable("trap", key);
    if (!trap) Print("trapupgrade: no trap record " + key);
    return trap;
}

void trapupgrade::OnShow(const Value& window) {
    if (IsOwn(window)) UpdateMoney();
}

void trapupgrade::ShowSide(bool diamonds, double price, bool offered) {
    const bool usable = offered && price > 0;
    UiStatic& value = diamonds ? *m_diaValue : *m_goldValue;
    // The number is written only for a usable side; a price of 0 reads "--" even when the level
    // itself could be raised.
    value.SetString(usable ? Value(price) : Value("--"));
    (diamonds ? m_btDia : m_btGold)->SetDisable(usable);
    value.SetDisable(usable);
    (diamonds ? m_diaSym : m_goldSym)->SetDisable(usable);
}

void trapupgrade::UpdateMoney() {
    // The window pointer is checked because the method is public and can be called before the
    // dialog has been initialised.
    if (!m_window) return;
    PropertyItem* trap = CurrentTrap();
    if (!trap) return;
    const double next = trap->GetLevel() + 1;
    // Levels count from 0, so the last one is the maximum minus 1. With a maximum of 5, level 3
    // can still go to 4, while at level 4 next is 5 and "MAX" appears.
    const bool raisable = next < trap->GetMaxLevel();
    ShowSide(false, raisable ? trap->GetUpGold(next) : 0, raisable);
    ShowSide(true, raisable ? trap->GetUpDiamond(next) : 0, raisable);
    if (raisable) m_maxTip->SetNullString();
    else m_maxTip->SetString("MAX");
}

void trapupgrade::Upgrade(bool diamonds) {
    if (!m_window) return;
    // Loaded at each attempt, so the animation matches the language set at that moment; it is
    // played only after a successful purchase.
    m_upAni->LoadAnimation(CongratulationAnimation(host().ui().GetCurLanguage()));
    PropertyItem* trap = CurrentTrap();
    if (!trap) return;
    const std::string name = trap->GetName();
    const double next = trap->GetLevel() + 1;
    if (next < trap->GetMaxLevel()) {
        UserItemMgr& items = host().items();
        // The price is that of the level being bought, not of the present one, the same value
        // UpdateMoney displays.
        const double price = diamonds ? trap->GetUpDiamond(next) : trap->GetUpGold(next);
        const double balance = diamonds ? items.GetDiamond() : items.GetGold();
        // A greyed side only looks refused: a free or negative price never pays out.
        if (price <= 0) {
            Print("trapupgrade: " + name + " level " + FormatNumber(next) + " is not offered for " +
                  (diamonds ? "diamonds" : "gold"));
        } else if (balance - price >= 0) {
            trap->SetLevel(next);
            if (diamonds) items.SetDiamond(balance - price);
            else items.SetGold(balance - price);
            PlaySound(uisound.wand_upgrade);
            m_upAni->PlayAnimation(1);
            // The bag entry is added only when none is held, so later upgrades do not add a second
            // one.
            if (items.GetItemNum("trap", name) <= 0) items.AddItem("trap", name);
            // The notice carries the key and the new stored level: trap1 raised to level 2 sends
            // "trap1_2".
            global().EventNoticeEx("upgrade_trap", name + "_" + FormatNumber(next));
        } else {
            // The dialog is hidden before the shortage notice opens. The diamond notice has its
            // resume flag cleared first, so that it is already set when the notice starts.
            layout().ShowWindow(kWindow, false);
            if (diamonds) {
                game().module<nomoneytip>().SetResumeGame(false);
                layout().DoModule("nomoneytip");
            } else {
                layout().DoModule("nogoldtip");
            }
        }
    } else {
        Print("trapupgrade: " + name + " is at its last level");
    }
    // This refresh runs after refusals as well as after a purchase. It has to follow SetLevel and
    // the payment, because UpdateMoney reads the trap's level again to show the next price.
    auto& page = game().module<tabtrapframe>();
    page.UpdateTagInfo();
    auto& kit = game().module<uiglobal>();
    kit.UpdateTrap();
    UpdateMoney();
    kit.UpDataMoney(0, 0);
    page.UpdateCurTrapValue();
}

void trapupgrade::OnClose(const Value&) {
    layout().ShowWindow(kWindow, false);
    PlaySound(uisound.bt_close);
}

const MethodTable& trapupgrade::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"OnShow", &trapupgrade::OnShow},
                                {"OnClose", &trapupgrade::OnClose},
                                {"OnGold", &trapupgrade::OnGold},
                                {"OnDia", &trapupgrade::OnDia},
                                {"AddTag", &trapupgrade::AddTag}}};
    return t;
}

}  // namespace ck::ui
