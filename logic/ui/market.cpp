/*
 * Runs the shop window from showing to close and carries the state that other screens and the
 * tutorial leave for it. OnShow builds the tabs once and selects tab 0, OnShowOver starts a
 * waiting lesson or applies the tab locks, and each selection passes through OnSelectLable.
 * Callers set one-shot flags beforehand; OnClose and OffShowOver act on them and put the defaults
 * back. A lesson likewise arms a tab, an event type or a close report, which is cleared once used.
 * Hiding for the talent tree takes a path of its own, which skips OnClose.
 */
#include "logic/ui/market.h"

#include <array>

#include "host/entity_manager.h"
#include "host/level.h"
#include "host/managers.h"
#include "host/ui/button.h"
#include "host/ui/static.h"
#include "host/ui/table.h"
#include "logic/SaveData.h"
#include "logic/core/game.h"
#include "logic/core/routes.h"
#include "logic/scripts/global.h"
#include "logic/ui/achieve.h"
#include "logic/ui/chest.h"
#include "logic/ui/fight.h"
#include "logic/ui/player_crystal_talent.h"
#include "logic/ui/playerteach_ui.h"
#include "logic/ui/resettalent.h"
#include "logic/ui/revive.h"
#include "logic/ui/uiglobal.h"
#include "logic/ui/uisound.h"

namespace ck::ui {

namespace {

struct Tab {
    const char* label;
    const char* face1;
    const char* face2;
    const char* page;
};

// The row position is the tab index that OnSelectLable receives, so the order must agree with the
// constants below. Tab 1 has no page: choosing it opens the separate "talenttree" window. The
// array is sized by kTabCount, so a row too many fails to compile, while a missing one would leave
// null strings.
constexpr std::array<Tab, market::kTabCount> kTabs{{
    {"Lab1", "Talent_Playwer_Crystal_UP", "Talent_Playwer_Crystal_DOWN", "player_crystal_talent"},
    {"Lab2", "Market_LabTowerTalent_UP", "Market_LabTowerTalent_DOWN", "NULL"},
    {"Lab3", "Market_LabStaff_DOWN", "Market_LabStaff_UP", "tabstaffframe"},
    {"Lab4", "Market_LabDrug_DOWN", "Market_LabDrug_UP", "tabdrugframe"},
    {"Lab5", "Market_LabTrap_DOWN", "Market_LabTrap_UP", "tabtrapframe"},
    {"Lab6", "Market_LabPet_DOWN", "Market_LabPet_UP", "tabpetframe"},
}};

// Positions in kTabs, which differ from the MarketLableIndex values: staffs are tab 2 but list
// ML_STAFF = 1, and pets are tab 5 but list ML_PET = 4.
constexpr int kTalentTreeTab = 1, kStaffTab = 2, kPetTab = 5;

struct BagEntry {
    const char* item;
    double count;
};

// Potions, food, boosters, and the element stones as empty entries.
constexpr BagEntry kFirstBag[] = {
    {"drug1", 3},      {"crystal1", 3},   {"bullet1", 1},          {"petfood1", 5},
    {"petfood2", 2},   {"addspeed", 1},   {"rdcpoison", 1},        {"nodamage", 1},
    {"item_exp_2", 3}, {"item_exp_4", 1}, {"item_fire_stone", 0},  {"item_fire_stone_2", 0},
    {"item_ice_stone", 0}, {"item_ice_stone_2", 0}, {"item_lightning_stone", 0}, {"item_lightning_stone_2", 0},
};

// The lesson each stored chain starts once the market has shown.
struct Chain {
    // Compared with m_bFirstOpenGoTeachIndex, which holds kNone while no lesson is waiting.
    double id;
    const RoutedCall& start;
};

const Chain kChains[] = {
    {TE_FIRST_OPEN_MARKET_GO_STAFF, route::playerteach_ui_StartStoreTeach},
    {TE_FIRST_OPEN_MARKET_GO_STAFF_UPGRADE, route::playerteach_ui_StartStaffUpgradeTeach},
    {TE_FIRST_OPEN_MARKET_GO_PET, route::playerteach_ui_StartPetTeach},
    {TE_FIRST_OPEN_MARKET_GO_PET_FEED, route::playerteach_ui_StartPetFeedTeach},
    {TE_FIRST_OPEN_MARKET_GO_PLAYER_TALENT, route::playerteach_ui_StartTalentTeach},
    {TE_FIRST_OPEN_MARKET_GO_DFSTOWER_TALENT, route::playerteach_ui_StartTowerTalentTeach},
};

void Reveal(UiControl* c, bool show) {
    c->SetVisible(show);
    c->Show(show);
}

// A badge shows and loops while its points wait to be spent.
void Badge(UiStatic* badge, bool on) {
    Reveal(badge, on);
    if (on) badge->PlayAnimation(-1);
    else badge->StopAnimation();
}

}  // namespace

void market::OnInit() {
    m_tabTabControl = Child<UiTabControl>("TabControl");
    m_stDiaValue = Child<UiStatic>("DiaValue");
    m_stGoldValue = Child<UiStatic>("GoldValue");
    m_stDiaGoldBg = Child<UiStatic>("DiaGoldBg");
    m_stDiaSym = Child<UiStatic>("DiaStSym");
    m_stGoldSym = Child<UiStatic>("GoldStSym");
    m_CommonTalent = Child<UiStatic>("CommonPt");
    m_ResetCommonBt = Child<UiButton>("ResetCommonTalent");
    m_RPT1 = Child<UiStatic>("RPT1");
    m_RPT2 = Child<UiStatic>("RPT2");
    m_btClose = Child<UiButton>("Close");
    m_RPT1->SetDisable(false);
    m_RPT2->SetDisable(false);
    m_CommonTalent->SetColor(240, 150, 8);
    m_CommonTalent->SetAlign(0, 0);
    m_CommonTalent->SetFontSize(30);
    // Runs at window set-up, so a first run has its bag before the market is ever shown.
    GiveItemForFirstGame();
}

// The record's own first-run mark, not the run's flag: the start-up clears that one
// before the layout loads, and the mark is saved false at the first save.
void market::GiveItemForFirstGame() {
    // On later runs nothing is touched, so the counts the player has used up are not refilled.
    if (!game().module<SaveData>().m_bFistRun) return;
    UserItemMgr& items = host().items();
    for (const BagEntry& e : kFirstBag) {
        // The entry is made first and then given an absolute count: "drug1" ends at 3, and
        // "item_fire_stone" stays listed with 0. All of them, pet food and boosters included, go
        // under the "drug" category.
        items.AddItem("drug", e.item);
        items.SetItemNum("drug", e.item, e.count);
    }
    items.AddItem("wand", "FireBall_lv1");
}

void market::OnShow(const Value& window) {
    if (!IsOwn(window)) return;
    // Cleared at each showing, so that a hide counts as a real one unless the talent tree tab is
    // chosen again.
    m_bToTalentTree = false;
    layout().GetFrame("markettabshield").SetPriority(0);
    layout().ShowWindow("markettabshield", true);
    global().EnableRender3D(false);
    layout().ShowWindow("frameof3d", false);
    // The tab control keeps its labels between showings; without this flag a second showing would
    // append the six again and make twelve.
    if (!m_bAddTabItem) {
        for (const Tab& t : kTabs) m_tabTabControl->AddLable(t.label, t.face1, t.face2, t.page);
        m_bAddTabItem = true;
    }
    // Each showing starts on tab 0, so a caller that wants another tab must call ChooseLable after
    // showing the window.
    m_tabTabControl->OnSelectLable(0);
    UpdatePanelValue();
    game().module<achieve>().IsMarketOpen(true);
    UpdateCommonPt();
}

void market::OnShowOver(const Value& window) {
    if (!IsOwn(window)) return;
    Global& g = global();
    SendScriptMsg(g, route::playerteach_ui_OnStopTeachArrow, "lp", "wp", 0);
    for (const Chain& c : kChains)
        if (c.id == m_bFirstOpenGoTeachIndex) SendScriptMsg(g, c.start, "lp", "wp", 0);
    // A lesson decides for itself which tabs are usable, and applying the locks here would
    // overwrite its choice. OnFirstOpenGoTeachIndex sets the state and OnClose ends it.
    if (!m_bInTeachState) UpdateLabDisable();
}

// Sets tabs 1, 2 and 5 from the lock state in the game's globals; tabs 0, 3 and 4 are not touched
// here.
void market::UpdateLabDisable() {
    auto& gl = game().global();
    m_tabTabControl->DisAbleItem(kTalentTreeTab, gl.IsDtTagLocked());
    m_tabTabControl->DisAbleItem(kStaffTab, gl.IsWeaponTagLocked());
    m_tabTabControl->DisAbleItem(kPetTab, gl.IsPetTagLocked());
}

// Handles a selection in a fixed order: talent tree, pending lesson step, money panel, badges,
// sound. A call from another control, or one that comes before OnInit has found the tab control,
// returns 0 and changes nothing.
double market::OnSelectLable(const Value& tabs, double index) {
    if (!m_tabTabControl || tabs.asHost() != static_cast<HostObject*>(m_tabTabControl)) return 0;
    double result = 0;
    if (index == kTalentTreeTab) {
        // Must be set before the window is hidden, because OffShowOver reads it to tell this hide
        // from a close.
        m_bToTalentTree = true;
        layout().ShowWindow(kWindow, false);
        layout().ShowWindow("talenttree", true);
    }
    // The upper bound is the last tab, so kNone (1000) falls outside it. With six tabs, a pending
    // index of 5 passes 5 <= 5, runs the pet step and returns 0; the index is then 1000, and the
    // next selection returns 1.
    if (m_teachLableIndex >= 0 && m_teachLableIndex <= m_tabTabControl->GetLableCount() - 1) {
        RunTeachTab(m_teachLableIndex);
        m_teachLableIndex = kNone;
    } else {
        result = 1;
    }
    ShowMoneyPanel(index != 0);
    UpdateCommonPt();
    if (m_bPlaySelectSound) PlaySound(uisound.bt_confirm);
    // The silence lasts for one selection, so a caller has to ask for it again each time.
    m_bPlaySelectSound = true;
    return result;
}

// The step of the lesson waiting on the tab the tutorial left usable, whatever tab was chosen.
void market::RunTeachTab(double tab) {
    Global& g = global();
    auto report = [&](double event) { SendScriptMsg(g, route::playerteach_ui_HandleClickEvent, "lp", "wp", event); };
    // The talent tree step needs no event type. The pet and staff steps report only when the type
    // matches one of their two lessons, and they clear it even when it matched neither, so a stale
    // type can't reach a later step.
    if (tab == kTalentTreeTab) {
        SendScriptMsg(g, route::playerteach_ui_StartTalentTreeTeach, "lp", "wp", 0);
    } else if (tab == kPetTab) {
        if (m_teachLableEventType == TeachEventState::TT_PET_FEED) report(TE_Market_Lab_Pet_Click_Feed);
        else if (m_teachLableEventType == TeachEventState::TT_PET_SUMMON) report(TE_Market_Lab_Pet_Click);
        m_teachLableEventType = kNone;
    } else if (tab == kStaffTab) {
        if (m_teachLableEventType == TeachEventState::TT_STAFF_UPGRADE) report(TE_Market_Lab_Staff_Click_Upgrade);
        else if (m_teachLableEventType == TeachEventState::TT_STAFF_EQUIP) report(TE_Market_Lab_Staff_Click);
        m_teachLableEventType = kNone;
    }
}

// Tab 0 shows the common points with their reset in place of the money panel.
void market::ShowMoneyPanel(bool show) {
    Reveal(m_CommonTalent, !show);
    Reveal(m_ResetCommonBt, !show);
    for (UiControl* c : std::initializer_list<UiControl*>{m_stDiaValue, m_stGoldValue, m_stDiaGoldBg, m_stDiaSym,
                                                          m_stGoldSym})
        Reveal(c, show);
}

// Goes through the tab control instead of calling OnSelectLable here, so the control's current
// index, which GetCurLableIndex reads, follows the choice.
void market::ChooseLable(double i) {
    if (m_tabTabControl) m_tabTabControl->OnSelectLable(i);
}

double market::GetCurLableIndex() const { return m_tabTabControl ? m_tabTabControl->GetCurIndex() : 0; }

void market::UpdatePanelValue() {
    // Other modules can call this before the window is set up; the value controls are still null
    // then.
    if (!m_window) return;
    auto& gl = game().global();
    m_stDiaValue->SetString(gl.GetDiamond());
    m_stDiaValue->SetColor(128, 211, 250);
    m_stGoldValue->SetString(gl.GetGold());
    m_stGoldValue->SetColor(240, 150, 8);
    for (UiStatic* s : {m_stDiaValue, m_stGoldValue}) {
        s->SetFontSize(24);
        s->SetAlign(0, 1);
    }
}

// Redraws the common point count and both badges from the talent manager, then has fight update
// its own display. It runs on each showing and each tab selection.
void market::UpdateCommonPt() {
    if (!m_window) return;
    TalentTreeMgr& talents = host().talents();
    const double common = talents.GetCommonCurRemainPoint();
    m_CommonTalent->SetString(common);
    m_CommonTalent->SetColor(128, 211, 250);
    Badge(m_RPT2, talents.GetPlayerCurRemainPoint() > 0 && game().global().IsDtTagLocked());
    Badge(m_RPT1, common > 0);
    game().module<fight>().UpdateRPT();
}

void market::UpdateTRP() { UpdateCommonPt(); }

void market::ResetSuc() {
    TalentTreeMgr& talents = host().talents();
    // Two points for each grade above the first: grade 1 gives 0 and grade 5 gives 8. The total is
    // recomputed from the grade and not added up from what was spent.
    talents.SetCommonPoint((host().entities().GetPlayer().GetCurGrade() - 1) * 2);
    for (const char* category : {"CrystalMaxHpAdd", "PlayerMaxHpAdd", "PlayerRevive", "CrystalRevive"})
        talents.RevertTalent(category);
    UpdateCommonPt();
    game().module<player_crystal_talent>().UpdateCommonPointInfo();
    game().module<fight>().UpdateRPT();
}

void market::OnResetCommonTalent(const Value&) {
    game().module<resettalent>().SetResetState(0);
    layout().DoModule("resettalent");
}

// Scrolls the potion table to a named item. Only ML_DRUG is handled; other lists, and a name
// without a row, leave the table where it is. The result is 1 in every case, so it does not tell
// whether the item was found.
double market::OnSelectTableItemByName(const Value&, const std::string& name, double list) {
    if (list != MarketLableIndex::ML_DRUG) return 1;
    UiTable& table = layout().GetFrame("tabdrugframe").Child<UiTable>("drugtable");
    const double row = table.OnSelectByName(name);
    if (row < 0) {
        Print("market: " + name + " has no row in the potion table");
        return 1;
    }
    table.ScrollToSelectItem(row);
    return 1;
}

bool market::OnKeyUp(const Value& window, double key) {
    if (key == KEY_ESC && IsOwn(window)) Back();
    // The key counts as handled whether or not it closed the market.
    return true;
}

// While a lesson has greyed "Close" the back key must not end the market under it:
// the lesson's locks would stay and its level would wait for a close never reported.
void market::Back() {
    // The visibility test matters because tab pages reach this too, through MarketPageBack: a
    // market already hidden must not run its close steps a second time.
    if (m_btClose && m_btClose->IsActive() && layout().GetFrame(kWindow).IsVisible()) OnClose({});
}

void MarketPageBack(Game& game) { game.module<market>().Back(); }

void market::OnClose(const Value&) {
    auto& kit = game().module<uiglobal>();
    auto& gl = game().global();
    kit.UpDataMoney(0, 0);
    game().module<chest>().SetEnable(true);
    PlaySound(uisound.bt_close);
    m_bInTeachState = false;
    // Straight into the slot: a lesson that ends below posts its own message after this one.
    gl.g_msg = "inventoryClosed";
    // Each flag is used and then set back to its default, so a caller's choice holds for one close
    // only.
    kit.ShowFighMenu(bShowFight ? 1 : 0);
    bShowFight = true;
    if (bShowSelectLevle) layout().ShowWindow("selectsence", true);
    bShowSelectLevle = false;
    layout().ShowWindow("figure", bShowFigure);
    bShowFigure = true;
    // Ends the pause that nodia and noitemtip start before they open the market.
    host().level().Resume();
    layout().ShowWindow("equipupgrade", false);
    m_tabTabControl->CloseLable();
    layout().ShowWindow(kWindow, false);
    // Reported once, after the window has been told to hide, and only if OnTeachCloseMarket asked
    // for it.
    if (m_bTeachClose) {
        SendScriptMsg(global(), route::playerteach_ui_HandleClickEvent, "lp", "wp", TE_Market_OnClose);
        m_bTeachClose = false;
    }
    // Forgets the chain, so the next ordinary showing does not start the lesson again.
    m_bFirstOpenGoTeachIndex = kNone;
    if (m_bCanSave) {
        game().module<SaveData>().Save();
        m_bCanSave = false;
    }
    game().module<revive>().UpdateCountNum();
    // Stays last: HideAll takes down the fight menu, level selection and figure that the steps
    // above may have shown, leaving only the revive window.
    if (m_bShowRevive) {
        layout().HideAll();
        layout().ShowWindow("revive", true);
        m_bShowRevive = false;
    }
}

void market::OffShowOver(const Value& window) {
    if (!IsOwn(window)) return;
    // Hidden for the talent tree: 3D stays off beneath it, and this showing's choice
    // holds for the close to come.
    if (!m_bToTalentTree) {
        // EnableRedraw3d(false) skips this for one showing; the default returns on the next line.
        if (m_bReDraw3D) global().EnableRender3D(true);
        m_bReDraw3D = true;
    }
    layout().ShowWindow("markettabshield", false);
    game().module<achieve>().IsMarketOpen(false);
}

// Has to arrive before OnShowOver, which starts the chain with this id and, in the teach state,
// leaves the tab locks alone.
double market::OnFirstOpenGoTeachIndex(const Value&, const Value&, double id) {
    m_bFirstOpenGoTeachIndex = id;
    m_bInTeachState = true;
    return 1;
}

// Arms a lesson step for the next selection that reaches OnSelectLable, whichever tab that is. For
// the pet and staff tabs, OnTeachEventType must be set as well, or nothing is reported.
double market::OnEnableLable(const Value&, const Value&, double index) {
    m_teachLableIndex = index;
    return 1;
}

double market::OnTeachEventType(const Value&, const Value&, double id) {
    m_teachLableEventType = id;
    return 1;
}

double market::OnTeachCloseMarket(const Value&, const Value&, const Value&) {
    m_bTeachClose = true;
    return 1;
}

// Adds the market's entries to those of the base class; the table is built on the first call and
// shared from then on. Routed calls go by the string, so it must stay as it is when a method is
// renamed.
const MethodTable& market::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"OnShow", &market::OnShow},
                                {"OnShowOver", &market::OnShowOver},
                                {"OffShowOver", &market::OffShowOver},
                                {"OnKeyUp", &market::OnKeyUp},
                                {"OnSelectLable", &market::OnSelectLable},
                                {"OnClose", &market::OnClose},
                                {"OnResetCommonTalent", &market::OnResetCommonTalent},
                                {"OnDiaToGold", &market::OnDiaToGold},
                                {"OnMouseDown", &market::OnMouseDown},
                                {"OnMouseUp", &market::OnMouseUp},
                                {"ChooseLable", &market::ChooseLable},
                                {"GetCurLableIndex", &market::GetCurLableIndex},
                                {"SetShowFight", &market::SetShowFight},
                                {"SetShowFigure", &market::SetShowFigure},
                                {"SetShowRevive", &market::SetShowRevive},
                                {"SetShowSelectLevel", &market::SetShowSelectLevel},
                                {"EnableRedraw3d", &market::EnableRedraw3d},
                                {"EnablePlaySelSound", &market::EnablePlaySelSound},
                                {"EnableSave", &market::EnableSave},
                                {"UpdatePanelValue", &market::UpdatePanelValue},
                                {"UpdateCommonPt", &market::UpdateCommonPt},
                                {"UpdateTRP", &market::UpdateTRP},
                                {"ResetSuc", &market::ResetSuc},
                                {"OnSelectTableItemByName", &market::OnSelectTableItemByName},
                                {"OnFirstOpenGoTeachIndex", &market::OnFirstOpenGoTeachIndex},
                                {"GetFirstOpenGoTeachIndex", &market::GetFirstOpenGoTeachIndex},
                                {"ResetFirstOpenGoTeachIndex", &market::ResetFirstOpenGoTeachIndex},
                                {"OnEnableLable", &market::OnEnableLable},
                                {"OnTeachEventType", &market::OnTeachEventType},
                                {"OnTeachCloseMarket", &market::OnTeachCloseMarket}}};
    return t;
}

}  // namespace ck::ui
