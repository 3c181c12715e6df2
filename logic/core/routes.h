// The calls by name that the logic makes itself: routed calls (one module's method
// called by another through SendScriptMsg of Global) and the touch functions that
// clickable entities name. Each is declared once here; call sites name the constant
// (route::fight_OnLevelUp, touch::OnPointerClicked) and the start-up check resolves
// every one.
#pragma once

#include <array>
#include <string_view>

#include "host/global.h"

namespace ck {

struct RoutedCall {
    std::string_view module;
    std::string_view method;
};

// module, method
#define CK_ROUTED_CALLS(X)              \
    X(fight, OnLevelUp)                 \
    X(fight, OnPetHungry)               \
    X(fight, OnPlayeOrCommonPointRemain) \
    X(fight, OnPlayerAndCommonPointOver) \
    X(fight, PetHungryDialogOff)        \
    X(fight, OnShowAll)                 \
    X(equipupgrade, EnableUpdate3dFrameState) \
    X(equipupgrade, OnTeachCloseStaffUpPanel) \
    X(itemlist, OnTeach)                \
    X(losemenu, GuideDialogOff)         \
    X(market, OnSelectTableItemByName)  \
    X(noitemtip, SetCurItemName)        \
    X(playerteach_ui, DrugTeach)        \
    X(playerteach_ui, HandleClickEvent) \
    X(playerteach_ui, StartPlayerAndCrystalTalentTeach) \
    X(playerteach_ui, OnGetPetThunLv1)  \
    X(playerteach_ui, OnGetStaffFireLv2) \
    X(playerteach_ui, OnGetStaffIceLv1) \
    X(playerteach_ui, OnGetStaffThunLv1) \
    X(playerteach_ui, OnShowTalkPanel)  \
    X(playerteach_ui, OnCloseTalkPane)  \
    X(playerteach_ui, OnStopTeachArrow) \
    X(playerteach_ui, OnPlayArrow)      \
    X(playerteach_ui, StartStoreTeach)  \
    X(playerteach_ui, StartStaffUpgradeTeach) \
    X(playerteach_ui, StartPetTeach)    \
    X(playerteach_ui, StartPetFeedTeach) \
    X(playerteach_ui, StartTalentTeach) \
    X(playerteach_ui, StartTowerTalentTeach) \
    X(playerteach_ui, StartTalentTreeTeach) \
    X(playerteach_ui, OnAddFireGrade1Talent) \
    X(playerteach_ui, OnAddIceGrade1Talent) \
    X(playerteach_ui, OnAddThunderGrade1Talent) \
    X(selectsence, OnChangeGameDifficulty) \
    X(tabpetframe, OnPetDismissBySelf)  \
    X(openeggani, OnOpenSucTeach)       \
    X(traplist, EnableFreeUse)          \
    X(playerteach_ui, TrapListOnShow)   \
    X(fight, IsShowTalentBt)            \
    X(fight, OnLightPetBt)              \
    X(map, PlayMapTeachAnimation)       \
    X(map, StopapTeachAnimation)        \
    X(market, OnFirstOpenGoTeachIndex)  \
    X(playerteach_ui, OnLightTrapListButton) \
    X(playerteach_ui, OnLightDrugListButton) \
    X(playerteach_ui, EnableTrapList)   \
    X(playerteach_ui, OnEnableTableItem)

namespace route {
#define CK_ROUTE(module, method) inline constexpr RoutedCall module##_##method{#module, #method};
CK_ROUTED_CALLS(CK_ROUTE)
#undef CK_ROUTE
}  // namespace route

#define CK_COUNT(...) +1
#define CK_ROUTE(module, method) route::module##_##method,
inline constexpr std::array<RoutedCall, 0 CK_ROUTED_CALLS(CK_COUNT)> kRoutedCalls{CK_ROUTED_CALLS(CK_ROUTE)};
#undef CK_ROUTE

// The one way a module calls another by name.
inline Value SendScriptMsg(Global& global, const RoutedCall& to, const Value& a, const Value& b, const Value& c) {
    return global.SendScriptMsg(to.module, to.method, a, b, c);
}

// A global function that a clickable entity names: a touch calls it with the entity
// and its owner.
struct TouchFunction {
    std::string_view name;
};

// Touch functions the logic defines (they come with the modules that define them).
#define CK_TOUCH_FUNCTIONS(X) \
    X(OnMainClicked)          \
    X(OnIceClicked)           \
    X(OnThunderClicked)       \
    X(OnFireClicked)          \
    X(OnChargeClicked)        \
    X(OnOffClicked)           \
    X(OnTouch)                \
    X(OnStartClicked)         \
    X(OnItemClicked)          \
    X(OnWandClicked)          \
    X(OnPortalClick)
// Touch functions a module defines only when it runs: the walk-around hub's store and
// challenge buttons. No scene loads that hub, so the check does not expect them.
#define CK_RUN_TOUCH_FUNCTIONS(X) \
    X(OnStoreClicked)             \
    X(OnChallengeClicked)
// Touch names the game hands out but never defines: the tower pointers of the tower
// tutorial, the walk-around hub's challenge crystal and the towers' range circle, none ever
// made touchable. A touch on one writes the unknown-function line and changes nothing;
// the check passes them.
#define CK_UNDEFINED_TOUCH_FUNCTIONS(X) \
    X(OnPointerClicked)                 \
    X(crystal_chclicked)                \
    X(RangeCircle)

namespace touch {
#define CK_TOUCH(name) inline constexpr TouchFunction name{#name};
CK_TOUCH_FUNCTIONS(CK_TOUCH)
CK_RUN_TOUCH_FUNCTIONS(CK_TOUCH)
CK_UNDEFINED_TOUCH_FUNCTIONS(CK_TOUCH)
#undef CK_TOUCH
}  // namespace touch

#define CK_TOUCH(name) touch::name,
inline constexpr std::array<TouchFunction, 0 CK_TOUCH_FUNCTIONS(CK_COUNT)> kTouchFunctions{CK_TOUCH_FUNCTIONS(CK_TOUCH)};
inline constexpr std::array<TouchFunction, 0 CK_UNDEFINED_TOUCH_FUNCTIONS(CK_COUNT)> kUndefinedTouchFunctions{
    CK_UNDEFINED_TOUCH_FUNCTIONS(CK_TOUCH)};
#undef CK_TOUCH
#undef CK_COUNT

}  // namespace ck
