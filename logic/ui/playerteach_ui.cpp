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
#include "logic/ui/market.h"
#include "logic/ui/talkdialog.h"
#include "logic/ui/uiglobal.h"
#include "logic/core/routes.h"

namespace ck::ui {

playerteach_ui::playerteach_ui(Game& game) : Module(game) { game.registerTable("playerteach_ui", *this); }

double playerteach_ui::HandleClickEvent(const Value&, const Value&, double eventType) {
    if (eventType < 0 || eventType > 50) return 1;
    Global& global = host().global();
    if (eventType >= TE_DRUG_SPEED_CLICK && eventType <= TE_DRUG_BULLETTIME_CLICK) {
        static constexpr double drugs[] = {TeachItemNameIndex::ITEM_DRUG_SPEED,
                                           TeachItemNameIndex::ITEM_DRUG_TOWER_DEFENCE, TeachItemNameIndex::ITEM_DRUG_CURE,
                                           TeachItemNameIndex::ITEM_DRUG_BULLET_TIME};
        DrugOver("lp", "wp", drugs[static_cast<int>(eventType - TE_DRUG_SPEED_CLICK)]);
    }
    if (eventType == TE_PETHUNGRY) SendScriptMsg(global, route::fight_PetHungryDialogOff, "lp", "wp", 0);
    else if (eventType == TE_MARKET_GUIDE) SendScriptMsg(global, route::losemenu_GuideDialogOff, "wp", "lp", 0);
    else if (eventType == TE_Market_OnClose) EndStoreTeach({}, {}, {});
    return 1;
}

double playerteach_ui::StartMarketChain(double code) {
    auto& shop = game().module<market>();
    if (shop.GetFirstOpenGoTeachIndex() != code) return 1;
    shop.ResetFirstOpenGoTeachIndex();
    shop.OnTeachCloseMarket({}, {}, {});
    return 1;
}

double playerteach_ui::EndStoreTeach(const Value&, const Value&, const Value&) {
    // The least lessons lock nothing, so there is nothing to release before the report.
    game().global().SendGlobalMsg("msg_storeclosed");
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

double playerteach_ui::OnShowTalkPanel(std::string_view frm, std::string_view child, double direct) {
    static constexpr std::string_view images[] = {"Talk_LT", "Talk_LB", "Talk_RT", "Talk_RB"};
    Layout& layout = host().layout();
    if (const auto dir = WholeIn(direct, Talk_LT, Talk_RB))
        layout.GetFrame("talkdialog").Child<UiStatic>("talksym").PlaySymbol(images[*dir]);
    layout.GetFrame(frm).Child<UiButton>(child).PlayAnimation(-1);
    // Not in the bubble's OnShow: that also runs when every window comes back, OK up.
    game().module<talkdialog>().ResetOK();
    layout.ShowWindow("talkdialog", true);
    layout.MoveToTop("talkdialog");
    return 1;
}

double playerteach_ui::OnCloseTalkPane(std::string_view frm, std::string_view child, const Value&) {
    host().layout().GetFrame(frm).Child<UiButton>(child).StopAnimation();
    host().layout().ShowWindow("talkdialog", false);
    return 1;
}

void playerteach_ui::ShowPromptPanel(std::string_view key) {
    host().layout().GetFrame("prompt").Child<UiStatic>("BackGround").SetText(key);
    host().layout().ShowWindow("prompt", true);
}

void playerteach_ui::ClosePrompt() { host().layout().ShowWindow("prompt", false); }

double playerteach_ui::DrugTeach(const Value&, const Value&, double index) {
    if (index != TeachItemNameIndex::ITEM_DRUG_CURE) return 1;
    host().items().AddItem("drug", "rdcpoison");
    // The drawer reports the potion's use, which ends the lesson.
    SendScriptMsg(host().global(), route::itemlist_OnTeach, "lp", "wp", index);
    // With the potion drawer closed the prompt points at the item button; the bubble
    // at the potion's row and the lesson's end belong to the tutorial's own steps.
    if (!game().module<ui::uiglobal>().g_bShowItemList) ShowPromptPanel("teach_useitem");
    return 1;
}

// The bubbles at the drawer's rows and its row locks come with the tutorial's own steps.
double playerteach_ui::DrugOver(const Value&, const Value&, double) {
    host().level().Resume();
    ClosePrompt();
    return 1;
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
        {"OnGetStaffFireLv2", &playerteach_ui::OnGetStaffFireLv2},
        {"OnGetStaffIceLv1", &playerteach_ui::OnGetStaffIceLv1},
        {"OnGetStaffThunLv1", &playerteach_ui::OnGetStaffThunLv1},
        {"OnGetPetThunLv1", &playerteach_ui::OnGetPetThunLv1},
    };
    return t;
}

}  // namespace ck::ui
