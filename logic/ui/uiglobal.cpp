/*
 * Collects the interface services that several windows and scripts share: the fight HUD, money,
 * warnings, tips, the item drawer, the free diamond controls and the black cover. Most methods
 * fetch their window from the layout by name when called; the free diamond controls instead use
 * pointers that KeepFigureWindow stores in g_GlobalWindow, so it must run before them. Money
 * passes through UpDataMoney, which changes the balance and rewrites the labels, and a call with 0
 * and 0 serves as a plain refresh after others have changed the balance.
 */
#include "logic/ui/uiglobal.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "host/ui/bars.h"
#include "host/ui/button.h"
#include "host/ui/static.h"
#include "logic/core/game.h"
#include "logic/scripts/actor_callback.h"
#include "logic/scripts/global.h"
#include "logic/ui/chest.h"
#include "logic/ui/itemlist.h"
#include "logic/ui/market.h"
#include "logic/ui/nogoldtip.h"
#include "logic/ui/nomoneytip.h"
#include "logic/ui/tabpetframe.h"
#include "logic/ui/uisound.h"

namespace ck::ui {

// The position is the tip's number less 1, and SetLoadingTips draws from the whole array, so a tip
// added here joins the loading screen too.
const std::array<std::string_view, 20> uiglobal::Tips = {
    "Tips_4_5", "Tips_4_4", "Tips_4_3", "Tips_4_2", "Tips_4_1", "Tips_3_4", "Tips_3_3",
    "Tips_3_1", "Tips_2_3", "Tips_2_2", "Tips_2_1", "Tips_1_6", "Tips_1_4", "Tips_1_3",
    "Tips_1_2", "Tips_1_1", "Tips_r_1", "Tips_r_2", "Tips_r_3", "Tips_greedy_hand",
};

// Each pair holds the title key first and the content key second; GetHelpTitle and GetHelpContent
// pick their halves by that order.
const std::array<std::pair<std::string_view, std::string_view>, 13> uiglobal::Helps = {{
    {"help_title_01", "help_info_01"}, {"help_title_02", "help_info_02"}, {"help_title_03", "help_info_03"},
    {"help_title_04", "help_info_04"}, {"help_title_05", "help_info_05"}, {"help_title_06", "help_info_06"},
    {"help_title_07", "help_info_07"}, {"help_title_08", "help_info_08"}, {"help_title_09", "help_info_09"},
    {"help_title_10", "help_info_10"}, {"help_title_11", "help_info_11"}, {"help_title_12", "help_info_12"},
    {"help_title_13", "help_info_13"},
}};

// In the order of their item-use codes 0 to 5.
const std::array<std::pair<std::string_view, std::string_view>, 6> uiglobal::g_itemlist = {{
    {"drug", "addspeed"}, {"drug", "rdcpoison"}, {"drug", "nodamage"},
    {"drug", "crystal1"}, {"drug", "bullet1"}, {"drug", "drug1"},
}};

uiglobal::uiglobal(Game& game) : Module(game) {
    game.registerTable("uiglobal", *this);
}

void uiglobal::ShowFighMenu(double enable) {
    Layout& layout = host().layout();
    if (enable == 0) {
        // "revive" is in the hiding list only: leaving the fight closes it, but entering does not
        // open it.
        for (auto name : {"map", "fight", "figure", "pause", "revive"}) layout.ShowWindow(name, false);
        return;
    }
    for (auto name : {"map", "fight", "figure", "pause"}) layout.ShowWindow(name, true);
    const auto& gl = game().global();
    // Scene 2 level 1 goes without "crystaladd". Scene 2 level 2 gets it, scene 1 does not at any
    // level, and a level of -1 rules it out in every scene.
    bool firstTutorial = gl.g_curScene == 2 && gl.g_curLevel == 1;
    if (gl.g_curScene >= 2 && gl.g_curLevel != -1 && !firstTutorial) layout.ShowWindow("crystaladd", true);
}

void uiglobal::EnableButton(std::string_view frame, std::string_view button, const Value& enable) {
    // SetDisable takes true for a usable button, so enable is passed on without being inverted.
    host().layout().GetFrame(frame).Child<UiButton>(button).SetDisable(enable == Value(true));
}

void uiglobal::UpDataMoney(double addgold, double adddiamond) {
    auto& gl = game().global();
    // The totals add up income only. With addgold at -50 the balance drops by 50 and g_goldTotal
    // stays as it is.
    if (addgold >= 0) gl.g_goldTotal += addgold;
    if (adddiamond >= 0) gl.g_diamondTotal += adddiamond;
    // The one-time-free flag spares a single call: both balance changes are skipped and the flag
    // is cleared. The totals above have been raised by then, and a refresh with 0 and 0 uses up
    // the flag as well.
    if (!gl.IfOneTimeFree()) {
        gl.setGold(gl.GetGold() + addgold);
        gl.setDiamond(gl.GetDiamond() + adddiamond);
    } else {
        gl.SetOneTimeFree(false);
        Print("One time free!");
    }
    auto& items = host().items();
    // The labels show what the item manager holds after the change and not a sum made here, so
    // they are also right when a caller has set the gold or diamonds there directly.
    double diamond = items.GetDiamond(), gold = items.GetGold();
    auto& figure = host().layout().GetFrame("figure");
    figure.Child<UiStatic>("DiaSt").SetString(diamond);
    figure.Child<UiStatic>("GoldSt").SetString(gold);
    auto& market = host().layout().GetFrame("market");
    market.Child<UiStatic>("DiaValue").SetString(diamond);
    market.Child<UiStatic>("GoldValue").SetString(gold);
}

void uiglobal::UpdateDrugItemList() {
    auto& drawer = game().module<itemlist>();
    drawer.UpdateCrystalCount();
    drawer.UpdateDrugNum();
}

void uiglobal::ShowWarmingWnd(double wndtype, std::string_view key, const Value& key2, const Value& bQueue) {
    bool spliced = !key2.isNil();
    // The "warmingary" window needs both a second key and a true bQueue; bQueue alone still gives
    // "warming".
    const char* name = spliced && bQueue.truthy() ? "warmingary" : "warming";
    auto& font = host().layout().GetFrame(name).Child<UiStatic>("Font");
    if (spliced) font.SplicingString(key, key2.toString());
    else font.SetText(key);
    // Type 0 is an error with sound and red text, type 1 is green and silent. Any other type keeps
    // the colour the label already has.
    if (wndtype == 0) {
        host().global().PlaySound(uisound.event_error, 0);
        font.SetColor(255, 0, 0);
    } else if (wndtype == 1) {
        font.SetColor(0, 255, 0);
    }
    host().layout().ShowWindow(name, true);
}

namespace {
// Entries are numbered from 1; an index past the end answers nothing.
template <class List, class Get>
Value Entry1(const List& list, double index, Get get) {
    // Index 1 reads element 0 and, for the 20 tips, index 20 reads element 19; 0 and 21 both
    // return an empty Value.
    const auto i = WholeIn(index, 1, static_cast<long long>(list.size()));
    if (!i) return {};
    return Value(get(list[static_cast<size_t>(*i) - 1]));
}
}  // namespace

Value uiglobal::GetTips(double index) const {
    return Entry1(Tips, index, [](std::string_view k) { return k; });
}
Value uiglobal::GetHelpTitle(double index) const {
    return Entry1(Helps, index, [](const auto& e) { return e.first; });
}
Value uiglobal::GetHelpContent(double index) const {
    return Entry1(Helps, index, [](const auto& e) { return e.second; });
}

void uiglobal::SetLoadingTips() {
    // Draws 1 to 20 with both ends included, matching the numbering of GetTips, and takes 1 off
    // for the array.
    std::uniform_int_distribution<int> pick(1, static_cast<int>(Tips.size()));
    int i = pick(game().ownRandom());
    host().layout().GetFrame("loading").Child<UiStatic>("Font").SetText(Tips[static_cast<size_t>(i) - 1]);
}

void uiglobal::ResetUI() {
    game().module<market>().bShowFight = true;
    game().module<market>().bShowSelectLevle = false;
    game().module<chest>().SetEnable(true);
    game().module<chest>().ResetOpened();
    // The two shortage notices start with opposite resume flags: off for gold, on for diamonds.
    // The trap upgrade dialog turns the diamond one off before it opens that notice.
    game().module<nogoldtip>().b_IsResume = false;
    game().module<nomoneytip>().b_IsResume = true;
    KeepFigureWindow();
}

// Stores plain pointers into the "figure" window, which owns the controls. They have to be taken
// again if that window is rebuilt, or they would point at controls that are gone.
void uiglobal::KeepFigureWindow() {
    UiWindow& figure = host().layout().GetFrame("figure");
    g_GlobalWindow.frm_figure = &figure;
    g_GlobalWindow.bar_AddDiamondBar = &figure.Child<UiRatioBar>("AddDiaBar");
    g_GlobalWindow.bt_GetDiamond = &figure.Child<UiButton>("GetDiaBt");
    g_GlobalWindow.st_GetValue = &figure.Child<UiStatic>("GetCryValue");
}

void uiglobal::AddItem(std::string_view itemType, std::string_view itemName, double itemNum) {
    // "drug2" is booked as "crystal1", so both names add to one stack.
    std::string_view key = itemName == "drug2" ? std::string_view("crystal1") : itemName;
    auto& items = host().items();
    double held = items.GetItemNum(itemType, key);
    // A missing item is created first and held is put back to 0, so the count set below does not
    // depend on what AddItem entered. Adding 3 gives 3 when none is held and 5 when 2 are held.
    if (held <= 0) {
        items.AddItem(itemType, key);
        held = 0;
    }
    items.SetItemNum(itemType, key, held + itemNum);
    UpdateDrugItemList();
}

void uiglobal::GivePet() {
    auto& items = host().items();
    // Holding the pet already ends the call, so a repeated gift neither adds a second one nor
    // feeds it again.
    if (items.GetItemNum("pet", "pet1") > 0) return;
    items.AddItem("pet", "pet1");
    if (Pet* pet = host().pets().GetPetTable("pet1")) pet->Feed(100);
    game().module<tabpetframe>().UpdateLpBar();
}

bool uiglobal::IsExistHolyStaffInStore() { return host().items().GetItemNum("wand", "fire_sacred") > 0; }

void uiglobal::SetAddCrystalBarRatio(double ratio) {
    // The pointer is null until KeepFigureWindow has run; an earlier call is logged and dropped.
    if (!g_GlobalWindow.bar_AddDiamondBar) {
        Print("free diamond bar not ready");
        return;
    }
    g_GlobalWindow.bar_AddDiamondBar->SetRation(ratio);
}

void uiglobal::EnableShowGetDiamondBt(bool bShow) {
    // Testing the button covers the value label too, because KeepFigureWindow sets both pointers
    // in the same call.
    if (!g_GlobalWindow.bt_GetDiamond) {
        Print("free diamond button not ready");
        return;
    }
    g_GlobalWindow.bt_GetDiamond->Show(bShow);
    g_GlobalWindow.st_GetValue->Show(bShow);
    // The sound plays once per earned diamond: AddCrystalEnd arms the flag and the first showing
    // after it clears it, so repeated calls with true stay silent.
    if (bShow && g_bPlayDiaFullSound) {
        host().global().PlaySound(uisound.bt_DiaFull, 0);
        g_bPlayDiaFullSound = false;
    }
}

void uiglobal::AddCrystalEnd() {
    // Pays out one diamond and redraws the labels; DiamondUpdate below plays the same sound but
    // adds nothing.
    UpDataMoney(0, 1);
    host().global().PlaySound(uisound.event_addDiamond, 0);
    g_bPlayDiaFullSound = true;
}

void uiglobal::DiamondUpdate() {
    UpDataMoney(0, 0);
    host().global().PlaySound(uisound.event_addDiamond, 0);
}

double uiglobal::GetCrystalPointRate() { return game().module<scripts::actor_callback>().PlayerCallback()->m_crystalRate; }

void uiglobal::BlackShieldFadeOut(double outtime) {
    // The time goes in before ShowWindow starts the effect. Here it is the second argument, for
    // showing; BlackShieldFadeIn passes its time as the third, for hiding, and -1 fills the unused
    // place.
    host().layout().GetFrame("blackshield").SetEffectTime(1, outtime, -1);
    host().layout().ShowWindow("blackshield", true);
}

// The window is made fully visible first, so the black fades away from full.
void uiglobal::BlackShieldFadeIn(double intime) {
    Layout& layout = host().layout();
    UiWindow& w = layout.GetFrame("blackshield");
    w.SetEffectTime(1, -1, intime);
    layout.AddActive("blackshield");
    w.SetVisible(true);
    w.SetState(1);
    w.Child<UiStatic>("st").SetVisible(true);
    // Hiding comes last, because the fade has to start from a window that is active and visible.
    layout.ShowWindow("blackshield", false);
}

const MethodTable& uiglobal::Methods() {
    static const MethodTable t{CallbackMethods(), {
        {"ShowFighMenu", &uiglobal::ShowFighMenu},
        {"EnableButton", &uiglobal::EnableButton},
        {"UpDataMoney", &uiglobal::UpDataMoney},
        {"UpdateDrugItemList", &uiglobal::UpdateDrugItemList},
        {"ShowWarmingWnd", &uiglobal::ShowWarmingWnd},
        {"GetTipsCount", &uiglobal::GetTipsCount},
        {"GetTips", &uiglobal::GetTips},
        {"GetHelpCount", &uiglobal::GetHelpCount},
        {"GetHelpTitle", &uiglobal::GetHelpTitle},
        {"GetHelpContent", &uiglobal::GetHelpContent},
        {"SetLoadingTips", &uiglobal::SetLoadingTips},
        {"ResetUI", &uiglobal::ResetUI},
        {"AddItem", &uiglobal::AddItem},
        {"GivePet", &uiglobal::GivePet},
        {"IsExistHolyStaffInStore", &uiglobal::IsExistHolyStaffInStore},
        {"SetAddCrystalBarRatio", &uiglobal::SetAddCrystalBarRatio},
        {"EnableShowGetDiamondBt", &uiglobal::EnableShowGetDiamondBt},
        {"AddCrystalEnd", &uiglobal::AddCrystalEnd, Reach::Function},
        {"DiamondUpdate", &uiglobal::DiamondUpdate, Reach::Function},
        {"GetCrystalPointRate", &uiglobal::GetCrystalPointRate, Reach::Function},
        {"BlackShieldFadeOut", &uiglobal::BlackShieldFadeOut},
        {"BlackShieldFadeIn", &uiglobal::BlackShieldFadeIn},
        {"ShowPopWnd", &uiglobal::ShowPopWnd},
        {"RefreshColletStaff", &uiglobal::RefreshColletStaff},
        {"ShowOpenEggAni", &uiglobal::ShowOpenEggAni},
    }};
    return t;
}

}  // namespace ck::ui
