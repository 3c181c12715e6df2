/*
 * Builds the rows of the "pettable" table and runs what their buttons do: opening eggs, summoning,
 * feeding and showing a pet's details. Rows are addressed by index and carry a data name, which
 * the table hands back through OnGetItemData; button handlers select the row first and then read
 * the pet it names. BuildRows creates bare rows, and the Update and Init passes fill them, so a
 * rebuild has to be followed by those passes. m_iCurSummonIndex is a row index too, and has to be
 * found again whenever rows move. The m_bTeach flags are armed by the tutorial hooks and cleared
 * once the awaited action happens.
 */
#include "logic/ui/tabpetframe.h"

#include <algorithm>
#include <cmath>

#include "host/entity.h"
#include "host/entity_manager.h"
#include "host/managers.h"
#include "host/property.h"
#include "host/ui/bars.h"
#include "host/ui/button.h"
#include "host/ui/static.h"
#include "host/ui/table.h"
#include "logic/SaveData.h"
#include "logic/core/game.h"
#include "logic/core/routes.h"
#include "logic/scripts/base.h"
#include "logic/scripts/global.h"
#include "logic/scripts/pet_ability.h"
#include "logic/scripts/pet_egg.h"
#include "logic/scripts/property_pet.h"
#include "logic/ui/frameof3d.h"
#include "logic/ui/market.h"
#include "logic/ui/openegglost.h"
#include "logic/ui/petmerge.h"
#include "logic/ui/playerteach_ui.h"
#include "logic/ui/uiglobal.h"
#include "logic/ui/uisound.h"

namespace ck::ui {

namespace {

constexpr const char* kCategory = "pet";
// Data name shared by the placeholder rows. BuildRows writes it, HatchNewPet searches for it, and
// ForPetRows and ReadSelected treat it as "no pet here".
constexpr const char* kNone = "none";
constexpr const char* kStartingPet = "pet4";
constexpr double kHungryTipSeconds = 4;
// Indexed by egg level minus 1, so it needs one entry for each level OpenEgg accepts.
constexpr const char* kLoseAnimations[] = {"ui/lose.uim", "ui/lose1.uim", "ui/lose2.uim"};
// The pets whose model is drawn with the transparent material.
constexpr std::string_view kTransparentPets[] = {"pet4", "chicken", "pet_straw"};
constexpr const char* kTransparentMaterial = "Material/effect_transparent.mat";

// Sets both display switches of a control together, so that the two can't disagree after a row
// changes between placeholder and pet.
void Reveal(UiControl& c, bool show) {
    c.SetVisible(show);
    c.Show(show);
}

// The two roundings differ only on exact halves: 12.5 gives 13 here and 12 in RoundHalfDown. LP
// text uses this one, level text the other.
double RoundHalfUp(double v) { return std::floor(v + 0.5); }
double RoundHalfDown(double v) { return std::ceil(v - 0.5); }

// Price controls that are hidden on pet rows and placeholders alike; the prices themselves are
// written on egg rows.
constexpr const char* kPriceControls[] = {"GoldValue", "DiaValue", "GoldStSym", "DiaStSym"};

// The hidden abilities are the quality when there are some. Otherwise it is one less than the
// pet's own abilities: 3 own and 0 hidden give 2, which QualityColor draws magenta.
double PetQuality(Pet& pet) {
    const double hidden = pet.GetHideAbilityNum();
    return hidden != 0 ? hidden : RoundHalfUp(pet.GetMyAbilityNum() - 1);
}

bool IsTransparentPet(std::string_view key) {
    return std::find(std::begin(kTransparentPets), std::end(kTransparentPets), key) != std::end(kTransparentPets);
}

}  // namespace

// The tests are exact, so whole numbers are expected, and whatever is not 1 or 2 falls to orange.
// That includes 0, which PetQuality returns for a pet with one own ability and no hidden one.
void QualityColor(UiStatic& name, double quality) {
    if (quality == 1) name.SetColor(255, 255, 255);
    else if (quality == 2) name.SetColor(255, 0, 216);
    else name.SetColor(255, 97, 0);
}

void tabpetframe::OnInit() {
    m_tablePet = Child<UiTable>("pettable");
    m_NeedFoodTip = Child<UiStatic>("NeedFoodTip");
    m_NeedFoodTip->SetColor(255, 0, 0);
    m_NeedFoodTip->SetAlign(0, 0);
    Reveal(*m_NeedFoodTip, false);
    m_tablePet->SetFillMaskExpand(80, 5);
    // Has to be read before the first BuildRows, which decides from it whether to roll abilities
    // again and then overwrites it.
    m_verUpdate = game().module<uiglobal>().GetOldVersion();
    // Runs at start-up, before the table has been filled, so GivePet works on items and records
    // and leaves the rows alone.
    if (!game().global().IsGivePet()) GivePet();
}

void tabpetframe::OnBack() { MarketPageBack(game()); }

bool tabpetframe::IsOwnTable(const Value& table) const {
    // Compares object identity after converting to the common base, so both pointers have the same
    // type. False until OnInit has found the table.
    return m_tablePet && table.asHost() == static_cast<HostObject*>(m_tablePet);
}

void tabpetframe::OnShow(const Value& window) {
    if (!IsOwn(window)) return;
    m_tablePet->Reset();
    m_tablePet->SetFillMaskExpand(80, 5);
    // With adding locked, the existing rows and their indices are kept, and the refreshes below
    // still bring their contents up to date.
    if (m_bAddItem) {
        m_tablePet->SetSelectAniCaption("BG");
        BuildRows();
        InitPayValueAll();
        m_tablePet->UpdateItemInfo();
    }
    // Comes after the rebuild, because indices may have changed, and before UpdateHasPaydValue,
    // which compares each row with the index found here.
    InitSummonIndex();
    UpdateHasPaydValue();
    UpdateGradeBar();
    UpdateLpBar();
    UpdateEggCount();
    UpdateEggButtonState();
}

// Fills the table in three blocks: egg rows, owned pets in catalogue order, then placeholders.
// Names, bars and button symbols are not set here; callers have to run the refresh passes
// afterwards.
void tabpetframe::BuildRows() {
    m_tablePet->Reset();
    m_tablePet->ClearItem();
    PetManager& pets = host().pets();
    PropertyMgr& catalogue = host().property();
    const double eggLevels = pets.GetEggCategoryNum();
    // Egg rows come first on an emptied table, so row i is egg level i + 1. Names and symbols
    // count from 0 and prices from 1: row 0 is "egglv0" and shows the price of level 1.
    // kFirstPetRow relies on this block having three rows.
    for (double i = 0; i < eggLevels; ++i) {
        m_tablePet->AddItem(kEggTemplate, "egg", "egglv" + FormatNumber(i), 0);
        UiTableItem& row = m_tablePet->GetItem(i);
        row.Child<UiStatic>("PetSymbol").PlaySymbol("pet_egg_lv" + FormatNumber(i));
        auto& gold = row.Child<UiStatic>("GoldValue");
        gold.SetString(pets.GetEggGoldPrice(i + 1));
        gold.SetColor(240, 150, 8);
        gold.SetAlign(0, 1);
        auto& dia = row.Child<UiStatic>("DiaValue");
        dia.SetString(pets.GetEggDiaPrice(i + 1));
        dia.SetColor(128, 211, 250);
        dia.SetAlign(0, 1);
        row.Child<UiStatic>("BG").SetDisable(false);
    }
    // Decided once for the whole build, since m_verUpdate is overwritten below. It affects just
    // the pets that get a row here.
    const bool reroll = m_verUpdate < 1.2;
    const double count = catalogue.GetCount(kCategory);
    for (double i = 0; i < count; ++i) {
        const std::string key = catalogue.GetName(kCategory, i);
        PropertyItem* record = catalogue.GetPropertyTable(kCategory, key);
        // Catalogue entries that are hidden or not owned get no row of their own; the placeholders
        // at the end make up the number.
        if (!record || !record->IsShow() || host().items().GetItemNum(kCategory, key) <= 0) continue;
        m_tablePet->AddItem(kRowTemplate, kCategory, key, 0);
        UiTableItem& row = m_tablePet->GetItem(m_tablePet->GetItemNum() - 1);
        row.Child<UiStatic>("PetSymbol").PlaySymbol(record->GetIcon());
        row.Child<UiStatic>("BG").SetDisable(false);
        if (!reroll) continue;
        // The roll is for tier 1 and adopted at once, so it replaces the old abilities without
        // asking the player.
        if (Pet* pet = pets.GetPetTable(key)) RollAbilities(*pet, key, 1, game().module<scripts::pet_egg>().GetOpenEggAtrNum(1, 0), true);
    }
    // Keeps later builds in the same session from rolling the abilities again.
    m_verUpdate = 10000;
    // Tops the table up to a fixed length, whatever number of pets is owned. With 3 egg levels, 10
    // catalogue entries and 4 pets listed, pets take rows 3 to 6 and placeholders rows 7 to 12.
    for (double total = eggLevels + count; m_tablePet->GetItemNum() < total;) {
        m_tablePet->AddItem(kRowTemplate, kCategory, kNone, 0);
        UiTableItem& row = m_tablePet->GetItem(m_tablePet->GetItemNum() - 1);
        row.Child<UiStatic>("PetSymbol").PlaySymbol("pet_mask");
        row.Child<UiStatic>("BG").SetDisable(false);
    }
}

// Finds the summoned pet's row by data name. The index stays kNoSummon if no pet is out or none of
// the rows carries its name.
void tabpetframe::InitSummonIndex() {
    m_iCurSummonIndex = kNoSummon;
    const std::string cur = host().entities().GetPlayer().GetCurPetName();
    if (cur.empty() || !m_tablePet) return;
    for (double i = 0, n = m_tablePet->GetItemNum(); i < n; ++i)
        if (m_tablePet->GetItemDataName(i) == cur) {
            m_iCurSummonIndex = i;
            return;
        }
}

// Shared loop of the row refreshes. It skips the egg rows, turns rows without a pet object into
// placeholders, and calls fn with row index, row, pet and key for the rest. As nothing happens
// without a table, the refreshes can be called through the method table at any time.
template <class Fn>
void tabpetframe::ForPetRows(Fn&& fn) {
    if (!m_tablePet) return;
    for (double i = kFirstPetRow, n = m_tablePet->GetItemNum(); i < n; ++i) {
        UiTableItem& row = m_tablePet->GetItem(i);
        const std::string key = m_tablePet->GetItemDataName(i);
        Pet* pet = key == kNone ? nullptr : host().pets().GetPetTable(key);
        // Also catches a named row whose pet object can't be found, so fn can take the pet by
        // reference.
        if (!pet) {
            ShowPlaceholder(row);
            continue;
        }
        fn(i, row, *pet, key);
    }
}

// Undoes what the pet passes reveal. A control newly shown on pet rows has to be hidden here as
// well, or it would stay visible on placeholders.
void tabpetframe::ShowPlaceholder(UiTableItem& row) {
    for (const char* c : {"goldpay", "diamondpay", "HandLens"}) Reveal(row.Child<UiButton>(c), false);
    for (const char* c : {"PetSummonSym", "ExpIcon", "PetGrade", "Star", "PetLp", "Hart", "PetName"})
        Reveal(row.Child<UiStatic>(c), false);
    for (const char* c : kPriceControls) Reveal(row.Child<UiStatic>(c), false);
    Reveal(row.Child<UiProgressBar>("PetGradeBar"), false);
    Reveal(row.Child<UiProgressBar>("PetFriendly"), false);
    // The counterpart is SetColorModel(0) in UpdateHasPaydValue, which restores the symbol when
    // the row belongs to a pet.
    row.Child<UiStatic>("PetSymbol").SetColorModel(1);
}

// The booster's image by its multiplier; shown while one runs, usable on the summoned pet only.
void tabpetframe::ShowBooster(UiTableItem& row, Pet& pet) {
    auto& icon = row.Child<UiStatic>("ExpIcon");
    const double type = pet.GetExpType();
    icon.PlaySymbol(type == 2 ? "Exp2UpIcon" : type == 4 ? "Exp4UpIcon" : "NULL");
    Reveal(icon, type > 1);
    icon.SetDisable(pet.IsSummon());
}

// Sets up the parts of a pet row that change rarely: name, colour and which controls are visible.
// The colour comes from the ability counts, so run this after a roll has been adopted.
void tabpetframe::InitPayValueAll() {
    ForPetRows([&](double, UiTableItem& row, Pet& pet, const std::string& key) {
        auto& name = row.Child<UiStatic>("PetName");
        name.SetFontSize(26);
        name.SetAlign(0, 0);
        if (PropertyItem* record = host().property().GetPropertyTable(kCategory, key)) name.SetText(record->GetDisplayName());
        QualityColor(name, PetQuality(pet));
        Reveal(name, true);
        for (const char* c : {"goldpay", "diamondpay", "HandLens"}) Reveal(row.Child<UiButton>(c), true);
        Reveal(row.Child<UiStatic>("PetSummonSym"), true);
        for (const char* c : kPriceControls) Reveal(row.Child<UiStatic>(c), false);
        ShowBooster(row, pet);
    });
}

// Redraws the summon and feed buttons from m_iCurSummonIndex, which callers must set first. Since
// one index is compared with each row, at most one row offers "Dismiss"; kNoSummon lies beyond the
// table's rows, so then each row offers "Summon".
void tabpetframe::UpdateHasPaydValue() {
    ForPetRows([&](double i, UiTableItem& row, Pet& pet, const std::string&) {
        auto& summon = row.Child<UiButton>("goldpay");
        auto& feed = row.Child<UiButton>("diamondpay");
        // True goes with a usable control on this page: ShowBooster passes it for the summoned
        // pet, and UpdateEggButtonState for an egg that is held.
        summon.SetDisable(true);
        feed.SetDisable(true);
        row.Child<UiStatic>("PetSymbol").SetColorModel(0);
        ShowBooster(row, pet);
        const bool summoned = i == m_iCurSummonIndex;
        summon.PlaySymbol(summoned ? "Dismiss_Bt_UP" : "Summon_Bt_UP");
        summon.SetMouseDownSymbol(summoned ? "Dismiss_Bt_DOWN" : "Summon_Bt_DOWN");
        Reveal(row.Child<UiStatic>("PetSummonSym"), summoned);
        feed.PlaySymbol("Feed_Bt_UP");
        feed.SetMouseDownSymbol("Feed_Bt_DOWN");
    });
}

void tabpetframe::UpdateGradeBar() {
    ForPetRows([&](double, UiTableItem& row, Pet& pet, const std::string&) {
        auto& bar = row.Child<UiProgressBar>("PetGradeBar");
        bar.SetColor(255, 221, 10);
        bar.EnableShowNum(false);
        // The bar is fed a ratio, so its full length is 1, unlike the LP bar, which takes the raw
        // maximum.
        bar.SetMax(1);
        bar.SetCur(pet.GetCurLevelRatio());
        Reveal(bar, true);
        auto& text = row.Child<UiStatic>("PetGrade");
        text.SetColor(255, 221, 10);
        text.SetFontSize(18);
        text.SetAlign(0, 1);
        // Capped at 100, then rounded with halves going down: a level of 12.5 reads "Lv12", 12.6
        // reads "Lv13", and 103 reads "Lv100".
        text.SetString("Lv" + FormatNumber(RoundHalfDown(std::min(pet.GetCurLevel(), 100.0))));
        Reveal(text, true);
        Reveal(row.Child<UiStatic>("Star"), true);
    });
}

void tabpetframe::UpdateLpBar() {
    ForPetRows([&](double, UiTableItem& row, Pet& pet, const std::string&) {
        const double cur = pet.GetCurLP(), max = pet.GetMaxLP();
        auto& bar = row.Child<UiProgressBar>("PetFriendly");
        bar.SetColor(10, 255, 185);
        bar.EnableShowNum(false);
        bar.SetMax(max);
        bar.SetCur(cur);
        Reveal(bar, true);
        auto& text = row.Child<UiStatic>("PetLp");
        text.SetColor(10, 255, 185);
        text.SetFontSize(18);
        text.SetAlign(0, 1);
        // Only the text is rounded; the bar above gets the exact values. 7.5 of 20 reads "8/20".
        text.SetString(FormatNumber(RoundHalfUp(cur)) + "/" + FormatNumber(RoundHalfUp(max)));
        Reveal(text, true);
        Reveal(row.Child<UiStatic>("Hart"), true);
    });
}

void tabpetframe::UpdateEggCount() {
    if (!m_tablePet) return;
    PetManager& pets = host().pets();
    // The smaller of the two counts keeps the loop inside the table while it is still empty. Rows
    // count from 0 and egg levels from 1, hence i + 1.
    for (double i = 0, n = std::min(pets.GetEggCategoryNum(), m_tablePet->GetItemNum()); i < n; ++i) {
        auto& count = m_tablePet->GetItem(i).Child<UiStatic>("eggNum");
        count.SetString("x" + FormatNumber(pets.GetEggNum(i + 1)));
        count.SetColor(240, 150, 8);
        count.SetAlign(0, 0);
        count.SetFontSize(30);
    }
}

// Sets both open buttons of each egg row by whether an egg of that level is held. During the egg
// lesson the diamond button gets false even with an egg at hand, which leaves gold as the way to
// open it.
void tabpetframe::UpdateEggButtonState() {
    if (!m_tablePet) return;
    PetManager& pets = host().pets();
    for (double i = 0, n = std::min(pets.GetEggCategoryNum(), m_tablePet->GetItemNum()); i < n; ++i) {
        UiTableItem& row = m_tablePet->GetItem(i);
        const bool held = pets.GetEggNum(i + 1) > 0;
        row.Child<UiButton>("goldpayegg").SetDisable(held);
        row.Child<UiButton>("diamondpayegg").SetDisable(held && !m_bTeachOpenEgg);
    }
}

// ---- Rows and their buttons ----

void tabpetframe::OnItemSelect(const Value& table, double index) {
    if (!IsOwnTable(table)) return;
    m_curTabSelectItem = index;
    // The row's data comes back through OnGetItemData, which stores it in the m_szCur members.
    m_tablePet->GetItemData(index);
    UpdateEggButtonState();
}

void tabpetframe::OnGetItemData(const Value& table, const std::string& category, const std::string& name,
                                double element) {
    if (!IsOwnTable(table)) return;
    m_szCurCatergory = category;
    m_szCurName = name;
    m_iCurElement = element;
}

// Reads the selected row again and returns its pet. It relies on OnGetItemData having run by the
// time GetItemData returns, because the members are tested on the next line. SummonOrDismiss and
// ShowDetail use m_szCurName, so they are called after this has succeeded.
Pet* tabpetframe::ReadSelected() {
    if (!m_tablePet) return nullptr;
    if (m_curTabSelectItem < 0 || m_curTabSelectItem >= m_tablePet->GetItemNum()) {
        Print("tabpetframe: no row " + FormatNumber(m_curTabSelectItem));
        // Makes GetCurPetName answer "none" instead of naming the pet of an earlier selection.
        m_szCurName = kNone;
        return nullptr;
    }
    m_tablePet->GetItemData(m_curTabSelectItem);
    // Egg rows carry the category "egg" and end here, as do placeholders.
    if (m_szCurCatergory != kCategory || m_szCurName == kNone) return nullptr;
    return host().pets().GetPetTable(m_szCurName);
}

// Dispatches on the name of the control pressed in the selected row. On pet rows "goldpay" is the
// summon button and "diamondpay" the feed button, despite their names.
void tabpetframe::OnEvent(const Value& table, const std::string& caption) {
    if (!IsOwnTable(table)) return;
    if (caption == "goldpay") {
        if (ReadSelected()) SummonOrDismiss();
        UpdateGradeBar();
        UpdateLpBar();
    } else if (caption == "diamondpay") {
        if (ReadSelected()) {
            ShowDetail();
            // Cleared before reporting, so the tutorial hears of this click once.
            if (m_bTeachFeedPet) {
                m_bTeachFeedPet = false;
                Report(TE_Feed_Pet_Click);
            }
        } else {
            PlaySound(uisound.bt_confirm);
        }
        UpdateGradeBar();
        UpdateLpBar();
    } else if (caption == "HandLens") {
        if (ReadSelected()) ShowDetail();
        else PlaySound(uisound.bt_confirm);
    } else if (caption == "goldpayegg") {
        OpenEgg(false);
    } else if (caption == "diamondpayegg") {
        OpenEgg(true);
    } else {
        Print("tabpetframe: no row button " + caption);
        return;
    }
    // Reached for each known button, even if the action itself was turned down; an unknown caption
    // has returned above.
    game().module<market>().EnableSave(true);
}

void tabpetframe::OnTimingMsg(const Value& window) {
    // Ends the hungry tip that SummonOrDismiss shows for kHungryTipSeconds.
    if (IsOwn(window)) Reveal(*m_NeedFoodTip, false);
}

void tabpetframe::OnSound(const Value&) { PlaySound(uisound.wand_select); }

void tabpetframe::Report(double event) {
    SendScriptMsg(global(), route::playerteach_ui_HandleClickEvent, "lp", "wp", event);
}

// ---- Eggs ----

void tabpetframe::OpenEgg(bool diamonds) {
    const double level = m_curTabSelectItem + 1;
    // Turns away pet rows and fractional values, and also keeps level - 1 within kLoseAnimations.
    if (level != 1 && level != 2 && level != 3) {
        Print("tabpetframe: row " + FormatNumber(m_curTabSelectItem) + " is no egg row");
        return;
    }
    // Sent before the checks, so attempts without an egg or enough money are noted too. Row 1
    // opened with gold sends "2_1", with diamonds "2_2".
    global().EventNoticeEx("open_egg", FormatNumber(level) + (diamonds ? "_2" : "_1"));
    PetManager& pets = host().pets();
    UserItemMgr& items = host().items();
    const double eggs = pets.GetEggNum(level);
    double price = diamonds ? pets.GetEggDiaPrice(level) : pets.GetEggGoldPrice(level);
    const double chance = diamonds ? pets.GetEggDiaRanRate(level) : pets.GetEggGoldRanRate(level);
    const double n = pets.GetPetDataBaseNum(level);
    double balance = diamonds ? items.GetDiamond() : items.GetGold();
    // The lesson covers gold openings only. The early returns below leave m_bTeachOpenEgg set, so
    // a refused attempt does not end it.
    const bool lesson = !diamonds && m_bTeachOpenEgg;
    if (lesson) {
        // The extra coin pays the price of 1, so the lesson works with an empty purse and costs
        // nothing: 50 gold become 51, less 1 is 50 again.
        price = 1;
        balance += 1;
    }
    if (eggs <= 0) {
        Print("tabpetframe: no egg of level " + FormatNumber(level) + " to open");
        return;
    }
    // A price of 0 or less counts as not for sale instead of free.
    if (price <= 0 || price > balance) {
        Print("tabpetframe: the egg of level " + FormatNumber(level) + " costs " + FormatNumber(price) + ", " +
              FormatNumber(balance) + " held");
        return;
    }
    // Egg and price are taken before the draw, so a win and a loss cost the same.
    pets.UpdateEggNum(level, -1);
    UpdateEggCount();
    if (diamonds) items.SetDiamond(balance - price);
    else items.SetGold(balance - price);
    game().module<uiglobal>().UpDataMoney(0, 0);

    auto& gl = game().global();
    double r = global().RandFloat(0, 100);
    // A draw of 0 wins against any chance above 0. It is forced in the lesson and while the
    // counter, read before it goes up, is 3 or less.
    if (lesson || gl.g_OpenEggTimes <= 3) r = 0;
    gl.g_OpenEggTimes += 1;
    // r runs up to 100 and chance is a fraction: r = 42 gives 0.42, which wins at a chance of 0.5
    // and loses at 0.4. A chance of 1 or more wins whatever r is.
    if (chance >= 1 || r / 100 < chance) {
        PlaySound(uisound.ui_egg_open_pet);
        const double index = game().module<scripts::base>().RandomInt(0, n);
        // The lesson hatches "pet1" regardless of the pool. An empty pool gives an empty key,
        // which is reported below instead of hatched.
        const std::string key = lesson ? std::string("pet1") : n > 0 ? pets.GetDataBasePet(level, index) : "";
        if (key.empty()) {
            Print("tabpetframe: the egg of level " + FormatNumber(level) + " has no pet to hatch");
        } else if (items.GetItemNum(kCategory, key) <= 0) {
            HatchNewPet(key, level);
        } else {
            OnOpenPetRepeat(key, level);
        }
    } else {
        PlaySound(uisound.ui_egg_open_none);
        layout().DoModule("openegglost");
        game().module<openegglost>().SetAnimation(kLoseAnimations[static_cast<int>(level) - 1]);
    }
    // Needed a second time because HatchNewPet rebuilds the table, which leaves the new egg rows
    // without count and button state.
    UpdateEggCount();
    UpdateEggButtonState();
    if (lesson) {
        SendScriptMsg(global(), route::playerteach_ui_OnCloseTalkPane, "peteggframe0", "goldpayegg", 0);
        SendScriptMsg(global(), route::openeggani_OnOpenSucTeach, "lp", "wp", 0);
        // Cleared last, after both tutorial messages have gone out.
        m_bTeachOpenEgg = false;
    }
}

// Rolls abilities from the records of a pet and tier. Both records are checked before the pet is
// touched, so a missing one leaves its abilities as they were. With adopt false the roll stays on
// the pet beside its current abilities, which is what the merge dialog compares.
void tabpetframe::RollAbilities(Pet& pet, const std::string& key, double level, double k, bool adopt) {
    auto& records = game().module<scripts::property_pet>();
    auto base = records.GetPetBaseAbility(key, level);
    auto pool = records.GetPetRanDataBaseTable(key, level);
    if (!base || !pool) {
        Print("tabpetframe: no abilities of tier " + FormatNumber(level) + " to roll for " + key);
        return;
    }
    pet.SetBaseAbility(base->NAME, base->MIN, base->MAX);
    // Empties the pool before refilling it, so entries of an earlier roll can't be drawn again.
    pet.ClearAbilityDataBase();
    for (const AbilityRange& a : *pool) pet.AddRanAbilityToDataBase(a.NAME, a.MIN, a.MAX, a.IsRanFloat ? 1 : 0);
    pet.RandomPetAbility(k);
    if (adopt) pet.AppendRanHideAbility();
}

// Adds a pet not owned before, gives it the first placeholder's place and redraws the page. The
// order matters: ownership before the rebuild, the roll before the names are coloured, and the
// summon index before the buttons.
void tabpetframe::HatchNewPet(const std::string& key, double level) {
    // Must precede BuildRows, which lists only pets whose item count is above 0.
    host().items().AddItem(kCategory, key);
    double p = 0;
    for (double i = 0, n = m_tablePet->GetItemNum(); i < n; ++i)
        if (m_tablePet->GetItemDataName(i) == kNone) {
            m_tablePet->ReplaceItemDataName(i, key);
            p = i;
            break;
        }
    PropertyMgr& catalogue = host().property();
    PropertyItem* record = catalogue.GetPropertyTable(kCategory, key);
    // The row index doubles as sort grade, which keeps pets in the order obtained. With pets in
    // rows 3 and 4, the new one takes row 5 and grade 5, and the calls below expect it at row 5
    // after sorting and rebuilding.
    if (record) record->SetGrade(p);
    catalogue.SortByItemGrade(kCategory);
    BuildRows();
    m_tablePet->UpdateItemInfo();
    Pet* pet = host().pets().GetPetTable(key);
    if (!pet) {
        Print("tabpetframe: the hatched pet " + key + " has no pet object");
        return;
    }
    pet->Feed(100);
    const double k = game().module<scripts::pet_egg>().GetOpenEggAtrNum(level, global().RandFloat(0, 1));
    // Adopted at once, since a new pet has no earlier abilities to choose between.
    RollAbilities(*pet, key, level, k, true);
    InitSummonIndex();
    InitPayValueAll();
    UpdateHasPaydValue();
    UpdateGradeBar();
    UpdateLpBar();
    // Scrolls to the row before the new one, 4 for a pet at 5, and never below 0.
    m_tablePet->ScrollToSelectItem(std::max(p - 1, 0.0));
    game().module<uiglobal>().ShowOpenEggAni(p, record ? record->GetIcon() : std::string());
    m_tablePet->OnSelectItem(p);
    UpdatePetCollectAchv();
}

// Fills the merge dialog for a pet already owned: its current abilities in orange and the new roll
// in green. The roll is left pending, and OnReplace or OnMergePet redraws the rows after the
// player's choice.
void tabpetframe::OnOpenPetRepeat(const std::string& key, double level) {
    Pet* pet = host().pets().GetPetTable(key);
    PropertyItem* record = host().property().GetPropertyTable(kCategory, key);
    if (!pet || !record) {
        Print("tabpetframe: no pet " + key + " to merge into");
        return;
    }
    layout().DoModule("petmerge");
    const double k = game().module<scripts::pet_egg>().GetOpenEggAtrNum(level, global().RandFloat(0, 1));
    RollAbilities(*pet, key, level, k, false);

    auto& merge = game().module<petmerge>();
    merge.EnableRotAuto(false);
    merge.SetCurPetObj(pet);
    merge.Rot3d(0, 3.14, 0);
    merge.Set3dInfo("ObjRect", record->GetEffectFile(), -1.9);
    if (IsTransparentPet(key)) merge.SetMaterial(1, kTransparentMaterial);
    const double c = pet->GetCurLevel();
    merge.SetCurPetName(key);
    // Passes the current level and that level plus 10, for example 12 and 22.
    merge.SetPetPanel(record->GetDisplayName(), c, c + 10);

    auto& labels = game().module<scripts::pet_ability>();
    auto text = [&](double id, double v) { return labels.FormatValue(id, v); };
    auto maxSuffix = [&](double id, double max) { return " (Max: +" + text(id, max) + ")"; };
    const double hidden = pet->GetHideAbilityNum(), own = pet->GetMyAbilityNum();
    // A pet with hidden abilities shows its first own ability, with the maximum, followed by the
    // hidden ones. Without hidden abilities, its own are listed without a maximum.
    if (hidden > 0) {
        bool clear = true;
        if (own > 0) {
            const double id = pet->GetMyAbilityType(0);
            merge.AddCurPetAbilityInfo(true, labels.GetText(id), text(id, pet->GetMyAbilityValue(0)), 240, 150, 8,
                                       maxSuffix(id, pet->GetMyAbilityMaxValue()));
            clear = false;
        }
        // The first argument clears the box, so it may be true for the first row only. If the pet
        // has no own ability, the first hidden one does the clearing, and the loop step then drops
        // the flag.
        for (double j = 0; j < hidden; ++j, clear = false) {
            const double id = pet->GetHideAbilityType(j);
            merge.AddCurPetAbilityInfo(clear, labels.GetText(id), text(id, pet->GetHideAbilityValue(j)), 240, 150, 8);
        }
    } else {
        for (double i = 0; i < own; ++i) {
            const double id = pet->GetMyAbilityType(i);
            merge.AddCurPetAbilityInfo(i == 0, labels.GetText(id), text(id, pet->GetMyAbilityValue(i)), 240, 150, 8);
        }
    }
    // The first row clears the box even without a rolled base, so no row of an
    // earlier merge stays under the new roll.
    bool clear = true;
    const double bt = pet->GetRanBaseAbilityType(), bv = pet->GetRanBaseAbilityValue();
    if (bt >= 0 && bv >= 0) {
        merge.AddNewPetAbilityInfo(true, labels.GetText(bt), text(bt, bv), 0, 255, 0,
                                   maxSuffix(bt, pet->GetMyRanAbilityMaxValue()));
        clear = false;
    }
    for (double j = 0, n = pet->GetRanAbilityNum(); j < n; ++j, clear = false) {
        const double id = pet->GetRanAbilityType(j);
        merge.AddNewPetAbilityInfo(clear, labels.GetText(id), text(id, pet->GetRanAbilityValue(j)), 0, 255, 0);
    }
}

void tabpetframe::UpdatePetCollectAchv() {
    const scripts::EggRecord* largest = game().module<scripts::pet_egg>().ByName("egg_lv3");
    if (!largest) {
        Print("tabpetframe: no egg_lv3 record to count the pets of");
        return;
    }
    double owned = 0;
    for (const std::string& key : largest->RanDataBase)
        if (host().items().GetItemNum(kCategory, key) > 0) ++owned;
    // Counts owned pets of the "egg_lv3" pool only; pets outside that pool don't help towards
    // PET_COLLECT.
    if (owned < PET_COLLECT) return;
    game().module<uiglobal>().ShowPopWnd(ACHV_PET);
    game().global().g_achvInfo[ACHV_PET] = true;
    // Saved right after the flag is set, so the achievement is kept if the game ends here.
    game().module<SaveData>().Save();
}

// ---- Summon, feeding and the detail panel ----

void tabpetframe::SummonOrDismiss() {
    PlaySound(uisound.bt_confirm);
    Player& player = host().entities().GetPlayer();
    Pet* pet = host().pets().GetPetTable(m_szCurName);
    if (!pet) return;
    if (player.GetCurPetName() != m_szCurName) {
        // A pet without LP is not summoned; the tip is shown instead, and the index and tutorial
        // flags stay as they are.
        if (pet->GetCurLP() > 0) {
            player.SummonPet(m_szCurName);
            m_iCurSummonIndex = m_curTabSelectItem;
            if (m_bTeachSummon) {
                m_bTeachSummon = false;
                Report(TE_SUMMON_PET_CLICK);
            }
            // Separate from the flag above: with both armed, one summon sends both reports.
            if (m_bTeachFeedThenSummon) {
                m_bTeachFeedThenSummon = false;
                Report(TE_FRAME3D_EXIT);
            }
        } else {
            m_NeedFoodTip->SetText("pethungry");
            Reveal(*m_NeedFoodTip, true);
            m_window->SetTimingMsg(kHungryTipSeconds);
        }
    } else {
        m_iCurSummonIndex = kNoSummon;
        player.DismissPet();
    }
    UpdateHasPaydValue();
    game().module<market>().UpdatePanelValue();
}

// The pet is already gone, so this just brings the index, the buttons and the market panel into
// line and does not call DismissPet.
double tabpetframe::OnPetDismissBySelf(const Value&, const Value&, const Value&) {
    m_iCurSummonIndex = kNoSummon;
    UpdateHasPaydValue();
    game().module<market>().UpdatePanelValue();
    return 1;
}

// Feeds the selected pet one fish or ham. An unknown food, no pet, full LP or no food in stock
// uses nothing up, and the bars are redrawn in each case.
void tabpetframe::HandleFeedPet(double food) {
    Pet* pet = ReadSelected();
    if (food != PetFood::PF_FISH && food != PetFood::PF_HAM) {
        Print("tabpetframe: no food " + FormatNumber(food));
    } else if (pet && pet->GetCurLP() < pet->GetMaxLP()) {
        const char* item = food == PetFood::PF_FISH ? "petfood1" : "petfood2";
        UserItemMgr& items = host().items();
        const double held = items.GetItemNum("drug", item);
        if (held >= 1) {
            double value = 0;
            if (food == PetFood::PF_FISH) {
                // Fish restores a random amount from 5 to 10, while ham's amount comes from its
                // catalogue record.
                value = global().RandFloat(5, 10);
            } else if (PropertyItem* ham = host().property().GetPropertyTable("drug", item)) {
                const Value v = ham->GetField("Value");
                // The field may hold text or a number, so the text "25" and the number 25 both
                // feed 25.
                value = v.isString() ? std::strtod(v.asString().c_str(), nullptr) : v.asNumber();
            }
            PlaySound(uisound.bt_feedpet);
            pet->Feed(value);
            global().EventNoticeEx("feed_pet", m_szCurName);
            items.SetItemNum("drug", item, held - 1);
            if (food == PetFood::PF_HAM) layout().GetFrame(frameof3d::kWindow).Child<UiStatic>("FeedAni").PlayAnimation(1);
        } else {
            Print("tabpetframe: no " + std::string(item) + " to feed");
        }
    }
    UpdateHasPaydValue();
    UpdateGradeBar();
    UpdateLpBar();
    if (m_bFeedHamTeach) {
        m_bFeedHamTeach = false;
        Report(TE_PET_FEED_HAM);
    }
}

// Fills the detail panel for the pet in m_szCurName and then opens it. Without a record or pet
// object the panel stays untouched and closed.
void tabpetframe::ShowDetail() {
    PlaySound(uisound.bt_confirm);
    PropertyItem* record = host().property().GetPropertyTable(kCategory, m_szCurName);
    Pet* pet = host().pets().GetPetTable(m_szCurName);
    if (!record || !pet) return;
    auto& panel = game().module<frameof3d>();
    auto& labels = game().module<scripts::pet_ability>();
    panel.SetItemNameText(record->GetDisplayName());
    panel.SetItemInfo(record->GetInfo());
    panel.ClearTags();
    panel.AddItemTag("CurLv", "Lv" + FormatNumber(record->GetCurGrade()));
    panel.AddItemTag("MaxLv", "Lv5");
    panel.SetCurLable(3);
    panel.EnableShowRotArrow(true);
    panel.EnableRotAuto(false);
    panel.Rot3d(0, 3.14, 0);
    panel.Set3dInfo("ObjRect", record->GetEffectFile(), -1.9);
    if (IsTransparentPet(m_szCurName)) panel.SetMaterial(1, kTransparentMaterial);
    panel.SetCurEventType(EventType::PET_FEED);
    const double own = pet->GetMyAbilityNum();
    // More than one own ability means a plain list of them. Otherwise the single one is shown with
    // its maximum, followed by the hidden ones.
    if (own > 1) {
        for (double i = 0; i < own; ++i) {
            const double id = pet->GetMyAbilityType(i);
            panel.AddPetAbilityInfo(i == 0, labels.GetText(id), labels.FormatValue(id, pet->GetMyAbilityValue(i)), 240,
                                    150, 8, {}, {});
        }
    } else {
        const double id = pet->GetMyAbilityType(0);
        const bool percent = labels.IsAbilityPersentage(id);
        const double max = pet->GetMyAbilityMaxValue();
        // Keeps a tiny maximum from being shown as nothing: 0.004 is 0.4 percent and reads "1%".
        const std::string maxText = percent && max * 100 < 1 ? std::string("1%") : labels.FormatValue(id, max);
        if (own > 0)
            panel.AddPetAbilityInfo(true, labels.GetText(id), labels.FormatValue(id, pet->GetMyAbilityValue(0)), 240,
                                    150, 8, " (Max: +" + maxText + ")", true);
        else panel.ClearAbilityInfo();
        // From grade 99 on, hidden abilities are drawn in the orange of the own ones; below that
        // they are grey.
        const bool top = pet->GetCurGrade() >= 99;
        for (double j = 0, n = pet->GetHideAbilityNum(); j < n; ++j) {
            const double hid = pet->GetHideAbilityType(j);
            panel.AddPetAbilityInfo(false, labels.GetText(hid), labels.FormatValue(hid, pet->GetHideAbilityValue(j)),
                                    top ? 240 : 120, top ? 150 : 120, top ? 8 : 120, "ui_max_level_skill", false);
        }
    }
    layout().DoModule(frameof3d::kWindow);
}

// ---- The starting pet ----

void tabpetframe::GivePet() {
    host().items().AddItem(kCategory, kStartingPet);
    Pet* pet = host().pets().GetPetTable(kStartingPet);
    if (pet) {
        RollAbilities(*pet, kStartingPet, 1, game().module<scripts::pet_egg>().GetOpenEggAtrNum(1, 0), true);
        pet->Feed(15);
    } else {
        Print("tabpetframe: the starting pet has no pet object");
    }
    auto& gl = game().global();
    gl.SetCurSummonPet(kStartingPet);
    // The first pet row is assumed here, as no rows exist yet; OnShow looks the index up again
    // from the current pet's name.
    m_iCurSummonIndex = kFirstPetRow;
    if (pet)
        if (PropertyItem* record = host().property().GetPropertyTable(kCategory, kStartingPet)) record->SetGrade(0);
    // Set even if no pet object was found, so the gift counts as given either way.
    gl.g_bGivePet = true;
    UpdatePetCollectAchv();
    game().module<SaveData>().Save();
}

// ---- The merge dialog's answers and the tutorial hooks ----

void tabpetframe::OnReplace() {
    InitPayValueAll();
    UpdateHasPaydValue();
    UpdateGradeBar();
    UpdateLpBar();
}

void tabpetframe::OnMergePet() { UpdateGradeBar(); }

double tabpetframe::OnOpenEggTeach(const Value&, const Value&, const Value&) {
    m_bTeachOpenEgg = true;
    // Provides the egg that OpenEgg asks for, so the lesson can be done without owning one.
    host().pets().AddEgg(1, 1);
    // Applies the lesson's button states at once if the rows exist; otherwise UpdateEggButtonState
    // sets them on the next OnShow.
    if (m_tablePet && m_tablePet->GetItemNum() > 0) {
        UiTableItem& row = m_tablePet->GetItem(0);
        row.Child<UiButton>("diamondpayegg").SetDisable(false);
        row.Child<UiButton>("goldpayegg").SetDisable(true);
    }
    return 1;
}

double tabpetframe::OnPetSummonTeach(const Value&, const Value&, const Value&) {
    m_bTeachSummon = true;
    return 1;
}

double tabpetframe::OnPetFeedThenSummonTeach(const Value&, const Value&, const Value&) {
    m_bTeachFeedThenSummon = true;
    return 1;
}

double tabpetframe::OnPetFeedTeach(const Value&, const Value&, const Value&) {
    m_bTeachFeedPet = true;
    return 1;
}

double tabpetframe::OnTeachFeedHamClick(const Value&, const Value&, const Value&) {
    m_bFeedHamTeach = true;
    return 1;
}

// Maps the names used by events and routed calls to methods, on top of the base window's table.
// The keys are plain strings, so renaming a method without its key compiles, while changing a key
// breaks whoever calls it by that name. The table is built once, on first use.
const MethodTable& tabpetframe::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"OnShow", &tabpetframe::OnShow},
                                {"OnItemSelect", &tabpetframe::OnItemSelect},
                                {"OnGetItemData", &tabpetframe::OnGetItemData},
                                {"OnEvent", &tabpetframe::OnEvent},
                                {"OnTimingMsg", &tabpetframe::OnTimingMsg},
                                {"OnSound", &tabpetframe::OnSound},
                                {"GetCurPetName", &tabpetframe::GetCurPetName},
                                {"HandleFeedPet", &tabpetframe::HandleFeedPet},
                                {"UpdateHasPaydValue", &tabpetframe::UpdateHasPaydValue},
                                {"UpdateLpBar", &tabpetframe::UpdateLpBar},
                                {"UpdateGradeBar", &tabpetframe::UpdateGradeBar},
                                {"InitPayValueAll", &tabpetframe::InitPayValueAll},
                                {"EnableAddItem", &tabpetframe::EnableAddItem},
                                {"OnReplace", &tabpetframe::OnReplace},
                                {"OnMergePet", &tabpetframe::OnMergePet},
                                {"OnPetDismissBySelf", &tabpetframe::OnPetDismissBySelf},
                                {"OnOpenEggTeach", &tabpetframe::OnOpenEggTeach},
                                {"OnPetSummonTeach", &tabpetframe::OnPetSummonTeach},
                                {"OnPetFeedThenSummonTeach", &tabpetframe::OnPetFeedThenSummonTeach},
                                {"OnPetFeedTeach", &tabpetframe::OnPetFeedTeach},
                                {"OnTeachFeedHamClick", &tabpetframe::OnTeachFeedHamClick}}};
    return t;
}

}  // namespace ck::ui
