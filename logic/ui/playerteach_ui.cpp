/*
 * Runs the guided lessons of the interface: a speech bubble, arrow or prompt points the player at
 * a control while other tabs, rows and buttons are locked. HandleClickEvent turns whole-number
 * event codes into the next step, and the method table at the end exposes the entry points by
 * name. Steps share remembered state: the last bubble target, the current potion and trap, and a
 * one-shot flag for row selection. Locks outlast the step that set them, so a lesson has to reach
 * its closing call: EndStoreTeach for the shop and talent windows, DrugOver or OnTrapItemClick for
 * the battle HUD.
 */
#include "logic/ui/playerteach_ui.h"

#include <array>

#include "host/entity_manager.h"
#include "host/layout.h"
#include "host/level.h"
#include "host/managers.h"
#include "host/property.h"
#include "host/ui/button.h"
#include "host/ui/static.h"
#include "host/ui/table.h"
#include "host/ui/window.h"
#include "logic/core/game.h"
#include "logic/core/routes.h"
#include "logic/scripts/global.h"
#include "logic/ui/equipupgrade.h"
#include "logic/ui/fight.h"
#include "logic/ui/itemlist.h"
#include "logic/ui/market.h"
#include "logic/ui/player_crystal_talent.h"
#include "logic/ui/tabpetframe.h"
#include "logic/ui/tabstaffframe.h"
#include "logic/ui/talenttree.h"
#include "logic/ui/talkdialog.h"
#include "logic/ui/traplist.h"
#include "logic/ui/uiglobal.h"

namespace ck::ui {

// Lesson items are numbered from 1, so index 6 reads kNames[5], "addspeed". A number that is not
// whole or lies outside 1 to 10 gives nullopt. The array order is the numbering, so a name
// inserted in the middle would shift the items after it.
std::optional<std::string_view> TeachItemName(double index) {
    static constexpr std::array<std::string_view, 10> kNames{"FireBall_lv1", "IceBlade_lv1", "FireBall_lv2", "pet1",
                                                             "pet4",         "addspeed",     "nodamage",     "bullet1",
                                                             "rdcpoison",    "egglv0"};
    const auto i = WholeIn(index, 1, 10);
    if (!i) return std::nullopt;
    return kNames[*i - 1];
}

namespace {

// The HUD's element toggles are check buttons and the pet panel's bars progress bars; every
// other control a lesson points at is a button (the layouts' "...Teach" markers included).
UiControl& TargetOf(Layout& layout, std::string_view window, std::string_view control) {
    // The child is looked up by kind as well as by name. A lesson that points at another control
    // that is not a button needs its case added here, because the fallback asks for a Button.
    const bool toggle = window == "fight" && (control == "FireBt" || control == "IceBt" || control == "ThunderBt");
    const bool bar = window == "frameof3d" && (control == "LpBar" || control == "GradeBar");
    return layout.GetFrame(window).GetChild(control, toggle ? UiKind::CheckButton : bar ? UiKind::ProgressBar : UiKind::Button);
}

// The flag goes to SetDisable unchanged: throughout these lessons true leaves a button usable and
// false locks it, the reverse of what the callee's name suggests. The names must all belong to
// buttons of the given window.
void SetUsable(Layout& layout, std::string_view window, std::initializer_list<const char*> buttons, bool usable) {
    UiWindow& w = layout.GetFrame(window);
    for (const char* name : buttons) w.Child<UiButton>(name).SetDisable(usable);
}

// Ties one potion to the text key its bubble shows and to the event code that reports the potion
// as used. DrugTeach looks a row up by index, HandleClickEvent by usedEvent.
struct DrugLesson {
    double index;
    const char* bubble;
    double usedEvent;
};
// Every index here must also be a number TeachItemName knows, because DrugTeach dereferences that
// name without testing it.
constexpr DrugLesson kDrugLessons[] = {
    {TeachItemNameIndex::ITEM_DRUG_SPEED, "teach_drug_speed", TE_DRUG_SPEED_CLICK},
    {TeachItemNameIndex::ITEM_DRUG_TOWER_DEFENCE, "teach_drug_defence", TE_DRUG_NODAMAGE_CLICK},
    {TeachItemNameIndex::ITEM_DRUG_BULLET_TIME, "teach_drug_sand", TE_DRUG_BULLETTIME_CLICK},
    {TeachItemNameIndex::ITEM_DRUG_CURE, "teach_drug_cure", TE_DRUG_PLAYERCUR_CLICK},
};
// Compares doubles exactly, so a fractional or unlisted index finds no lesson and yields null,
// which the caller has to handle.
const DrugLesson* LessonOf(double index) {
    for (const DrugLesson& l : kDrugLessons)
        if (l.index == index) return &l;
    return nullptr;
}

}  // namespace

playerteach_ui::playerteach_ui(Game& game) : Module(game) { game.registerTable("playerteach_ui", *this); }

// --- Bubble, arrow and prompt ---

double playerteach_ui::OnShowTalkPanel(std::string_view frm, std::string_view child, double direct) {
    static constexpr std::string_view kSymbols[] = {"Talk_Dialog_LT", "Talk_Dialog_LB", "Talk_Dialog_RT",
                                                    "Talk_Dialog_RB"};
    // The placement doubles as the index into kSymbols, so the enum has to run LT, LB, RT, RB from
    // zero in step with that array. A bad placement is reported and changes nothing on screen.
    const auto dir = WholeIn(direct, Talk_LT, Talk_RB);
    if (!dir) {
        Print("OnShowTalkPanel: no bubble placement " + FormatNumber(direct) + " for " + std::string(frm) + "." +
              std::string(child));
        return 1;
    }
    Layout& layout = host().layout();
    UiControl& target = TargetOf(layout, frm, child);
    // Most targets are the layouts' markers, whose looping animation is the highlight.
    target.SetDisable(false);
    // Loops until it is stopped, either by OnCloseTalkPane for this control or by the next bubble
    // that moves to a different one.
    target.PlayAnimation(-1);
    // The previous target is stopped only when it differs from the new one. Without the
    // comparison, showing the bubble twice on one control would stop the highlight that was
    // started just above.
    if (!m_oldTalkFrame.empty() && (m_oldTalkFrame != frm || m_oldTalkChild != child))
        TargetOf(layout, m_oldTalkFrame, m_oldTalkChild).StopAnimation();
    m_oldTalkFrame = frm;
    m_oldTalkChild = child;

    // There is a single bubble window, moved from target to target, so showing it for one control
    // takes it away from another.
    UiWindow& bubble = layout.GetFrame("talkdialog");
    UiStatic& sym = bubble.Child<UiStatic>("talksym");
    sym.SetDisable(true);
    bubble.EnableAutoUpdateScreen(false);
    bubble.SetPriority(0);
    const ScreenRect at = target.GetScreenRect();
    const double x = at.CenterX(), y = at.CenterY();
    const double w = bubble.GetScreenWidth(), h = bubble.GetScreenHeight();
    // The frame scale is read and deliberately left out of the bubble's offsets.
    const double scale = layout.GetFrameScale();
    (void)scale;
    const bool left = *dir == Talk_LT || *dir == Talk_LB;
    const bool top = *dir == Talk_LT || *dir == Talk_RT;
    sym.PlaySymbol(kSymbols[*dir]);
    // The corner named by the placement touches the target. With a target centred at 100,50 and 20
    // high, and a bubble of 200 by 80, Talk_LT puts the bubble's centre at x 100 + 100 = 200 and y
    // 50 + 10 + 40 = 100. It then spans 100 to 300 across and 60 to 140 down, starting right below
    // the target.
    bubble.MoveScreenCenterX(left ? x + w / 2 : x - w / 2);
    bubble.MoveScreenCenterY(top ? y + at.h / 2 + h / 2 : y - at.h / 2 - h / 2);
    // Not in the bubble's OnShow: that also runs when every window comes back, OK up.
    game().module<talkdialog>().ResetOK();
    layout.ShowWindow("talkdialog", true);
    layout.MoveToTop("talkdialog");
    return 1;
}

// Stops the highlight of the named control but hides the shared bubble whichever control it was
// pointing at. The remembered target is kept, so the next bubble elsewhere stops that one as well.
double playerteach_ui::OnCloseTalkPane(std::string_view frm, std::string_view child, const Value&) {
    TargetOf(host().layout(), frm, child).StopAnimation();
    host().layout().ShowWindow("talkdialog", false);
    return 1;
}

double playerteach_ui::OnPlayArrow(const Value& window, const Value& control, const Value& direction) {
    // The type is tested before asNumber is called, so a missing or textual direction becomes an
    // empty dir and ends in the report below instead of being converted.
    const auto dir = direction.isNumber() ? WholeIn(direction.asNumber(), ARROW_TO_LEFT, ARROW_TO_BOTTOM) : std::nullopt;
    if (!window.isString() || !control.isString() || !dir) {
        Print("OnPlayArrow: no window, control and direction (" + window.toString() + ", " + control.toString() + ", " +
              direction.toString() + ")");
        return 1;
    }
    static constexpr std::string_view kImages[] = {"ui/arrow_l.uim", "ui/arrow_up.uim", "ui/arrow_r.uim",
                                                   "ui/arrow_down.uim"};
    Layout& layout = host().layout();
    const ScreenRect at = TargetOf(layout, window.asString(), control.asString()).GetScreenRect();
    UiWindow& arrow = layout.GetFrame("arrowfrm");
    UiStatic& image = arrow.Child<UiStatic>("Arrow_St");
    image.SetDisable(true);
    arrow.EnableAutoUpdateScreen(false);
    arrow.SetPriority(0);
    // Unlike the bubble, the arrow has its size multiplied by the frame scale before it is placed.
    const double sx = layout.GetFrameScale(), sy = sx;
    const double w = arrow.GetScreenWidth() * sx, h = arrow.GetScreenHeight() * sy;
    const double x = at.CenterX(), y = at.CenterY();
    image.PlaySymbol(kImages[*dir]);
    // The direction is where the arrow points, so the arrow sits on the opposite side of the
    // control. Pointing left at a control centred at x 100 and 40 wide, with a scaled arrow width
    // of 60, gives 100 + 20 + 30 = 150: the arrow spans 120 to 180 and meets the control's right
    // edge. The case numbers follow the order of kImages.
    switch (*dir) {
        case 0: arrow.MoveScreenCenterX(x + at.w / 2 + w / 2), arrow.MoveScreenCenterY(y); break;
        case 1: arrow.MoveScreenCenterX(x), arrow.MoveScreenCenterY(y + at.h / 2 + h / 2); break;
        case 2: arrow.MoveScreenCenterX(x - at.w / 2 - w / 2), arrow.MoveScreenCenterY(y); break;
        default: arrow.MoveScreenCenterX(x), arrow.MoveScreenCenterY(y - at.h / 2 - h / 2); break;
    }
    layout.ShowWindow("arrowfrm", true);
    layout.MoveToTop("arrowfrm");
    image.PlayAnimation(-1);
    return 1;
}

// Ends the looping animation without a ShowWindow call, so the arrowfrm window itself is not
// closed here. The arguments are ignored because there is just one arrow.
double playerteach_ui::OnStopTeachArrow(const Value&, const Value&, const Value&) {
    host().layout().GetFrame("arrowfrm").Child<UiStatic>("Arrow_St").StopAnimation();
    return 1;
}

double playerteach_ui::OnPlayTabControlArrow(const Value&, const Value&, double tab) {
    Layout& layout = host().layout();
    auto& tabs = layout.GetFrame(market::kWindow).Child<UiTabControl>("TabControl");
    // With no labels the upper bound is -1 and no tab can match, so an empty strip is reported and
    // left alone.
    const auto label = WholeIn(tab, 0, tabs.GetLableCount() - 1);
    if (!label) {
        Print("OnPlayTabControlArrow: no market tab " + FormatNumber(tab));
        return 1;
    }
    UiWindow& arrow = layout.GetFrame("arrowfrm");
    UiStatic& image = arrow.Child<UiStatic>("Arrow_St");
    image.PlaySymbol("ui/arrow_up.uim");
    const ScreenRect strip = tabs.GetScreenRect();
    const double labelWidth = tabs.GetLableCount() > 0 ? strip.w / tabs.GetLableCount() : strip.w;
    const double sy = layout.GetFrameScale();
    // Labels are taken to share the strip evenly, and the arrow goes under the middle of the
    // chosen one. For a strip 400 wide centred at 200 with four labels, tab 2 gives 0 + 3 * 100 -
    // 50 = 250, the middle of the span from 200 to 300.
    arrow.MoveScreenCenterX(strip.CenterX() - strip.w / 2 + (*label + 1) * labelWidth - labelWidth / 2);
    arrow.MoveScreenCenterY(strip.CenterY() + strip.h / 2 + arrow.GetScreenHeight() * sy / 2);
    layout.ShowWindow("arrowfrm", true);
    image.PlayAnimation(-1);
    return 1;
}

double playerteach_ui::OnPlayTableArrow(const Value&, const Value&, const Value&) { return 1; }

void playerteach_ui::ShowPromptPanel(std::string_view key) {
    host().layout().GetFrame("prompt").Child<UiStatic>("BackGround").SetText(key);
    host().layout().ShowWindow("prompt", true);
}

void playerteach_ui::ClosePrompt() { host().layout().ShowWindow("prompt", false); }

// --- Locks ---

void playerteach_ui::LockTabs(std::string_view window, double tab) {
    auto& tabs = host().layout().GetFrame(window).Child<UiTabControl>("TabControl");
    bool told = false;
    // LAB_INDEX_NONE means no tab is locked and LAB_INDEX_ALL that all are; another number leaves
    // just that tab usable. With three labels and tab 1, tabs 0 and 2 get false and tab 1 gets
    // true. As in SetUsable, true is the usable state.
    for (double i = 0, n = tabs.GetLableCount(); i < n; ++i) {
        if (tab == TabControlIndex::LAB_INDEX_NONE) tabs.DisAbleItem(i, true);
        else if (tab == TabControlIndex::LAB_INDEX_ALL) tabs.DisAbleItem(i, false);
        else if (i == tab) tabs.DisAbleItem(i, true), told = true;
        else tabs.DisAbleItem(i, false);
    }
    // The window's module hears about the lock only when a single existing tab was singled out. A
    // number beyond the last label locks every tab and tells nobody.
    if (!told) return;
    // Any window other than the market is answered by talenttree, so a third tabbed window would
    // need its own branch.
    if (window == market::kWindow) game().module<market>().OnEnableLable("lp", "wp", tab);
    else game().module<talenttree>().OnEnableLable("lp", "wp", tab);
}

double playerteach_ui::OnEnableLable(const Value&, const Value&, double tab) {
    LockTabs(market::kWindow, tab);
    return 1;
}

double playerteach_ui::OnEnableTalentLable(const Value&, const Value&, double tab) {
    LockTabs(talenttree::kWindow, tab);
    return 1;
}

// Row follows the same scheme as the tabs: NONE frees all rows, ALL locks them all, and a number
// leaves that one row usable. The row comes back unchanged, which lets OnEnableTableItemByName
// pass the found row on to its caller.
double playerteach_ui::OnEnableTableItem(const Value& window, const Value& table, double row, const Value& scroll) {
    if (!window.isString() || !table.isString()) {
        Print("OnEnableTableItem: the window and the table are named by strings");
        return row;
    }
    const std::string& frame = window.asString();
    // The lock must outlive the shop tab being shown again, which would rebuild its rows.
    if (frame == tabstaffframe::kWindow) game().module<tabstaffframe>().EnableAddItem(false);
    else if (frame == tabpetframe::kWindow) game().module<tabpetframe>().EnableAddItem(false);
    auto& rows = host().layout().GetFrame(frame).Child<UiTable>(table.asString());
    for (double i = 0, n = rows.GetItemNum(); i < n; ++i) {
        // Re-allowing new rows happens inside the loop, for both shop tabs whichever table was
        // named. An empty table never gets here, so a caller that must restore adding has to call
        // EnableAddItem(true) itself.
        if (row == TableIndex::TABLE_INDEX_NONE) {
            rows.EnableItem(i, true);
            rows.EnableScroll(true);
            game().module<tabstaffframe>().EnableAddItem(true);
            game().module<tabpetframe>().EnableAddItem(true);
        } else if (row == TableIndex::TABLE_INDEX_ALL) {
            rows.EnableItem(i, false);
            // Drops the current selection, so a locked table does not keep a row picked from
            // before.
            rows.OnSelectItem(-1);
            rows.EnableScroll(true);
        } else if (i == row) {
            rows.EnableItem(i, true);
            // A caller clears m_bSelectTableItem to unlock a row without selecting it. The flag is
            // set again as soon as a row matches, so it lasts for one matching call; if no row
            // matches, it stays cleared for the next.
            if (m_bSelectTableItem) rows.OnSelectItem(i);
            m_bSelectTableItem = true;
            if (scroll.truthy()) rows.ScrollToSelectItem(i);
            // Scrolling is locked after the jump to the row, which keeps the taught row in view.
            rows.EnableScroll(false);
        } else {
            rows.EnableItem(i, false);
        }
    }
    return row;
}

double playerteach_ui::OnEnableTableItemByName(const Value& window, const Value& table, double nameIndex,
                                               const Value& scroll) {
    const auto name = TeachItemName(nameIndex);
    // An unknown item is reported but does not end the call: the locks are still applied with row
    // -1. Badly typed window or table names do end it, with nothing touched.
    if (!name) Print("OnEnableTableItemByName: no lesson item " + FormatNumber(nameIndex));
    if (!window.isString() || !table.isString()) {
        Print("OnEnableTableItemByName: the window and the table are named by strings");
        return -1;
    }
    const double row =
        name ? host().layout().GetFrame(window.asString()).Child<UiTable>(table.asString()).OnSelectByName(*name) : -1;
    return OnEnableTableItem(window, table, row, scroll);
}

// Nonzero frees the two store buttons and zero locks them; the first two arguments are ignored.
double playerteach_ui::EnableStoreBt(const Value&, const Value&, double flag) {
    SetUsable(host().layout(), market::kWindow, {"DiaToGoldBt", "Close"}, flag != 0);
    return 1;
}

// Covers two windows, so the market's Close button is switched here as well as in EnableStoreBt,
// and the later of the two calls decides its state.
double playerteach_ui::EnableTalentBt(const Value&, const Value&, double flag) {
    Layout& layout = host().layout();
    SetUsable(layout, talenttree::kWindow, {"ResetPlayerPt_Bt", "AddTalentBt", "Close"}, flag != 0);
    SetUsable(layout, market::kWindow, {"ResetCommonTalent", "Close"}, flag != 0);
    return 1;
}

// The argument is the usable state: false shields the HUD for a lesson and true gives it back. A
// lesson that needs one of these buttons must free it again after this call.
void playerteach_ui::ShielFightButton(bool b) {
    Layout& layout = host().layout();
    UiWindow& hud = layout.GetFrame("fight");
    for (const char* name : {"Head", "TrapListBt", "ItemShow", "PetState_Bt", "AddTalent", "EnterTalentTreeBt"})
        hud.Child<UiButton>(name).SetDisable(b);
    // The element toggles are check buttons and have to be fetched as such, apart from the plain
    // buttons above.
    for (const char* name : {"FireBt", "IceBt", "ThunderBt"}) hud.Child<UiCheckButton>(name).SetDisable(b);
    SetUsable(layout, "pause", {"PauseBt", "TakePhto"}, b);
    SetUsable(layout, "crystaladd", {"AddHp"}, b);
}

// --- Lesson flow ---

double playerteach_ui::HandleClickEvent(const Value&, const Value&, double eventType) {
    const auto code = WholeIn(eventType, 0, 50);
    if (!code) return 0;  // the bubble's 10000 among them
    Global& global = host().global();
    Layout& layout = host().layout();
    switch (*code) {
        case 2: OnStaffEquipStep(); break;
        case 3: HanleExitMarket(); break;
        case 4: OnFreeFireUpgradeStep(); break;
        case 5:
            game().module<equipupgrade>().OnTeachUpgradeBarOver("lp", "wp", 0);
            OnCloseTalkPane(equipupgrade::kWindow, "UpTeach", 0);
            break;
        case 6: OnIceEnchantStep(); break;
        case 7: EndStoreTeach({}, {}, {}); break;
        case 8:
            // The tabs are all locked before the step runs, so the step can then open the one it
            // wants. In the other order this call would lock that tab again.
            OnEnableLable({}, {}, TabControlIndex::LAB_INDEX_ALL);
            OnEggStep();
            break;
        case 9: HanleExitMarket(); break;
        case 10: OnPetHungerStep(); break;
        case 11: OnPetHamStep(); break;
        case 12: OnPetDoubleExpStep(); break;
        case 13: OnPetFriendlinessStep(); break;
        case 14:
            HanleExitMarket();
            SetUsable(layout, "frameof3d", {"GoldBt", "DiaBt", "Exp2", "Exp4", "Close"}, true);
            break;
        case 15: case 16: case 17: case 18:
            // The four potion codes share one branch, and the lesson table tells which potion was
            // used. Code and table must agree, since a code without a row would end no lesson.
            for (const DrugLesson& l : kDrugLessons)
                if (eventType == l.usedEvent) DrugOver({}, {}, l.index);
            break;
        case 19:
            // Second half of a potion lesson that began with the drawer closed. DrugTeach saved
            // the index on its first pass, and running it again with the drawer shown takes the
            // bubble branch.
            OnStopTeachArrow({}, {}, {});
            DrugTeach({}, {}, m_curDrugTeachItemNameIndex);
            break;
        case 22: OnTrapItemClick({}, {}, {}); break;
        case 23: OnPetSummonStep(); break;
        case 24:
            OnEnableTalentLable({}, {}, TabControlIndex::LAB_INDEX_ALL);
            OnTalentFireStep();
            break;
        case 25: OnTalentIceNodeStep(); break;
        case 26: OnTalentThunderNodeStep(); break;
        case 27: OnTalentFireAddStep(); break;
        case 28: OnTalentIceAddStep(); break;
        case 29: OnTalentThunderAddStep(); break;
        // Hides the bubble without stopping the target's highlight, which OnShowTalkPanel does
        // once it moves to another control.
        case 30: layout.ShowWindow("talkdialog", false), OnTalentIceTabStep(); break;
        case 31: layout.ShowWindow("talkdialog", false), OnTalentThunderTabStep(); break;
        case 32: layout.ShowWindow("talkdialog", false), OnTalentCloseStep(); break;
        case 33: OnTalentTreeLessonEnd(); break;
        case 34: OnPlayerHpStep(); break;
        case 35: OnCrystalHpStep(); break;
        case 36: OnCrystalHpAddedStep(); break;
        case 37: SendScriptMsg(global, route::fight_PetHungryDialogOff, "lp", "wp", 0); break;
        case 38: SendScriptMsg(global, route::losemenu_GuideDialogOff, "wp", "lp", 0); break;
        case 40: OnFireEnchantStep(); break;
        case 41: OnFreeIceUpgradeStep(); break;
        case 42:
            game().module<equipupgrade>().OnTeachUpgradeBarOver_Ice("lp", "wp", 0);
            OnCloseTalkPane(equipupgrade::kWindow, "UpTeach", 0);
            break;
        case 43: HanleExitMarket(); break;
        case 45:
            OnEnableLable({}, {}, TabControlIndex::LAB_INDEX_ALL);
            OnPetFeedStep();
            break;
        case 46: OnPetClosePanelStep(); break;
        default: break;  // the marks 20, 21, 39, 44, 49, 50, the drawers' first opens and 47, 48
    }
    // Codes 0 to 2 answer 1, including 0 and 1, which have no step of their own. The others, and
    // numbers rejected at the top, answer 0.
    return *code <= 2 ? 1 : 0;
}

// Locks both shop tables and points at the market's exit, leaving Close usable. Locking them also
// turns off adding rows, which stays off until it is allowed again, for example by EndStoreTeach.
void playerteach_ui::HanleExitMarket() {
    game().module<talkdialog>().SetText("teach_pet_exit");
    OnShowTalkPanel(market::kWindow, "CloseTeach", Talk_RT);
    OnEnableTableItem(tabstaffframe::kWindow, "stafftable", TableIndex::TABLE_INDEX_ALL);
    OnEnableTableItem(tabpetframe::kWindow, "pettable", TableIndex::TABLE_INDEX_ALL);
    SetUsable(host().layout(), market::kWindow, {"Close"}, true);
    game().module<market>().OnTeachCloseMarket("lp", "wp", 0);
}

double playerteach_ui::EndStoreTeach(const Value&, const Value&, const Value&) {
    Layout& layout = host().layout();
    // From here on the shop's locks are undone one by one whatever lesson was running, so the
    // method also suits a lesson broken off halfway. A new lock on these windows needs its release
    // added here.
    OnEnableLable({}, {}, TabControlIndex::LAB_INDEX_NONE);
    OnEnableTableItem("tabhotframe", "hottable", TableIndex::TABLE_INDEX_NONE);
    OnEnableTableItem(tabstaffframe::kWindow, "stafftable", TableIndex::TABLE_INDEX_NONE);
    OnEnableTableItem(tabpetframe::kWindow, "pettable", TableIndex::TABLE_INDEX_NONE);
    OnCloseTalkPane(market::kWindow, "CloseTeach", 0);
    OnStopTeachArrow({}, {}, {});
    EnableTalentBt({}, {}, 1);
    EnableStoreBt({}, {}, 1);
    game().module<player_crystal_talent>().EnbleAllBt();
    OnEnableTalentLable({}, {}, TabControlIndex::LAB_INDEX_NONE);
    SetUsable(layout, equipupgrade::kWindow, {"Close", "DiaBt", "GoldBt"}, true);
    SetUsable(layout, "frameof3d", {"GoldBt", "DiaBt", "Close"}, true);
    // Also when the shop tables held no row to re-allow it above.
    game().module<tabstaffframe>().EnableAddItem(true);
    game().module<tabpetframe>().EnableAddItem(true);
    game().module<player_crystal_talent>().EnbleAllBt();
    // A free roll left by an interrupted upgrade must not make a later purchase free.
    game().global().SetOneTimeFree(false);
    // Sent last, when the locks are already lifted and the free roll is cleared.
    game().global().SendGlobalMsg("msg_storeclosed");
    return 1;
}

// --- Battle lessons ---

double playerteach_ui::DrugTeach(const Value&, const Value&, double index) {
    // The lesson has two passes. With the drawer closed, the player is led to the button that
    // opens it; with it open, the potion's row is unlocked and the bubble shown. An index without
    // a lesson changes nothing.
    const DrugLesson* lesson = LessonOf(index);
    if (!lesson) {
        Print("DrugTeach: no potion lesson " + FormatNumber(index));
        return 1;
    }
    // Saved before the drawer is checked, because event code 19 replays the lesson from this
    // value.
    m_curDrugTeachItemNameIndex = index;
    ShielFightButton(false);
    auto& items = game().module<itemlist>();
    if (game().module<uiglobal>().g_bShowItemList) {
        // Must come before the table call below, which uses the flag up: the row is unlocked but
        // not selected on the player's behalf.
        EnableSelectTableItem(false);
        items.EnableResponSelect(false);
        const double row = OnEnableTableItemByName(itemlist::kWindow, "Item", index, false);
        game().module<talkdialog>().SetText(lesson->bubble);
        // The potion is given in this branch alone, so the closed-drawer pass and its replay add
        // one potion between them, not two.
        GrantOne("drug", *TeachItemName(index));
        // Each drawer row has its own window named by its number, so row 2 is "druglistFrm2".
        OnShowTalkPanel("druglistFrm" + FormatNumber(row), "DrugTeach", Talk_LB);
        // The drawer reports the potion's use, which ends the lesson.
        SendScriptMsg(host().global(), route::itemlist_OnTeach, "lp", "wp", index);
    } else {
        ShowPromptPanel("teach_useitem");
        // ShielFightButton above has locked this button along with the rest of the HUD, and
        // without it the player could not open the drawer.
        SetUsable(host().layout(), fight::kWindow, {"ItemShow"}, true);
        game().module<fight>().OnDrugUseTeach("lp", "wp", 0);
        OnPlayArrow(fight::kWindow, "ItemShow", ARROW_TO_RIGHT);
    }
    items.OnUpdateMyValue({}, {}, {});
    return 1;
}

double playerteach_ui::DrugOver(const Value&, const Value&, double index) {
    host().level().Resume();
    ShielFightButton(true);
    ClosePrompt();
    // The row used by the lesson is not remembered, so all four row windows are cleared. Hiding
    // the shared bubble repeatedly has no further effect.
    for (int row = 0; row < 4; ++row) OnCloseTalkPane("druglistFrm" + std::to_string(row), "DrugTeach", {});
    // After the cure lesson the whole drawer is unlocked. The other potions leave the row locks as
    // they are.
    if (index == TeachItemNameIndex::ITEM_DRUG_CURE)
        OnEnableTableItem(itemlist::kWindow, "Item", TableIndex::TABLE_INDEX_NONE);
    host().layout().GetFrame(fight::kWindow).Child<UiButton>("TrapListBt").StopAnimation();
    return 1;
}

double playerteach_ui::EnableTrapList(const Value&, const Value&, double row) {
    // Kept for TrapListOnShow, which applies the same lock once the drawer appears.
    m_curTrapTeachItemIndex = row;
    auto& traps = game().module<traplist>();
    traps.EnableResPonSelect(false);
    if (row == TableIndex::TABLE_INDEX_NONE) {
        ShielFightButton(true);
    } else {
        ShielFightButton(false);
        traps.SetTeachState(true);
    }
    // Has to follow the shielding above, which locks this button too.
    SetUsable(host().layout(), fight::kWindow, {"TrapListBt"}, true);
    if (!game().module<uiglobal>().g_bShowTrapList) {
        ShowPromptPanel("teach_usetrap2");
        traps.OnTrapTeach({}, {}, row);
    } else {
        // All rows are freed first and the wanted lock is laid on afterwards, so nothing remains
        // of an earlier lesson's lock.
        OnEnableTableItem(traplist::kWindow, "TrapItemList", TableIndex::TABLE_INDEX_NONE);
        OnEnableTableItem(traplist::kWindow, "TrapItemList", row);
    }
    return 1;
}

// Applies the row chosen by EnableTrapList when the drawer is shown, since with a closed drawer
// that method shows a prompt and leaves the rows alone.
double playerteach_ui::TrapListOnShow(const Value&, const Value&, const Value&) {
    return OnEnableTableItem(traplist::kWindow, "TrapItemList", m_curTrapTeachItemIndex);
}

// Ends the trap lesson, reached through event code 22: it undoes the HUD shield, the teach state
// and the prompt that EnableTrapList set up.
double playerteach_ui::OnTrapItemClick(const Value&, const Value&, const Value&) {
    ShielFightButton(true);
    game().module<traplist>().SetTeachState(false);
    ClosePrompt();
    return 1;
}

double playerteach_ui::OnLightTrapListButton(const Value& lp, const Value& wp, const Value& id) {
    return game().module<fight>().OnLightTrapBt(lp, wp, id);
}

double playerteach_ui::OnLightDrugListButton(const Value& lp, const Value& wp, const Value& id) {
    return game().module<fight>().OnLightDrugBt(lp, wp, id);
}

// --- Gifts ---

void playerteach_ui::GrantOne(std::string_view category, std::string_view name) {
    UserItemMgr& bag = host().items();
    // An item not yet held goes in through AddItem, while one already held has its count raised by
    // one.
    if (bag.GetItemNum(category, name) <= 0) bag.AddItem(category, name);
    else bag.AddItemNum(category, name, 1);
}

// Without a slot the staff only goes into the bag; with one it is also assigned to the player and
// loaded there. If the staff has no property record, nothing is given or counted.
void playerteach_ui::GiveStaff(std::string_view key, std::optional<double> slot) {
    PropertyItem* staff = host().property().GetPropertyTable("wand", key);
    if (!staff) {
        Print("no staff record " + std::string(key) + ": the gift is not given");
        return;
    }
    // A running shop lesson may have switched off adding rows, so it is allowed again before the
    // staff is marked as shown and added.
    game().module<tabstaffframe>().EnableAddItem(true);
    staff->SetShow(true);
    host().items().AddItem("wand", key);
    if (slot) {
        host().items().SetPlayerOwnStaff(key, *slot);
        host().global().GetEntityManager().GetPlayer().LoadWand(key, *slot);
    }
    game().global().CountStaffGain(staff->GetGrade());
    game().module<uiglobal>().RefreshColletStaff();
}

double playerteach_ui::OnGetStaffFireLv2(const Value&, const Value&, const Value&) {
    // No slot is passed, so this staff is not loaded for the player, unlike the ice and thunder
    // gifts, which take slots 1 and 2.
    GiveStaff("FireBall_lv2", std::nullopt);
    return 1;
}

double playerteach_ui::OnGetStaffIceLv1(const Value&, const Value&, const Value&) {
    GiveStaff("IceBlade_lv1", 1);
    return 1;
}

double playerteach_ui::OnGetStaffThunLv1(const Value&, const Value&, const Value&) {
    GiveStaff("ThunderBall_lv1", 2);
    return 1;
}

double playerteach_ui::OnGetPetThunLv1(const Value&, const Value&, const Value&) {
    // The record and the pet are each tested for null, but the bag entry is added either way. The
    // pet is looked up after that entry is made.
    if (PropertyItem* record = host().property().GetPropertyTable("pet", "pet1")) record->SetShow(true);
    host().items().AddItem("pet", "pet1");
    if (Pet* pet = host().pets().GetPetTable("pet1")) pet->Feed(15);
    host().global().EventNoticeEx("perchase", "pet1");
    return 1;
}

// Maps the names callers use to the member functions. The table is built on the first call and
// shared afterwards. A string is independent of its method's C++ name, so renaming a method must
// leave the string alone, and a method not listed cannot be found by name here.
const MethodTable& playerteach_ui::Methods() {
    static const MethodTable t{
        {"HandleClickEvent", &playerteach_ui::HandleClickEvent},
        {"OnShowTalkPanel", &playerteach_ui::OnShowTalkPanel},
        {"OnCloseTalkPane", &playerteach_ui::OnCloseTalkPane},
        {"OnPlayArrow", &playerteach_ui::OnPlayArrow},
        {"OnStopTeachArrow", &playerteach_ui::OnStopTeachArrow},
        {"OnPlayTabControlArrow", &playerteach_ui::OnPlayTabControlArrow},
        {"OnPlayTableArrow", &playerteach_ui::OnPlayTableArrow},
        {"ShowPromptPanel", &playerteach_ui::ShowPromptPanel},
        {"ClosePrompt", &playerteach_ui::ClosePrompt},
        {"OnEnableLable", &playerteach_ui::OnEnableLable},
        {"OnEnableTalentLable", &playerteach_ui::OnEnableTalentLable},
        {"OnEnableTableItem", &playerteach_ui::OnEnableTableItem},
        {"OnEnableTableItemByName", &playerteach_ui::OnEnableTableItemByName},
        {"EnableSelectTableItem", &playerteach_ui::EnableSelectTableItem},
        {"EnableStoreBt", &playerteach_ui::EnableStoreBt},
        {"EnableTalentBt", &playerteach_ui::EnableTalentBt},
        {"ShielFightButton", &playerteach_ui::ShielFightButton},
        {"HanleExitMarket", &playerteach_ui::HanleExitMarket},
        {"EndStoreTeach", &playerteach_ui::EndStoreTeach},
        {"DrugTeach", &playerteach_ui::DrugTeach},
        {"DrugOver", &playerteach_ui::DrugOver},
        {"EnableTrapList", &playerteach_ui::EnableTrapList},
        {"TrapListOnShow", &playerteach_ui::TrapListOnShow},
        {"OnTrapItemClick", &playerteach_ui::OnTrapItemClick},
        {"OnLightTrapListButton", &playerteach_ui::OnLightTrapListButton},
        {"OnLightDrugListButton", &playerteach_ui::OnLightDrugListButton},
        {"OnGetStaffFireLv2", &playerteach_ui::OnGetStaffFireLv2},
        {"OnGetStaffIceLv1", &playerteach_ui::OnGetStaffIceLv1},
        {"OnGetStaffThunLv1", &playerteach_ui::OnGetStaffThunLv1},
        {"OnGetPetThunLv1", &playerteach_ui::OnGetPetThunLv1},
        {"StartStoreTeach", &playerteach_ui::StartStoreTeach},
        {"StartStaffUpgradeTeach", &playerteach_ui::StartStaffUpgradeTeach},
        {"StartPetTeach", &playerteach_ui::StartPetTeach},
        {"StartPetFeedTeach", &playerteach_ui::StartPetFeedTeach},
        {"StartTalentTeach", &playerteach_ui::StartTalentTeach},
        {"StartTowerTalentTeach", &playerteach_ui::StartTowerTalentTeach},
        {"StartPlayerAndCrystalTalentTeach", &playerteach_ui::StartPlayerAndCrystalTalentTeach},
        {"StartTalentTreeTeach", &playerteach_ui::StartTalentTreeTeach},
        {"OnAddFireGrade1Talent", &playerteach_ui::OnAddFireGrade1Talent},
        {"OnAddIceGrade1Talent", &playerteach_ui::OnAddIceGrade1Talent},
        {"OnAddThunderGrade1Talent", &playerteach_ui::OnAddThunderGrade1Talent},
        {"OnClickCrystalHP", &playerteach_ui::OnClickCrystalHP},
        {"HandleSummonTeach", &playerteach_ui::HandleSummonTeach},
        {"HandleFeedThenSummon", &playerteach_ui::HandleFeedThenSummon},
        {"EndPetTeach", &playerteach_ui::EndPetTeach},
    };
    return t;
}

}  // namespace ck::ui
