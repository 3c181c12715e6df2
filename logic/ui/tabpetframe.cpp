#include "logic/ui/tabpetframe.h"

#include <cmath>

#include "host/managers.h"
#include "host/property.h"
#include "host/ui/bars.h"
#include "host/ui/button.h"
#include "host/ui/static.h"
#include "host/ui/table.h"
#include "logic/core/game.h"
#include "logic/ui/market.h"
#include "logic/scripts/pet_egg.h"
#include "logic/scripts/property_pet.h"
#include "logic/ui/uiglobal.h"

namespace ck::ui {

void tabpetframe::OnBack() { MarketPageBack(game()); }

namespace {
double RoundHalfUp(double v) { return std::floor(v + 0.5); }
}  // namespace

void tabpetframe::OnInit() { m_petTable = Child<UiTable>("pettable"); }

void tabpetframe::OnShow(const Value& window) {
    if (!IsOwn(window)) return;
    Fill();
    UpdateLpBar();
}

void tabpetframe::Fill() {
    m_petTable->Reset();
    m_petTable->ClearItem();
    if (!m_bFilled) m_verUpdate = game().module<ui::uiglobal>().GetOldVersion();
    m_bFilled = true;
    PropertyMgr& catalogue = host().property();
    bool reroll = m_verUpdate < 1.2;
    for (double i = 0, n = catalogue.GetCount("pet"); i < n; ++i) {
        std::string key = catalogue.GetName("pet", i);
        PropertyItem* record = catalogue.GetPropertyTable("pet", key);
        if (!record || !record->IsShow() || host().items().GetItemNum("pet", key) <= 0) continue;
        m_petTable->AddItem(kRowTemplate, "pet", key, 0);
        if (reroll) RerollAbilities(key);
    }
    m_verUpdate = 10000;
}

void tabpetframe::RerollAbilities(std::string_view key) {
    Pet* pet = host().pets().GetPetTable(key);
    auto base = game().module<scripts::property_pet>().GetPetBaseAbility(key, 1);
    auto pool = game().module<scripts::property_pet>().GetPetRanDataBaseTable(key, 1);
    if (!pet || !base || !pool) {
        Print("tabpetframe: no abilities to roll for " + std::string(key));
        return;
    }
    pet->SetBaseAbility(base->NAME, base->MIN, base->MAX);
    pet->ClearAbilityDataBase();
    for (const AbilityRange& a : *pool) pet->AddRanAbilityToDataBase(a.NAME, a.MIN, a.MAX, a.IsRanFloat ? 1 : 0);
    pet->RandomPetAbility(game().module<scripts::pet_egg>().GetOpenEggAtrNum(1, 0));
    pet->AppendRanHideAbility();
}

void tabpetframe::UpdateLpBar() {
    if (!m_petTable) return;
    for (double i = 0, n = m_petTable->GetItemNum(); i < n; ++i) {
        Pet* pet = host().pets().GetPetTable(m_petTable->GetItemDataName(i));
        if (!pet) continue;
        UiTableItem& row = m_petTable->GetItem(i);
        double cur = pet->GetCurLP(), max = pet->GetMaxLP();
        auto& bar = row.Child<UiProgressBar>("PetFriendly");
        bar.SetMax(max);
        bar.SetCur(cur);
        row.Child<UiStatic>("PetLp").SetString(FormatNumber(RoundHalfUp(cur)) + "/" + FormatNumber(RoundHalfUp(max)));
    }
}

double tabpetframe::OnPetDismissBySelf(const Value&, const Value&, const Value&) {
    m_iCurSummonIndex = kNoSummon;
    if (m_petTable) {
        for (double i = 0, n = m_petTable->GetItemNum(); i < n; ++i) {
            UiTableItem& row = m_petTable->GetItem(i);
            auto& summon = row.Child<UiButton>("goldpay");
            summon.PlaySymbol("Summon_Bt_UP");
            summon.SetMouseDownSymbol("Summon_Bt_DOWN");
            row.Child<UiStatic>("PetSummonSym").Show(false);
        }
    }
    game().module<ui::uiglobal>().UpDataMoney(0, 0);
    return 1;
}

void tabpetframe::HandleFeedPet(double food) {
    Print("tabpetframe: feeding " + m_szCurName + " food " + FormatNumber(food) + " comes with the pet shop");
}

const MethodTable& tabpetframe::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"OnShow", &tabpetframe::OnShow},
                                {"UpdateLpBar", &tabpetframe::UpdateLpBar},
                                {"GetCurPetName", &tabpetframe::GetCurPetName},
                                {"HandleFeedPet", &tabpetframe::HandleFeedPet},
                                {"UpdateHasPaydValue", &tabpetframe::UpdateHasPaydValue},
                                {"OnPetDismissBySelf", &tabpetframe::OnPetDismissBySelf}}};
    return t;
}

}  // namespace ck::ui
