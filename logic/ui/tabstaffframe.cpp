/*
 * Lists the staffs on sale, keeps each row in step with what the player owns, holds and can
 * unlock, and carries out buying, equipping and upgrading. GetItemData on the table is expected to
 * call back OnGetItemData, which stores the row's staff in m_szCurName, and the code after the
 * call works on that name. Loops over the rows therefore move m_szCurName too. Clicks arrive in
 * OnEvent, which picks the action by caption and ownership. A purchase or an equip leaves a note
 * that OnEventOver later turns into a selection and a scroll position.
 */
#include "logic/ui/tabstaffframe.h"

#include <algorithm>
#include <array>

#include "host/entity_manager.h"
#include "host/managers.h"
#include "host/property.h"
#include "host/ui/button.h"
#include "host/ui/static.h"
#include "host/ui/table.h"
#include "logic/core/game.h"
#include "logic/core/routes.h"
#include "logic/scripts/global.h"
#include "logic/scripts/pet_ability.h"
#include "logic/scripts/property.h"
#include "logic/ui/equipupgrade.h"
#include "logic/ui/frameof3d.h"
#include "logic/ui/market.h"
#include "logic/ui/nomoneytip.h"
#include "logic/ui/playerteach_ui.h"
#include "logic/ui/uiglobal.h"
#include "logic/ui/uisound.h"

namespace ck::ui {

namespace {

constexpr const char* kCategory = "wand";

// The images that depend on the element; the rest of a row's look comes from the staff's own
// record.
struct ElementLook {
    const char* symbol;  // staff image, the tier appended
    const char* nature;  // element image
};
// Indexed by element number: 0 fire, 1 ice, 2 thunder. kElementButtons and the equip slots use the
// same order, so a change here has to be made in both places.
constexpr std::array<ElementLook, 3> kLooks{{
    {"wand_fire_lv", "Staff_Fire"},
    {"wand_ice_lv", "Staff_Ice"},
    {"wand_thunder_lv", "Staff_Thunder"},
}};

// The analytics value of a bought staff; the first tier of each element and the
// second fire staff send none.
struct PurchaseEvent {
    // The key is compared with the staff's catalogue name, so it must match it letter for letter;
    // a name without an entry simply sends no event.
    std::string_view key, value;
};
constexpr PurchaseEvent kPurchaseEvents[] = {
    {"fire_lv3", "fire_3"},         {"FlameBird_lv1", "fire_4"},      {"fire_sacred", "fire_5"},
    {"IceBlade_lv2", "ice_2"},      {"ice_lv3", "ice_3"},             {"IceBirds_lv1", "ice_4"},
    {"ice_lv5", "ice_5"},           {"thunder_lv3", "lightning_2"},   {"LightningSpirl_lv1", "lightning_3"},
    {"LightningChain_lv2", "lightning_4"}, {"thunder_lv5", "lightning_5"},
};

// The check buttons of the "fight" window, in element order; HandleEquipStaff indexes them with
// the result of ElementIndex.
constexpr const char* kElementButtons[] = {"FireBt", "IceBt", "ThunderBt"};

// Turns the element of a record, held as a double, into an array index. The result is empty for a
// value WholeIn does not accept, so callers must test it before indexing kLooks or
// kElementButtons.
std::optional<size_t> ElementIndex(double element) {
    if (const auto e = WholeIn(element, 0, 2)) return static_cast<size_t>(*e);
    return std::nullopt;
}

// The suffix behind a staff's name for its upgrade grade: grade 2 gives "+2". The tier is a
// different number, read with GetGrade.
std::string GradeText(double grade) { return "+" + FormatNumber(grade); }

// Sets both visibility switches from one value, so that they cannot end up disagreeing.
void Reveal(UiControl& c, bool show) {
    c.SetVisible(show);
    c.Show(show);
}

// A price of 0 or less is not on sale for that currency.
void ShowPrice(UiTableItem& row, const char* value, const char* button, double price) {
    // Mind the sense of SetDisable on these buttons: true is passed when the button is to be
    // usable, here when there is a price. The other calls for goldpay and diamondpay follow the
    // same sense.
    row.Child<UiStatic>(value).SetString(price > 0 ? Value(price) : Value("--"));
    row.Child<UiButton>(button).SetDisable(price > 0);
}

}  // namespace

void tabstaffframe::OnInit() {
    m_tableStaff = Child<UiTable>("stafftable");
    m_tableStaff->SetFillMaskExpand(80, 20);
}

void tabstaffframe::OnBack() { MarketPageBack(game()); }

// Refreshes the page only when the window shown is this one.
void tabstaffframe::OnShow(const Value& window) {
    if (IsOwn(window)) AddStaff();
}

// Compares the object behind the event's table with m_tableStaff by address. It is false until
// OnInit has found the table, so handlers that pass this check can use the pointer without testing
// it again.
bool tabstaffframe::IsOwnTable(const Value& table) const {
    return m_tableStaff && table.asHost() == static_cast<HostObject*>(m_tableStaff);
}

// The debug line is printed here, so callers only need to test for null and leave.
PropertyItem* tabstaffframe::Record(const std::string& key) {
    PropertyItem* staff = host().property().GetPropertyTable(kCategory, key);
    if (!staff) Print("tabstaffframe: no staff record " + key);
    return staff;
}

bool tabstaffframe::Owned(const std::string& key) { return host().items().GetItemNum(kCategory, key) > 0; }

double tabstaffframe::PlayerLevel() { return host().entities().GetPlayer().GetCurGrade(); }

// Reads the row at m_curTabSelectItem afresh instead of relying on m_szCurName, which loops over
// the rows may have left on another staff. On success m_szCurName, the category and the element
// belong to the selected row again.
PropertyItem* tabstaffframe::ReadSelected() {
    if (!m_tableStaff) return nullptr;
    if (m_curTabSelectItem < 0 || m_curTabSelectItem >= m_tableStaff->GetItemNum()) {
        Print("tabstaffframe: no row " + FormatNumber(m_curTabSelectItem));
        return nullptr;
    }
    // Has to come before Record: this call is what brings the selected row's name into
    // m_szCurName.
    m_tableStaff->GetItemData(m_curTabSelectItem);
    return Record(m_szCurName);
}

// Called when the page is shown and after a purchase. With m_bAddItem false the rows stay as they
// are and just their states are refreshed.
void tabstaffframe::AddStaff() {
    if (!m_tableStaff) return;
    m_tableStaff->SetFillMaskExpand(80, 20);
    m_tableStaff->Reset();
    m_tableStaff->SetSelectAniCaption("BG");
    if (m_bAddItem) {
        m_tableStaff->ClearItem();
        // Goes back to 0 together with ClearItem, because AddTableItem uses this count as the
        // index of the row it has just added.
        m_iStaffItemCount = 0;
        // The three calls share m_iStaffItemCount, so the rows of ice follow those of fire and the
        // rows of thunder come last.
        for (double element : {0.0, 1.0, 2.0}) AddTableItem(element);
        m_tableStaff->UpdateItemInfo();
        UpdateStaffValue();
        m_tableStaff->StaffOder(3);
    }
    // Runs in both cases: after a rebuild it refreshes the rows in their new order, otherwise it
    // is the only refresh.
    UpdateStaffValue();
}

// Works in two passes over the catalogue. The first finds the highest tier owned of this element,
// the second adds the staffs up to the limit derived from it.
void tabstaffframe::AddTableItem(double element) {
    PropertyMgr& catalogue = host().property();
    const double count = catalogue.GetCount(kCategory);
    double owned = 0;
    for (double i = 0; i < count; ++i) {
        const std::string key = catalogue.GetName(kCategory, i);
        PropertyItem* staff = catalogue.GetPropertyTable(kCategory, key);
        // The highest tier counts, not the number of staffs: owning tiers 1 and 3 gives 3, which
        // opens tier 4. Staffs hidden by IsShow are still counted as owned here.
        if (staff && staff->GetElement() == element && Owned(key)) owned = std::max(owned, staff->GetGrade());
    }
    // The first tiers stand open before any is owned: fire up to 3, ice and thunder up to 2.
    double limit = owned + 1;
    // Owning fire tier 1 gives 1 + 1 = 2, which is raised to 3, so two further tiers are listed at
    // once.
    if (element == 0 && limit == 2) limit = 3;
    // With no ice or thunder staff owned the limit is 0 + 1 = 1, raised to 2. Once a tier 1 is
    // owned the limit is 2 without this line.
    if (element != 0 && limit == 1) limit = 2;
    for (double i = 0; i < count; ++i) {
        const std::string key = catalogue.GetName(kCategory, i);
        PropertyItem* staff = catalogue.GetPropertyTable(kCategory, key);
        if (!staff || !staff->IsShow() || staff->GetElement() != element || staff->GetGrade() > limit) continue;
        m_tableStaff->AddItem(kRowTemplate, kCategory, key, element);
        // The count still holds the number of rows before this one, which is the index of the new
        // row; it may be raised only after the row is filled.
        FillRow(m_tableStaff->GetItem(m_iStaffItemCount), *staff);
        ++m_iStaffItemCount;
    }
}

// Writes the fixed look of a new row and its first values. What changes with ownership, level or
// the equipped staff is written afterwards by UpdateStaffValue, which AddStaff calls once the rows
// exist.
void tabstaffframe::FillRow(UiTableItem& row, PropertyItem& staff) {
    const double tier = staff.GetGrade();
    const auto element = ElementIndex(staff.GetElement());
    if (!element) {
        Print("tabstaffframe: staff " + staff.GetName() + " has no element " + FormatNumber(staff.GetElement()));
        return;
    }
    // Ownership just picks the colour model of the symbol here; the buttons are switched to equip
    // and upgrade in UpdateStaffValue.
    const bool owned = Owned(staff.GetName());
    auto& symbol = row.Child<UiStatic>("StaffSymbol");
    // The tier completes the image name: a fire staff of tier 2 plays "wand_fire_lv2".
    symbol.PlaySymbol(kLooks[*element].symbol + FormatNumber(tier));
    symbol.SetColorModel(owned ? 0 : 1);
    row.Child<UiStatic>("GradeStart").PlaySymbol("GradeStart_Staff_" + FormatNumber(tier));
    row.Child<UiStatic>("Nature").PlaySymbol(kLooks[*element].nature);
    row.Child<UiStatic>("NatureAtk").PlaySymbol(kLooks[*element].nature);

    auto& name = row.Child<UiStatic>("StaffName");
    name.SplicingStringText(staff.GetName(), GradeText(staff.GetCurGrade()));
    name.SetFontSize(26);
    name.SetAlign(0, 1);
    // The colour follows the tier, not the upgrade grade, so raising a tier 3 staff to +5 leaves
    // its name white.
    if (tier >= 4) name.SetColor(255, 144, 0);
    else name.SetColor(255, 255, 255);

    auto& atk = row.Child<UiStatic>("atkValue");
    atk.SetString(staff.GetUpgradeValue(staff.GetCurGrade()));
    atk.SetColor(240, 150, 8);
    atk.SetFontSize(24);
    atk.SetAlign(0, 1);

    ShowPrice(row, "GoldValue", "goldpay", staff.GetPrice());
    ShowPrice(row, "DiaValue", "diamondpay", staff.GetDiamondPrice());
    row.Child<UiStatic>("GoldValue").SetColor(240, 150, 8);
    row.Child<UiStatic>("DiaValue").SetColor(128, 211, 250);
    for (const char* price : {"GoldValue", "DiaValue"}) {
        row.Child<UiStatic>(price).SetFontSize(28);
        row.Child<UiStatic>(price).SetAlign(0, 1);
    }
    auto& lock = row.Child<UiStatic>("LockFont");
    lock.SetColor(255, 0, 0);
    lock.SetAlign(0, 1);
    lock.SetFontSize(18);
    row.Child<UiStatic>("BG").SetDisable(false);
}

// Sets the buttons and the lock signs of a row whose staff is not owned. It must not run on an
// owned row, where the same two buttons mean equip and upgrade and have their own rules.
void tabstaffframe::UpdateLock(UiTableItem& row, const std::string& key, double playerLv) {
    // A staff without an unlock level gets 0 and so counts as open.
    const double need = game().module<scripts::property>().GetWandUnLockLevel(key).value_or(0);
    // Reaching the level is enough: with a need of 10, level 9 is locked and level 10 is not.
    const bool locked = playerLv < need;
    row.Child<UiButton>("goldpay").SetDisable(!locked);
    row.Child<UiButton>("diamondpay").SetDisable(!locked);
    for (const char* c : {"LockSt", "LockSym", "LockFont"}) Reveal(row.Child<UiStatic>(c), locked);
    if (locked) row.Child<UiStatic>("LockFont").SplicingStringText("POINT_NEED_PLAYER_LEVEL", " Lv" + FormatNumber(need));
}

// Brings the rows in line with the current items, grades and player level without adding or
// removing any. Afterwards m_szCurName is the staff of the last row read, so a caller that still
// needs the selected name must copy it first.
void tabstaffframe::UpdateStaffValue() {
    if (!m_tableStaff) return;
    UserItemMgr& items = host().items();
    // One equipped staff for each element slot; they are fetched once before the loop because a
    // row is compared with all three.
    const std::array<std::string, 3> held = {items.GetPlayerOwnStaff(0), items.GetPlayerOwnStaff(1),
                                             items.GetPlayerOwnStaff(2)};
    const double playerLv = PlayerLevel();
    for (double i = 0; i < m_tableStaff->GetItemNum(); ++i) {
        m_tableStaff->GetItemData(i);
        PropertyItem* staff = Record(m_szCurName);
        // A row without a record keeps its old look, and the rest are still refreshed.
        if (!staff) continue;
        UiTableItem& row = m_tableStaff->GetItem(i);
        const double grade = staff->GetCurGrade();
        auto& gold = row.Child<UiButton>("goldpay");
        auto& dia = row.Child<UiButton>("diamondpay");
        // An owned row reuses its two buttons: goldpay becomes equip and diamondpay becomes
        // upgrade. OnEvent makes the same ownership test, so the picture and the action have to be
        // changed together.
        if (Owned(m_szCurName)) {
            for (const char* c : {"GoldStSym", "DiaStSym", "GoldValue", "DiaValue", "LockSt", "LockSym", "LockFont"})
                Reveal(row.Child<UiStatic>(c), false);
            row.Child<UiStatic>("StaffSymbol").SetColorModel(0);
            gold.PlaySymbol("StaffEquip_Bt_UP");
            gold.SetMouseDownSymbol("StaffEquip_Bt_DOWN");
            dia.PlaySymbol("StaffUpGrade_Bt_UP");
            dia.SetMouseDownSymbol("StaffUpGrade_Bt_DOWN");
            const bool isHeld = std::find(held.begin(), held.end(), m_szCurName) != held.end();
            Reveal(row.Child<UiStatic>("EquipSymbol"), isHeld);
            // A staff already in its slot cannot be equipped again.
            gold.SetDisable(!isHeld);
            // Upgrading stays open below the top grade: with 5 grades, +4 can still be raised and
            // +5 cannot.
            dia.SetDisable(grade < staff->GetTotalGradeNum());
        } else {
            row.Child<UiStatic>("StaffSymbol").SetColorModel(1);
            Reveal(row.Child<UiStatic>("GoldStSym"), true);
            Reveal(row.Child<UiStatic>("DiaStSym"), true);
            UpdateLock(row, m_szCurName, playerLv);
        }
        row.Child<UiStatic>("atkValue").SetString(staff->GetUpgradeValue(grade));
        row.Child<UiStatic>("StaffName").SplicingStringText(m_szCurName, GradeText(grade));
    }
}

// Takes the level from the caller instead of asking the player, and leaves owned rows alone
// because UpdateLock would overwrite the state of their equip and upgrade buttons.
double tabstaffframe::UpdateStaffUnLock(const Value&, const Value&, double playerLv) {
    if (!m_tableStaff) return 1;
    for (double i = 0; i < m_tableStaff->GetItemNum(); ++i) {
        m_tableStaff->GetItemData(i);
        if (!Owned(m_szCurName)) UpdateLock(m_tableStaff->GetItem(i), m_szCurName, playerLv);
    }
    return 1;
}

// Remembers the row and reads it, so that m_szCurName names the selected staff when a button event
// follows. The index is not checked here; ReadSelected does so before using it.
void tabstaffframe::OnItemSelect(const Value& table, double index) {
    if (!IsOwnTable(table)) return;
    m_curTabSelectItem = index;
    m_tableStaff->GetItemData(index);
}

// The receiving end of GetItemData: it stores the row's data for the code that asked. A call for
// another table is ignored, which keeps m_szCurName a name from this page.
void tabstaffframe::OnGetItemData(const Value& table, const std::string& category, const std::string& name,
                                  double element) {
    if (!IsOwnTable(table)) return;
    m_szCurCatergory = category;
    m_szCurName = name;
    m_iCurElement = element;
}

// The captions are the button names of the row template. The same button buys or acts on the staff
// depending on ownership, matching the pictures set in UpdateStaffValue.
void tabstaffframe::OnEvent(const Value& table, const std::string& caption) {
    if (!IsOwnTable(table)) return;
    Global& g = global();
    if (caption == "goldpay") {
        if (Owned(m_szCurName)) {
            m_szCurEquipName = m_szCurName;
            HandleEquipStaff();
        } else {
            HandlePayGold();
        }
    } else if (caption == "diamondpay") {
        if (Owned(m_szCurName)) {
            HandleUpgradeStaff();
            // Each tutorial flag is cleared once its message is sent, so later upgrades no longer
            // report. The two flags are independent, and both messages go out if both are set.
            if (m_bTeachUpgrade) {
                SendScriptMsg(g, route::playerteach_ui_HandleClickEvent, "lp", "wp", TE_Staff_Upgrade);
                m_bTeachUpgrade = false;
            }
            if (m_bTeachUpgrade_ice) {
                SendScriptMsg(g, route::playerteach_ui_HandleClickEvent, "lp", "wp", TE_Staff_Upgrade_Ice);
                m_bTeachUpgrade_ice = false;
            }
        } else {
            HandlePayDiamond();
        }
    } else if (caption == "HandLens") {
        HandleDetail();
    }
    game().module<market>().EnableSave(true);
}

// Finishes what OnEvent started. Buying may rebuild the rows and equipping may reorder them, so
// the staff is selected again by name and not by its old index.
void tabstaffframe::OnEventOver(const Value& table, const std::string&) {
    if (!IsOwnTable(table)) return;
    if (m_BuyStaffName != "none") {
        const double row = m_tableStaff->OnSelectByName(m_BuyStaffName);
        // Scrolls to the row above the bought staff: row 4 scrolls to 3, while row 0 would give -1
        // and is held at 0.
        m_tableStaff->ScrollToSelectItem(std::max(row - 1, 0.0));
        // "none" means nothing is waiting; without this reset each later event would jump back to
        // the bought staff.
        m_BuyStaffName = "none";
    }
    if (m_bEquip) {
        m_tableStaff->OnSelectByName(m_szCurEquipName);
        m_tableStaff->ScrollToSelectItem(0);
        m_bEquip = false;
    }
}

void tabstaffframe::OnSound(const Value&) { PlaySound(uisound.wand_select); }

// The buttons may show a price the staff no longer has, or stay usable over a staff
// already owned or above the player's level: every rule is checked again here.
void tabstaffframe::HandlePay(bool diamonds) {
    PropertyItem* staff = ReadSelected();
    if (!staff) return;
    // A copy is needed because AddStaff and UpdateStaffValue read other rows and overwrite
    // m_szCurName.
    const std::string key = m_szCurName;
    const char* how = diamonds ? "diamonds" : "gold";
    const double price = diamonds ? staff->GetDiamondPrice() : staff->GetPrice();
    if (price <= 0) {
        Print("tabstaffframe: " + key + " is not sold for " + how);
        return;
    }
    if (Owned(key)) {
        Print("tabstaffframe: " + key + " is owned already");
        return;
    }
    // The same level and the same default of 0 as in UpdateLock, so the lock shown and the rule
    // applied agree.
    const double need = game().module<scripts::property>().GetWandUnLockLevel(key).value_or(0);
    if (PlayerLevel() < need) {
        Print("tabstaffframe: " + key + " needs player level " + FormatNumber(need));
        return;
    }
    UserItemMgr& items = host().items();
    const double balance = diamonds ? items.GetDiamond() : items.GetGold();
    // A balance equal to the price is enough: 500 against 500 buys the staff and leaves 0.
    if (balance < price) {
        if (diamonds) {
            game().module<nomoneytip>().SetResumeGame(false);
            layout().DoModule("nomoneytip");
        } else {
            layout().DoModule("nogoldtip");
        }
    } else {
        // Picked up by OnEventOver, which selects the new staff after the rows have been rebuilt.
        m_BuyStaffName = key;
        PlaySound(uisound.bt_confirm);
        if (diamonds) items.SetDiamond(balance - price);
        else items.SetGold(balance - price);
        items.AddItem(kCategory, key);
        for (const PurchaseEvent& e : kPurchaseEvents)
            if (e.key == key) global().EventNoticeEx("perchase", std::string(e.value));
        auto& kit = game().module<uiglobal>();
        game().global().CountStaffGain(staff->GetGrade());
        kit.RefreshColletStaff();
        // Comes after AddItem, since the new ownership decides which further tiers AddTableItem
        // lists.
        AddStaff();
    }
    // Reached after a purchase and also when the money was short; the earlier refusals return
    // before it.
    game().module<market>().UpdatePanelValue();
    UpdateStaffValue();
    game().module<uiglobal>().UpDataMoney(0, 0);
}

// Puts the selected staff into the slot of its element and shows it on the player and in the
// "fight" window. The attack switches to it only when that element is unlocked.
void tabstaffframe::HandleEquipStaff() {
    // Set before any check, so rebuilding the rows is allowed again even if this equip goes no
    // further.
    m_bAddItem = true;
    PropertyItem* staff = ReadSelected();
    if (!staff || !Owned(m_szCurName)) return;
    const auto element = ElementIndex(staff->GetElement());
    if (!element) {
        Print("tabstaffframe: staff " + m_szCurName + " has no element " + FormatNumber(staff->GetElement()));
        return;
    }
    PlaySound(uisound.bt_confirm);
    // The element number doubles as the slot: an ice staff goes to slot 1 and replaces just the
    // staff held there.
    const double slot = static_cast<double>(*element);
    host().items().SetPlayerOwnStaff(m_szCurName, slot);
    Player& player = host().entities().GetPlayer();
    player.LoadWand(m_szCurName, slot);
    // The attack index only: the element number (g_curElement) is the HUD's to set,
    // and the tutorial levels wait for the HUD's own click to set it.
    auto& kit = game().module<uiglobal>();
    auto& gl = game().global();
    // Fire needs no flag; ice and thunder each wait for their own.
    const bool unlocked = *element == 0 || (*element == 1 ? gl.g_bIceUnlocked : gl.g_bLightningUnlocked);
    if (unlocked) {
        player.SetAttackState(slot);
        kit.g_curEquipIndex = slot;
    }
    UiWindow& hud = layout().GetFrame("fight");
    // The three are cleared first so that at most one button ends up checked.
    for (const char* bt : kElementButtons) hud.Child<UiCheckButton>(bt).SetCheck(false);
    // When the element is still locked, the check returns to the button of the index equipped
    // before, as the attack has not changed either.
    const auto checked = unlocked ? element : ElementIndex(kit.g_curEquipIndex);
    if (checked) hud.Child<UiCheckButton>(kElementButtons[*checked]).SetCheck(true);
    // Must be stored before UpdateStaffValue, which moves m_szCurName to other rows; OnEventOver
    // selects by this name.
    m_szCurEquipName = m_szCurName;
    UpdateStaffValue();
    m_tableStaff->StaffOder(3);
    m_bEquip = true;
    if (m_bTeachEquip) {
        SendScriptMsg(global(), route::playerteach_ui_HandleClickEvent, "lp", "wp", TE_Staff_Equip);
        m_bTeachEquip = false;
    }
}

// ReadSelected serves as the check and also leaves m_szCurName on the selected staff, the name
// UpdateUpgradeValue works with.
void tabstaffframe::HandleUpgradeStaff() {
    if (!ReadSelected()) return;
    PlaySound(uisound.bt_confirm);
    layout().DoModule("equipupgrade");
}

// Looks the row up by name, as m_curTabSelectItem may point to a different staff after a reorder.
UiTableItem* tabstaffframe::RowOf(const std::string& key) {
    if (!m_tableStaff) return nullptr;
    for (double i = 0; i < m_tableStaff->GetItemNum(); ++i)
        if (m_tableStaff->GetItemDataName(i) == key) return &m_tableStaff->GetItem(i);
    return nullptr;
}

// Checks the staff, the currency and the top grade, draws the roll, then checks price and balance,
// and pays before the outcome is applied. A failed roll therefore costs as much as a successful
// one. It works on m_szCurName and not on the selected row.
double tabstaffframe::UpdateUpgradeValue(double payType) {
    constexpr double kFailed = 0, kRaised = 1, kNoPrice = 2, kShort = 3;
    PropertyItem* staff = Record(m_szCurName);
    if (!staff) return kNoPrice;
    if (payType != 0 && payType != 1) {
        Print("tabstaffframe: no currency " + FormatNumber(payType) + " to upgrade with");
        return kNoPrice;
    }
    const bool diamonds = payType == 1;
    const double g = staff->GetCurGrade(), top = staff->GetTotalGradeNum();
    if (g >= top) {
        Print("tabstaffframe: " + m_szCurName + " is at its top grade");
        return kNoPrice;
    }
    auto& gl = game().global();
    auto& dialog = game().module<equipupgrade>();
    auto& kit = game().module<uiglobal>();
    // Scaled to 0 to 1 to compare with the rate: a roll of 42 becomes 0.42, which passes a rate of
    // 0.5 and fails one of 0.4.
    const double r = global().RandFloat(0, 100) / 100;
    // The rate stays 1 for diamonds and for the tutorial's upgrade, so those cannot fail. Paying
    // gold looks up the rate of the grade being reached, and a missing entry counts as 0.
    double rate = 1;
    if (!diamonds && !dialog.m_bTeachUpgrade)
        rate = game().module<scripts::property>().GetWandUpgradeSucRate(m_szCurName, g + 1).value_or(0);
    if (gl.g_UpgradeStaffTimes <= 3) rate = 1;  // the first four rolls ever
    gl.g_UpgradeStaffTimes += 1;

    UserItemMgr& items = host().items();
    // The price is asked for with the grade the staff has now, while the success rate is asked for
    // with the next one: from +2 to +3 that is price 2 and rate 3.
    const double price = diamonds ? staff->GetUpgradeDiamond(g) : staff->GetUpgradeGold(g);
    const double balance = diamonds ? items.GetDiamond() : items.GetGold();
    const bool free = gl.IfOneTimeFree();
    double result;
    if (price <= 0 && !free) {
        result = kNoPrice;
    } else if (balance < price && !free) {
        result = kShort;
        // Short of money, the upgrade window is closed, and so is the gold tip if it is open; the
        // caller learns the reason from the result.
        layout().ShowWindow(equipupgrade::kWindow, false);
        if (layout().GetFrame("nogoldtip").IsVisible()) layout().ShowWindow("nogoldtip", false);
    } else {
        if (diamonds) items.SetDiamond(balance - price);
        else items.SetGold(balance - price);
        dialog.EnterLoadingState();
        if (r <= rate) {
            const double next = g + 1;
            items.UpgradeItem(kCategory, m_szCurName, next);
            dialog.EnableShowMaxTip(false);
            // The table is not rebuilt after an upgrade, so the texts are changed in place. The
            // staff may have no row, in which case the upgrade still counts.
            if (UiTableItem* row = RowOf(m_szCurName)) {
                row->Child<UiStatic>("atkValue").SetString(staff->GetUpgradeValue(next));
                row->Child<UiStatic>("StaffName").SplicingStringText(m_szCurName, GradeText(next));
            }
            global().EventNoticeEx("upgrade", staff->GetDisplayName() + "_" + FormatNumber(next) +
                                                  (diamonds ? "_cry" : "_gold"));
            result = kRaised;
        } else {
            Print("tabstaffframe: the upgrade of " + m_szCurName + " failed at " + FormatNumber(r) + " over rate " +
                  FormatNumber(rate));
            result = kFailed;
        }
        kit.UpDataMoney(0, 0);
    }
    // Read again because a success has raised the grade; the buttons below must offer the step
    // after this one.
    const double now = staff->GetCurGrade();
    UiTableItem* row = RowOf(m_szCurName);
    if (now < top) {
        // A currency without a price for the next step gets its button switched off, the same case
        // that returns kNoPrice above.
        kit.EnableUpgradeGoldBt(staff->GetUpgradeGold(now) > 0);
        kit.EnableUpgradeDiaBt(staff->GetUpgradeDiamond(now) > 0);
    } else {
        kit.EnableUpgradeGoldBt(false);
        kit.EnableUpgradeDiaBt(false);
        // At the top grade the row's upgrade button is closed too, as UpdateStaffValue would do
        // it.
        if (row) row->Child<UiButton>("diamondpay").SetDisable(false);
    }
    if (row) {
        auto& name = row->Child<UiStatic>("StaffName");
        if (staff->GetGrade() >= 4) name.SetColor(255, 144, 0);
        else name.SetColor(255, 255, 255);
    }
    return result;
}

// Fills the shared detail panel from the selected staff and opens it last, when the texts, the
// model and the ability rows are in place.
void tabstaffframe::HandleDetail() {
    PropertyItem* staff = ReadSelected();
    if (!staff) return;
    PlaySound(uisound.bt_confirm);
    auto& panel = game().module<frameof3d>();
    const double grade = staff->GetCurGrade();
    panel.SetItemNameSplicingText(m_szCurName, GradeText(grade));
    panel.SetItemInfo(m_szCurName + "_info");
    panel.SetCurLable(1);
    // Tags are added one by one, so those of an item shown before have to go first.
    panel.ClearTags();
    panel.AddItemTag("CurLv", "Lv" + FormatNumber(grade));
    panel.AddItemTag("MaxLv", "Lv5");
    panel.EnableShowRotArrow(false);
    panel.EnableRotAuto(true);
    panel.SetDistance(18);
    panel.Set3dInfo("ObjRect", staff->GetEffectFile(), -1.9);
    UpdateTagInfo();
    panel.SetCurEventType(EventType::STAFF_EQUIP_UPGRADE);
    layout().DoModule("frameof3d");
}

// Rewrites the ability rows from the current grade. It depends on m_szCurName alone and can be
// called by name to refresh them apart from HandleDetail.
void tabstaffframe::UpdateTagInfo() {
    PropertyItem* staff = Record(m_szCurName);
    if (!staff) return;
    auto& panel = game().module<frameof3d>();
    auto& abilities = game().module<scripts::pet_ability>();
    const double g = staff->GetCurGrade();
    // With clear set the row replaces the old list, otherwise it is appended; so just the first
    // row may pass true.
    auto row = [&](bool clear, double id, double value) {
        panel.AddTrapAbilityInfo(clear, abilities.GetText2(id), abilities.FormatValue(id, value, true), 240, 150, 8);
    };
    row(true, staff->GetUpgradeValueType(g), staff->GetUpgradeValue(g));
    // A staff without extra data for this grade shows the main value alone.
    for (double i = 0; i < staff->GetUpGradeExDataNum(g); ++i)
        row(false, staff->GetUpGradeExDataType(g, i), staff->GetUpGradeExDataValue(g, i));
}

// Waits for HandleEquipStaff, which sends TE_Staff_Equip when an equip has gone through and clears
// the flag.
double tabstaffframe::OnTeachEquip(const Value&, const Value&, const Value&) {
    m_bTeachEquip = true;
    return 1;
}

// This flag and the ice one are answered in OnEvent, when the upgrade button of an owned staff is
// pressed.
double tabstaffframe::OnTeachUpgrade(const Value&, const Value&, const Value&) {
    m_bTeachUpgrade = true;
    return 1;
}

double tabstaffframe::OnTeachUpgradeIce(const Value&, const Value&, const Value&) {
    m_bTeachUpgrade_ice = true;
    return 1;
}

// Binds names to methods on top of those of WindowModule, and is built once on the first call. The
// strings are what callers use, so a renamed method must keep its string.
const MethodTable& tabstaffframe::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"OnShow", &tabstaffframe::OnShow},
                                {"OnItemSelect", &tabstaffframe::OnItemSelect},
                                {"OnGetItemData", &tabstaffframe::OnGetItemData},
                                {"OnEvent", &tabstaffframe::OnEvent},
                                {"OnEventOver", &tabstaffframe::OnEventOver},
                                {"OnSound", &tabstaffframe::OnSound},
                                {"EnableAddItem", &tabstaffframe::EnableAddItem},
                                {"HandleEquipStaff", &tabstaffframe::HandleEquipStaff},
                                {"HandleUpgradeStaff", &tabstaffframe::HandleUpgradeStaff},
                                {"UpdateUpgradeValue", &tabstaffframe::UpdateUpgradeValue},
                                {"GetCurStaffName", &tabstaffframe::GetCurStaffName},
                                {"GetCurStaffElement", &tabstaffframe::GetCurStaffElement},
                                {"UpdateTagInfo", &tabstaffframe::UpdateTagInfo},
                                {"UpdateStaffUnLock", &tabstaffframe::UpdateStaffUnLock},
                                {"OnTeachEquip", &tabstaffframe::OnTeachEquip},
                                {"OnTeachUpgrade", &tabstaffframe::OnTeachUpgrade},
                                {"OnTeachUpgradeIce", &tabstaffframe::OnTeachUpgradeIce}}};
    return t;
}

}  // namespace ck::ui
