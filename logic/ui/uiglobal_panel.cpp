// Functions that fill or switch parts of particular windows, so that code outside
// those windows can update them. None keeps state of its own.
#include <iterator>

#include "host/classes.h"
#include "host/property.h"
#include "host/text_table.h"
#include "host/ui/bars.h"
#include "host/ui/button.h"
#include "host/ui/panels.h"
#include "host/ui/static.h"
#include "host/ui/table.h"
#include "logic/core/game.h"
#include "logic/scripts/global.h"
#include "logic/ui/fight.h"
#include "logic/ui/pause.h"
#include "logic/ui/tabtrapframe.h"
#include "logic/ui/uiglobal.h"
#include "logic/core/routes.h"

namespace ck::ui {

// Pushes wave numbers, trap levels and prices, pet bars and button visibility into windows it
// looks up by name on each call. The builders at the top make text rows for callers to fill, as
// UpdateTrap does. Trap and pet functions that need a record fetch it by key and stop when there
// is none. Several functions write the same frame3d controls, so the last call decides what that
// panel shows. Boolean switches come in two kinds: some ignore a value that is not a bool, others
// take it as false.
TextTable& NewRisingValueRow(Host& host, double nameRatio, double valueRatio) {
    TextTable& row = host.classes().NewTextTable();
    row.SetSize(1, 4);
    row.SetColumRatio(0, nameRatio);
    // The two fixed columns take 0.1 each, which the caller's ratios must leave room for:
    // UpdateTrap's 0.5 and 0.2 bring the total to 0.9.
    row.SetColumRatio(1, 0.1);
    row.SetColumRatio(2, valueRatio);
    row.SetColumRatio(3, 0.1);
    row.SetFontColor(0, 208, 166, 110);
    row.SetFontColor(1, 240, 150, 8);
    row.SetFontColor(3, 7, 255, 65);
    return row;
}

// Sets the font size itself, unlike NewRisingValueRow, whose callers set it on the returned row.
// Both columns get the same colour.
TextTable& NewTwoColumnRow(Host& host, double fontSize, double ratio0, double ratio1, double r, double g, double b) {
    TextTable& row = host.classes().NewTextTable();
    row.SetSize(1, 2);
    row.SetFontSize(fontSize);
    row.SetColumRatio(0, ratio0);
    row.SetColumRatio(1, ratio1);
    row.SetFontColor(0, r, g, b);
    row.SetFontColor(1, r, g, b);
    return row;
}

// The language code is the index into the list, so the order must follow LanguageCodes: 4 gives
// the _de file. Codes 0 and 3 both use the plain file, and a code outside the list, such as 9,
// falls back to it too.
const char* CongratulationAnimation(double language) {
    static constexpr const char* kFiles[] = {
        "ui/congrade.uim",    "ui/congrade_chs.uim", "ui/congrade_cht.uim", "ui/congrade.uim",   "ui/congrade_de.uim",
        "ui/congrade_fr.uim", "ui/congrade_es.uim",  "ui/congrade_pt.uim",  "ui/congrade_it.uim",
    };
    const auto lang = WholeIn(language, 0, std::size(kFiles) - 1);
    return lang ? kFiles[*lang] : "ui/congrade.uim";
}

namespace {

// Switches read strictly: only true and false act, any other value changes nothing.
std::optional<bool> Switch(const Value& v) {
    // A number such as 1 is not a bool, so it yields no value and the caller leaves its controls
    // as they are.
    if (v.isBool()) return v.asBool();
    return std::nullopt;
}

// Fetches each control as a UiStatic, so buttons and bars have to be switched separately.
void ShowAll(UiWindow& frame, std::initializer_list<std::string_view> names, bool show) {
    for (auto name : names) frame.Child<UiStatic>(name).Show(show);
}

// Control names are parameters because fightsyn calls its pair Sub and Base where the two tip
// windows use Cur and Total. Only the current number gets an offset direction, set before its
// value.
void ShowWaveNumbers(UiWindow& frame, std::string_view cur, std::string_view total, double curValue,
                     double totalValue) {
    auto& c = frame.Child<UiNumber>(cur);
    c.SetOffsetDir(2);
    c.SetNumber(curValue);
    frame.Child<UiNumber>(total).SetNumber(totalValue);
}

constexpr const char* kFrame3d = "frame3d";

}  // namespace

void uiglobal::SetCurWaveProgress(double curwave, double total) {
    ShowWaveNumbers(host().layout().GetFrame("waveovertip"), "Cur", "Total", curwave, total);
}

// Also passes the numbers to the pause module, so its wave info agrees with the tip.
void uiglobal::SetNextWaveProgress(double curwave, double total) {
    ShowWaveNumbers(host().layout().GetFrame("nextwavetip"), "Cur", "Total", curwave, total);
    game().module<pause>().UpdateScenceAndWaveInfo(curwave, total);
}

// Anything but true hides the window, unlike the switches read through Switch, which ignore other
// values.
void uiglobal::SetEscapeProgress(const Value& bShow) {
    host().layout().ShowWindow("fightsyn", bShow.isBool() && bShow.asBool());
}

// Fills the window that SetEscapeProgress shows or hides; it does not make it visible.
void uiglobal::SetWaveCount(double cur, double total) {
    ShowWaveNumbers(host().layout().GetFrame("fightsyn"), "Sub", "Base", cur, total);
}

// Scenes below 2 show no tip. The chapter image is numbered one below the scene while the level is
// used unchanged: scene 3, level 5 plays cpname2 and LevelId5. Both images are set before the
// window is shown.
void uiglobal::SetLevelProgress() {
    const auto& gl = game().global();
    if (gl.g_curScene < 2) return;
    UiWindow& frame = host().layout().GetFrame("leveltip");
    frame.Child<UiStatic>("Capture").PlaySymbol("cpname" + FormatNumber(gl.g_curScene - 1));
    frame.Child<UiStatic>("LevelId").PlaySymbol("LevelId" + FormatNumber(gl.g_curLevel));
    host().layout().ShowWindow("leveltip", true);
}

// Calls the HUD handler of the list last flagged as shown, passing the button that belongs to it.
// If both flags are set the pet list wins, and with neither set the item list is used. The opening
// sound is switched off beforehand.
void uiglobal::PopBottomList() {
    fight& hud = game().module<fight>();
    hud.EnablePlayItemOpenSoud(false);
    UiWindow& frame = host().layout().GetFrame(fight::kWindow);
    if (g_bShowPetList) hud.OnPetListShow(&frame.Child<UiButton>("PetListBt"));
    else if (g_bShowTrapList) hud.OnTrapListShow(&frame.Child<UiButton>("TrapListBt"));
    else hud.OnItemShow(&frame.Child<UiButton>("ItemShow"));
}

void uiglobal::SetTrapOneTimeFree(const Value& bFree) {
    // The message carries a number, so true becomes 1 and any other value 0.
    SendScriptMsg(host().global(), route::traplist_EnableFreeUse, "lp", "wp", bFree.isBool() && bFree.asBool() ? 1 : 0);
}

namespace {
// Despite the parameter's name, true makes the three usable.
void EnableUpgradeTrio(Layout& layout, std::initializer_list<std::string_view> names, const Value& bDisable) {
    auto usable = Switch(bDisable);
    if (!usable) return;
    UiWindow& frame = layout.GetFrame("equipupgrade");
    auto it = names.begin();
    // The value goes to SetDisable without being inverted. The first name must be the button and
    // the rest statics, because each is fetched by its control type.
    frame.Child<UiButton>(*it++).SetDisable(*usable);
    for (; it != names.end(); ++it) frame.Child<UiStatic>(*it).SetDisable(*usable);
}
}  // namespace

void uiglobal::EnableUpgradeGoldBt(const Value& bDisable) {
    EnableUpgradeTrio(host().layout(), {"GoldBt", "GoldValue", "GoldSb"}, bDisable);
}

void uiglobal::EnableUpgradeDiaBt(const Value& bDisable) {
    EnableUpgradeTrio(host().layout(), {"DiaBt", "DiaValue", "DiaSb"}, bDisable);
}

// Lists the current trap's tags, one row each, with the next level's value beside the present one
// while the trap can still rise. The box is cleared before the record is looked up, so repeated
// calls do not pile up rows and a missing record leaves it empty.
void uiglobal::UpdateTrap() {
    auto& box = host().layout().GetFrame("trapupgrade").Child<UiTextTableBox>("Infos");
    box.Clear();
    std::string key = game().module<tabtrapframe>().GetCurTrapName();
    PropertyItem* trap = host().property().GetPropertyTable("trap", key);
    if (!trap) {
        Print("UpdateTrap: no trap record " + key);
        return;
    }
    double level = trap->GetLevel();
    // Levels count from 0, so the last one is the maximum minus 1. With a maximum of 5, level 3
    // still shows the values of level 4, while level 4 shows only its own.
    bool raisable = level + 1 < trap->GetMaxLevel();
    auto valueText = [trap](const std::string& name, double lv) { return TrapTagText(*trap, name, lv); };
    double rows = trap->GetTagCount();
    for (double j = 0; j < rows; ++j) {
        TextTable& row = NewRisingValueRow(host(), 0.5, 0.2);
        row.SetFontSize(18);
        // Numbers the captions traptag0, traptag1 and so on, so each row in the box has its own.
        row.SetCaption("traptag" + FormatNumber(j));
        std::string name = trap->GetTagName(j);
        row.AddFontStr(name, 0, 1, 1);
        if (raisable) {
            row.AddFontText(valueText(name, level), 0, 2, 1);
            row.AddSymbol("EquipUpArrow", 0.9, 0.9);
            row.AddFontText(valueText(name, level + 1), 0, 1, 1);
        } else {
            row.AddFontText(valueText(name, level), 0, 0, 1);
        }
        box.AddTextTableRef(row);
    }
}

// Shows the level of the trap selected in the trap window on the frame3d panel. Levels are stored
// from 0 and shown from 1, so a new trap reads Lv1.
void uiglobal::UpdateTrapLevel() {
    auto& list = host().layout().GetFrame("trap").Child<UiList>("TrapTable");
    // The selected position doubles as the index of the trap record, so the list has to keep the
    // order of the property table.
    std::string key = host().property().GetName("trap", list.GetSelect());
    PropertyItem* trap = host().property().GetPropertyTable("trap", key);
    if (!trap) return;
    UiWindow& frame = host().layout().GetFrame(kFrame3d);
    frame.Child<UiStatic>("AtkValue").SetString("Lv" + FormatNumber(trap->GetLevel() + 1));
    frame.Child<UiStatic>("WandMark").PlaySymbol("TrapStar");
}

namespace {
// Caption "Lv" + level + 1 and the price at the trap's level, for each item i of a list.
template <class Item>
void ShowTrapLevel(PropertyMgr& property, Item& item, double i) {
    // The list position is also the record index here; an item whose record is missing keeps its
    // old caption and price.
    PropertyItem* trap = property.GetPropertyTable("trap", property.GetName("trap", i));
    if (!trap) return;
    double level = trap->GetLevel();
    item.SetFont("Lv" + FormatNumber(level + 1));
    // The cost takes the stored level, not the displayed one: at level 2 the caption reads Lv3 and
    // the price is GetCost(2).
    item.SetCostValue(trap->GetCost(level));
}
}  // namespace

// Refreshes the fight's trap list. UpdateTrapTableLevel does the same for the trap window, whose
// UiList has another item type and count method; ShowTrapLevel is a template so that it can serve
// both.
void uiglobal::UpdateTrapListLevle() {
    auto& table = host().layout().GetFrame("traplist").Child<UiTable>("TrapItemList");
    for (double i = 0, n = table.GetItemNum(); i < n; ++i) ShowTrapLevel(host().property(), table.GetItem(i), i);
}

void uiglobal::UpdateTrapTableLevel() {
    auto& list = host().layout().GetFrame("trap").Child<UiList>("TrapTable");
    for (double i = 0, n = list.GetCount(); i < n; ++i) ShowTrapLevel(host().property(), list.GetItem(i), i);
}

// Finds the row by the pet's name, so unlike the trap lists it does not depend on the order of the
// items.
void uiglobal::UpdatePetListState(std::string_view petname) {
    Pet* pet = host().pets().GetPetTable(petname);
    if (!pet) return;
    auto& table = host().layout().GetFrame("petlist").Child<UiTable>("PetItemList");
    table.GetItemByName(petname).SetFriendlyBar(pet->GetCurLP(), pet->GetMaxLP());
}

// The button's name must come first in the list, because ShowFrame3dTrio fetches the first as a
// UiButton and the others as statics.
void uiglobal::Frame3dShowDiaBt(const Value& bShow) {
    if (auto show = Switch(bShow)) ShowFrame3dTrio({"DiaBt", "DiaValue", "Dia"}, *show);
}

void uiglobal::Frame3dShowGoldBt(const Value& bShow) {
    if (auto show = Switch(bShow)) ShowFrame3dTrio({"GoldBt", "GoldValue", "Gol"}, *show);
}

void uiglobal::Frame3dShoWandLevle(const Value& bShow) {
    if (auto show = Switch(bShow)) host().layout().GetFrame(kFrame3d).Child<UiStatic>("WandLevel").Show(*show);
}

// Takes any value but true as a request to hide, so the heart and its bar always change together,
// even for an argument that is not a bool.
void uiglobal::ShowPetBar(const Value& bShow) {
    bool show = bShow.isBool() && bShow.asBool();
    UiWindow& frame = host().layout().GetFrame(kFrame3d);
    frame.Child<UiStatic>("Hart").Show(show);
    frame.Child<UiProgressBar>("PetFriendly").Show(show);
}

void uiglobal::ShowPetGradeBar(const Value& bShow) {
    bool show = bShow.isBool() && bShow.asBool();
    UiWindow& frame = host().layout().GetFrame(kFrame3d);
    frame.Child<UiStatic>("Star").Show(show);
    frame.Child<UiProgressBar>("PetGradeBar").Show(show);
}

// Writes the owned count of each pet food as text, for example x3.
void uiglobal::UpdatePetFoodNum() {
    UiWindow& frame = host().layout().GetFrame(kFrame3d);
    const std::pair<const char*, const char*> foods[] = {{"FeedValue1", "petfood1"}, {"FeedValue2", "petfood2"}};
    for (auto [control, food] : foods) {
        auto& text = frame.Child<UiStatic>(control);
        text.SetString("x" + FormatNumber(host().items().GetItemNum("drug", food)));
        text.SetColor(240, 150, 8);
        text.SetAlign(0, 1);
    }
}

// Swaps the pay controls for the feeding controls: true hides both pay trios, false brings both
// back. A caller that wants only one kind of payment visible must therefore hide the other after
// this call. A value that is not a bool changes nothing.
void uiglobal::ShowFeedPetBt(const Value& bShow) {
    auto show = Switch(bShow);
    if (!show) return;
    ShowFrame3dTrio({"DiaBt", "DiaValue", "Dia"}, !*show);
    ShowFrame3dTrio({"GoldBt", "GoldValue", "Gol"}, !*show);
    UiWindow& frame = host().layout().GetFrame(kFrame3d);
    frame.Child<UiButton>("FeedPet1").Show(*show);
    frame.Child<UiButton>("FeedPet2").Show(*show);
    ShowAll(frame, {"FeedSb1", "FeedSb2", "FeedValue1", "FeedValue2"}, *show);
    // Counts are refreshed only when they become visible.
    if (*show) UpdatePetFoodNum();
}

namespace {
constexpr double kGradeBarColour[] = {255, 221, 10};
// The grade functions all reach the bar through here, so its colour is set whichever of them runs
// first.
UiProgressBar& GradeBar(Layout& layout) {
    auto& bar = layout.GetFrame("frame3d").Child<UiProgressBar>("PetGradeBar");
    bar.SetColor(kGradeBarColour[0], kGradeBarColour[1], kGradeBarColour[2]);
    return bar;
}
}  // namespace

// Copies the pet's current and maximum LP to the panel's bar without checking that the panel is
// showing that pet; the caller must pass the right name.
void uiglobal::UpdatePetFriendlyBar(std::string_view name) {
    Pet* pet = host().pets().GetPetTable(name);
    if (!pet) return;
    auto& bar = host().layout().GetFrame(kFrame3d).Child<UiProgressBar>("PetFriendly");
    bar.SetCur(pet->GetCurLP());
    bar.SetMax(pet->GetMaxLP());
}

void uiglobal::UpdatePetGradeBar(std::string_view name) {
    Pet* pet = host().pets().GetPetTable(name);
    if (!pet) return;
    auto& bar = GradeBar(host().layout());
    bar.SetCur(pet->GetCurGrade());
    bar.SetMax(pet->GetMaxGrade());
}

// Writes the pet's record as well as the bar, whereas UpdatePetGradeBar only reads the record. An
// unknown name changes neither. The bar's maximum stays as it was, so after switching pets
// UpdatePetGradeBar is the call that sets both ends.
void uiglobal::SetCurPetGrade(std::string_view name, double cur) {
    Pet* pet = host().pets().GetPetTable(name);
    if (!pet) return;
    pet->SetCurGrade(cur);
    GradeBar(host().layout()).SetCur(cur);
}

// The counterpart for the upper end: record and bar get the new maximum, and the current grade is
// neither changed nor clamped here.
void uiglobal::SetMaxPetGrade(std::string_view name, double max) {
    Pet* pet = host().pets().GetPetTable(name);
    if (!pet) return;
    pet->SetMaxGrade(max);
    GradeBar(host().layout()).SetMax(max);
}

// A pay button with its price and mark on the older detail panel.
void uiglobal::ShowFrame3dTrio(std::initializer_list<std::string_view> names, bool show) {
    UiWindow& frame = host().layout().GetFrame(kFrame3d);
    auto it = names.begin();
    // Takes the first name and moves on, so the list must hold at least one; the loop then handles
    // the rest as statics.
    frame.Child<UiButton>(*it++).Show(show);
    for (; it != names.end(); ++it) frame.Child<UiStatic>(*it).Show(show);
}

}  // namespace ck::ui
