/*
 * Runs the panel that raises a staff by one grade for two materials plus gold or diamonds. The
 * staff is looked up by the name chosen on the staff page, and Refill draws its costs, materials
 * and grade strip. Press checks the materials, has the staff page make the roll and keeps the
 * outcome in m_SuccessId; the outcome is shown only when the forging bar ends, in OnLoadingOver.
 * Missing materials lead to the purchase dialog instead. One-shot teach flags, set by routed
 * calls, make a press, the end of the bar or a close report to the tutorial.
 */
#include "logic/ui/equipupgrade.h"

#include <cmath>

#include "host/classes.h"
#include "host/layout.h"
#include "host/managers.h"
#include "host/property.h"
#include "host/text_table.h"
#include "host/ui/bars.h"
#include "host/ui/button.h"
#include "host/ui/panels.h"
#include "host/ui/static.h"
#include "logic/core/game.h"
#include "logic/core/routes.h"
#include "logic/scripts/global.h"
#include "logic/scripts/pet_ability.h"
#include "logic/scripts/property.h"
#include "logic/ui/buymaterial.h"
#include "logic/ui/frameof3d.h"
#include "logic/ui/playerteach_ui.h"
#include "logic/ui/tabstaffframe.h"
#include "logic/ui/talkdialog.h"
#include "logic/ui/uiglobal.h"
#include "logic/ui/uisound.h"

namespace ck::ui {

namespace {

// The held / needed fields of each material.
constexpr const char* kCounts[2][3] = {{"itemCurNum", "itemSlash", "itemNeedNum"},
                                       {"item2CurNum", "item2Slash", "item2NeedNum"}};
// Index 0 is the first material and 1 the second in each of these tables; the min and max buttons
// and icons belong to them in that order.
constexpr const char* kIcons[] = {"NeedItem1", "NeedItem2"};
constexpr const char* kBackgrounds[] = {"needItem1Bg", "needItem2Bg"};
constexpr const char* kBuyButtons[] = {"minBtn", "maxBtn"};
constexpr const char* kBuyIcons[] = {"minIc", "maxIc"};

// Visibility and show state are set together, so that no control here is left with one on and the
// other off.
void Reveal(UiControl& c, bool show) {
    c.SetVisible(show);
    c.Show(show);
}

// 2.5 gives 3 and -2.5 gives -2. Negative input does occur: a material held in excess has a
// negative shortfall.
double RoundHalfUp(double v) { return std::floor(v + 0.5); }

// A price of 0 or less means the currency is not offered and is drawn as two dashes.
Value Price(double p) { return p > 0 ? Value(p) : Value("--"); }

}  // namespace

void equipupgrade::OnInit() {
    m_btClose = Child<UiButton>("Close");
    m_btGold = Child<UiButton>("GoldBt");
    m_btDia = Child<UiButton>("DiaBt");
    m_title = Child<UiStatic>("Title");
    m_goldValue = Child<UiStatic>("GoldValue");
    m_diaValue = Child<UiStatic>("DiaValue");
    m_goldRate = Child<UiStatic>("GoldRate");
    m_diaRate = Child<UiStatic>("DiaRate");
    m_maxTip = Child<UiStatic>("MaxGradeTip");
    m_upAni = Child<UiStatic>("UpAni");
    m_failText = Child<UiStatic>("UpFaidText");
    m_barFrame = Child<UiStatic>("UpgradeBar");
    m_atkInfo = Child<UiTextTableBox>("AtkUpInfo");
    m_grade = Child<UiItemStars>("CurGrade");
    m_bar = Child<UiLoadingBar>("UpgradeBarCt");
    // On the top layer with the detail panel, which opens it.
    m_window->SetPriority(0);
    // Both materials start without buy button, buy icon or running animation; CheckMaterials
    // brings these in when something is missing.
    for (int i = 0; i < 2; ++i) {
        auto& buy = *Child<UiButton>(kBuyButtons[i]);
        Reveal(buy, false);
        buy.StopAnimation();
        Reveal(*Child<UiStatic>(kBuyIcons[i]), false);
        Child<UiStatic>(kBackgrounds[i])->StopAnimation();
        for (const char* c : kCounts[i]) {
            auto& field = *Child<UiStatic>(c);
            field.PlaySymbol("NULL");
            field.SetFontSize(18);
        }
        Child<UiStatic>(kCounts[i][1])->SetString("/");
    }
    Reveal(*m_failText, false);
    m_title->SetColor(154, 141, 111);
    m_title->SetFontSize(36);
    m_title->SetText("upgrade");
    m_goldValue->SetColor(240, 150, 8);
    m_diaValue->SetColor(128, 211, 250);
    for (UiStatic* s : {m_goldValue, m_diaValue}) {
        s->SetFontSize(28);
        s->SetAlign(0, 0);
    }
    m_goldRate->SetColor(255, 255, 255);
    m_diaRate->SetColor(237, 165, 71);
    m_goldRate->SetFontSize(24);
    m_diaRate->SetFontSize(24);
    m_maxTip->SetColor(0, 255, 0);
    m_maxTip->SetFontSize(40);
    m_maxTip->SetText("maxgrade");
    m_failText->SetColor(255, 0, 0);
    m_failText->SetFontSize(30);
    m_failText->SetAlign(1, 0);
    m_failText->SetText("hint_reforge_failure");
    // A first background only: FillStrip replaces it with the staff's own number of grades.
    m_grade->SetBackground(kLaidOutGrades, "UpgradeBg");
    m_grade->SetAnimationWidth(40);
    // The forging bar, hidden and empty.
    Reveal(*m_barFrame, false);
    Reveal(*m_bar, false);
    m_bar->SetSymbols("Staff_Upgrade_Bg", "Staff_Upgrade_Ct", "LoadingTail");
    m_bar->Reset();
    m_bar->SetLifeTime(kBarSeconds);
}

// Looks the staff up afresh on each call, so the panel follows the choice on the staff page. The
// result is null, after a log line, when there is no choice or no record, and callers must stop
// then.
PropertyItem* equipupgrade::CurrentStaff() {
    const std::string key = game().module<tabstaffframe>().GetCurStaffName();
    // Shown before any staff was chosen: nothing to ask the catalogue for.
    PropertyItem* staff = key.empty() ? nullptr : host().property().GetPropertyTable("wand", key);
    if (!staff) Print("equipupgrade: no staff record " + key);
    return staff;
}

// Marks are appended, so the strip is cleared first. A top of 5 with 2 filled draws five places
// and two marks.
void equipupgrade::FillStrip(double top, double filled) {
    m_grade->Clear();
    m_grade->SetBackground(top, "UpgradeBg");
    for (double i = 0; i < filled; ++i) m_grade->AddItemSymbol("UpgradeCt");
}

void equipupgrade::EnableShowMaxTip(bool b) {
    // This method can be called by name, hence the test for a tip that OnInit has not found yet.
    if (m_maxTip) Reveal(*m_maxTip, b);
}

// ---- Opening ----

void equipupgrade::OnShow(const Value& window) {
    if (IsOwn(window)) Refill();
}

// Redraws everything for the current staff. The congratulation animation is loaded here and not in
// OnInit, so each opening uses the language then set.
void equipupgrade::Refill() {
    m_title->SetText("upgrade");
    m_upAni->LoadAnimation(CongratulationAnimation(host().ui().GetCurLanguage()));
    m_upAni->StopAnimation();
    m_maxTip->SetText("maxgrade");
    m_btClose->SetDisable(true);
    PropertyItem* staff = CurrentStaff();
    if (!staff) return;
    // Costs are stored under the grade the staff has now: at grade 2 the amounts read are those
    // for the step to 3.
    const double g = staff->GetCurGrade(), top = staff->GetTotalGradeNum();
    UpdateAtkValue(g);
    UpdateNeedMetiral();

    auto& kit = game().module<uiglobal>();
    const bool free = game().global().IfOneTimeFree();
    const double gold = staff->GetUpgradeGold(g), dia = staff->GetUpgradeDiamond(g);
    // These plain amounts replace what UpdateAtkValue has just written, so this block has to come
    // after it.
    m_goldValue->SetString(gold);
    m_diaValue->SetString(dia);
    // While the one-time free upgrade is on, this step is skipped, and the buttons are left to the
    // grade branch below.
    if (!free) {
        for (auto [value, button, price] : {std::tuple{m_goldValue, m_btGold, gold}, std::tuple{m_diaValue, m_btDia, dia}}) {
            if (price <= 0) value->SetString("--");
            button->SetDisable(price > 0);
        }
    }
    if (g < top) {
        if (dia <= 0) m_diaValue->SetString("--");
        kit.EnableUpgradeDiaBt(dia > 0);
        bool goldUsable;
        if (staff->GetElement() == 0) {
            // For element 0 the player's gold counts as well: with a price of 500 and 300 held the
            // button is off, unless the upgrade is free. For the other elements a price above 0 is
            // enough.
            goldUsable = free || (gold > 0 && host().items().GetGold() >= gold);
        } else {
            goldUsable = gold > 0;
            if (gold <= 0) m_goldValue->SetString("--");
        }
        kit.EnableUpgradeGoldBt(goldUsable);
        FillStrip(top, g);
    } else {
        kit.EnableUpgradeGoldBt(false);
        kit.EnableUpgradeDiaBt(false);
        // At the top grade each place is filled and neither currency can be used.
        FillStrip(top, top);
    }
    // The value rows and the top-grade tip exclude each other.
    Reveal(*m_atkInfo, g < top);
    EnableShowMaxTip(g >= top);
}

// Rebuilds the value rows, prices and success rates for grade g. Refill uses it on opening and
// OnLoadingOver after a roll.
void equipupgrade::UpdateAtkValue(double g) {
    PropertyItem* staff = CurrentStaff();
    if (!staff) return;
    auto& abilities = game().module<scripts::pet_ability>();
    m_atkInfo->Clear();
    // Adds one row reading current value, arrow, next value. At grade 2 it shows the value for 2
    // and the one for 3; the box was cleared above, so rows do not pile up.
    auto row = [&](double id, double cur, double next) {
        TextTable& t = NewRisingValueRow(host(), 0.6, 0.16);
        t.SetFontSize(18);
        t.AddFontStr(abilities.GetText2(id), 0, 1, 1);
        t.AddFontText(abilities.FormatValue(id, cur, true), 0, 2, 1);
        t.AddSymbol("EquipUpArrow", 0.9, 0.9);
        t.AddFontText(abilities.FormatValue(id, next, true), 0, 1, 1);
        m_atkInfo->AddTextTableRef(t);
    };
    row(staff->GetUpgradeValueType(g), staff->GetUpgradeValue(g), staff->GetUpgradeValue(g + 1));
    // The staff's extra attributes follow its main one. The type comes from grade g, and only the
    // second value is taken from the next grade.
    for (double i = 0; i < staff->GetUpGradeExDataNum(g); ++i)
        row(staff->GetUpGradeExDataType(g, i), staff->GetUpGradeExDataValue(g, i), staff->GetUpGradeExDataValue(g + 1, i));

    const double gold = staff->GetUpgradeGold(g), dia = staff->GetUpgradeDiamond(g);
    m_goldValue->SetString(Price(gold));
    m_diaValue->SetString(Price(dia));
    // This only greys a button. Making it usable is left to Refill and OnLoadingOver, which set
    // the buttons after this method returns.
    if (gold <= 0) m_btGold->SetDisable(false);
    if (dia <= 0) m_btDia->SetDisable(false);

    UpdateEquipUpgradeValue(*staff, g);

    if (g < kLaidOutGrades) {
        // The rate belongs to the grade being aimed at, hence g + 1. A rate of 0.375 is shown as
        // 38%, and a missing one as 0%. The diamond text is fixed at 100%.
        const double rate = game().module<scripts::property>().GetWandDisplaySucRate(staff->GetName(), g + 1).value_or(0);
        m_goldRate->SplicingStringTextKey(FormatNumber(RoundHalfUp(rate * 100)) + "% ", "bt_success");
        m_diaRate->SplicingStringTextKey("100% ", "bt_success");
    } else {
        m_goldRate->SplicingStringTextKey("0% ", "bt_success");
        m_diaRate->SplicingStringTextKey("0% ", "bt_success");
    }
}

// Shows held and needed counts for both materials. At the top grade they read 0 / 0; below it they
// are hidden unless the step lists two materials.
void equipupgrade::UpdateEquipUpgradeValue(PropertyItem& staff, double g) {
    const double top = staff.GetTotalGradeNum();
    const bool two = staff.GetUpGradeExDataLimitNum(g) >= 2;
    for (int i = 0; i < 2; ++i) {
        const bool show = g >= top || two;
        for (const char* c : kCounts[i]) Reveal(*Child<UiStatic>(c), show);
        if (!show) continue;
        auto& held = *Child<UiStatic>(kCounts[i][0]);
        auto& need = *Child<UiStatic>(kCounts[i][2]);
        if (g >= top) {
            held.SetString(0);
            need.SetString(0);
            continue;
        }
        const std::string item = staff.GetUpGradeExDataLimitName(g, i);
        const double have = host().items().GetItemNum("drug", item);
        const double needed = staff.GetUpGradeExDataLimitValue(g, i);
        if (PropertyItem* stone = host().property().GetPropertyTable("drug", item))
            Child<UiStatic>(kIcons[i])->PlaySymbol(stone->GetIcon());
        else
            Print("equipupgrade: no material record " + item);
        held.SetString(have);
        need.SetString(needed);
        // Holding exactly the needed count is enough: 5 of 5 is green, 4 of 5 red.
        const bool covered = have >= needed;
        for (const char* c : kCounts[i]) {
            if (covered) Child<UiStatic>(c)->SetColor(0, 255, 0);
            else Child<UiStatic>(c)->SetColor(255, 0, 0);
        }
        // Only stops the animation; CheckMaterials is where it starts for a missing material.
        if (covered) Child<UiStatic>(kBackgrounds[i])->StopAnimation();
    }
}

// ---- Materials ----

void equipupgrade::ShowBuyButton(bool first, bool show) {
    // The flag picks the table index: true is the first material, false the second.
    const int i = first ? 0 : 1;
    auto& buy = *Child<UiButton>(kBuyButtons[i]);
    Reveal(buy, show);
    Reveal(*Child<UiStatic>(kBuyIcons[i]), show);
    if (show) buy.PlayAnimation(-1);
    else buy.StopAnimation();
}

// Returns true when a material is missing. On the way it stores both names and shortfalls for
// OpenPurchase and updates the buy buttons. A step with fewer than two materials returns false and
// leaves the stored values untouched.
bool equipupgrade::CheckMaterials(PropertyItem& staff, double g) {
    bool shortOf = false;
    if (staff.GetUpGradeExDataLimitNum(g) >= 2) {
        m_needItemMin = staff.GetUpGradeExDataLimitName(g, 0);
        m_needItemMax = staff.GetUpGradeExDataLimitName(g, 1);
        UserItemMgr& items = host().items();
        const double heldMin = items.GetItemNum("drug", m_needItemMin), heldMax = items.GetItemNum("drug", m_needItemMax);
        const double needMin = staff.GetUpGradeExDataLimitValue(g, 0), needMax = staff.GetUpGradeExDataLimitValue(g, 1);
        const bool coveredMin = heldMin >= needMin, coveredMax = heldMax >= needMax;
        for (auto [covered, i] : {std::pair{coveredMin, 0}, std::pair{coveredMax, 1}}) {
            if (!covered) continue;
            Child<UiStatic>(kBackgrounds[i])->StopAnimation();
            ShowBuyButton(i == 0, false);
        }
        shortOf = !coveredMin || !coveredMax;
        if (shortOf) {
            // Both shortfalls are written even if one material is covered. Needing 5 and 3 with 2
            // and 4 held gives 3 and -1, which is why later code tests for values above 0.
            m_NeddMinMaterial = RoundHalfUp(needMin - heldMin);
            m_NeddMaxMaterial = RoundHalfUp(needMax - heldMax);
            for (auto [covered, i] : {std::pair{coveredMin, 0}, std::pair{coveredMax, 1}}) {
                if (covered) continue;
                Child<UiStatic>(kBackgrounds[i])->PlayAnimation(2);
                ShowBuyButton(i == 0, true);
            }
        }
    }
    // From this grade on the buy buttons and animations are switched off, whatever the check above
    // has just turned on.
    if (g >= kLaidOutGrades) {
        for (int i = 0; i < 2; ++i) {
            ShowBuyButton(i == 0, false);
            Child<UiStatic>(kBackgrounds[i])->StopAnimation();
        }
    }
    return shortOf;
}

void equipupgrade::UpdateNeedMetiral() {
    // Callable by name, so it may run before the window exists.
    if (!m_window) return;
    if (PropertyItem* staff = CurrentStaff()) CheckMaterials(*staff, staff->GetCurGrade());
}

// Fills the purchase dialog and then opens it. The flags choose which materials get a line, while
// the names and amounts of both are handed over.
void equipupgrade::OpenPurchase(bool first, bool second) {
    auto& dialog = game().module<buymaterial>();
    bool clear = true;
    auto line = [&](const std::string& item, double shortfall) {
        PropertyItem* stone = host().property().GetPropertyTable("drug", item);
        const std::string name = stone ? stone->GetDisplayName() : item;
        // The first line added clears those of an earlier opening, and the next one is appended.
        // Because the flag lives outside the helper, this also works when only the second material
        // is listed.
        dialog.AddMaterialInfo(clear, name + "_m", shortfall, 240, 150, 8);
        clear = false;
    };
    if (first) line(m_needItemMin, m_NeddMinMaterial);
    if (second) line(m_needItemMax, m_NeddMaxMaterial);
    dialog.NeedName(m_needItemMin, m_needItemMax);
    dialog.NeddItem(m_NeddMinMaterial, m_NeddMaxMaterial);
    layout().DoModule(buymaterial::kWindow);
}

// The pressed material is listed without a test, the other one only if it is short too.
void equipupgrade::OnMinBtn(const Value&) { OpenPurchase(true, m_NeddMaxMaterial > 0); }

void equipupgrade::OnMaxBtn(const Value&) {
    if (m_NeddMinMaterial > 0) OpenPurchase(true, true);
    else OpenPurchase(false, true);
}

// ---- The press ----

void equipupgrade::Press(double payType) {
    // The order matters: top grade, material list and stock are checked first, then the roll is
    // made, and only then are materials taken. A press stopped by a check costs nothing.
    PropertyItem* staff = CurrentStaff();
    if (!staff) return;
    const double g = staff->GetCurGrade();
    // Nothing to raise: refused before anything is drawn, counted or paid.
    if (g >= staff->GetTotalGradeNum()) {
        Print("equipupgrade: " + staff->GetName() + " is at its top grade");
        return;
    }
    if (staff->GetUpGradeExDataLimitNum(g) < 2) return;
    if (CheckMaterials(*staff, g)) {
        // Missing materials turn the press into an offer to buy them; the player has to press
        // again afterwards.
        OpenPurchase(m_NeddMinMaterial > 0, m_NeddMaxMaterial > 0);
        return;
    }
    // Read before the roll: a success moves the grade, and the amounts are those of g.
    const std::string names[2] = {staff->GetUpGradeExDataLimitName(g, 0), staff->GetUpGradeExDataLimitName(g, 1)};
    const double needs[2] = {staff->GetUpGradeExDataLimitValue(g, 0), staff->GetUpGradeExDataLimitValue(g, 1)};
    const double result = game().module<tabstaffframe>().UpdateUpgradeValue(payType);
    m_SuccessId = result;
    // 1 is success and 0 failure, and both use up the materials. Any other result is a refused
    // roll: it takes none and is reset to kNoResult.
    if (result == 0 || result == 1) {
        UserItemMgr& items = host().items();
        // CheckMaterials has just found each count at or above its need.
        for (int i = 0; i < 2; ++i) items.SetItemNum("drug", names[i], items.GetItemNum("drug", names[i]) - needs[i]);
        // Until the bar ends; no bar runs after a refused roll, which leaves them as they are.
        m_btGold->SetDisable(false);
        m_btDia->SetDisable(false);
        m_btClose->SetDisable(false);
    } else {
        m_SuccessId = kNoResult;
    }
    // Lesson reports go out only for pay type 0, and each once, since both flags are cleared. A
    // press that returned at one of the checks above leaves them set for the next press.
    if (payType == 0) {
        Global& g0 = global();
        if (m_bTeachUpgrade) SendScriptMsg(g0, route::playerteach_ui_HandleClickEvent, "lp", "wp", TE_Staff_Up_OnGold);
        if (m_bTeachUpgrade_Ice)
            SendScriptMsg(g0, route::playerteach_ui_HandleClickEvent, "lp", "wp", TE_Staff_Up_OnGold_Ice);
        m_bTeachUpgrade = false;
        m_bTeachUpgrade_Ice = false;
    }
    if (m_bUpdate3dButtonState) game().module<frameof3d>().UpdateEquipStaffState();
}

// Shows and starts the forging bar. OnLoadingOver is the other half and hides it again.
void equipupgrade::EnterLoadingState() {
    Reveal(*m_barFrame, true);
    Reveal(*m_bar, true);
    m_bar->SetLifeTime(kBarSeconds);
    m_bar->EnterLoadingState();
    PlaySound(uisound.ui_dazao);
}

void equipupgrade::OnLoadingOver(const Value& bar) {
    // End events of other bars are ignored, since they would reveal the result too soon.
    if (!m_bar || bar.asHost() != static_cast<HostObject*>(m_bar)) return;
    Reveal(*m_barFrame, false);
    Reveal(*m_bar, false);
    PropertyItem* staff = CurrentStaff();
    if (!staff) {
        m_SuccessId = kNoResult;
        // Press greyed the close button, so it must be made usable even without a staff, or the
        // panel could not be closed.
        m_btClose->SetDisable(true);
        return;
    }
    // Read after the roll, so this is the new grade on success: going from 2 to 3 fills three
    // marks.
    const double g = staff->GetCurGrade(), top = staff->GetTotalGradeNum();
    if (m_SuccessId == 1) {
        FillStrip(top, g);
        m_upAni->PlayAnimation(1);
        PlaySound(uisound.wand_upgrade);
    } else if (m_SuccessId == 0) {
        Reveal(*m_failText, true);
        m_failText->SetText("hint_reforge_failure");
        // OnTimingMsg hides the text again when this timed message comes back.
        m_failText->SetTimingMsg(3);
    }
    UpdateAtkValue(g);
    game().module<tabstaffframe>().UpdateTagInfo();
    if (g >= top) {
        Reveal(*m_atkInfo, false);
        EnableShowMaxTip(true);
        FillStrip(top, top);
    }
    // Cleared once shown, so that another end event does not repeat the result.
    m_SuccessId = kNoResult;
    auto& kit = game().module<uiglobal>();
    // Press greyed both pay buttons. They come back only below the top grade and for a currency
    // that has a price.
    kit.EnableUpgradeGoldBt(g < top && staff->GetUpgradeGold(g) > 0);
    kit.EnableUpgradeDiaBt(g < top && staff->GetUpgradeDiamond(g) > 0);
    m_btClose->SetDisable(true);
    // Must stay after the buttons are restored: the lesson greys both pay buttons again.
    if (m_bTeachUpBarOver) TeachBarOver(0);
    if (m_bTeachUpBarOver_Ice) TeachBarOver(1);
    UpdateNeedMetiral();
}

// Leaves closing as the one usable button, shows the teacher's talk panel and sends the id on to
// OnTeachCloseStaffUpPanel, which arms the report made by OnClose. Id 0 is the plain lesson, 1 the
// ice one.
void equipupgrade::TeachBarOver(double id) {
    m_btClose->SetDisable(true);
    m_btDia->SetDisable(false);
    m_btGold->SetDisable(false);
    Global& g = global();
    game().module<talkdialog>().SetText("teach_openstore_staff_closestaff");
    SendScriptMsg(g, route::playerteach_ui_OnShowTalkPanel, kWindow, "CloseTeach", Talk_RT);
    SendScriptMsg(g, route::equipupgrade_OnTeachCloseStaffUpPanel, "lp", "wp", id);
    if (id == 0) m_bTeachUpBarOver = false;
    else m_bTeachUpBarOver_Ice = false;
}

void equipupgrade::OnTimingMsg(const Value& control) {
    // Messages from controls other than the failure text are ignored.
    if (m_failText && control.asHost() == static_cast<HostObject*>(m_failText)) Reveal(*m_failText, false);
}

// ---- Closing ----

void equipupgrade::OnBack() {
    // Back follows the close button. While that is greyed, during forging or a lesson, Back does
    // nothing either.
    if (m_btClose && m_btClose->IsActive()) OnClose({});
}

void equipupgrade::OnClose(const Value&) {
    layout().ShowWindow(kWindow, false);
    PlaySound(uisound.bt_close);
    Global& g = global();
    // Only an armed lesson is told of the close; clearing the flags keeps later closes from
    // reporting again.
    if (m_bTeachClose) SendScriptMsg(g, route::playerteach_ui_HandleClickEvent, "lp", "wp", TE_Staff_Up_OnClose);
    if (m_bTeachClose_Ice) SendScriptMsg(g, route::playerteach_ui_HandleClickEvent, "lp", "wp", TE_Staff_Up_OnClose_Ice);
    m_bTeachClose = false;
    m_bTeachClose_Ice = false;
    if (m_window)
        for (const char* bg : kBackgrounds) Child<UiStatic>(bg)->StopAnimation();
    // The link to the 3D frame lasts for one opening and has to be switched on again by
    // EnableUpdate3dFrameState.
    m_bUpdate3dButtonState = false;
}

// ---- Routed calls ----

double equipupgrade::OnTeachUpgrade(const Value&, const Value&, const Value&) {
    // Only arms the flag; the report goes out with the next press of pay type 0 that gets as far
    // as the roll.
    m_bTeachUpgrade = true;
    return 1;
}

double equipupgrade::OnTeachUpgradeIce(const Value&, const Value&, const Value&) {
    m_bTeachUpgrade_Ice = true;
    return 1;
}

double equipupgrade::OnTeachUpgradeBarOver(const Value&, const Value&, const Value&) {
    // Armed here and used up when the bar ends. The buttons are greyed at once, so nothing can be
    // pressed or closed before that.
    m_bTeachUpBarOver = true;
    GreyForLesson();
    return 1;
}

double equipupgrade::OnTeachUpgradeBarOver_Ice(const Value&, const Value&, const Value&) {
    m_bTeachUpBarOver_Ice = true;
    GreyForLesson();
    return 1;
}

void equipupgrade::GreyForLesson() {
    // The message may arrive before the window exists; the flag set by the caller still holds.
    if (!m_window) return;
    m_btClose->SetDisable(false);
    m_btDia->SetDisable(false);
    m_btGold->SetDisable(false);
}

double equipupgrade::OnTeachCloseStaffUpPanel(const Value&, const Value&, double id) {
    // An id other than 0 and 1 arms nothing and is logged, yet the call still answers 1.
    if (id == 0) m_bTeachClose = true;
    else if (id == 1) m_bTeachClose_Ice = true;
    else Print("OnTeachCloseStaffUpPanel: no lesson " + FormatNumber(id));
    return 1;
}

double equipupgrade::EnableUpdate3dFrameState(const Value&, const Value&, const Value& enable) {
    // Only the number 1 switches this on; other numbers and values that are not numbers switch it
    // off.
    m_bUpdate3dButtonState = enable.isNumber() && enable.asNumber() == 1;
    return 1;
}

const MethodTable& equipupgrade::Methods() {
    // Built on the first call and shared by later ones. It extends the base window's table, and a
    // handler missing here cannot be reached by name through it.
    static const MethodTable t{WindowModule::Methods(),
                               {{"OnShow", &equipupgrade::OnShow},
                                {"OnLoadingOver", &equipupgrade::OnLoadingOver},
                                {"OnTimingMsg", &equipupgrade::OnTimingMsg},
                                {"OnGold", &equipupgrade::OnGold},
                                {"OnDia", &equipupgrade::OnDia},
                                {"OnClose", &equipupgrade::OnClose},
                                {"OnMinBtn", &equipupgrade::OnMinBtn},
                                {"OnMaxBtn", &equipupgrade::OnMaxBtn},
                                {"UpdateNeedMetiral", &equipupgrade::UpdateNeedMetiral},
                                {"EnterLoadingState", &equipupgrade::EnterLoadingState},
                                {"EnableShowMaxTip", &equipupgrade::EnableShowMaxTip},
                                {"OnTeachUpgrade", &equipupgrade::OnTeachUpgrade},
                                {"OnTeachUpgradeIce", &equipupgrade::OnTeachUpgradeIce},
                                {"OnTeachUpgradeBarOver", &equipupgrade::OnTeachUpgradeBarOver},
                                {"OnTeachUpgradeBarOver_Ice", &equipupgrade::OnTeachUpgradeBarOver_Ice},
                                {"OnTeachCloseStaffUpPanel", &equipupgrade::OnTeachCloseStaffUpPanel},
                                {"EnableUpdate3dFrameState", &equipupgrade::EnableUpdate3dFrameState}}};
    return t;
}

}  // namespace ck::ui
