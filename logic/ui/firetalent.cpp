/*
 * Runs one tower's talent page from a constant shape table, so pages differ in data and not in
 * code. A press on a node goes through Select, which tells the tree window the node's type and
 * category, animates the button and fills the info panel. The points themselves live in the host's
 * talent manager, and the page only reads them to draw counters, connector masks and grey states.
 * Tutorial calls lock and unlock the buttons and arm a single report for the first node.
 */
#include "logic/ui/firetalent.h"

#include "host/managers.h"
#include "host/ui/bars.h"
#include "host/ui/button.h"
#include "host/ui/static.h"
#include "logic/core/game.h"
#include "logic/core/routes.h"
#include "logic/scripts/talent_tree.h"
#include "logic/ui/talenttree.h"
#include "logic/ui/playerteach_ui.h"
#include "logic/ui/talenttreedef.h"

namespace ck::ui {

using namespace scripts;

namespace {

constexpr const char* kSelectAnimation = "ui/tar_ture.uim";
constexpr const char* kAddAnimation = "ui/tar.uim";

// Corner connectors are the ones that also take a mask size in UpdateArrowInfo; straight ones get
// only a shape and a speed.
bool IsCorner(double shape) { return shape == MT_TopCorner || shape == MT_BottomCorner || shape == MT_RightTop; }

}  // namespace

// The nodes must stand in TalentSlot order, because Select, UpdateMaskState and the handlers index
// them by slot. The list after them is a separate numbering, read from 1 by GetTalentName, and
// each of its strings must equal a node's id or Disable finds no button for it.
const TalentPageShape firetalent::kShape{
    "firetalent",
    "FireTower",
    {{
        {"Grade1", "Fire_Grade1", nullptr, 0, 0, "Grade1", TT_Tower_Fire_Grade1},
        {"Flame_Burning", "Fire_Burning", "Arrow_Burning_Ct", MT_BottomCorner, 250, "Burnning", TT_Tower_Fire_Buff_DPS},
        {"Atk_Speed", "Fire_Speed", "Arrow_Speed_Ct", MT_TopCorner, 250, "Speed", TT_Tower_Fire_Speed},
        {"Grade2", "Fire_Grade2", "Arrow_Grade2_Ct", MT_Horizon, 200, "Grade2", TT_Tower_Fire_Grade2},
        {"Atk_Damage", "Fire_Atk", "Arrow_Atk_Ct", MT_TopCorner, 250, "Atk", TT_Tower_Fire_Atk},
        {"Split_Number", "Fire_Split", "Arrow_Split_Ct", MT_Horizon, 200, "Split", TT_Tower_Fire_Split},
        {"Atk_Range", "Fire_Range", "Arrow_Range_Ct", MT_Vertical, 200, "Range", TT_Tower_Fire_Range},
        {"Grade3", "Fire_Grade3", "Arrow_Grade3_Ct", MT_RightTop, 250, "Grade3", TT_Tower_Fire_Grade3},
    }},
    {"Grade1", "Flame_Burning", "Atk_Speed", "Grade2", "Atk_Damage", "Split_Number", "Atk_Range", "Grade3"},
    TE_TALNET_Fire_GRADE1_Click,
    false,
    false,
    "Atk_Speed",
};

// The shape is kept by reference, so it must outlive the page; a static table such as kShape does.
TalentPage::TalentPage(Game& game, const TalentPageShape& shape) : WindowModule(game, shape.window), shape_(shape) {}

void TalentPage::OnInit() {
    m_Arrow_Speed_MaskSize = Child<UiStatic>("Arrow_Speed_MaskSize");
    for (int i = 0; i < kSlotCount; ++i) {
        const TalentPageNode& n = shape_.nodes[i];
        buttons_[i] = Child<UiButton>(n.button);
        // A node without a bar leaves its entry null, so loops over all the bars have to test each
        // one.
        if (n.bar) bars_[i] = Child<UiMaskBar>(n.bar);
        const std::string prefix = n.counter;
        cur_[i] = Child<UiStatic>(prefix + "_Cur");
        max_[i] = Child<UiStatic>(prefix + "_Max");
        slash_[i] = Child<UiStatic>(prefix + "_Slash");
    }
    InitData();
    if (shape_.showCriticalCounters)
        for (UiStatic* c : {cur_[kElement], max_[kElement], slash_[kElement]}) {
            c->SetVisible(true);
            c->Show(true);
        }
}

void TalentPage::InitData() {
    for (int i = 0; i < kSlotCount; ++i) {
        for (UiStatic* c : {cur_[i], max_[i], slash_[i]}) {
            c->PlaySymbol("NULL");
            c->SetColor(240, 150, 8);
            c->SetFontSize(18);
        }
        slash_[i]->SetString("/");
    }
}

void TalentPage::OnShow(const Value& window) {
    if (!IsOwn(window)) return;
    // The connectors are set up on the first show only, since UpdateArrowInfo clears this flag. It
    // comes before UpdateMaskState, so a bar has its shape, speed and size before its mask is
    // marked as finished.
    if (m_bUpdateArrow) UpdateArrowInfo();
    UpdateMaskState();
    UpdateTalentPoint();
    Select(kGrade1);
    // The fire page redraws the grey states once more, to the same result.
    if (&shape_ == &firetalent::kShape) GrayDisActiveButton();
}

void TalentPage::UpdateArrowInfo() {
    // One layout control supplies the mask size for all the corner bars, so resizing that control
    // in the layout changes them together.
    const ScreenRect size = m_Arrow_Speed_MaskSize->GetScreenRect();
    for (int i = 0; i < kSlotCount; ++i) {
        UiMaskBar* bar = bars_[i];
        if (!bar) continue;
        const TalentPageNode& n = shape_.nodes[i];
        bar->SetMaskType(n.shape);
        bar->SetSpeed(n.speed);
        if (IsCorner(n.shape)) bar->SetMaskBarSize(size.w, size.h);
    }
    m_bUpdateArrow = false;
}

void TalentPage::UpdateMaskState() {
    TalentTreeMgr& talents = host().talents();
    // The first grade is left out because it has no bar, which is why the pointer is used here
    // without a test. Only spent points finish a mask; passive points alone do not.
    for (int i : {kGrade2, kElement, kSpeed, kAtk, kSplit, kRange, kGrade3})
        if (talents.GetCurPoint(shape_.category, shape_.nodes[i].id) > 0) bars_[i]->BeEndMask(true);
}

void TalentPage::UpdateTalentPoint() {
    TalentTreeMgr& talents = host().talents();
    for (int i = 0; i < kSlotCount; ++i) {
        const char* id = shape_.nodes[i].id;
        // The counter adds passive points to spent ones: 2 spent and 1 passive show as 3, while
        // the other text is the manager's maximum for the node.
        cur_[i]->SetString(talents.GetCurPoint(shape_.category, id) + talents.GetPasvPoint(shape_.category, id));
        max_[i]->SetString(talents.GetMaxPoint(shape_.category, id));
    }
}

void TalentPage::ResetBtAnimation() {
    for (UiButton* b : buttons_) b->LoadAnimation(kSelectAnimation);
}

void TalentPage::StopAllBtAni() {
    for (UiButton* b : buttons_) b->StopAnimation();
}

// Every button gets the selection animation back first, because OnPlayStartBar may have left the
// adding animation on one of them. The type and category are handed to the tree window before the
// info panel is filled, and stopping all the buttons before starting one keeps a single node
// highlighted.
void TalentPage::Select(int slot) {
    if (!m_window) return;
    const TalentPageNode& n = shape_.nodes[slot];
    ResetBtAnimation();
    auto& tree = game().module<talenttree>();
    tree.SetCurTalentType(n.type);
    tree.SetCurTalentCategory(shape_.category);
    StopAllBtAni();
    buttons_[slot]->PlayAnimation(-1);
    UpdateTanlentInfos(shape_.category, n.id);
    // The lesson's report goes out once: the flag drops after the send, so later selections of the
    // first grade stay silent. OnShow selects this slot too, so an armed flag is also used up by
    // showing the page.
    if (slot == kGrade1 && m_bTeachAddGrade1) {
        SendScriptMsg(global(), route::playerteach_ui_HandleClickEvent, "lp", "wp", shape_.grade1Event);
        m_bTeachAddGrade1 = false;
    }
}

// Acts for the speed node's type but starts no button animation, and the panel changes only when
// the shape names a node for it.
void TalentPage::OnExAtk(const Value&) {
    if (!m_window) return;
    ResetBtAnimation();
    auto& tree = game().module<talenttree>();
    tree.SetCurTalentType(shape_.nodes[kSpeed].type);
    tree.SetCurTalentCategory(shape_.category);
    if (shape_.exInfoNode) UpdateTanlentInfos(shape_.category, shape_.exInfoNode);
}

void TalentPage::UpdateTanlentInfos(const std::string& category, const std::string& nodeId) {
    if (!m_window) return;
    TalentTreeMgr& talents = host().talents();
    const double spent = talents.GetCurPoint(category, nodeId);
    // With 2 spent, 1 passive and passive points counted, count is 3, so the panel compares the
    // values at 3 and 4. Without them it compares 2 and 3.
    const double count = shape_.infoCountsPassive ? spent + talents.GetPasvPoint(category, nodeId) : spent;
    const double cur = talents.GetTalentValue(category, nodeId, count);
    const double next = talents.GetTalentValue(category, nodeId, count + 1);
    auto& tree = game().module<talenttree>();
    tree.ChangeTalentInfos(category, talents.GetNodeID(category, nodeId), cur, next, count);
    // The level requirement is asked for by spent points alone, so with 2 spent it is the one for
    // the third. A node at its maximum has no next point, and the tip is hidden instead.
    if (spent < talents.GetMaxPoint(category, nodeId))
        tree.SetSplicingText("POINT_NEED_PLAYER_LEVEL", talents.GetPlayerLvDecisionByName(category, nodeId, spent + 1));
    else
        tree.ShowPlayerLvTip(false);
    GrayDisActiveButton();
}

void TalentPage::GrayDisActiveButton() {
    if (!m_window) return;
    TalentTreeMgr& talents = host().talents();
    // Runs from 1 because GetTalentName and Disable take list positions, not slots. A node turns
    // grey when the manager refuses one more point on it.
    for (int i = 1; i <= kSlotCount; ++i) {
        const std::string id = GetTalentName(i);
        const bool ok = talents.BeDecisionSuccessByName(shape_.category, id, talents.GetCurPoint(shape_.category, id) + 1);
        Disable(i, !ok);
    }
}

std::string TalentPage::GetTalentName(double index) const {
    // The list counts from 1: on the fire page 4 reads entry 3, "Grade2". An index outside 1 to 8,
    // such as 0 or 9, gives an empty name.
    const auto i = WholeIn(index, 1, kSlotCount);
    return i ? shape_.order[static_cast<size_t>(*i) - 1] : "";
}

void TalentPage::Disable(double index, bool grey) {
    // The list position becomes a name and then a slot, as the two orders need not agree. A name
    // that matches no node gives -1 and changes nothing.
    const int slot = slotOf(GetTalentName(index));
    if (slot >= 0) buttons_[slot]->TurnGrayState(grey);
}

int TalentPage::slotOf(std::string_view nodeId) const {
    for (int i = 0; i < kSlotCount; ++i)
        if (nodeId == shape_.nodes[i].id) return i;
    return -1;
}

int TalentPage::slotOfType(double type) const {
    for (int i = 0; i < kSlotCount; ++i)
        if (type == shape_.nodes[i].type) return i;
    return -1;
}

// Finds the node by type, since the caller knows the type and not the slot; an unknown type is
// ignored. The first grade has no bar, so only its button plays.
void TalentPage::OnPlayStartBar(double type) {
    if (!m_window) return;
    const int slot = slotOfType(type);
    if (slot < 0) return;
    if (bars_[slot]) bars_[slot]->EnableStartBar(true);
    buttons_[slot]->LoadAnimation(kAddAnimation);
    buttons_[slot]->PlayAnimation(1);
}

void TalentPage::RevertTalent() {
    if (!m_window) return;
    // Only the drawing is reset here. The counters are read again from the manager, so the points
    // must already be given back when this is called.
    for (UiMaskBar* bar : bars_)
        if (bar) bar->ResetMask();
    UpdateTalentPoint();
}

// SetDisable(false) is the locking value and true the usable one, as EnabelAll shows. All nodes
// are locked first, then index 1 frees the first grade and plays its animation once; another index
// leaves everything locked.
void TalentPage::DisAbleBtExipt(double index) {
    if (!m_window) return;
    for (UiButton* b : buttons_) {
        b->SetDisable(false);
        b->StopAnimation();
    }
    if (index == 1) {
        buttons_[kGrade1]->SetDisable(true);
        buttons_[kGrade1]->LoadAnimation(kSelectAnimation);
        buttons_[kGrade1]->PlayAnimation(1);
    }
}

void TalentPage::EnabelAll() {
    if (!m_window) return;
    for (UiButton* b : buttons_) b->SetDisable(true);
}

double TalentPage::OnTeachAddGrade1(const Value&, const Value&, const Value&) {
    // The flag is set even before the window exists, so the lesson can be armed early; only the
    // button needs the window.
    m_bTeachAddGrade1 = true;
    if (m_window) buttons_[kGrade1]->SetDisable(true);
    return 1;
}

MethodTable TalentPage::PageMethods(std::string_view prefix, std::string_view element, std::string_view stopName) {
    // Names are built per page: "Fire" with the element "Burning" gives "OnFire_Burning". The
    // entries without this prefix are shared by the pages, apart from the stop handler, whose name
    // the page passes in.
    const std::string on = "On" + std::string(prefix) + "_";
    return MethodTable{KeylessMethods(),
                       {{"OnShow", &TalentPage::OnShow},
                        {on + "Grade1", &TalentPage::OnGrade1},
                        {on + std::string(element), &TalentPage::OnElement},
                        {on + "Speed", &TalentPage::OnSpeed},
                        {on + "Grade2", &TalentPage::OnGrade2},
                        {on + "Atk", &TalentPage::OnAtk},
                        {on + "Split", &TalentPage::OnSplit},
                        {on + "Range", &TalentPage::OnRange},
                        {on + "Grade3", &TalentPage::OnGrade3},
                        {on + "ExAtk", &TalentPage::OnExAtk},
                        {"UpdateTanlentInfos", &TalentPage::UpdateTanlentInfos},
                        {"OnPlayStartBar", &TalentPage::OnPlayStartBar},
                        {"UpdateTalentPoint", &TalentPage::UpdateTalentPoint},
                        {"RevertTalent", &TalentPage::RevertTalent},
                        {"GrayDisActiveButton", &TalentPage::GrayDisActiveButton},
                        {"DisAbleBtExipt", &TalentPage::DisAbleBtExipt},
                        {"EnabelAll", &TalentPage::EnabelAll},
                        {"OnTeachAddGrade1", &TalentPage::OnTeachAddGrade1},
                        {"GetTalentName", &TalentPage::GetTalentName},
                        {std::string(stopName), &TalentPage::StopAllBtAni}}};
}

const MethodTable& firetalent::Methods() {
    static const MethodTable t = PageMethods("Fire", "Burning", "StopAllBtAni");
    return t;
}

}  // namespace ck::ui
