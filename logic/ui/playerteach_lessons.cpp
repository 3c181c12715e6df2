// The tutorial's market and talent lessons: each step points the bubble at one control,
// leaves that control alone answering and arms the screen whose report starts the next.
#include <string>

#include "host/layout.h"
#include "host/managers.h"
#include "host/ui/button.h"
#include "host/ui/table.h"
#include "host/ui/window.h"
#include "logic/core/game.h"
#include "logic/core/routes.h"
#include "logic/scripts/global.h"
#include "logic/ui/equipupgrade.h"
#include "logic/ui/firetalent.h"
#include "logic/ui/frameof3d.h"
#include "logic/ui/icetalent.h"
#include "logic/ui/market.h"
#include "logic/ui/player_crystal_talent.h"
#include "logic/ui/playerteach_ui.h"
#include "logic/ui/tabpetframe.h"
#include "logic/ui/tabstaffframe.h"
#include "logic/ui/talenttree.h"
#include "logic/ui/talkdialog.h"
#include "logic/ui/thundertalent.h"

namespace ck::ui {

namespace {

// Market tabs and the lesson kinds that the market reports for its taught tab.
constexpr double kTabTowerTalent = 1, kTabStaff = 2, kTabPet = 5;
// A start entry passes one of these through MarketLessonStart to the market. Upgrade and equip
// both go with the staff tab, feed and summon with the pet tab, so the tab alone does not tell the
// lessons apart.
constexpr double kKindUpgrade = 1, kKindEquip = 2, kKindFeed = 3, kKindSummon = 4;

// The three tower-talent pages in the tree's tab order.
struct TalentLesson {
    // The page is both a module's window and the place of the node control that nodeBubble points
    // at. The addBubble text belongs to the add button, which sits on the "talenttree" window
    // instead.
    const char* page;
    const char* node;
    const char* nodeBubble;
    const char* addBubble;
};
// Indexed by the same page number that PageOf takes: 0 fire, 1 ice, 2 thunder.
constexpr TalentLesson kTalentLessons[] = {
    {"firetalent", "Fire_Grade1", "teach_pt_fire_2", "teach_pt_fire_3"},
    {"icetalent", "Ice_Grade1", "teach_pt_ice_2", "teach_pt_ice_3"},
    {"thundertalent", "Thunder_Grade1", "teach_pt_lightning_2", "teach_pt_lightning_3"},
};

// Each table row is a window of its own, named by template and row number: "stafftableitem" with
// row 3 gives "stafftableitem3".
std::string RowWindow(std::string_view templ, double row) { return std::string(templ) + FormatNumber(row); }

// Anything other than 1 or 2 yields the fire page, so a wrong number does not show up as an error.
TalentPage& PageOf(Game& game, int page) {
    if (page == 1) return game.module<icetalent>();
    if (page == 2) return game.module<thundertalent>();
    return game.module<firetalent>();
}

}  // namespace

// --- Helpers -------------------------------------------------------------------------

bool playerteach_ui::HasRow(double row, double nameIndex) const {
    // A negative row means the item was not found in the table. The name index serves only the log
    // line, which prints "?" when the index has no name.
    if (row >= 0) return true;
    Print("the lesson finds no row of " + std::string(TeachItemName(nameIndex).value_or("?")) + ": the step shows nothing");
    return false;
}

void playerteach_ui::Bubble(std::string_view key, std::string_view window, std::string_view control, TalkPanelDir dir) {
    // The text is set before the panel is shown, so the bubble opens with the words of this step.
    game().module<talkdialog>().SetText(key);
    OnShowTalkPanel(window, control, dir);
}

void playerteach_ui::Usable(std::string_view window, std::string_view control, bool usable) {
    // SetDisable reads as its opposite: true lets the button answer, so the flag is passed on
    // without negation.
    host().layout().GetFrame(window).Child<UiButton>(control).SetDisable(usable);
}

// The market holds one code saying which lesson it was opened for. A start entry goes on only if
// the code is its own, and clears it so the lesson does not start again from the same mark;
// another lesson's code is left in place for its own entry.
bool playerteach_ui::TakeMarketMark(double code) {
    auto& shop = game().module<market>();
    if (shop.GetFirstOpenGoTeachIndex() != code) return false;
    shop.ResetFirstOpenGoTeachIndex();
    return true;
}

void playerteach_ui::MarketLessonStart(double kind, double tab) {
    // Keeps common points from being spent during a staff or pet lesson. EndPetTeach frees these
    // buttons again through EnbleAllBt.
    game().module<player_crystal_talent>().DisableAllBt();
    // The strings "lp" and "wp" only fill the first two places of the lp, wp, id handler
    // signature; the value that matters is the third.
    game().module<market>().OnTeachEventType("lp", "wp", kind);
    OnEnableLable("lp", "wp", tab);
    EnableStoreBt("lp", "wp", 0);
}

// --- Start entries ---------------------------------------------------------------------

double playerteach_ui::StartStoreTeach(const Value&, const Value&, const Value&) {
    // The answer is 1 whether the lesson starts or not, so a caller cannot tell from it that the
    // mark was another lesson's.
    if (!TakeMarketMark(TE_FIRST_OPEN_MARKET_GO_STAFF)) return 1;
    MarketLessonStart(kKindEquip, kTabStaff);
    OnEnableTableItem("tabhotframe", "hottable", TableIndex::TABLE_INDEX_ALL);
    Bubble("teach_openstore_staff_tag", "market", "StaffChoose", Talk_LT);
    return 1;
}

double playerteach_ui::StartStaffUpgradeTeach(const Value&, const Value&, const Value&) {
    if (!TakeMarketMark(TE_FIRST_OPEN_MARKET_GO_STAFF_UPGRADE)) return 1;
    // Same tab and bubble as the equip lesson; the kind given here is what makes the market treat
    // it as an upgrade.
    MarketLessonStart(kKindUpgrade, kTabStaff);
    Bubble("teach_openstore_staff_tag", "market", "StaffChoose", Talk_LT);
    return 1;
}

double playerteach_ui::StartPetTeach(const Value&, const Value&, const Value&) {
    if (!TakeMarketMark(TE_FIRST_OPEN_MARKET_GO_PET)) return 1;
    MarketLessonStart(kKindSummon, kTabPet);
    OnEnableTableItem("tabhotframe", "hottable", TableIndex::TABLE_INDEX_ALL);
    Bubble("teach_pet_tag", "market", "PetChoose", Talk_RT);
    return 1;
}

double playerteach_ui::StartPetFeedTeach(const Value&, const Value&, const Value&) {
    if (!TakeMarketMark(TE_FIRST_OPEN_MARKET_GO_PET_FEED)) return 1;
    // Differs from the summon lesson in the kind, and leaves the "hottable" list as it is.
    MarketLessonStart(kKindFeed, kTabPet);
    Bubble("teach_pet_tag", "market", "PetChoose", Talk_RT);
    return 1;
}

double playerteach_ui::StartTalentTeach(const Value&, const Value&, const Value&) {
    if (!TakeMarketMark(TE_FIRST_OPEN_MARKET_GO_PLAYER_TALENT)) return 1;
    OnEnableLable("lp", "wp", TabControlIndex::LAB_INDEX_ALL);
    // The mark is used up here, and the entry reached by this message checks none, so it can also
    // be started without a market mark.
    SendScriptMsg(host().global(), route::playerteach_ui_StartPlayerAndCrystalTalentTeach, "lp", "wp", 0);
    return 1;
}

double playerteach_ui::StartPlayerAndCrystalTalentTeach(const Value&, const Value&, const Value&) {
    EnableTalentBt("lp", "wp", 0);
    OnPlayerHpStep();
    return 1;
}

double playerteach_ui::StartTowerTalentTeach(const Value&, const Value&, const Value&) {
    if (!TakeMarketMark(TE_FIRST_OPEN_MARKET_GO_DFSTOWER_TALENT)) return 1;
    // 1000 is neither 0 nor 1, so LockButtons frees nothing and all the add buttons stay greyed.
    game().module<player_crystal_talent>().DisableAddTalentBtExit(1000);
    OnEnableLable("lp", "wp", kTabTowerTalent);
    game().module<market>().OnEnableLable("lp", "wp", kTabTowerTalent);
    EnableTalentBt("lp", "wp", 0);
    Bubble("teach_pt_element", "market", "TowerTalentTeach", Talk_LT);
    return 1;
}

double playerteach_ui::StartTalentTreeTeach(const Value&, const Value&, const Value&) {
    EnableTalentBt("lp", "wp", 0);
    // Sends the fire tab's click report itself, so the lesson moves on as if the tab had been
    // pressed. This is why TalentTabStep is needed only for ice and thunder.
    SendScriptMsg(host().global(), route::playerteach_ui_HandleClickEvent, "lp", "wp", TE_TALENT_Lab_Fire_Click);
    return 1;
}

// Does not start the next step directly: the bubble is given a short time and the event that
// begins the ice lesson. The ice and thunder versions work alike, making the chain fire, ice,
// thunder, close.
double playerteach_ui::OnAddFireGrade1Talent(const Value&, const Value&, const Value&) {
    auto& bubble = game().module<talkdialog>();
    bubble.SetTimingMsg(0.5);
    bubble.SetDirectEventType(TE_START_TALENT_ICE_TEACH);
    return 1;
}

double playerteach_ui::OnAddIceGrade1Talent(const Value&, const Value&, const Value&) {
    auto& bubble = game().module<talkdialog>();
    bubble.SetTimingMsg(0.5);
    bubble.SetDirectEventType(TE_START_TALENT_THUNDER_TEACH);
    return 1;
}

double playerteach_ui::OnAddThunderGrade1Talent(const Value&, const Value&, const Value&) {
    auto& bubble = game().module<talkdialog>();
    bubble.SetTimingMsg(0.5);
    bubble.SetDirectEventType(TE_TALENT_CLOSE_TEACH);
    return 1;
}

// --- Staff lessons -------------------------------------------------------------------------

void playerteach_ui::OnStaffEquipStep() {
    OnEnableLable("lp", "wp", TabControlIndex::LAB_INDEX_ALL);
    // The row is searched for by item name, and the row window used by every later call is derived
    // from it.
    const double row =
        OnEnableTableItemByName(tabstaffframe::kWindow, "stafftable", TeachItemNameIndex::ITEM_FIRE_STAFF_LV2, Value(true));
    // Has to come before the window name is built: a row of -1 would produce "stafftableitem-1".
    if (!HasRow(row, TeachItemNameIndex::ITEM_FIRE_STAFF_LV2)) return;
    const std::string item = RowWindow("stafftableitem", row);
    // Of the row's three buttons only "goldpay" answers, the one the equip lesson needs.
    Usable(item, "goldpay", true);
    Usable(item, "diamondpay", false);
    Usable(item, "HandLens", false);
    Bubble("teach_openstore_staff_equip", item, "EquipTeach", Talk_LB);
    // Armed last, so a step that found no row has already returned and leaves no report waiting.
    game().module<tabstaffframe>().OnTeachEquip("lp", "wp", 0);
}

// Shared by the fire and ice lessons. Unlike the equip step, it leaves "diamondpay" as the usable
// button of the row; the ice flag only selects which report the staff tab is armed with.
void playerteach_ui::StaffEnchantStep(double nameIndex, std::string_view bubble, bool ice) {
    OnEnableLable("lp", "wp", TabControlIndex::LAB_INDEX_ALL);
    const double row = OnEnableTableItemByName(tabstaffframe::kWindow, "stafftable", nameIndex, Value(true));
    if (!HasRow(row, nameIndex)) return;
    const std::string item = RowWindow("stafftableitem", row);
    Usable(item, "goldpay", false);
    Usable(item, "HandLens", false);
    Usable(item, "diamondpay", true);
    Bubble(bubble, item, "UpgradeTeach", Talk_RB);
    auto& staffs = game().module<tabstaffframe>();
    if (ice) staffs.OnTeachUpgradeIce("lp", "wp", 0);
    else staffs.OnTeachUpgrade("lp", "wp", 0);
}

void playerteach_ui::StaffFreeUpgradeStep(bool ice) {
    // Set before "GoldBt" is freed, so the free upgrade is already in force when the player can
    // press. "Close" and "DiaBt" are greyed, which leaves that press as the way on.
    game().global().SetOneTimeFree(true);
    Usable(equipupgrade::kWindow, "Close", false);
    Usable(equipupgrade::kWindow, "DiaBt", false);
    Usable(equipupgrade::kWindow, "GoldBt", true);
    Bubble("teach_openstore_staff_gold", equipupgrade::kWindow, "UpTeach", Talk_RT);
    auto& dialog = game().module<equipupgrade>();
    if (ice) dialog.OnTeachUpgradeIce("lp", "wp", 0);
    else dialog.OnTeachUpgrade("lp", "wp", 0);
}

void playerteach_ui::OnFireEnchantStep() {
    StaffEnchantStep(TeachItemNameIndex::ITEM_FIRE_STAFF_LV1, "teach_openstore_staff_enchant", false);
}
void playerteach_ui::OnIceEnchantStep() {
    // A record without the ice staff would have the step point at a purchase it may not afford.
    const auto ice = TeachItemName(TeachItemNameIndex::ITEM_ICE_STAFF_LV1);
    // An index without a name is treated like a staff that is not held. The name is tested first
    // because *ice may be read only when there is one.
    if (!ice || host().items().GetItemNum("wand", *ice) <= 0) {
        Print("the enchant lesson finds no ice staff held: it goes on to the market's close");
        HanleExitMarket();
        return;
    }
    StaffEnchantStep(TeachItemNameIndex::ITEM_ICE_STAFF_LV1, "teach_openstore_staff_enchant2", true);
}
void playerteach_ui::OnFreeFireUpgradeStep() { StaffFreeUpgradeStep(false); }
void playerteach_ui::OnFreeIceUpgradeStep() { StaffFreeUpgradeStep(true); }

// --- Pet lessons -----------------------------------------------------------------------------

void playerteach_ui::OnEggStep() {
    // The last argument is the scroll flag, as PetFeedRowStep names it; the egg and summon steps
    // pass false, the staff steps true.
    const double row = OnEnableTableItemByName(tabpetframe::kWindow, "pettable", TeachItemNameIndex::ITEM_EGG_LV1, false);
    if (row < 0) {
        // Without the egg the lesson cannot be taught; the way out of the market stays open.
        Print("the pet lesson finds no egg row: it goes on to the market's close");
        HanleExitMarket();
        return;
    }
    // Egg rows use their own window template: row 2 is "peteggframe2", whereas a pet in the same
    // table would be "pettableitem2".
    Bubble("teach_pet_egg_open", RowWindow("peteggframe", row), "OpenEggTeach", Talk_LB);
    game().module<tabpetframe>().OnOpenEggTeach("lp", "wp", 0);
}

void playerteach_ui::OnPetSummonStep() {
    const double row =
        OnEnableTableItemByName(tabpetframe::kWindow, "pettable", TeachItemNameIndex::ITEM_PET_THUNDER_LV1, false);
    // As with the egg, a missing row leads on to the market's exit instead of stopping through
    // HasRow, which would show nothing and start no further step.
    if (row < 0) {
        Print("the pet lesson finds no pet1 row: it goes on to the market's close");
        HanleExitMarket();
        return;
    }
    const std::string item = RowWindow("pettableitem", row);
    Bubble("teach_pet_summon", item, "SummonTeach", Talk_LB);
    game().module<tabpetframe>().OnPetSummonTeach("lp", "wp", 0);
    Usable(item, "diamondpay", false);
    Usable(item, "HandLens", false);
}

// Teaches feeding on one row, for two lessons: the feed lesson passes the holy pet and scrolls to
// it, the summon lesson passes the thunder pet without scrolling.
void playerteach_ui::PetFeedRowStep(double nameIndex, bool scroll) {
    const double row = OnEnableTableItemByName(tabpetframe::kWindow, "pettable", nameIndex, scroll);
    if (!HasRow(row, nameIndex)) return;
    const std::string item = RowWindow("pettableitem", row);
    Bubble("teach_pet_feed", item, "FeedTeach", Talk_LB);
    game().module<tabpetframe>().OnPetFeedTeach("lp", "wp", 0);
    Usable(item, "goldpay", false);
    Usable(item, "HandLens", false);
    Usable(item, "diamondpay", true);
    // Gives the food that the lesson has the player use. It stands after the row check, so a step
    // that shows nothing grants nothing.
    GrantOne("drug", "petfood2");
}

void playerteach_ui::OnPetFeedStep() { PetFeedRowStep(TeachItemNameIndex::ITEM_PET_HOLY, true); }

void playerteach_ui::OnPetHungerStep() {
    // This step explains instead of waiting for a press: the arrow is stopped, and the bubble
    // carries a time and the event that brings the friendliness step.
    OnStopTeachArrow("lp", "wp", 0);
    auto& bubble = game().module<talkdialog>();
    bubble.SetText("teach_pet_hunger");
    // Bubble() is not used here because the time and the event have to be set between the text and
    // the showing of the panel.
    bubble.SetTimingMsg(2);
    bubble.SetEventType(TE_PET_FRIENDLY_INTRO);
    OnShowTalkPanel(frameof3d::kWindow, "LpBar", Talk_LB);
    game().module<tabpetframe>().OnTeachFeedHamClick("lp", "wp", 0);
    host().layout().DoModule(talkdialog::kWindow);
    // All three are greyed while the explanation is up; the ham step frees "DiaBt" afterwards.
    for (const char* name : {"GoldBt", "DiaBt", "Close"}) Usable(frameof3d::kWindow, name, false);
}

void playerteach_ui::OnPetHamStep() {
    Bubble("teach_pet_hbg", frameof3d::kWindow, "FeedHamTeach", Talk_RB);
    Usable(frameof3d::kWindow, "GoldBt", false);
    Usable(frameof3d::kWindow, "Close", false);
    // The hunger step greyed this button, so it has to be freed here or the ham could not be
    // bought.
    Usable(frameof3d::kWindow, "DiaBt", true);
}

// Built like the hunger step: a timed bubble with no press to wait for, whose event leads to the
// grade bar's introduction.
void playerteach_ui::OnPetFriendlinessStep() {
    OnStopTeachArrow("lp", "wp", 0);
    auto& bubble = game().module<talkdialog>();
    bubble.SetText("teach_pet_exp");
    bubble.SetTimingMsg(2);
    bubble.SetEventType(TE_PET_GRADEBAR_INTRO);
    OnShowTalkPanel(frameof3d::kWindow, "GradeBar", Talk_LB);
    host().layout().DoModule(talkdialog::kWindow);
}

void playerteach_ui::OnPetDoubleExpStep() {
    // Without a double-experience item the panel could never report its use.
    GrantOne("drug", "item_exp_2");
    Bubble("teach_pet_exp_x2", frameof3d::kWindow, "Exp2Teach", Talk_LB);
    game().module<frameof3d>().OnExp2("lp", "wp", 0);
    // The one button left answering, matching the report armed on the line above; the four others
    // are greyed so the panel cannot be left early.
    Usable(frameof3d::kWindow, "Exp2", true);
    for (const char* name : {"GoldBt", "DiaBt", "Exp4", "Close"}) Usable(frameof3d::kWindow, name, false);
}

void playerteach_ui::OnPetClosePanelStep() {
    Bubble("teach_pet_closepanal", frameof3d::kWindow, "Exit3dTeach", Talk_LT);
    game().module<frameof3d>().OnExit3dPanel("lp", "wp", 0);
    // Turns the previous step's locks around: "Exp2" is greyed again and "Close" becomes the only
    // way on.
    for (const char* name : {"GoldBt", "DiaBt", "Exp2", "Exp4"}) Usable(frameof3d::kWindow, name, false);
    Usable(frameof3d::kWindow, "Close", true);
}

// Shows the feeding step despite its name, on the same thunder pet that OnPetSummonStep pointed
// at.
double playerteach_ui::HandleSummonTeach(const Value&, const Value&, const Value&) {
    PetFeedRowStep(TeachItemNameIndex::ITEM_PET_THUNDER_LV1, false);
    return 1;
}

double playerteach_ui::HandleFeedThenSummon(const Value&, const Value&, const Value&) {
    const double row = OnEnableTableItemByName(tabpetframe::kWindow, "pettable", TeachItemNameIndex::ITEM_PET_HOLY, false);
    // Ends quietly without the row, with neither a log line nor a move to the market's exit.
    if (row < 0) return 1;
    const std::string item = RowWindow("pettableitem", row);
    Bubble("teach_pet_summon", item, "SummonTeach", Talk_LB);
    game().module<tabpetframe>().OnPetFeedThenSummonTeach("lp", "wp", 0);
    Usable(item, "diamondpay", false);
    Usable(item, "HandLens", false);
    // PetFeedRowStep greyed this button on the holy pet's row, so it has to be freed explicitly;
    // OnPetSummonStep has no such earlier lock to undo.
    Usable(item, "goldpay", true);
    return 1;
}

double playerteach_ui::OnClickCrystalHP(const Value&, const Value&, const Value&) { return 1; }

double playerteach_ui::EndPetTeach(const Value&, const Value&, const Value&) {
    game().module<player_crystal_talent>().EnbleAllBt();
    return 1;
}

// --- Player and crystal HP -----------------------------------------------------------------

void playerteach_ui::OnPlayerHpStep() {
    auto& page = game().module<player_crystal_talent>();
    // Locks first, then frees only the player's button. The report armed below is sent by AddPoint
    // on the next press.
    page.DisableAddTalentBtExit(0);
    Bubble("teach_pt_pl_hp", player_crystal_talent::kWindow, "AddPlayerHPteach", Talk_LT);
    page.OnAddPlayerHpTeach("lp", "wp", 0);
}

void playerteach_ui::OnCrystalHpStep() {
    auto& page = game().module<player_crystal_talent>();
    // 1 selects the crystal's button here, which is slot 2 of the page.
    page.DisableAddTalentBtExit(1);
    Bubble("teach_pt_cry_hp", player_crystal_talent::kWindow, "AddCrystalHp", Talk_RT);
    page.OnAddCrystalHpTeach("lp", "wp", 0);
}

void playerteach_ui::OnCrystalHpAddedStep() {
    // Greys the crystal's button again as well, so no further point can be added on the way out of
    // the market.
    game().module<player_crystal_talent>().DisableAddTalentBtExit(1000);
    HanleExitMarket();
}

// --- Tower talents ---------------------------------------------------------------------------

void playerteach_ui::OnTalentFireStep() { TalentNodeStep(0); }
void playerteach_ui::OnTalentIceNodeStep() { TalentNodeStep(1); }
void playerteach_ui::OnTalentThunderNodeStep() { TalentNodeStep(2); }
void playerteach_ui::OnTalentFireAddStep() { TalentAddStep(0); }
void playerteach_ui::OnTalentIceAddStep() { TalentAddStep(1); }
void playerteach_ui::OnTalentThunderAddStep() { TalentAddStep(2); }
void playerteach_ui::OnTalentIceTabStep() { TalentTabStep(1); }
void playerteach_ui::OnTalentThunderTabStep() { TalentTabStep(2); }

void playerteach_ui::TalentNodeStep(int page) {
    const TalentLesson& l = kTalentLessons[page];
    OnEnableTalentLable("lp", "wp", TabControlIndex::LAB_INDEX_ALL);
    // The same number picks the lesson texts and the page module, which keeps the bubble and the
    // locked page together.
    TalentPage& p = PageOf(game(), page);
    p.DisAbleBtExipt(1);
    Bubble(l.nodeBubble, l.page, l.node, Talk_LT);
    p.OnTeachAddGrade1("lp", "wp", 0);
}

void playerteach_ui::TalentAddStep(int page) {
    Bubble(kTalentLessons[page].addBubble, "talenttree", "AddTalentBt", Talk_RB);
    Usable("talenttree", "AddTalentBt", true);
    // The tree is told the page counted from 1: fire sends 1, ice 2, thunder 3.
    game().module<talenttree>().OnTeachAddBt("lp", "wp", page + 1);
}

// For pages 1 and 2 only. The page number is also passed as the tab index, and every value but 1
// gets the thunder bubble, so 0 would lock the fire page while pointing at the thunder tab.
void playerteach_ui::TalentTabStep(int page) {
    OnEnableTalentLable("lp", "wp", page);
    EnableTalentBt("lp", "wp", 0);
    PageOf(game(), page).DisAbleBtExipt(0);
    if (page == 1) Bubble("teach_pt_ice_1", "talenttree", "IceTalent", Talk_LT);
    else Bubble("teach_pt_lightning_1", "talenttree", "ThunderTalent", Talk_RT);
}

void playerteach_ui::OnTalentCloseStep() {
    OnEnableTalentLable("lp", "wp", TabControlIndex::LAB_INDEX_ALL);
    EnableTalentBt("lp", "wp", 0);
    // Freed before the bubble points to it; the report armed on the last line then waits for the
    // tree to be closed.
    Usable("talenttree", "Close", true);
    Bubble("teach_pt_closepanal", "talenttree", "CloseTeach", Talk_RT);
    game().module<talenttree>().OnCloseTeach("lp", "wp", 0);
}

void playerteach_ui::OnTalentTreeLessonEnd() {
    OnEnableLable("lp", "wp", TabControlIndex::LAB_INDEX_ALL);
    HanleExitMarket();
    // The node and tab steps restricted the pages one at a time, so all three have to be released
    // here.
    for (int page = 0; page < 3; ++page) PageOf(game(), page).EnabelAll();
    // 1 undoes the 0 that the start entries and the tab and close steps passed.
    EnableTalentBt("lp", "wp", 1);
    OnEnableTalentLable("lp", "wp", TabControlIndex::LAB_INDEX_NONE);
    Usable("market", "ResetCommonTalent", false);
}

}  // namespace ck::ui
