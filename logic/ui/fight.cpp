/*
 * Runs the battle HUD: the element buttons, the item, trap and pet drawers, the pet state button,
 * the grade and the mark for unspent talent points. Window events and routed calls both end in the
 * same few refresh methods, so the HUD is redrawn from the game's current state. Element choice
 * and open drawers are kept in uiglobal and global, which other modules can reach. Lessons work in
 * two steps: a routed call arms a flag, and the next opening of the matching drawer clears it and
 * reports to the teaching module. Routed calls may arrive before OnInit has looked up the
 * controls, so those that touch cached controls test for that first.
 */
#include "logic/ui/fight.h"

#include <cstdlib>
#include <optional>

#include "host/entity_manager.h"
#include "host/level.h"
#include "host/managers.h"
#include "host/property.h"
#include "host/ui/button.h"
#include "host/ui/static.h"
#include "host/ui/table.h"
#include "logic/core/game.h"
#include "logic/core/routes.h"
#include "logic/scripts/global.h"
#include "logic/scripts/property.h"
#include "logic/ui/market.h"
#include "logic/ui/nomoneytip.h"
#include "logic/ui/pause.h"
#include "logic/ui/playerteach_ui.h"
#include "logic/ui/uiglobal.h"
#include "logic/ui/uisound.h"

namespace ck::ui {

namespace {

// Ties one element button to the values its click sets. The two numbers count differently:
// equipIndex starts at 0 and element at 1. The sound is a pointer to a member of UiSoundTable,
// resolved against uisound at the click.
struct ElementButton {
    const char* name;
    double equipIndex;  // g_curEquipIndex and the player's attack slot
    double element;     // g_curElement
    std::string_view UiSoundTable::*sound;
};
// The order must match the buttons array in OnCheck, which uses one index for both.
constexpr ElementButton kElements[] = {
    {"FireBt", 0, 1, &UiSoundTable::bt_skillfire},
    {"IceBt", 1, 2, &UiSoundTable::bt_skillice},
    {"ThunderBt", 2, 3, &UiSoundTable::bt_skillthun},
};

}  // namespace

// Guards the methods that use controls cached by OnInit, whose pointers are not set until the
// layout exists. The call name goes to the log; a routed caller then still returns 1.
bool fight::HudReady(const char* call) const {
    if (m_window) return true;
    Print(std::string("fight: ") + call + " before the layout");
    return false;
}

void fight::OnInit() {
    st_RPT = Child<UiStatic>("RPT");
    st_RPT->SetDisable(false);
    st_PlayerGrade = Child<UiStatic>("PlayerGrade");
    st_PlayerGrade->SetFontSize(19);
    st_PlayerGrade->SetColor(240, 150, 8);
    st_PlayerGrade->SetAlign(0, 1);
    bt_Fire = Child<UiCheckButton>("FireBt");
    bt_Ice = Child<UiCheckButton>("IceBt");
    bt_Thunder = Child<UiCheckButton>("ThunderBt");
    bt_Fire->SetSymbol("SmallFireBt", "BigFireBt");
    bt_Ice->SetSymbol("SmallIceBt", "BigIceBt");
    bt_Thunder->SetSymbol("SmallThunderBt", "BigThunderBt");
    bt_Fire->SetCheck(true);
    bt_Head = Child<UiButton>("Head");
    bt_ItemShow = Child<UiButton>("ItemShow");
    bt_TrapList = Child<UiButton>("TrapListBt");
    bt_PetList = Child<UiButton>("PetListBt");
    bt_PetState = Child<UiButton>("PetState_Bt");
    st_PetStateMask = Child<UiStatic>("PetState_Mask");
    // Nothing shows these again: the talents open from the market, pets are summoned there.
    Child<UiButton>("AddTalent")->Show(false);
    Child<UiButton>("EnterTalentTreeBt")->Show(false);
    bt_PetList->Show(false);
    m_window->SetPriority(2);

    // The diamond and gold counters belong to the figure window, not to this one, so they are
    // fetched from its frame and styled before the money refresh.
    UiWindow& figure = layout().GetFrame("figure");
    figure.SetPriority(2);
    auto& dia = figure.Child<UiStatic>("DiaSt");
    auto& gold = figure.Child<UiStatic>("GoldSt");
    dia.SetColor(128, 211, 250);
    gold.SetColor(240, 150, 8);
    for (UiStatic* counter : {&dia, &gold}) {
        counter->SetFontSize(g_fightgold);
        counter->SetAlign(0, 1);
    }
    game().module<ui::uiglobal>().UpDataMoney(0, 0);
}

// The drug, trap and pet buttons appear once their lessons are done. OnLevelUp ignores its
// arguments, so placeholders are enough to refresh the grade from here.
void fight::OnShow(const Value& window) {
    if (!IsOwn(window)) return;
    auto& gl = game().global();
    bt_ItemShow->Show(gl.IsDrugTeached());
    bt_TrapList->Show(gl.IsTrapTeached());
    bool petTaught = gl.IsPetTeached();
    bt_PetState->Show(petTaught);
    st_PetStateMask->Show(petTaught);
    OnLevelUp("lp", "wp", 0);
    host().talents().IsPlayeOrCommonPointRemain();
    if (gl.g_curScene == 0 || gl.g_curLevel == -1) layout().ShowWindow("crystaladd", false);
    // Must follow the Show calls above: it decides the mask again, hiding it when pets are taught
    // but none is out.
    UpdatePetStateBt(false);
    UpdateRPT();
}

// Makes the three check buttons act as one choice. A click on IceBt gives index 1, so
// g_curEquipIndex and the attack state become 1 while g_curElement becomes 2.
void fight::OnCheck(const Value& window) {
    auto* clicked = window.as<UiControl>();
    UiCheckButton* buttons[] = {bt_Fire, bt_Ice, bt_Thunder};
    int which = -1;
    // The null test keeps a value that is no control, and so may give a null pointer, from
    // matching a button that is not set.
    for (int i = 0; i < 3; ++i)
        if (buttons[i] && static_cast<UiControl*>(buttons[i]) == clicked) which = i;
    if (which < 0) {
        Print("fight: OnCheck of a control that is no element button");
        return;
    }
    // Clearing the whole group first also covers a click on the button already chosen, which ends
    // up checked again.
    for (UiCheckButton* b : buttons) b->SetCheck(false);
    buttons[which]->SetCheck(true);
    const ElementButton& e = kElements[which];
    game().module<ui::uiglobal>().g_curEquipIndex = e.equipIndex;
    game().global().g_curElement = e.element;
    host().entities().GetPlayer().SetAttackState(e.equipIndex);
    PlaySound(uisound.*e.sound);
}

// Common opening of the market for the head and pet buttons. It resets the shared label and
// discount before the window is shown, and leaves pausing the level to the caller.
void fight::ShowMarket() {
    auto& kit = game().module<ui::uiglobal>();
    kit.g_lable = 0;
    kit.g_drugDisCount = 1;
    layout().ShowWindow("market", true);
    kit.ShowFighMenu(0);
    game().module<ui::nomoneytip>().SetResumeGame(false);
    game().module<ui::market>().SetShowFight(true);
}

void fight::OnHead(const Value&) {
    PlaySound(uisound.ui_ClickActorHead);
    // Set ahead of ShowMarket so that it is in force while the market opens.
    game().module<ui::market>().EnablePlaySelSound(false);
    ShowMarket();
    host().level().Pause();
}

void fight::OnPetStateBt(const Value&) {
    ShowMarket();
    // Has to come after ShowMarket, which sets the label back to 0.
    game().module<ui::market>().ChooseLable(5);
    if (m_bPetHungry) {
        layout().ShowWindow("talkdialog", false);
        auto& pets = layout().GetFrame("tabpetframe").Child<UiTable>("pettable");
        // A negative row means the name was not found. The hungry state is cleared in either case,
        // so the next press opens the pet tab without a search.
        double row = pets.OnSelectByName(m_curHungryPetName);
        if (row >= 0) {
            pets.OnSelectItem(row);
            pets.ScrollToSelectItem(row);
        } else {
            Print("fight: the hungry pet " + m_curHungryPetName + " is not in the pet table");
        }
        m_bPetHungry = false;
        m_curHungryPetName.clear();
    }
    host().level().Pause();
}

// Uses up one sand glass to slow the battle. The catalogue record, the stock and the duration are
// all checked before the count is lowered, so a refused use costs nothing: with 3 held, a good
// record leaves 2 and a record without a time leaves 3.
void fight::OnBullet(const Value&) {
    PropertyItem* record = host().property().GetPropertyTable("drug", "bullet1");
    if (!record) {
        Print("fight: the catalogue has no sand glass");
        return;
    }
    auto& items = host().items();
    double held = items.GetItemNum("drug", "bullet1");
    if (held < 1) return;
    auto seconds = scripts::CatalogueNumber(record->GetField("Value"));
    if (!seconds) {
        Print("fight: the sand glass has no time in the catalogue");
        return;
    }
    PlaySound(uisound.st_bullet);
    items.SetItemNum("drug", "bullet1", held - 1);
    host().entities().BulletTime(0.2, *seconds);
}

void fight::OnItemShow(const Value&) { ToggleDrawer(kItems); }
void fight::OnTrapListShow(const Value&) { ToggleDrawer(kTraps); }
void fight::OnPetListShow(const Value&) { ToggleDrawer(kPets); }

// Opens the given drawer and closes the other two, or closes it if its flag says it is open.
// Opening the traps while the items are showing hides itemlist, leaves the flags false, true,
// false and sets the faces to ItemListBt and TrapLight.
void fight::ToggleDrawer(Drawer drawer) {
    if (m_bPlayItemOpenSound) PlaySound(uisound.bt_confirm);
    // The sound switch works for one toggle: a call that finds it off stays silent and turns it on
    // again.
    m_bPlayItemOpenSound = true;
    auto& ui = game().module<ui::uiglobal>();
    // Both arrays are indexed by Drawer, so their order has to follow the enum, as does the loop
    // from kItems to kPets.
    bool* flags[] = {&ui.g_bShowItemList, &ui.g_bShowTrapList, &ui.g_bShowPetList};
    static constexpr const char* windows[] = {"itemlist", "traplist", "petlist"};
    // The toggles' faces; a game without its layout has none to show.
    auto faces = [this](const char* item, const char* trap) {
        if (!m_window) return;
        if (item) bt_ItemShow->PlaySymbol(item);
        if (trap) bt_TrapList->PlaySymbol(trap);
    };
    if (*flags[drawer]) {
        layout().ShowWindow(windows[drawer], false);
        *flags[drawer] = false;
        // A null name leaves that button's face alone. The pet drawer changes neither.
        if (drawer == kItems) faces("ItemListBt", nullptr);
        if (drawer == kTraps) faces(nullptr, "TrapListBt");
        return;
    }
    layout().ShowWindow(windows[drawer], true);
    for (int d = kItems; d <= kPets; ++d) {
        if (d != drawer) layout().ShowWindow(windows[d], false);
        *flags[d] = d == drawer;
    }
    faces(drawer == kItems ? "DrugLight" : "ItemListBt", drawer == kTraps ? "TrapLight" : "TrapListBt");
    // Lessons are reported on opening, since the closing branch has already returned. Both drug
    // lessons may be armed at once, and one opening then reports the two in this order.
    if (drawer == kItems) {
        if (m_bDrugTeach) {
            // Cleared before the report, so a handler that leads back here does not report the
            // same lesson twice.
            m_bDrugTeach = false;
            Report(TE_Drug_Click);
        }
        if (m_bDrugUseTeach) {
            m_bDrugUseTeach = false;
            Report(TE_DRUG_USE_TEACH);
        }
    } else if (drawer == kTraps && m_bTrapTeach) {
        m_bTrapTeach = false;
        Report(TE_Trap_Click);
    }
}

void fight::Report(double teachEvent) {
    SendScriptMsg(global(), route::playerteach_ui_HandleClickEvent, "wp", "lp", teachEvent);
}

// Back opens the pause window while the level runs and does nothing once it is paused, so a second
// press cannot pause again. OnPause is given the pause window's own frame as its argument.
void fight::OnBack() {
    if (host().level().IsPause()) return;
    game().module<ui::pause>().OnPause(&layout().GetFrame(pause::kWindow));
}

// Scene 1 hides the map and the money figures; other scenes show them.
void fight::FightOn(const Value&) {
    bool battle = game().global().g_curScene != 1;
    layout().ShowWindow("map", battle);
    layout().ShowWindow("figure", battle);
}

// Shows the mask and the plain face while a pet is out, and otherwise the animated black face.
// bDismiss forces the second look without asking the player object for a pet name.
void fight::UpdatePetStateBt(bool bDismiss) {
    if (!HudReady("UpdatePetStateBt")) return;
    std::string pet = bDismiss || !game().global().IsPetTeached() ? "" : host().entities().GetPlayer().GetCurPetName();
    if (!pet.empty()) {
        st_PetStateMask->Show(true);
        bt_PetState->StopAnimation();
        bt_PetState->PlaySymbol("PetState_Bg");
    } else {
        st_PetStateMask->Show(false);
        bt_PetState->PlayAnimation(-1);
        bt_PetState->PlaySymbol("PetState_Bg_Black");
    }
}

// The mark depends on two pools of points. Player points count only while IsDtTagLocked returns
// true, common points count by themselves: 3 player points with that test false and no common
// points leave the mark hidden.
void fight::UpdateRPT() {
    if (!HudReady("UpdateRPT")) return;
    auto& talents = host().talents();
    bool unspent = (talents.GetPlayerCurRemainPoint() > 0 && game().global().IsDtTagLocked()) ||
                   talents.GetCommonCurRemainPoint() > 0;
    st_RPT->Show(unspent);
    if (unspent) st_RPT->PlayAnimation(-1);
    else st_RPT->StopAnimation();
}

// Reads the grade from the player, not from the message. The label may still be null here, so it
// is tested by itself and the achievement part runs without a layout.
double fight::OnLevelUp(const Value&, const Value&, const Value&) {
    double grade = host().entities().GetPlayer().GetCurGrade();
    if (st_PlayerGrade) st_PlayerGrade->SetString(grade);
    // Tested from the highest limit down, so one achievement is picked: grade 45 gives ACHV_LV_3
    // and does not touch the lower ones. Below grade 10 the id stays 0, which means none.
    int id = grade >= 60 ? ACHV_LV_4 : grade >= 40 ? ACHV_LV_3 : grade >= 20 ? ACHV_LV_2 : grade >= 10 ? ACHV_LV_1 : 0;
    if (id) {
        game().module<ui::uiglobal>().ShowPopWnd(id);
        game().global().g_achvInfo[id] = true;
    }
    return 1;
}

// Reveals the item button and arms the lesson; ToggleDrawer sends TE_Drug_Click when the drawer is
// next opened.
double fight::OnLightDrugBt(const Value&, const Value&, const Value&) {
    if (!HudReady("OnLightDrugBt")) return 1;
    bt_ItemShow->Show(true);
    m_bDrugTeach = true;
    return 1;
}

double fight::OnLightTrapBt(const Value&, const Value&, const Value&) {
    if (!HudReady("OnLightTrapBt")) return 1;
    bt_TrapList->Show(true);
    m_bTrapTeach = true;
    return 1;
}

double fight::OnLightPetBt(const Value&, const Value&, const Value&) {
    if (!HudReady("OnLightPetBt")) return 1;
    bt_PetState->Show(true);
    // The button's face and the mask depend on whether a pet is out, so they are refreshed once it
    // is visible.
    UpdatePetStateBt(false);
    return 1;
}

// Arms a flag without touching a control, so it needs no layout test. ToggleDrawer reports it at
// the next opening of the item drawer.
double fight::OnDrugUseTeach(const Value&, const Value&, const Value&) {
    m_bDrugUseTeach = true;
    return 1;
}

double fight::OnShowAll(const Value&, const Value&, const Value&) {
    if (game().global().g_curLevel == -1) layout().ShowWindow("crystaladd", false);
    return 1;
}

double fight::OnPlayeOrCommonPointRemain(const Value&, const Value&, const Value&) {
    UpdateRPT();
    return 1;
}

double fight::OnPlayerAndCommonPointOver(const Value&, const Value&, const Value&) {
    UpdateRPT();
    return 1;
}

// Remembers the pet named in wp for the next press of the pet button, where OnPetStateBt selects
// its row in the market. One name is held, so a later call replaces an earlier one.
double fight::OnPetHungry(const Value&, const Value& wp, const Value&) {
    m_bPetHungry = true;
    m_curHungryPetName = wp.toString();
    layout().GetFrame(kWindow).Child<UiButton>("PetState_Bt").SetDisable(true);
    return 1;
}

// The name may stay behind, because OnPetStateBt reads it only while the flag is set and
// OnPetHungry writes both together.
double fight::PetHungryDialogOff(const Value&, const Value&, const Value&) {
    layout().ShowWindow("talkdialog", false);
    m_bPetHungry = false;
    return 1;
}

double fight::IsShowTalentBt(const Value&, const Value&, const Value&) { return 1; }

double fight::OnTalentTeach(const Value&, const Value&, const Value&) {
    m_bTalentTeach = true;
    return 1;
}

// Binds handler names to methods on top of the WindowModule table. The table is built at the first
// call and shared by later ones. Handlers are looked up by these strings, so renaming one means
// changing whatever calls it by name.
const MethodTable& fight::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"OnShow", &fight::OnShow},
                                {"OffShow", &fight::OffShow},
                                {"OnCheck", &fight::OnCheck},
                                {"OnHead", &fight::OnHead},
                                {"OnPetStateBt", &fight::OnPetStateBt},
                                {"OnBullet", &fight::OnBullet},
                                {"OnItemShow", &fight::OnItemShow},
                                {"OnTrapListShow", &fight::OnTrapListShow},
                                {"OnPetListShow", &fight::OnPetListShow},
                                {"FightOn", &fight::FightOn},
                                {"AnimationOver", &fight::AnimationOver},
                                {"TempEquipClick", &fight::TempEquipClick},
                                {"OnEnterTalentTree", &fight::OnEnterTalentTree},
                                {"EnablePlayItemOpenSoud", &fight::EnablePlayItemOpenSoud},
                                {"UpdatePetStateBt", &fight::UpdatePetStateBt},
                                {"UpdateRPT", &fight::UpdateRPT},
                                {"OnLevelUp", &fight::OnLevelUp},
                                {"OnLightDrugBt", &fight::OnLightDrugBt},
                                {"OnLightTrapBt", &fight::OnLightTrapBt},
                                {"OnLightPetBt", &fight::OnLightPetBt},
                                {"OnDrugUseTeach", &fight::OnDrugUseTeach},
                                {"OnShowAll", &fight::OnShowAll},
                                {"OnPlayeOrCommonPointRemain", &fight::OnPlayeOrCommonPointRemain},
                                {"OnPlayerAndCommonPointOver", &fight::OnPlayerAndCommonPointOver},
                                {"OnPetHungry", &fight::OnPetHungry},
                                {"PetHungryDialogOff", &fight::PetHungryDialogOff},
                                {"IsShowTalentBt", &fight::IsShowTalentBt},
                                {"OnTalentTeach", &fight::OnTalentTeach}}};
    return t;
}

}  // namespace ck::ui
