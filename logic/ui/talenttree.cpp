/*
 * Runs the talent window around three tower pages. Selecting a tab refreshes its page, the chosen
 * node is kept in m_bCurTalentType and m_talentCategory, and the add button spends a point on that
 * node before the pages and the remaining count are drawn again. The points live in the host's
 * TalentTreeMgr and the towers' unlock levels in DefTowerMgr, so a reset has to clear both. The
 * tutorial arms a member ahead of time, and the next tab, add or close event reports to it and
 * disarms.
 */
#include "logic/ui/talenttree.h"

#include <array>
#include <cmath>

#include "host/classes.h"
#include "host/entity.h"
#include "host/entity_manager.h"
#include "host/level.h"
#include "host/managers.h"
#include "host/text_table.h"
#include "host/ui/button.h"
#include "host/ui/panels.h"
#include "host/ui/static.h"
#include "host/ui/table.h"
#include "logic/core/game.h"
#include "logic/core/routes.h"
#include "logic/scripts/defencetower.h"
#include "logic/scripts/pet_ability.h"
#include "logic/scripts/talent_tree.h"
#include "logic/ui/abilityindex.h"
#include "logic/ui/achieve.h"
#include "logic/ui/fight.h"
#include "logic/ui/firetalent.h"
#include "logic/ui/icetalent.h"
#include "logic/ui/market.h"
#include "logic/ui/playerteach_ui.h"
#include "logic/ui/resettalent.h"
#include "logic/ui/thundertalent.h"
#include "logic/ui/uiglobal.h"

namespace ck::ui {

using namespace scripts;

namespace {

struct Tab {
    const char* label;
    const char* face1;
    const char* face2;
    const char* page;
    std::string_view category;
};

// The position in this array is both the tab index and the element number given to setDtUnlockLv:
// 0 fire, 1 ice, 2 thunder. Reordering the rows would give one tower the unlock level of another.
constexpr std::array<Tab, 3> kTabs{{
    {"Lab1", "Talent_Fire_UP", "Talent_Fire_DOWN", "firetalent", kFireTower},
    {"Lab2", "Talent_Ice_UP", "Talent_Ice_DOWN", "icetalent", kIceTower},
    {"Lab3", "Talent_Thunder_UP", "Talent_Thunder_DOWN", "thundertalent", kThunderTower},
}};

constexpr const char* kTowerIds[] = {"dt_fire",   "dt_fire_lv2",   "dt_fire_lv3",    "dt_ice",        "dt_ice_lv2",
                                     "dt_ice_lv3", "dt_thunder",   "dt_thunder_lv2", "dt_thunder_lv3"};
// The position plus one is the unlock level that the grade grants, so Grade3 stands for level 3.
constexpr const char* kGrades[] = {"Grade1", "Grade2", "Grade3"};

// The tutorial's add-point steps: 1 fire, 2 ice, 3 thunder.
const RoutedCall* const kAddSteps[] = {&route::playerteach_ui_OnAddFireGrade1Talent,
                                       &route::playerteach_ui_OnAddIceGrade1Talent,
                                       &route::playerteach_ui_OnAddThunderGrade1Talent};

void Reveal(UiControl* c, bool show) {
    c->SetVisible(show);
    c->Show(show);
}

bool IsGrade(std::string_view id) { return id == "Grade1" || id == "Grade2" || id == "Grade3"; }

}  // namespace

void talenttree::OnInit() {
    m_tabControl = Child<UiTabControl>("TabControl");
    m_NodeInfos = Child<UiTextTableBox>("NodeInfos");
    m_NodeInfos_Bg = Child<UiStatic>("TalentTreeInfo");
    m_btAddTalent = Child<UiButton>("AddTalentBt");
    m_btResetBt = Child<UiButton>("ResetPlayerPt_Bt");
    m_stTalentTypeTip = Child<UiStatic>("TalentTypeTip");
    m_PlayerRemainPt = Child<UiStatic>("PlayerRemainPt");
    m_TalentTips = Child<UiStatic>("TalentTips");
    m_btClose = Child<UiButton>("Close");
    m_TalentTips->SetAlign(0, 1);
    m_TalentTips->SetFontSize(20);
    m_PlayerRemainPt->SetColor(240, 150, 8);
    m_PlayerRemainPt->SetAlign(0, 0);
    m_PlayerRemainPt->SetFontSize(30);
    m_stTalentTypeTip->SetColor(154, 141, 111);
    m_stTalentTypeTip->SetAlign(0, 1);
    m_stTalentTypeTip->SetFontSize(18);

    GameDataMgr& data = host().gameData();
    for (const char* id : kTowerIds) data.AddModifierEntity(id);
    // Each grade with points sets its element's level, so an element ends at its highest
    // such grade; one without any keeps the level of the saved record.
    TalentTreeMgr& talents = host().talents();
    // Grades are walked upwards because the last write wins: with points in Grade1 and Grade2 of
    // ice, element 1 is set to 1 and then to 2. Walking down would leave it at 1.
    DefTowerMgr& towers = game().module<defencetower>().prototype();
    for (double element = 0; element < 3; ++element)
        for (int g = 0; g < 3; ++g)
            if (talents.GetCurPoint(kTabs[static_cast<size_t>(element)].category, kGrades[g]) > 0)
                towers.setDtUnlockLv(element, g + 1);
}

// Null for any category but the three towers; those listed in kTabs always resolve.
TalentPage* talenttree::pageOf(std::string_view category) const {
    if (category == kFireTower) return &game().module<firetalent>();
    if (category == kIceTower) return &game().module<icetalent>();
    if (category == kThunderTower) return &game().module<thundertalent>();
    return nullptr;
}

void talenttree::OnShow(const Value& window) {
    if (!IsOwn(window)) return;
    host().level().Pause();
    // The labels are added on the first show only, or each later show would append three more.
    // They have to exist before the first one is selected below.
    if (!m_bAddTabItem) AddTabItem();
    m_tabControl->OnSelectLable(0);
    UpdateRemainPoint();
    UpdateTRP();
}

void talenttree::AddTabItem() {
    for (const Tab& t : kTabs) m_tabControl->AddLable(t.label, t.face1, t.face2, t.page);
    m_bAddTabItem = true;
}

// Counterpart of OnClose, which passes false to the same IsMarketOpen.
void talenttree::OnShowOver(const Value& window) {
    if (!IsOwn(window)) return;
    m_bTeachTest = false;
    game().module<achieve>().IsMarketOpen(true);
}

// The pages are windows with names of their own, so all three are hidden here, whichever tab was
// current.
void talenttree::OffShow(const Value& window) {
    if (!IsOwn(window)) return;
    for (const Tab& t : kTabs) layout().ShowWindow(t.page, false);
}

// Answers 1 for an ordinary selection and 0 when the tutorial had armed a tab through
// OnEnableLable. The refresh of the page happens in both cases.
double talenttree::OnSelectLable(const Value& window, double index) {
    if (!m_window) return 1;
    double result = 1;
    if (window.asHost() == m_tabControl) {
        // With the three labels the armed range is 0 to 2, so the initial 9000 means nothing is
        // armed. An armed 0 sends no event but still turns the answer into 0.
        if (WholeIn(m_teachLableIndex, 0, static_cast<long long>(m_tabControl->GetLableCount()) - 1)) {
            if (m_teachLableIndex == 1 || m_teachLableIndex == 2)
                SendScriptMsg(global(), route::playerteach_ui_HandleClickEvent, "lp", "wp",
                              m_teachLableIndex == 1 ? TE_TALENT_Lab_Ice_Click : TE_TALENT_Lab_Thunder_Click);
            // Outside the label range again, so the lesson's tab is reported once and the next
            // selection is an ordinary one.
            m_teachLableIndex = 1000;
            result = 0;
        }
    }
    // An index that is not a whole number from 0 to 2 refreshes nothing, yet it is still stored as
    // the current one below.
    if (const auto i = WholeIn(index, 0, 2)) {
        ShowInfosAndTalentBt(true);
        const Tab& t = kTabs[static_cast<size_t>(*i)];
        // Each tab starts on its Grade1 node, so the panel does not keep showing a node of the tab
        // just left.
        pageOf(t.category)->UpdateTanlentInfos(std::string(t.category), "Grade1");
        UpdateRemainPoint();
    }
    m_curLabIndex = index;
    return result;
}

void talenttree::ShowInfosAndTalentBt(bool show) {
    Reveal(m_NodeInfos, show);
    Reveal(m_btAddTalent, show);
    Reveal(m_NodeInfos_Bg, show);
    Reveal(m_TalentTips, show);
}

// Rebuilds the info panel for one node. A grade gets a single row with its name, Thunder_Critical
// gets two value rows, and other nodes get one row with the current value, an arrow and the next
// value.
void talenttree::ChangeTalentInfos(const std::string& category, const std::string& nodeId, double curValue,
                                   double nextValue, double points) {
    if (!m_window) return;
    m_NodeInfos->Clear();
    // Written as a negated comparison so that NaN is replaced too, along with zero and negative
    // values.
    if (!(nextValue > 0)) nextValue = 0.0001;
    const bool percentage = IsPersentage(nodeId);
    auto row = [&](std::string_view label, const std::string& cur, const std::string& next, double arrowX) {
        TextTable& r = NewRisingValueRow(host(), 0.5, 0.2);
        r.AddFontStr(label, 0, 1, 1);
        r.AddFontText(cur, 0, 2, 1);
        r.AddSymbol("EquipUpArrow", arrowX, 0.9);
        r.AddFontText(next, 0, 1, 1);
        m_NodeInfos->AddTextTableRef(r);
    };
    if (nodeId == "Thunder_Critical") {
        // The critical-hit rate comes first, above the node's own row.
        TalentTreeMgr& talents = host().talents();
        const auto& abilities = game().module<pet_ability>();
        const double rate = ABILITY_ACTOR_CRITICAL_HIT_RATE;
        const bool pct = abilities.IsAbilityPersentage(rate);
        talents.GetExtraDataType(category, nodeId, points, 0);  // read, and not used
        // The manager is asked twice, for the points held and for one more: with 2 points spent
        // the row compares the rates at 2 and at 3.
        row(abilities.GetText(rate), ValueText(talents.GetExtraDataValue(category, nodeId, points, 0), pct),
            ValueText(talents.GetExtraDataValue(category, nodeId, points + 1, 0), pct), 0.9);
    }
    // A grade has no values to compare, so it leaves before the value row at the end.
    if (IsGrade(nodeId)) {
        TextTable& r = host().classes().NewTextTable();
        r.SetSize(1, 1);
        r.SetColumRatio(0, 0.99);
        r.SetFontColor(0, 208, 166, 110);
        r.SetFontColor(1, 240, 150, 8);
        r.SetFontColor(3, 7, 255, 65);
        r.AddFontStr(nodeId, 0, 1, 1);
        m_NodeInfos->AddTextTableRef(r);
        return;
    }
    row(nodeId, ValueText(curValue, percentage), ValueText(nextValue, percentage), 0.7);
}

void talenttree::SetSplicingText(const std::string& key, double level) {
    if (!m_window) return;
    Reveal(m_TalentTips, true);
    // Meeting the level exactly counts as enough: a player of grade 5 sees a requirement of 5 in
    // green and one of 6 in red.
    const double player = host().entities().GetPlayer().GetCurGrade();
    if (player < level) m_TalentTips->SetColor(255, 0, 0);
    else m_TalentTips->SetColor(0, 255, 0);
    m_TalentTips->SplicingStringText(key, " Lv" + FormatNumber(level));
}

void talenttree::ShowPlayerLvTip(bool show) {
    if (m_window) Reveal(m_TalentTips, show);
}

// Spends one point on the current node if the manager allows it. The refreshes, the tutorial
// report and the save switch at the end run even when the point is refused.
void talenttree::OnAddTalentBt(const Value&) {
    if (!m_window) return;
    TalentTreeMgr& talents = host().talents();
    const double type = m_bCurTalentType;
    const double spent = talents.GetCurPointByType(type);
    // The question is about the total after spending: with 2 points in the node it asks whether a
    // third is allowed. It has to come before AddTalent, which changes that total.
    const bool decision = talents.BeDecisionSuccess(m_talentCategory, type, spent + 1);
    talents.GetPlayerLvDecision(m_talentCategory, type, spent);  // read, and not used
    // A type that matches no node adds nothing and skips straight to the common refresh.
    if (const TowerNodeName* node = TowerNodeOfType(type)) {
        TalentPage* page = pageOf(node->category);
        const std::string category(node->category), id(node->node);
        if (decision) {
            talents.AddTalent(category, id, 1);
            page->OnPlayStartBar(type);
        }
        page->UpdateTanlentInfos(category, id);
    }
    // The remaining count is not kept per category, so a point spent in one tree concerns the
    // other two pages as well.
    for (const Tab& t : kTabs) pageOf(t.category)->UpdateTalentPoint();
    UpdateRemainPoint();
    // The id counts from 1 and the array from 0: id 2 sends kAddSteps[1], the ice step. The
    // initial 9000 and the 10000 written afterwards fall outside the range and send nothing.
    if (const auto step = WholeIn(m_AddTalentLab, 1, 3))
        SendScriptMsg(global(), *kAddSteps[static_cast<size_t>(*step) - 1], "lp", "wp", 0);
    m_AddTalentLab = 10000;
    game().module<market>().EnableSave(true);
}

void talenttree::UpdateRemainPoint() {
    if (!m_window) return;
    // Colour and button images are set on each call because UpdateCommonRemainPt puts different
    // ones on the same two controls.
    m_PlayerRemainPt->SetColor(240, 150, 8);
    m_PlayerRemainPt->SetString(host().talents().GetPlayerCurRemainPoint());
    m_btResetBt->PlaySymbol("ResetCommonPt_UP");
    m_btResetBt->SetMouseDownSymbol("ResetCommonPt_DOWN");
    UpdateTRP();
}

// Nothing calls it: the common points' variant, with the player reset's images.
void talenttree::UpdateCommonRemainPt() {
    if (!m_window) return;
    m_PlayerRemainPt->SetColor(128, 211, 250);
    m_PlayerRemainPt->SetString(host().talents().GetCommonCurRemainPoint());
    m_btResetBt->PlaySymbol("ResetPlayerPt_UP");
    m_btResetBt->SetMouseDownSymbol("ResetPlayerPt_DOWN");
    UpdateTRP();
}

void talenttree::UpdateTRP() { game().module<fight>().UpdateRPT(); }

void talenttree::OnResetPlayerPt(const Value&) {
    // The state is set before the dialog opens, so it is already in place when the dialog runs.
    game().module<resettalent>().SetResetState(1);
    layout().DoModule("resettalent");
}

void talenttree::ResetSuc() {
    game().module<market>().EnableSave(true);
    TalentTreeMgr& talents = host().talents();
    // One point for each grade above the first: grade 10 gives 9 points back and grade 1 gives
    // none.
    talents.SetPlayerPoint(host().entities().GetPlayer().GetCurGrade() - 1);
    // Each tree is reverted in the manager first and on its page second, so the page does not work
    // from points that are about to vanish.
    talents.RevertTalent(kFireTower);
    game().module<firetalent>().RevertTalent();
    talents.RevertTalent(kIceTower);
    game().module<icetalent>().RevertTalent();
    talents.RevertTalent(kThunderTower);
    UpdateRemainPoint();
    game().module<thundertalent>().RevertTalent();
    DefTowerMgr& towers = game().module<defencetower>().prototype();
    // The zero is written outright, since OnInit only sets levels for grades that hold points and
    // would not lower one.
    for (double element = 0; element < 3; ++element) towers.setDtUnlockLv(element, 0);
    game().module<fight>().UpdateRPT();
}

void talenttree::OnClose(const Value&) {
    // The flag is cleared after the report, so the end of the lesson is sent for one closing only.
    if (m_bCloseTeach) {
        SendScriptMsg(global(), route::playerteach_ui_HandleClickEvent, "lp", "wp", TE_END_TALENT_TEACH);
        m_bCloseTeach = false;
    }
    game().module<achieve>().IsMarketOpen(false);
    layout().ShowWindow(kWindow, false);
    layout().ShowWindow(market::kWindow, true);
}

bool talenttree::OnKeyUp(const Value& window, double key) {
    Print("talenttree : OnKeyUp == " + FormatNumber(key));
    // Escape goes through OnBack rather than OnClose, so it obeys the same condition on the Close
    // button as the back key.
    if (key == KEY_ESC && IsOwn(window)) OnBack();
    return true;
}

// While the tower lesson has greyed "Close" the back key does nothing: closing under
// the lesson would leave its locks and its report behind.
void talenttree::OnBack() {
    if (m_btClose && m_btClose->IsActive() && layout().GetFrame(kWindow).IsVisible()) OnClose({});
}

// Only arms the tab; OnSelectLable acts on it later. Arming 1, for example, makes the next
// selection send the ice click event and answer 0.
double talenttree::OnEnableLable(const Value&, const Value&, double tab) {
    m_teachLableIndex = tab;
    return 1;
}

// Takes 1, 2 or 3 for the fire, ice or thunder step, which the next press of the add button sends.
double talenttree::OnTeachAddBt(const Value&, const Value&, double id) {
    m_AddTalentLab = id;
    return 1;
}

double talenttree::OnCloseTeach(const Value&, const Value&, const Value&) {
    m_bCloseTeach = true;
    return 1;
}

// Built once, on the first call, on top of WindowModule's own table. A method called by name needs
// an entry here; AddTabItem and ShowInfosAndTalentBt have none.
const MethodTable& talenttree::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"OnShow", &talenttree::OnShow},
                                {"OnShowOver", &talenttree::OnShowOver},
                                {"OffShow", &talenttree::OffShow},
                                {"OnSelectLable", &talenttree::OnSelectLable},
                                {"OnKeyUp", &talenttree::OnKeyUp},
                                {"OnAddTalentBt", &talenttree::OnAddTalentBt},
                                {"OnResetPlayerPt", &talenttree::OnResetPlayerPt},
                                {"OnClose", &talenttree::OnClose},
                                {"OnMouseDown", &talenttree::OnMouseDown},
                                {"OnMouseUp", &talenttree::OnMouseUp},
                                {"SetCurTalentType", &talenttree::SetCurTalentType},
                                {"SetCurTalentCategory", &talenttree::SetCurTalentCategory},
                                {"ChangeTalentInfos", &talenttree::ChangeTalentInfos},
                                {"SetSplicingText", &talenttree::SetSplicingText},
                                {"ShowPlayerLvTip", &talenttree::ShowPlayerLvTip},
                                {"UpdateRemainPoint", &talenttree::UpdateRemainPoint},
                                {"ResetSuc", &talenttree::ResetSuc},
                                {"UpdateTRP", &talenttree::UpdateTRP},
                                {"UpdateCommonRemainPt", &talenttree::UpdateCommonRemainPt},
                                {"OnEnableLable", &talenttree::OnEnableLable},
                                {"OnTeachAddBt", &talenttree::OnTeachAddBt},
                                {"OnCloseTeach", &talenttree::OnCloseTeach}}};
    return t;
}

}  // namespace ck::ui
