#include "logic/ui/fight.h"

#include "host/ui/button.h"
#include "logic/core/game.h"
#include "logic/scripts/global.h"
#include "logic/ui/uiglobal.h"
#include "logic/ui/uisound.h"

namespace ck::ui {

double fight::OnLevelUp(const Value&, const Value&, const Value&) {
    double grade = host().entities().GetPlayer().GetCurGrade();
    int id = grade >= 60 ? ACHV_LV_4 : grade >= 40 ? ACHV_LV_3 : grade >= 20 ? ACHV_LV_2 : grade >= 10 ? ACHV_LV_1 : 0;
    auto& g = game().global();
    if (id && !g.achieved(id)) {
        game().module<ui::uiglobal>().ShowPopWnd(id);
        g.g_achvInfo[id] = true;
    }
    return 1;
}

double fight::PetHungryDialogOff(const Value&, const Value&, const Value&) {
    layout().ShowWindow("talkdialog", false);
    m_hungryPet.clear();
    return 1;
}

double fight::OnPetHungry(const Value&, const Value& wp, const Value&) {
    m_hungryPet = wp.toString();
    layout().GetFrame(kWindow).Child<UiButton>("PetState_Bt").SetDisable(true);
    return 1;
}

void fight::UpdatePetStateBt(const Value& bDismiss) {
    auto& bt = layout().GetFrame(kWindow).Child<UiButton>("PetState_Bt");
    bool summoned = !host().entities().GetPlayer().GetCurPetName().empty() && !(bDismiss.isBool() && bDismiss.asBool()) &&
                    game().global().IsPetTeached();
    if (summoned) {
        bt.PlaySymbol("PetState_Bg");
        bt.StopAnimation();
    } else {
        bt.PlaySymbol("PetState_Bg_Black");
        bt.PlayAnimation(-1);
    }
}

void fight::OnItemShow(const Value&) { ToggleDrawer(kItems); }
void fight::OnPetListShow(const Value&) { ToggleDrawer(kPets); }
void fight::OnTrapListShow(const Value&) { ToggleDrawer(kTraps); }

void fight::ToggleDrawer(Drawer drawer) {
    if (m_bPlayItemOpenSound) PlaySound(uisound.bt_confirm);
    m_bPlayItemOpenSound = true;
    auto& ui = game().module<ui::uiglobal>();
    bool* flags[] = {&ui.g_bShowItemList, &ui.g_bShowPetList, &ui.g_bShowTrapList};
    static constexpr const char* windows[] = {"itemlist", "petlist", "traplist"};
    if (*flags[drawer]) {
        layout().ShowWindow(windows[drawer], false);
        *flags[drawer] = false;
        return;
    }
    for (int d = kItems; d <= kTraps; ++d) {
        if (d != drawer) layout().ShowWindow(windows[d], false);
        *flags[d] = d == drawer;
    }
    layout().ShowWindow(windows[drawer], true);
}

const MethodTable& fight::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"OnLevelUp", &fight::OnLevelUp},
                                {"PetHungryDialogOff", &fight::PetHungryDialogOff},
                                {"OnPetHungry", &fight::OnPetHungry},
                                {"UpdatePetStateBt", &fight::UpdatePetStateBt},
                                {"EnablePlayItemOpenSoud", &fight::EnablePlayItemOpenSoud},
                                {"OnItemShow", &fight::OnItemShow},
                                {"OnPetListShow", &fight::OnPetListShow},
                                {"OnTrapListShow", &fight::OnTrapListShow},
                                {"UpdateRPT", &fight::UpdateRPT}}};
    return t;
}

}  // namespace ck::ui
