/*
 * Drives the market's detail panel, one window that shows a staff, trap, pet, potion or hot item
 * beside a 3D preview. The market's tabs fill in texts, tags and rows and set a mode; the mode
 * then decides which controls are visible, what the two buttons look like and what they do.
 * Entering a mode, except the trap's, copies the tab's current item name into this module, so the
 * tab must have chosen its item first. A press goes through OnAction back to the tab that owns the
 * item, and the panel then rereads stock and grades from the host.
 */
#include "logic/ui/frameof3d.h"

#include <algorithm>
#include <cmath>

#include "host/classes.h"
#include "host/managers.h"
#include "host/property.h"
#include "host/text_table.h"
#include "host/ui/bars.h"
#include "host/ui/button.h"
#include "host/ui/panels.h"
#include "host/ui/static.h"
#include "host/ui/table.h"
#include "logic/core/game.h"
#include "logic/core/routes.h"
#include "logic/scripts/property.h"
#include "logic/ui/playerteach_ui.h"
#include "logic/ui/tabdrugframe.h"
#include "logic/ui/tabhotframe.h"
#include "logic/ui/tabpetframe.h"
#include "logic/ui/tabstaffframe.h"
#include "logic/ui/tabtrapframe.h"
#include "logic/ui/uiglobal.h"
#include "logic/ui/uisound.h"

namespace ck::ui {

namespace {

constexpr const char* kPriceArea[] = {"GoldSym", "DiaSym", "GoldValue", "DiaValue"};
// The pet area's texts and images; its two bars and two booster buttons go with them.
constexpr const char* kPetArea[] = {"GradeSym", "LpSym",   "PetGrade", "PetLp",   "Exp2Tip",
                                    "Exp4Tip",  "Exp2Num", "Exp4Num",  "ExpIcon", "AbilityBg"};

// The staff's upgrade button greys from this grade on, whatever its own top grade.
constexpr double kPanelTopGrade = 5;
constexpr double kRotStep = 0.15;
constexpr double kBoosterSeconds = 1800;

// Sets both switches together, so a control hidden by one mode comes back fully when another mode
// reveals it.
void Reveal(UiControl& c, bool show) {
    c.SetVisible(show);
    c.Show(show);
}

// Rounds halves upward by flooring after adding 0.5: 41.5 becomes 42 and 41.4 becomes 41.
double Round(double v) { return std::floor(v + 0.5); }

}  // namespace

void frameof3d::OnInit() {
    // The cast gives null when the window is of another kind. The preview methods test m_view and
    // do nothing then, while texts and buttons go on working.
    m_view = dynamic_cast<Ui3dView*>(m_window);
    if (!m_view) Print("frameof3d: the window is not a 3D view");
    m_itemName = Child<UiStatic>("ItemName");
    m_itemInfo = Child<UiStatic>("ItemInfo");
    m_count = Child<UiStatic>("Count");
    m_sketch = Child<UiStatic>("Sketch");
    m_goldValue = Child<UiStatic>("GoldValue");
    m_diaValue = Child<UiStatic>("DiaValue");
    m_goldSym = Child<UiStatic>("GoldSym");
    m_diaSym = Child<UiStatic>("DiaSym");
    m_tags = Child<UiTextTableBox>("ItemTag");
    m_abilities = Child<UiTextTableBox>("AbilityInfo");
    m_btGold = Child<UiButton>("GoldBt");
    m_btDia = Child<UiButton>("DiaBt");
    m_btClose = Child<UiButton>("Close");
    m_rotBt = Child<UiButton>("RotBt");
    m_tabs = Child<UiTabControl>("DrugTabCtrl");
    m_gradeBar = Child<UiProgressBar>("GradeBar");
    m_lpBar = Child<UiProgressBar>("LpBar");
    Reveal(*Child<UiStatic>("ExpIcon"), false);
    Child<UiStatic>("Exp2Tip")->SetText("exp2");
    Child<UiStatic>("Exp4Tip")->SetText("exp4");
    m_gradeBar->EnableShowNum(false);
    m_lpBar->EnableShowNum(false);
    m_window->SetPriority(0);
    // Fonts and colours of the texts: the shop's usual name, price and caption styles.
    m_itemName->SetFontSize(28);
    m_itemInfo->SetFontSize(20);
    m_itemInfo->SetColor(154, 141, 111);
    m_goldValue->SetColor(240, 150, 8);
    m_diaValue->SetColor(128, 211, 250);
    for (UiStatic* s : {m_goldValue, m_diaValue, m_count}) s->SetFontSize(24);
}

// An empty key skips the table lookup. A missing record is written to the log and returned as
// null, so callers must test the result before using it.
PropertyItem* frameof3d::Record(const char* category, const std::string& key) {
    PropertyItem* item = key.empty() ? nullptr : host().property().GetPropertyTable(category, key);
    if (!item) Print("frameof3d: no " + std::string(category) + " record " + key);
    return item;
}

double frameof3d::Held(const char* category, const std::string& key) {
    return host().items().GetItemNum(category, key);
}

// ---- Texts, tags and rows ----

void frameof3d::SetItemNameText(const std::string& key) { m_itemName->SetText(key); }
void frameof3d::SetItemNameSplicingText(const std::string& key, const std::string& text) {
    m_itemName->SplicingStringText(key, text);
}
void frameof3d::SetItemName(const Value& value) { m_itemName->SetString(value); }
void frameof3d::SetItemInfo(const std::string& key) { m_itemInfo->SetText(key); }

// The counter goes back to zero with the rows, so the captions of the next item start at
// "tagitem0" again.
void frameof3d::ClearTags() {
    m_tags->Clear();
    m_TagCount = 0;
}

void frameof3d::AddItemTag(const Value& title, const Value& content) {
    TextTable& row = host().classes().NewTextTable();
    row.SetSize(1, 2);
    // The caption uses the counter before it is raised, which gives each row since the last clear
    // its own name: "tagitem0", "tagitem1" and so on.
    row.SetCaption("tagitem" + FormatNumber(m_TagCount));
    row.SetFontSize(24);
    row.SetColumRatio(0, 0.5);
    row.SetColumRatio(1, 0.4);
    row.AddFontText(title, 0, 0, 1);
    row.AddFontText(content, 0, 1, 1);
    m_tags->AddTextTableRef(row);
    ++m_TagCount;
}

void frameof3d::AddTrapAbilityInfo(bool clear, const std::string& key, const Value& value, double r, double g,
                                   double b) {
    // The caller passes true with the first row of a new list and false with the rest; true on a
    // later row would drop the ones before it.
    if (clear) m_abilities->Clear();
    TextTable& row = NewTwoColumnRow(host(), 17, 0.89, 0.1, r, g, b);
    row.AddFontStr(key, 0, 0, 1);
    row.AddFontText(value, 0, 1, 1);
    m_abilities->AddTextTableRef(row);
}

void frameof3d::AddPetAbilityInfo(bool clear, const std::string& key, const Value& value, double r, double g,
                                  double b, const Value& suffix, const Value& literal) {
    if (clear) m_abilities->Clear();
    // The columns are the reverse of a trap's row: the narrow first one holds the value with its
    // plus sign, so 5 reads "+5", and the wide second one holds the name.
    TextTable& row = NewTwoColumnRow(host(), 16, 0.1, 0.89, r, g, b);
    row.AddFontText("+" + value.toString(), 0, 0, 1);
    row.AddFontStr(key, 0, 1, 1);
    // A suffix continues the name's cell: a text key, or a literal text when flagged.
    if (suffix.isString()) {
        // The suffix is added to the same cell as the name, so it has to come after it. Without a
        // string suffix the row ends with the name.
        if (literal.truthy()) row.AddFontText(suffix, 0, 1, 1);
        else row.AddFontStr(suffix.asString(), 0, 1, 1);
    }
    m_abilities->AddTextTableRef(row);
}

void frameof3d::ClearAbilityInfo() { m_abilities->Clear(); }

void frameof3d::EnableShowRotArrow(bool on) {
    for (const char* arrow : {"RotArrowL", "RotArrowR"}) Reveal(*Child<UiStatic>(arrow), on);
}

// ---- The 3D preview ----

void frameof3d::EnableRotAuto(bool on) {
    if (m_view) m_view->IsAutoRot(on);
}
void frameof3d::SetDistance(double distance) {
    if (m_view) m_view->SetDistance(distance);
}
void frameof3d::Rot3d(double x, double y, double z) {
    if (m_view) m_view->Rot3D(x, y, z);
}
void frameof3d::Set3dInfo(const std::string& area, const std::string& file, double rotZ) {
    if (m_view) m_view->Set3dInfo(area, file, rotZ);
}
void frameof3d::SetMaterial(double state, const std::string& file) {
    if (m_view) m_view->SetMaterial(state, file);
}

void frameof3d::ShowConsumable(double mode, const std::string& nameKey, const std::string& infoKey,
                               const std::string& effect) {
    // Whatever an earlier staff or pet left in the tags and the ability rows goes.
    ClearTags();
    ClearAbilityInfo();
    SetItemNameText(nameKey);
    SetItemInfo(infoKey);
    SetCurLable(4);
    EnableShowRotArrow(false);
    EnableRotAuto(false);
    SetDistance(9);
    Set3dInfo("ObjRect", effect, -1.9);
    // The mode comes after the texts and the preview, since it colours the name and sets up the
    // buttons. It also rereads the tab's current item, which may differ from the keys passed in if
    // the tab was not updated first.
    SetCurEventType(mode);
    layout().DoModule(kWindow);
}

// ---- Modes ----

void frameof3d::SetCurEventType(double mode) {
    m_curEventType = mode;
    InitButtonState();
}

void frameof3d::InitButtonState() {
    // An unknown mode is only logged. The controls keep the look of the previous mode, while
    // OnAction finds no branch for the new one and does nothing.
    if (m_curEventType == EventType::STAFF_EQUIP_UPGRADE) SetBtToStaffState();
    else if (m_curEventType == EventType::TRAP_TRAP_UPGRADE) SetBtToTrapState();
    else if (m_curEventType == EventType::PET_FEED) SetBtToPetState();
    else if (m_curEventType == EventType::Drug_Buy) SetBtToDrugState();
    else if (m_curEventType == EventType::Hot_Buy) SetBtToHotState();
    else Print("frameof3d: no mode " + FormatNumber(m_curEventType));
}

void frameof3d::ShowPriceArea(bool show) {
    for (const char* c : kPriceArea) Reveal(*Child<UiStatic>(c), show);
}

void frameof3d::ShowPetArea(bool show) {
    for (const char* c : kPetArea) Reveal(*Child<UiStatic>(c), show);
    Reveal(*m_lpBar, show);
    Reveal(*m_gradeBar, show);
    for (const char* c : {"Exp2", "Exp4"}) Reveal(*Child<UiButton>(c), show);
}

// Each button has a resting and a pressed image, and they are replaced together; otherwise a press
// would flash the image of the mode before.
void frameof3d::SetFaces(const char* gold, const char* goldDown, const char* dia, const char* diaDown) {
    m_btGold->PlaySymbol(gold);
    m_btGold->SetMouseDownSymbol(goldDown);
    m_btDia->PlaySymbol(dia);
    m_btDia->SetMouseDownSymbol(diaDown);
}

void frameof3d::SetBtToStaffState() {
    m_curStaffName = game().module<tabstaffframe>().GetCurStaffName();
    ShowPriceArea(false);
    ShowPetArea(false);
    SetFaces("StaffEquip_Bt_UP", "StaffEquip_Bt_DOWN", "StaffUpGrade_Bt_UP", "StaffUpGrade_Bt_DOWN");
    Reveal(*m_btGold, true);
    Reveal(*m_btDia, true);
    // SetDisable takes true for usable, so a staff the player holds enables both buttons here.
    // UpdateEquipStaffState, called below, then narrows this by slot and grade.
    const bool held = Held("wand", m_curStaffName) > 0;
    m_btGold->SetDisable(held);
    m_btDia->SetDisable(held);
    Reveal(*m_tabs, false);
    Reveal(*m_sketch, false);
    Reveal(*m_count, false);
    SendScriptMsg(global(), route::equipupgrade_EnableUpdate3dFrameState, "lp", "wp", 1);
    UpdateEquipStaffState();
    if (PropertyItem* staff = Record("wand", m_curStaffName)) {
        // Grades 1 to 3 get a white name and any other value an orange one.
        const double tier = staff->GetGrade();
        if (tier == 1 || tier == 2 || tier == 3) m_itemName->SetColor(255, 255, 255);
        else m_itemName->SetColor(255, 144, 0);
    }
}

void frameof3d::UpdateEquipStaffState() {
    if (!m_window) return;
    // Without the staff there is nothing to equip or upgrade, so both buttons are locked before
    // slots and grade are looked at.
    if (Held("wand", m_curStaffName) <= 0) {
        m_btGold->SetDisable(false);
        m_btDia->SetDisable(false);
        return;
    }
    UserItemMgr& items = host().items();
    bool equipped = false;
    // The staff counts as equipped if any of the three slots holds its name. The equip button is
    // then locked, because true means usable and the negated result is passed.
    for (double slot : {0.0, 1.0, 2.0}) equipped = equipped || items.GetPlayerOwnStaff(slot) == m_curStaffName;
    m_btGold->SetDisable(!equipped);
    PropertyItem* staff = Record("wand", m_curStaffName);
    // A staff at grade 4 can still be upgraded here and one at 5 cannot. A missing record also
    // locks the button, since the null test fails first.
    m_btDia->SetDisable(staff && staff->GetCurGrade() < kPanelTopGrade);
}

// A trap has one action, upgrading, so only the diamond-side button is shown, and OnAction ignores
// the gold side in this mode.
void frameof3d::SetBtToTrapState() {
    m_itemName->SetColor(255, 97, 0);
    ShowPriceArea(false);
    ShowPetArea(false);
    Reveal(*m_btGold, false);
    m_btDia->PlaySymbol("TrapUpGrade_Bt_UP");
    m_btDia->SetMouseDownSymbol("TrapUpGrade_Bt_DOWN");
    Reveal(*m_btDia, true);
    // Usable as the trap tab's own upgrade button always is, whatever mode came before.
    m_btDia->SetDisable(true);
    Reveal(*m_tabs, false);
    Reveal(*m_sketch, false);
    Reveal(*m_count, false);
}

void frameof3d::SetBtToPetState() {
    // The price area is reused for food: its symbols become fish and ham, and UpdateFoodCounts
    // writes the amounts held where prices stand in the buying modes.
    ShowPriceArea(true);
    m_goldSym->PlaySymbol("drug_fish");
    m_diaSym->PlaySymbol("drug_ham");
    SetFaces("GoldPay_Bt_UP", "GoldPay_Bt_DOWN", "DiaPay_Bt_UP", "DiaPay_Bt_DOWN");
    Reveal(*m_btGold, true);
    Reveal(*m_btDia, true);
    Reveal(*m_tabs, false);
    Reveal(*m_sketch, false);
    Reveal(*m_count, false);
    // The name must be set before UpdatePetBar, which looks the pet up by it; otherwise the bars
    // would show the pet chosen before.
    m_curPetName = game().module<tabpetframe>().GetCurPetName();
    UpdatePetBar();
    UpdateFoodCounts();
    const bool held = Held("pet", m_curPetName) > 0;
    m_btGold->SetDisable(held);
    m_btDia->SetDisable(held);
    Pet* pet = held ? host().pets().GetPetTable(m_curPetName) : nullptr;
    double q = pet ? pet->GetHideAbilityNum() : 0;
    // The hidden ability count decides the name's colour, and at zero the rounded ordinary count
    // less one stands in. With 0 hidden and 3 ordinary, floor(3 - 1 + 0.5) is 2, the pink name. A
    // pet not held stays at 0 and gets the orange one.
    if (q == 0) q = pet ? std::floor(pet->GetMyAbilityNum() - 1 + 0.5) : 0;
    if (q == 1) m_itemName->SetColor(255, 255, 255);
    else if (q == 2) m_itemName->SetColor(255, 0, 216);
    else m_itemName->SetColor(255, 97, 0);
}

void frameof3d::UpdateFoodCounts() {
    m_goldValue->SetString(Held("drug", "petfood1"));
    m_diaValue->SetString(Held("drug", "petfood2"));
}

void frameof3d::UpdatePetBar() {
    if (!m_window) return;
    auto& exp2 = *Child<UiStatic>("Exp2Num");
    auto& exp4 = *Child<UiStatic>("Exp4Num");
    // The pet table is asked only for a pet the player holds. Without one the whole area is hidden
    // and the booster counts are set to "x0", so no numbers of an earlier pet remain.
    Pet* pet = Held("pet", m_curPetName) > 0 ? host().pets().GetPetTable(m_curPetName) : nullptr;
    if (!pet) {
        ShowPetArea(false);
        exp2.SetString("x0");
        exp4.SetString("x0");
        return;
    }
    // This reveals the booster icon along with the rest, so the icon has to be settled afterwards:
    // it stays for a booster of 2 or 4 and is hidden again for any other value.
    ShowPetArea(true);
    auto& icon = *Child<UiStatic>("ExpIcon");
    icon.SetDisable(pet->IsSummon());
    const double booster = pet->GetExpType();
    if (booster == 2 || booster == 4) {
        Reveal(icon, true);
        icon.PlaySymbol(booster == 2 ? "Exp2UpIcon" : "Exp4UpIcon");
    } else {
        Reveal(icon, false);
        icon.PlaySymbol("NULL");
    }
    const double lp = pet->GetCurLP(), maxLp = pet->GetMaxLP();
    m_lpBar->SetMax(maxLp);
    m_lpBar->SetCur(lp);
    // The bar gets the exact values and only the text is rounded, so 41.6 of 50 reads "42/50".
    Child<UiStatic>("PetLp")->SetString(FormatNumber(Round(lp)) + "/" + FormatNumber(Round(maxLp)));
    exp2.SetString("x" + FormatNumber(Held("drug", "item_exp_2")));
    exp4.SetString("x" + FormatNumber(Held("drug", "item_exp_4")));
    // The shown level stops at 100, so 103 reads "Lv100". The bar's maximum is 1 because the pet
    // reports its progress as a ratio.
    const double level = std::min(pet->GetCurLevel(), 100.0);
    Child<UiStatic>("PetGrade")->SetString("Lv" + FormatNumber(Round(level)));
    m_gradeBar->SetMax(1);
    m_gradeBar->SetCur(pet->GetCurLevelRatio());
}

void frameof3d::SetBtToBuyState(const std::string& item) {
    m_itemName->SetColor(255, 97, 0);
    ShowPriceArea(true);
    m_goldSym->PlaySymbol("Gold_St");
    m_diaSym->PlaySymbol("Dia_St");
    SetFaces("GoldPay_Bt_UP", "GoldPay_Bt_DOWN", "DiaPay_Bt_UP", "DiaPay_Bt_DOWN");
    Reveal(*m_btGold, true);
    Reveal(*m_btDia, true);
    Reveal(*m_tabs, true);
    Reveal(*m_count, true);
    Reveal(*m_sketch, false);
    ShowPetArea(false);
    // The tabs are rebuilt on every entry, so the old ones must go first or three more would be
    // added each time. Their positions 0, 1 and 2 are the batch indexes used for pricing and
    // paying.
    m_tabs->ClearLable();
    const char* titles[] = {"x1", "x12", "x50"};
    for (int i = 0; i < 3; ++i) {
        m_tabs->AddLable("tabItem" + std::to_string(i + 1), "", "", "NULL");
        m_tabs->SetTitle(i, titles[i]);
    }
    m_tabs->OnSelectLable(0);
    PropertyItem* record = Record("drug", item);
    if (!record) return;
    const double gold = record->GetPrice(), dia = record->GetDiamondPrice();
    m_goldValue->SetString(gold);
    m_diaValue->SetString(dia);
    // A price of zero means the item is not sold for that currency, and its button is locked: with
    // gold 0 and diamonds 5 only the diamond button works.
    m_btGold->SetDisable(gold > 0);
    m_btDia->SetDisable(dia > 0);
}

void frameof3d::SetBtToDrugState() {
    // The name is stored first because both the shared set-up and the stock text read it. The
    // shared set-up reveals all the buying controls, and the checks after it take away what this
    // potion must not show, so the order matters.
    m_curDrugName = game().module<tabdrugframe>().GetCurDrugName();
    SetBtToBuyState(m_curDrugName);
    PropertyItem* potion = Record("drug", m_curDrugName);
    if (!potion) return;
    const bool sale = potion->IsSale();
    for (UiControl* c : std::initializer_list<UiControl*>{m_btGold, m_btDia, m_goldValue, m_diaValue, m_goldSym,
                                                          m_diaSym, m_tabs})
        Reveal(*c, sale);
    // A potion that can be bought only once has no use for batches or a stock count, so the tabs
    // and the count are hidden. UpdateDrugNumber then chooses between the price and the sketch.
    if (sale && game().module<scripts::property>().IsDrugSaleOnlyOnceTime(m_curDrugName)) {
        Reveal(*m_tabs, false);
        Reveal(*m_count, false);
    }
    UpdateDrugNumber();
}

void frameof3d::UpdateDrugNumber() {
    m_count->SetString("x" + FormatNumber(Held("drug", m_curDrugName)));
    PropertyItem* potion = Record("drug", m_curDrugName);
    // A potion not on sale keeps its buttons hidden, held or not.
    if (!potion || !potion->IsSale() || !game().module<scripts::property>().IsDrugSaleOnlyOnceTime(m_curDrugName))
        return;
    // Once a one-time potion is held, the sketch takes the place of the prices and both pay
    // buttons. This runs after each purchase attempt too, so the panel switches as soon as the
    // stock rises above zero.
    const bool held = Held("drug", m_curDrugName) > 0;
    Reveal(*m_sketch, held);
    ShowPriceArea(!held);
    Reveal(*m_btGold, !held);
    Reveal(*m_btDia, !held);
}

void frameof3d::SetBtToHotState() {
    // The name must be stored before the shared set-up and the stock text, as both use it to find
    // the item.
    m_curHotName = game().module<tabhotframe>().GetCurHotName();
    SetBtToBuyState(m_curHotName);
    UpdateHotNumber();
}

void frameof3d::UpdateHotNumber() { m_count->SetString("x" + FormatNumber(Held("drug", m_curHotName))); }

void frameof3d::OnClickLable(const Value& tabs, double index) {
    // The sender is compared by identity, so a click on some other tab control is ignored. The
    // mode test then keeps the staff, trap and pet modes from overwriting their value texts with
    // prices.
    if (!m_tabs || tabs.asHost() != static_cast<HostObject*>(m_tabs)) return;
    if (m_curEventType == EventType::Drug_Buy || m_curEventType == EventType::Hot_Buy) UpdateDrugButtonValue(index);
}

void frameof3d::UpdateDrugButtonValue(double index) {
    PropertyItem* item = Record("drug", m_curEventType == EventType::Drug_Buy ? m_curDrugName : m_curHotName);
    if (!item) return;
    const double discount = game().module<uiglobal>().g_drugDisCount;
    // Both currencies are priced from the single-item record, the tab index and the discount:
    // index 1, the "x12" tab, asks for the price of that batch. The index is passed on as it came.
    m_goldValue->SetString(DrugBatchPrice(item->GetPrice(), index, discount));
    m_diaValue->SetString(DrugBatchPrice(item->GetDiamondPrice(), index, discount));
}

// ---- Actions ----

void frameof3d::OnAction(bool diamondSide) {
    if (m_curEventType == EventType::STAFF_EQUIP_UPGRADE) {
        auto& staffs = game().module<tabstaffframe>();
        if (diamondSide) {
            // Armed again for this upgrade: the dialog's close disarms it.
            SendScriptMsg(global(), route::equipupgrade_EnableUpdate3dFrameState, "lp", "wp", 1);
            staffs.HandleUpgradeStaff();
        } else {
            staffs.HandleEquipStaff();
        }
        // Equipping and upgrading both change what is allowed next, so the buttons are worked out
        // again after either one.
        UpdateEquipStaffState();
    } else if (m_curEventType == EventType::TRAP_TRAP_UPGRADE) {
        if (diamondSide) game().module<tabtrapframe>().HandleUpgradeTrap();
    } else if (m_curEventType == EventType::PET_FEED) {
        game().module<tabpetframe>().HandleFeedPet(diamondSide ? PetFood::PF_HAM : PetFood::PF_FISH);
        // Feeding can change the pet's condition and the food left, and they are drawn by separate
        // methods, so both are called.
        UpdatePetBar();
        UpdateFoodCounts();
    } else if (m_curEventType == EventType::Drug_Buy) {
        auto& potions = game().module<tabdrugframe>();
        // The tab is given the batch chosen in this panel before it is asked to pay, because the
        // payment call carries no amount. With the two swapped, a purchase would use the tab's
        // earlier choice.
        potions.SelectTabCtrl(m_tabs->GetCurIndex());
        diamondSide ? potions.HandleDiaPay() : potions.HandleGoldPay();
        UpdateDrugNumber();
    } else if (m_curEventType == EventType::Hot_Buy) {
        auto& hot = game().module<tabhotframe>();
        hot.SelectTabCtrl(m_tabs->GetCurIndex());
        diamondSide ? hot.HandleDiaPay() : hot.HandleGodlPay();
        UpdateHotNumber();
    }
}

void frameof3d::FeedExp(double multiplier) {
    // Only 2 picks the first booster; any other multiplier takes the second one's item, yet is
    // itself passed on to the pet.
    const std::string item = multiplier == 2 ? "item_exp_2" : "item_exp_4";
    const double n = Held("drug", item);
    if (n <= 0) {
        Print("the item Num of " + item + " is not enough");
        return;
    }
    // Stock and pet are both checked before anything changes, so a failed call neither uses up a
    // booster nor touches the pet.
    Pet* pet = Held("pet", m_curPetName) > 0 ? host().pets().GetPetTable(m_curPetName) : nullptr;
    if (!pet) {
        Print("frameof3d: no pet " + m_curPetName + " to boost");
        return;
    }
    pet->SetExpType(multiplier, kBoosterSeconds);
    // The host is given the new total and not a difference: with 3 held, 2 is stored. The redraw
    // comes after this, so the panel shows the lowered count.
    host().items().SetItemNum("drug", item, n - 1);
    UpdatePetBar();
    game().module<tabpetframe>().UpdateHasPaydValue();
    // The lesson's step is reported only after a booster was really applied, as the early returns
    // above skip it, and only once for each arming.
    if (multiplier == 2 && m_bTeachExp2) {
        SendScriptMsg(global(), route::playerteach_ui_HandleClickEvent, "lp", "wp", TE_PET_CLICK_EXP2);
        m_bTeachExp2 = false;
    }
}

double frameof3d::OnMouseMotion(const Value& control, double x, double) {
    // Turning by hand works only for movement over the rotation control and only under the pet
    // label; other motion returns before rot_x is touched.
    if (!m_rotBt || control.asHost() != static_cast<HostObject*>(m_rotBt) || m_Lable != kPetLable) return 0;
    // The step has a fixed size and only its sign depends on the pointer: moving from 100 to 130
    // turns by 0.15, the same as moving to 101. An unchanged x counts as a move to the left.
    if (m_view) m_view->RotAccumulateY(x > rot_x ? kRotStep : -kRotStep);
    rot_x = x;
    return 0;
}

void frameof3d::OnClose(const Value&) {
    // The ability rows are emptied on closing, while the tags stay until ClearTags is called.
    m_abilities->Clear();
    layout().ShowWindow(kWindow, false);
    PlaySound(uisound.bt_close);
    // The lesson hears of the exit after the window is hidden, and the flag is dropped so that
    // later closings are not reported.
    if (m_bTeachExit) {
        SendScriptMsg(global(), route::playerteach_ui_HandleClickEvent, "lp", "wp", TE_FRAME3D_EXIT);
        m_bTeachExit = false;
    }
}

// As the market's own back key: not while a lesson has greyed "Close", or the lesson
// would wait for a press that can no longer come.
bool frameof3d::OnKeyUp(const Value& window, double key) {
    Print("frameof3d OnKeyUp " + FormatNumber(key));
    // Escape closes through OnClose, so the sound, the clearing and the lesson's report happen as
    // with a press on the button. Other keys are only logged, and the result is true in every
    // case.
    if (key == KEY_ESC && IsOwn(window) && m_btClose && m_btClose->IsActive()) OnClose({});
    return true;
}

double frameof3d::OnExit3dPanel(const Value&, const Value&, const Value&) {
    // Only arms the report: OnClose sends it and clears the flag, however long the panel stays
    // open in between.
    m_bTeachExit = true;
    return 1;
}

double frameof3d::OnExp2(const Value&, const Value&, const Value&) {
    // The report waits for a double booster to be used; FeedExp with 4 leaves the flag armed.
    m_bTeachExp2 = true;
    return 1;
}

const MethodTable& frameof3d::Methods() {
    // Built on the first call and then shared. The strings are the names handlers are found by, so
    // renaming a method in C++ must leave its string as it is.
    static const MethodTable t{WindowModule::Methods(),
                               {{"SetItemNameText", &frameof3d::SetItemNameText},
                                {"SetItemNameSplicingText", &frameof3d::SetItemNameSplicingText},
                                {"SetItemName", &frameof3d::SetItemName},
                                {"SetItemInfo", &frameof3d::SetItemInfo},
                                {"ClearTags", &frameof3d::ClearTags},
                                {"AddItemTag", &frameof3d::AddItemTag},
                                {"AddTrapAbilityInfo", &frameof3d::AddTrapAbilityInfo},
                                {"AddPetAbilityInfo", &frameof3d::AddPetAbilityInfo},
                                {"SetCurLable", &frameof3d::SetCurLable},
                                {"EnableShowRotArrow", &frameof3d::EnableShowRotArrow},
                                {"EnableRotAuto", &frameof3d::EnableRotAuto},
                                {"SetDistance", &frameof3d::SetDistance},
                                {"Rot3d", &frameof3d::Rot3d},
                                {"Set3dInfo", &frameof3d::Set3dInfo},
                                {"SetMaterial", &frameof3d::SetMaterial},
                                {"SetCurEventType", &frameof3d::SetCurEventType},
                                {"UpdateEquipStaffState", &frameof3d::UpdateEquipStaffState},
                                {"OnGoldClick", &frameof3d::OnGoldClick},
                                {"OnDiaClick", &frameof3d::OnDiaClick},
                                {"OnClose", &frameof3d::OnClose},
                                {"OnMouseMotion", &frameof3d::OnMouseMotion},
                                {"OnMouseDown", &frameof3d::OnMouseDown},
                                {"OnMouseUp", &frameof3d::OnMouseUp},
                                {"OnClickLable", &frameof3d::OnClickLable},
                                {"OnFeedExp2", &frameof3d::OnFeedExp2},
                                {"OnFeedExp4", &frameof3d::OnFeedExp4},
                                {"OnKeyUp", &frameof3d::OnKeyUp},
                                {"OnExit3dPanel", &frameof3d::OnExit3dPanel},
                                {"OnExp2", &frameof3d::OnExp2}}};
    return t;
}

}  // namespace ck::ui
