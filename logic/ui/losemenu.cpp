/*
 * Runs the defeat screen from the roll-up of its figures to the player's way out. OnShow prepares
 * the window, staged handlers then reveal the numbers, and the Item3figure stage may call
 * GiveMarketAdvice. The advice is kept in RandomGuideInfo, with m_bMarketGuide telling whether it
 * is still pending: OnGoMarket uses it to preselect a market row, while GuideDialogOff drops it.
 * Restarting and quitting store a scene and level in the globals and then set g_bLoading.
 */
#include "logic/ui/losemenu.h"

#include <climits>

#include "host/entity_manager.h"
#include "host/level.h"
#include "host/ui/button.h"
#include "host/ui/panels.h"
#include "host/ui/static.h"
#include "host/ui/table.h"
#include "logic/GameEntry.h"
#include "logic/SaveData.h"
#include "logic/core/game.h"
#include "logic/core/routes.h"
#include "logic/scripts/global.h"
#include "logic/scripts/losehelp.h"
#include "logic/ui/market.h"
#include "logic/ui/playerteach_ui.h"
#include "logic/ui/talkdialog.h"
#include "logic/ui/uiglobal.h"
#include "logic/ui/uisound.h"
#include "logic/ui/winmenu.h"

namespace ck::ui {

namespace {
// The order fixes the indices used below: m_figures[0] is "Item1figure" and m_figures[5] is
// "Item6figure".
constexpr const char* kFigures[6] = {"Item1figure", "Item2figure", "Item3figure",
                                     "Item4figure", "Item5figure", "Item6figure"};
// Six story levels unlocked at normal difficulty before the screen gives advice.
constexpr double kAdviceUnlock = 6;
constexpr double kAdviceSeconds = 6;

// Ties a kind of advice to its market tab number, the frame of that tab and the item table inside
// the frame.
struct AdvisedTab {
    const char* kind;
    double tab;
    const char* page;
    const char* table;
};
// The kinds must match the strings GiveMarketAdvice accepts. A kind without a row here would open
// the market with nothing preselected.
constexpr AdvisedTab kAdvisedTabs[] = {
    {"wand", 2, "tabstaffframe", "stafftable"},
    {"trap", 4, "tabtrapframe", "traptable"},
    {"drug", 3, "tabdrugframe", "drugtable"},
};
}  // namespace

void losemenu::OnInit() {
    for (int i = 0; i < 6; ++i) m_figures[i] = Child<UiNumber>(kFigures[i]);
    st_Achieve = Child<UiGradeStars>("Achieve");
    bt_ReStart = Child<UiButton>("ReStart");
    bt_GoMarket = Child<UiButton>("GoMarket");
    st_TimePot1 = Child<UiStatic>("TimePot1");
    st_TimePot2 = Child<UiStatic>("TimePot2");
    for (int i = 0; i < 7; ++i) st_Achieve->AddGradeSymbol("WinStart");
    st_Achieve->AddSymbol("Crown", "WinStartBg");
    st_Achieve->PlaySymbol("");
    st_Achieve->LoadAnimation("ui/winstar.uim");
    st_Achieve->StopAnimation();
    Child<UiStatic>("Stabg")->PlaySymbol("PromptBackground");
}

void losemenu::OnShow(const Value& window) {
    if (!IsOwn(window)) return;
    layout().ShowWindow("revive", false);
    global().EventNoticeEx("lose", LevelEventValue(game()));
    for (int i = 0; i < 5; ++i) m_figures[i]->DisableEffect(false);
    layout().ShowWindow("crystaladd", false);
    layout().ShowWindow("figure", true);
    bt_ReStart->SetDisable(game().global().g_curScene != 0);  // the boss arena has no restart
    for (UiNumber* f : m_figures) f->SetFigureScale(0.7);
}

void losemenu::OffShowOver(const Value& window) {
    if (!IsOwn(window)) return;
    layout().ShowWindow("talkdialog", false);
    game().module<SaveData>().Save();
}

// Reveals figures 1, 2, 4 and 5 with the two TimePot controls. Figures 3 and 6 stay for the
// Item1figure and Item3figure stages, so a handler's name is its stage and not the figure it
// shows.
void losemenu::Item2figure(const Value& window) {
    if (!IsOwn(window)) return;
    // The casts give the braced list a single element type; UiNumber* and UiStatic* side by side
    // would not deduce one.
    for (UiControl* c : {static_cast<UiControl*>(m_figures[0]), static_cast<UiControl*>(m_figures[1]),
                         static_cast<UiControl*>(m_figures[3]), static_cast<UiControl*>(m_figures[4]),
                         static_cast<UiControl*>(st_TimePot1), static_cast<UiControl*>(st_TimePot2)})
        c->Show(true);
}

void losemenu::Item1figure(const Value& window) {
    if (!IsOwn(window)) return;
    PlaySound(uisound.figure_roll);
    m_figures[2]->Show(true);
}

void losemenu::Item3figure(const Value& window) {
    if (!IsOwn(window)) return;
    PlaySound(uisound.figure_roll);
    m_figures[5]->Show(true);
    // The limit is inclusive: an unlock count of 5 gives no advice, 6 does.
    if (game().global().g_unlockNum >= kAdviceUnlock) GiveMarketAdvice();
}

// Draws one index and takes the kind, the text key and, for a drug, the item name from that same
// index, so the bubble's text and the advised item agree. A wand advice names the player's wand
// instead, and a trap advice a randomly drawn trap.
void losemenu::GiveMarketAdvice() {
    auto& help = game().module<scripts::losehelp>();
    const double index = help.Lh_GetRandomIndex();
    const Value kind = help.Lh_GetItemType(index);
    const Value key = help.Lh_GetItemTextKey(index);
    if (!kind.isString() || !key.isString()) return;  // the list has said why
    std::string name;
    if (kind.asString() == "wand") {
        name = host().entities().GetPlayer().GetWand();
        // "nowand" is the answer for a player without a wand and not an item to look up, so
        // FireBall_lv1 stands in for it.
        if (name == "nowand") name = "FireBall_lv1";
    } else if (kind.asString() == "trap") {
        name = help.Lh_GetRandomTrapName();
    } else if (kind.asString() == "drug") {
        const Value item = help.Lh_GetItemName(index);
        if (item.isString()) name = item.asString();
    } else {
        // Leaving here keeps the bubble unshown and m_bMarketGuide untouched, so OnGoMarket never
        // looks for a tab that does not exist.
        Print("losemenu: no market tab for advice kind " + kind.asString());
        return;
    }
    // Stored because the market is opened later: OnGoMarket reads the kind and the name from here.
    RandomGuideInfo = {index, kind.asString(), name, key.asString()};
    auto& bubble = game().module<talkdialog>();
    bubble.SetText(key.asString());
    bubble.SetTimingMsg(kAdviceSeconds);
    bubble.SetDirectEventType(TE_MARKET_GUIDE);
    // The tutorial's talk panel is asked to show the bubble, with this window and its "GoMarket"
    // button as the target; the text, time and event type are set beforehand.
    SendScriptMsg(global(), route::playerteach_ui_OnShowTalkPanel, kWindow, "GoMarket", Talk_LT);
    bt_GoMarket->SetDisable(true);
    m_bMarketGuide = true;
}

// A late bubble timer after the market has taken the advice must not hide a bubble
// shown since (a market lesson's).
double losemenu::GuideDialogOff(const Value&, const Value&, const Value&) {
    if (m_bMarketGuide) layout().ShowWindow("talkdialog", false);
    m_bMarketGuide = false;
    return 1;
}

void losemenu::ClearDrawerFlags() {
    auto& kit = game().module<uiglobal>();
    kit.g_bShowItemList = kit.g_bShowPetList = kit.g_bShowTrapList = false;
}

// Replays the level that was just lost. The ids come from the host's level and not from g_curScene
// and g_curLevel, which are written only once a script for that level is found.
void losemenu::ReStartClick(const Value&, const Value&, const Value&) {
    for (const char* w : {"losemenu", "recommend", "figure"}) layout().ShowWindow(w, false);
    ClearDrawerFlags();
    Level& level = host().level();
    const double scene = level.GetSenceId(), played = level.GetLevelId();
    layout().HideAll();
    const auto& scripts = GameEntry::Scripts();
    // The ids are doubles while the script map has int keys, so each is converted with a range
    // check first. One that does not convert takes the same exit as an unknown level, before it is
    // dereferenced.
    const auto s = WholeIn(scene, INT_MIN, INT_MAX), l = WholeIn(played, INT_MIN, INT_MAX);
    auto row = s ? scripts.find(static_cast<int>(*s)) : scripts.end();
    if (row == scripts.end() || !l || !row->second.count(static_cast<int>(*l))) {
        Print("losemenu: no level script for scene " + FormatNumber(scene) + " level " + FormatNumber(played));
        return;
    }
    auto& gl = game().global();
    gl.g_curScene = scene;
    gl.g_curLevel = played;
    // Set after the scene and level, so that the load it asks for finds both in place.
    gl.g_bLoading = true;
}

// Leaves the lost level for scene 1 level 1. The level is resumed and game input enabled here,
// since a visit to the market may have left the level paused.
void losemenu::QuitClick(const Value&, const Value&, const Value&) {
    layout().GetFrame("map").Child<UiMiniMap>("smallmap").ResetMap();
    for (const char* w : {"crystaladd", "losemenu", "recommend", "figure"}) layout().ShowWindow(w, false);
    layout().HideAll();
    host().level().Resume();
    ClearDrawerFlags();
    auto& gl = game().global();
    gl.g_curScene = 1;
    gl.g_curLevel = 1;
    gl.g_bLoading = true;
    host().ui().EnableGameInput(true);
}

void losemenu::OnGoMarket(const Value&) {
    auto& shop = game().module<market>();
    shop.SetShowFight(false);
    host().level().Pause();
    layout().ShowWindow("talkdialog", false);
    layout().ShowWindow("market", true);
    auto& kit = game().module<uiglobal>();
    kit.g_lable = 0;
    kit.g_drugDisCount = 1;
    if (!m_bMarketGuide) return;
    // Cleared before the lookup, so the advice is used once even when its item is not found, and a
    // second visit opens the market without it.
    m_bMarketGuide = false;
    for (const AdvisedTab& t : kAdvisedTabs) {
        // A "drug" advice passes over the wand and trap rows, then opens tab 3 and searches
        // "drugtable" in "tabdrugframe".
        if (RandomGuideInfo.catergory != t.kind) continue;
        shop.ChooseLable(t.tab);
        UiTable& table = layout().GetFrame(t.page).Child<UiTable>(t.table);
        // An item the tab does not list leaves the tab unselected and unscrolled.
        const double row = table.OnSelectByName(RandomGuideInfo.name);
        // A negative row means no match; row 0 is a valid find.
        if (row < 0) {
            Print("losemenu: " + std::string(t.table) + " lists no " + RandomGuideInfo.name);
            return;
        }
        table.OnSelectItem(row);
        table.ScrollToSelectItem(row);
        return;
    }
}

void losemenu::TempCloseClick(const Value&) { layout().ShowWindow(kWindow, false); }

const MethodTable& losemenu::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"OnShow", &losemenu::OnShow},
                                {"OffShowOver", &losemenu::OffShowOver},
                                {"Item2figure", &losemenu::Item2figure},
                                {"Item1figure", &losemenu::Item1figure},
                                {"Item3figure", &losemenu::Item3figure},
                                {"ReStartClick", &losemenu::ReStartClick},
                                {"QuitClick", &losemenu::QuitClick},
                                {"OnGoMarket", &losemenu::OnGoMarket},
                                {"TempCloseClick", &losemenu::TempCloseClick},
                                {"StorClick", &losemenu::StorClick},
                                {"EquipClick", &losemenu::EquipClick},
                                {"ShowStartAll", &losemenu::ShowStartAll},
                                {"GuideDialogOff", &losemenu::GuideDialogOff}}};
    return t;
}

}  // namespace ck::ui
