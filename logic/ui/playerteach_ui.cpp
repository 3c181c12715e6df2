#include "logic/ui/playerteach_ui.h"

#include "host/entity_manager.h"
#include "host/level.h"
#include "host/managers.h"
#include "host/property.h"
#include "host/ui/button.h"
#include "host/layout.h"
#include "host/ui/static.h"
#include "host/ui/window.h"
#include "logic/core/game.h"
#include "logic/scripts/global.h"
#include "logic/ui/fight.h"
#include "logic/ui/itemlist.h"
#include "logic/ui/market.h"
#include "logic/ui/traplist.h"
#include "host/ui/table.h"
#include "logic/ui/talkdialog.h"
#include "logic/ui/uiglobal.h"
#include "logic/core/routes.h"

namespace ck::ui {

playerteach_ui::playerteach_ui(Game& game) : Module(game) { game.registerTable("playerteach_ui", *this); }

double playerteach_ui::HandleClickEvent(const Value&, const Value&, double eventType) {
    if (eventType < 0 || eventType > 50) return 1;
    Global& global = host().global();
    if (eventType == TE_PETHUNGRY) SendScriptMsg(global, route::fight_PetHungryDialogOff, "lp", "wp", 0);
    else if (eventType == TE_MARKET_GUIDE) SendScriptMsg(global, route::losemenu_GuideDialogOff, "wp", "lp", 0);
    else if (eventType == TE_Market_OnClose) EndStoreTeach({}, {}, {});
    else HandleLessonEvent(eventType);
    HandleDrawerLessonEvent(eventType);
    return 1;
}

double playerteach_ui::OnPlayArrow(const Value& window, const Value& control, const Value& direction) {
    const auto dir = direction.isNumber() ? WholeIn(direction.asNumber(), ARROW_TO_TOP, ARROW_TO_BOTTOM) : std::nullopt;
    if (!window.isString() || !control.isString() || !dir) {
        Print("OnPlayArrow: no window, control and direction (" + window.toString() + ", " + control.toString() + ", " +
              direction.toString() + ")");
        return 1;
    }
    Layout& layout = host().layout();
    UiWindow& target = layout.GetFrame(window.asString());
    // The HUD's element toggles are check buttons; every other control an arrow points at is a button.
    const std::string& name = control.asString();
    const UiKind kind = name == "FireBt" || name == "IceBt" || name == "ThunderBt" ? UiKind::CheckButton : UiKind::Button;
    const ScreenRect at = target.GetChild(name, kind).GetScreenRect();
    UiWindow& arrow = layout.GetFrame("arrowfrm");
    UiStatic& image = arrow.Child<UiStatic>("Arrow");
    const ScreenRect size = image.GetScreenRect();
    static constexpr std::string_view images[] = {"Arrow_Up", "Arrow_Right", "Arrow_Down"};
    image.PlaySymbol(images[*dir - 1]);
    if (*dir == ARROW_TO_RIGHT) {
        arrow.MoveScreenCenterX(at.x - size.w / 2);
        arrow.MoveScreenCenterY(at.CenterY());
    } else {
        arrow.MoveScreenCenterX(at.CenterX());
        arrow.MoveScreenCenterY(*dir == ARROW_TO_TOP ? at.y + at.h + size.h / 2 : at.y - size.h / 2);
    }
    layout.ShowWindow("arrowfrm", true);
    layout.MoveToTop("arrowfrm");
    image.PlayAnimation(-1);
    return 1;
}

// The arrow goes with its animation: a still arrow would keep pointing at a lesson that is over.
double playerteach_ui::OnStopTeachArrow(const Value&, const Value&, const Value&) {
    Layout& layout = host().layout();
    layout.GetFrame("arrowfrm").Child<UiStatic>("Arrow").StopAnimation();
    layout.ShowWindow("arrowfrm", false);
    return 1;
}

namespace {
// The bubble points at the pet panel's two bars; every other target is a button.
UiKind TargetKind(std::string_view name) { return name == "LpBar" || name == "GradeBar" ? UiKind::ProgressBar : UiKind::Button; }
}  // namespace

double playerteach_ui::OnShowTalkPanel(std::string_view frm, std::string_view child, double direct) {
    static constexpr std::string_view images[] = {"Talk_LT", "Talk_LB", "Talk_RT", "Talk_RB"};
    Layout& layout = host().layout();
    if (const auto dir = WholeIn(direct, Talk_LT, Talk_RB))
        layout.GetFrame("talkdialog").Child<UiStatic>("talksym").PlaySymbol(images[*dir]);
    layout.GetFrame(frm).GetChild(child, TargetKind(child)).PlayAnimation(-1);
    // Not in the bubble's OnShow: that also runs when every window comes back, OK up.
    game().module<talkdialog>().ResetOK();
    layout.ShowWindow("talkdialog", true);
    layout.MoveToTop("talkdialog");
    return 1;
}

double playerteach_ui::OnCloseTalkPane(std::string_view frm, std::string_view child, const Value&) {
    host().layout().GetFrame(frm).GetChild(child, TargetKind(child)).StopAnimation();
    host().layout().ShowWindow("talkdialog", false);
    return 1;
}

void playerteach_ui::ShowPromptPanel(std::string_view key) {
    host().layout().GetFrame("prompt").Child<UiStatic>("BackGround").SetText(key);
    host().layout().ShowWindow("prompt", true);
}

void playerteach_ui::ClosePrompt() { host().layout().ShowWindow("prompt", false); }

namespace {

struct DrugLesson {
    double index;
    const char* item;
    const char* bubble;
    double usedEvent;
};
constexpr DrugLesson kDrugLessons[] = {
    {TeachItemNameIndex::ITEM_DRUG_SPEED, "addspeed", "teach_drug_speed", TE_DRUG_SPEED_CLICK},
    {TeachItemNameIndex::ITEM_DRUG_TOWER_DEFENCE, "nodamage", "teach_drug_defence", TE_DRUG_NODAMAGE_CLICK},
    {TeachItemNameIndex::ITEM_DRUG_BULLET_TIME, "bullet1", "teach_drug_sand", TE_DRUG_BULLETTIME_CLICK},
    {TeachItemNameIndex::ITEM_DRUG_CURE, "rdcpoison", "teach_drug_cure", TE_DRUG_PLAYERCUR_CLICK},
};
const DrugLesson* LessonOf(double index) {
    for (const DrugLesson& l : kDrugLessons)
        if (l.index == index) return &l;
    return nullptr;
}

constexpr double Talk_LB_Dir = Talk_LB;

}  // namespace

void playerteach_ui::HandleDrawerLessonEvent(double eventType) {
    for (const DrugLesson& l : kDrugLessons)
        if (eventType == l.usedEvent) DrugOver({}, {}, l.index);
    if (eventType == TE_DRUG_USE_TEACH) {
        OnStopTeachArrow({}, {}, {});
        DrugTeach({}, {}, m_curDrugTeachItemNameIndex);
    } else if (eventType == TE_TRAP_CLICK) {
        OnTrapItemClick({}, {}, {});
    }
}

void playerteach_ui::ShielFightButton(bool b) {
    Layout& layout = host().layout();
    UiWindow& hud = layout.GetFrame("fight");
    for (const char* name : {"Head", "TrapListBt", "ItemShow", "PetState_Bt", "AddTalent", "EnterTalentTreeBt"})
        hud.Child<UiButton>(name).SetDisable(b);
    for (const char* name : {"FireBt", "IceBt", "ThunderBt"}) hud.Child<UiCheckButton>(name).SetDisable(b);
    UiWindow& pause = layout.GetFrame("pause");
    pause.Child<UiButton>("PauseBt").SetDisable(b);
    pause.Child<UiButton>("TakePhto").SetDisable(b);
    layout.GetFrame("crystaladd").Child<UiButton>("AddHp").SetDisable(b);
}

double playerteach_ui::OnEnableTableItem(const Value& window, const Value& table, double row) {
    if (!window.isString() || !table.isString()) {
        Print("OnEnableTableItem: the window and the table are named by strings");
        return row;
    }
    auto& rows = host().layout().GetFrame(window.asString()).Child<UiTable>(table.asString());
    for (double i = 0, n = rows.GetItemNum(); i < n; ++i) {
        if (row == TableIndex::TABLE_INDEX_NONE) {
            rows.EnableItem(i, true);
            rows.EnableScroll(true);
        } else if (row == TableIndex::TABLE_INDEX_ALL) {
            rows.EnableItem(i, false);
            rows.OnSelectItem(-1);
            rows.EnableScroll(true);
        } else if (i == row) {
            rows.EnableItem(i, true);
            if (m_bSelectTableItem) rows.OnSelectItem(i);
            m_bSelectTableItem = true;
            rows.EnableScroll(false);
        } else {
            rows.EnableItem(i, false);
        }
    }
    return row;
}

double playerteach_ui::DrugTeach(const Value&, const Value&, double index) {
    const DrugLesson* lesson = LessonOf(index);
    if (!lesson) {
        Print("DrugTeach: no potion lesson " + FormatNumber(index));
        return 1;
    }
    m_curDrugTeachItemNameIndex = index;
    ShielFightButton(false);
    auto& items = game().module<itemlist>();
    if (game().module<ui::uiglobal>().g_bShowItemList) {
        EnableSelectTableItem(false);
        items.EnableResponSelect(false);
        auto& rows = host().layout().GetFrame(itemlist::kWindow).Child<UiTable>("Item");
        const double row = OnEnableTableItem(itemlist::kWindow, "Item", rows.OnSelectByName(lesson->item));
        game().module<talkdialog>().SetText(lesson->bubble);
        UserItemMgr& bag = host().items();
        if (bag.GetItemNum("drug", lesson->item) <= 0) bag.AddItem("drug", lesson->item);
        else bag.AddItemNum("drug", lesson->item, 1);
        if (row >= 0) OnShowTalkPanel("druglistFrm" + FormatNumber(row), "DrugTeach", Talk_LB_Dir);
        // The drawer reports the potion's use, which ends the lesson.
        SendScriptMsg(host().global(), route::itemlist_OnTeach, "lp", "wp", index);
    } else {
        ShowPromptPanel("teach_useitem");
        host().layout().GetFrame("fight").Child<UiButton>("ItemShow").SetDisable(true);
        game().module<fight>().OnDrugUseTeach("lp", "wp", 0);
        OnPlayArrow("fight", "ItemShow", ARROW_TO_RIGHT);
    }
    items.OnUpdateMyValue({}, {}, {});
    return 1;
}

double playerteach_ui::DrugOver(const Value&, const Value&, double index) {
    host().level().Resume();
    ShielFightButton(true);
    ClosePrompt();
    for (int row = 0; row < 4; ++row) OnCloseTalkPane("druglistFrm" + std::to_string(row), "DrugTeach", {});
    if (index == TeachItemNameIndex::ITEM_DRUG_CURE)
        OnEnableTableItem(itemlist::kWindow, "Item", TableIndex::TABLE_INDEX_NONE);
    host().layout().GetFrame("fight").Child<UiButton>("TrapListBt").StopAnimation();
    return 1;
}

double playerteach_ui::EnableTrapList(const Value&, const Value&, double row) {
    m_curTrapTeachItemIndex = row;
    auto& traps = game().module<traplist>();
    traps.EnableResPonSelect(false);
    if (row == TableIndex::TABLE_INDEX_NONE) {
        ShielFightButton(true);
    } else {
        ShielFightButton(false);
        traps.SetTeachState(true);
    }
    host().layout().GetFrame("fight").Child<UiButton>("TrapListBt").SetDisable(true);
    if (!game().module<ui::uiglobal>().g_bShowTrapList) {
        ShowPromptPanel("teach_usetrap2");
        traps.OnTrapTeach({}, {}, row);
    } else {
        OnEnableTableItem(traplist::kWindow, "TrapItemList", TableIndex::TABLE_INDEX_NONE);
        OnEnableTableItem(traplist::kWindow, "TrapItemList", row);
    }
    return 1;
}

double playerteach_ui::TrapListOnShow(const Value&, const Value&, const Value&) {
    return OnEnableTableItem(traplist::kWindow, "TrapItemList", m_curTrapTeachItemIndex);
}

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

void playerteach_ui::GiveStaff(std::string_view key, std::optional<double> slot) {
    PropertyItem* staff = host().property().GetPropertyTable("wand", key);
    if (!staff) {
        Print("no staff record " + std::string(key) + ": the gift is not given");
        return;
    }
    staff->SetShow(true);
    host().items().AddItem("wand", key);
    if (slot) {
        host().items().SetPlayerOwnStaff(key, *slot);
        host().global().GetEntityManager().GetPlayer().LoadWand(key, *slot);
    }
    auto& ui = game().module<uiglobal>();
    game().global().CountStaffGain(staff->GetGrade());
    ui.RefreshColletStaff();
}

double playerteach_ui::OnGetStaffFireLv2(const Value&, const Value&, const Value&) {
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
    if (PropertyItem* record = host().property().GetPropertyTable("pet", "pet1")) record->SetShow(true);
    host().items().AddItem("pet", "pet1");
    if (Pet* pet = host().pets().GetPetTable("pet1")) pet->Feed(15);
    host().global().EventNoticeEx("perchase", "pet1");
    return 1;
}

const MethodTable& playerteach_ui::Methods() {
    static const MethodTable t{
        {"HandleClickEvent", &playerteach_ui::HandleClickEvent},
        {"OnShowTalkPanel", &playerteach_ui::OnShowTalkPanel},
        {"OnCloseTalkPane", &playerteach_ui::OnCloseTalkPane},
        {"ShowPromptPanel", &playerteach_ui::ShowPromptPanel},
        {"ClosePrompt", &playerteach_ui::ClosePrompt},
        {"DrugTeach", &playerteach_ui::DrugTeach},
        {"DrugOver", &playerteach_ui::DrugOver},
        {"EnableTrapList", &playerteach_ui::EnableTrapList},
        {"TrapListOnShow", &playerteach_ui::TrapListOnShow},
        {"OnTrapItemClick", &playerteach_ui::OnTrapItemClick},
        {"OnLightTrapListButton", &playerteach_ui::OnLightTrapListButton},
        {"OnLightDrugListButton", &playerteach_ui::OnLightDrugListButton},
        {"OnEnableTableItem", &playerteach_ui::OnEnableTableItem},
        {"EnableSelectTableItem", &playerteach_ui::EnableSelectTableItem},
        {"ShielFightButton", &playerteach_ui::ShielFightButton},
        {"OnPlayArrow", &playerteach_ui::OnPlayArrow},
        {"OnStopTeachArrow", &playerteach_ui::OnStopTeachArrow},
        {"EndStoreTeach", &playerteach_ui::EndStoreTeach},
        {"StartStoreTeach", &playerteach_ui::StartStoreTeach},
        {"StartStaffUpgradeTeach", &playerteach_ui::StartStaffUpgradeTeach},
        {"StartPetTeach", &playerteach_ui::StartPetTeach},
        {"StartPetFeedTeach", &playerteach_ui::StartPetFeedTeach},
        {"StartTalentTeach", &playerteach_ui::StartTalentTeach},
        {"StartTowerTalentTeach", &playerteach_ui::StartTowerTalentTeach},
        {"StartTalentTreeTeach", &playerteach_ui::StartTalentTreeTeach},
        {"OnAddFireGrade1Talent", &playerteach_ui::OnAddFireGrade1Talent},
        {"OnAddIceGrade1Talent", &playerteach_ui::OnAddIceGrade1Talent},
        {"OnAddThunderGrade1Talent", &playerteach_ui::OnAddThunderGrade1Talent},
        {"StartPlayerAndCrystalTalentTeach", &playerteach_ui::StartPlayerAndCrystalTalentTeach},
        {"HandleSummonTeach", &playerteach_ui::HandleSummonTeach},
        {"HandleFeedThenSummon", &playerteach_ui::HandleFeedThenSummon},
        {"EndPetTeach", &playerteach_ui::EndPetTeach},
        {"OnClickCrystalHP", &playerteach_ui::OnClickCrystalHP},
        {"OnEnableLable", &playerteach_ui::OnEnableLable},
        {"OnEnableTalentLable", &playerteach_ui::OnEnableTalentLable},
        {"OnEnableTableItemByName", &playerteach_ui::OnEnableTableItemByName},
        {"EnableStoreBt", &playerteach_ui::EnableStoreBt},
        {"EnableTalentBt", &playerteach_ui::EnableTalentBt},
        {"HanleExitMarket", &playerteach_ui::HanleExitMarket},
        {"OnGetStaffFireLv2", &playerteach_ui::OnGetStaffFireLv2},
        {"OnGetStaffIceLv1", &playerteach_ui::OnGetStaffIceLv1},
        {"OnGetStaffThunLv1", &playerteach_ui::OnGetStaffThunLv1},
        {"OnGetPetThunLv1", &playerteach_ui::OnGetPetThunLv1},
    };
    return t;
}

}  // namespace ck::ui
