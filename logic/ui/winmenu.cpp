/*
 * Runs the victory screen from its show message to the player's choice. OnShow resets the flags of
 * the showing and reports the win; stage messages then reveal figures, stars and chests, and OnFk
 * brings those reveals forward. Leaving through NextClick or QuitClick writes the target scene and
 * level to the shared globals and raises g_bLoading. OnInit must run first, since the handlers use
 * the child controls unchecked.
 */
#include "logic/ui/winmenu.h"

#include <climits>

#include "host/level.h"
#include "host/ui/button.h"
#include "host/ui/panels.h"
#include "host/ui/static.h"
#include "logic/GameEntry.h"
#include "logic/core/game.h"
#include "logic/scripts/global.h"
#include "logic/ui/channel.h"
#include "logic/ui/market.h"
#include "logic/ui/selectsence.h"
#include "logic/ui/uiglobal.h"
#include "logic/ui/uisound.h"

namespace ck::ui {

namespace {
// Index i holds "Item(i+1)figure", so m_figures[2] is the control "Item3figure".
constexpr const char* kFigures[6] = {"Item1figure", "Item2figure", "Item3figure",
                                     "Item4figure", "Item5figure", "Item6figure"};
constexpr int kLastScene = 6, kLastStoryLevel = 3, kHell = 2;
}  // namespace

// Difficulty 1, scene 4, level 2 gives "1_3_2". It reads the current globals, so call it before
// they move on to another level or difficulty.
std::string LevelEventValue(Game& game) {
    const auto& gl = game.global();
    return FormatNumber(game.module<GameEntry>().GetGameDifficulty()) + "_" + FormatNumber(gl.g_curScene - 1) + "_" +
           FormatNumber(gl.g_curLevel);
}

void winmenu::OnInit() {
    for (int i = 0; i < 6; ++i) m_figures[i] = Child<UiNumber>(kFigures[i]);
    st_Achieve = Child<UiGradeStars>("Achieve");
    bt_NextLevel = Child<UiButton>("NextLevel");
    bt_Quit = Child<UiButton>("Quit");
    bt_GoMarket = Child<UiButton>("GoMarket");
    bt_GameCenterSur = Child<UiButton>("GameCenterSur");
    bt_GameCenter = Child<UiButton>("GameCenter");
    bt_TakePhoto = Child<UiButton>("TakePhoto");
    bt_Grade = Child<UiButton>("Grade");
    st_MarkTip = Child<UiStatic>("MarkTip");
    st_TimePot1 = Child<UiStatic>("TimePot1");
    st_TimePot2 = Child<UiStatic>("TimePot2");
    bt_Grade->Show(false);
    st_MarkTip->Show(false);
    for (int i = 0; i < 7; ++i) st_Achieve->AddGradeSymbol("WinStart");
    st_Achieve->AddSymbol("Crown", "WinStartBg");
    st_Achieve->LoadAnimation("ui/winstar.uim");
    st_Achieve->StopAnimation();
    Child<UiStatic>("Stabg")->PlaySymbol("PromptBackground");
}

void winmenu::OnShow(const Value& window) {
    // Without this test a message about another window would report a win and could raise the
    // difficulty.
    if (!IsOwn(window)) return;
    // Cleared for each showing; a skip left over from the last win would silence this one and
    // block OnFk.
    m_bClickFk = false;
    m_bSkipAni = false;
    m_bShowChest = false;

    auto& gl = game().global();
    auto& entry = game().module<GameEntry>();
    const double difficulty = entry.GetGameDifficulty();
    // Sent before the difficulty may be raised below, so the event names the difficulty just won.
    global().EventNoticeEx("win", LevelEventValue(game()));

    layout().ShowWindow("crystaladd", false);
    PlaySound(uisound.figure_roll);
    layout().ShowWindow("figure", true);
    layout().MoveToTop("figure");

    bool usable = true;
    if (gl.g_curScene == kLastScene && gl.g_curLevel == kLastStoryLevel) {
        usable = false;
        // The last story level won opens the next difficulty, replays included.
        if (difficulty < kHell) {
            // A win at 0 moves on to 1 and at 1 to 2; at 2 nothing changes. The character data is
            // reloaded with the same new value, so the two stay in step.
            entry.SetGameDifficulty(difficulty + 1);
            global().LoadXml(difficulty + 1, "data/data_character.xml");
        }
    } else if (gl.g_curScene == 0) {
        usable = false;
    }
    if (game().module<uiglobal>().g_uiCurGameModle == 1) usable = false;
    bt_NextLevel->SetDisable(usable);
}

void winmenu::OnShowOver(const Value& window) {
    if (!IsOwn(window)) return;
    const auto& ch = game().module<channel>();
    bt_GameCenterSur->Show(ch.m_bGameCenter);
    bt_GameCenter->Show(ch.m_bGameCenter);
    bt_TakePhoto->Show(ch.m_bSharePhoto);
    for (UiNumber* f : m_figures) f->SetFigureScale(0.7);
}

// Takes the chest and figure windows down with this one. QuitClick relies on it, as it hides
// neither itself.
void winmenu::OffShow(const Value& window) {
    if (!IsOwn(window)) return;
    layout().ShowWindow("chest", false);
    layout().ShowWindow("figure", false);
}

// After a skip m_bSkipAni stays set until the next OnShow, so a stage message that still arrives
// shows its controls again without a sound.
void winmenu::Reveal(std::initializer_list<UiControl*> controls) {
    if (!m_bSkipAni) PlaySound(uisound.figure_roll);
    for (UiControl* c : controls) c->Show(true);
}

void winmenu::Item2figure(const Value& window) {
    if (!IsOwn(window)) return;
    Reveal({m_figures[0], m_figures[1], m_figures[3], m_figures[4], st_TimePot1, st_TimePot2});
}

// The stage's name isn't the figure it shows: this one reveals index 2, the control "Item3figure",
// and the stage Item3figure reveals "Item6figure".
void winmenu::Item1figure(const Value& window) {
    if (IsOwn(window)) Reveal({m_figures[2]});
}

void winmenu::Item3figure(const Value& window) {
    if (IsOwn(window)) Reveal({m_figures[5]});
}

void winmenu::Item6figure(const Value& window) {
    if (IsOwn(window)) Reveal({st_Achieve});
}

// OnFk doesn't call this stage; it learns of a skip from the flag when its own message comes.
void winmenu::ShowStart(const Value& window) {
    if (!IsOwn(window)) return;
    if (m_bSkipAni) st_Achieve->SetOldTime(100);
    else PlaySound(uisound.st_showstart);
}

// Can run twice in one showing, from OnFk and from its own message. The flag keeps the second run
// from opening the chest window again.
void winmenu::ShowStartAll(const Value& window) {
    if (!IsOwn(window)) return;
    if (!m_bShowChest) {
        m_bShowChest = true;
        layout().ShowWindow("chest", true);
    }
    bt_GoMarket->Show(true);
}

void winmenu::OnFk(const Value& window) {
    if (!IsOwn(window) || m_bClickFk) return;
    // Must be set before the stages run, or Reveal would play the roll sound four times at once.
    // The window is passed on because each stage tests it again.
    m_bSkipAni = true;
    Item2figure(window);
    Item1figure(window);
    Item3figure(window);
    Item6figure(window);
    ShowStartAll(window);
    m_bClickFk = true;
}

// Starts from the level the host reports, not from the globals. If scene 4 holds levels 1 to 3,
// level 1 leads to scene 4 level 2, and level 3 leads to scene 5 level 1.
void winmenu::NextClick(const Value&, const Value&, const Value&) {
    Level& level = host().level();
    // The int bounds keep the casts below in range, and both results are tested before they are
    // read.
    const auto scene = WholeIn(level.GetSenceId(), INT_MIN, INT_MAX);
    const auto played = WholeIn(level.GetLevelId(), INT_MIN, INT_MAX);
    const auto& scripts = GameEntry::Scripts();
    // Counted from the start menu up: the battle maps follow it without a gap.
    int lastScene = 0;
    // Stops at the first missing key: keys 1 to 6 give 6, while a hole at 4 would give 3 and leave
    // no way on from scene 3.
    for (int s = 1; scripts.count(s); ++s) lastScene = s;
    double nextScene = 0, nextLevel = 0;
    auto row = scene ? scripts.find(static_cast<int>(*scene)) : scripts.end();
    if (row != scripts.end() && played && row->second.count(static_cast<int>(*played) + 1)) {
        nextScene = static_cast<double>(*scene);
        nextLevel = static_cast<double>(*played + 1);
    } else if (scene && *scene >= 1 && *scene < lastScene) {
        nextScene = static_cast<double>(*scene + 1);
        nextLevel = 1;
    } else {
        Print("winmenu: no level follows scene " + FormatNumber(level.GetSenceId()) + " level " +
              FormatNumber(level.GetLevelId()));
        // Returns before anything is hidden or written, so the victory screen stays open and the
        // player can still choose another button.
        return;
    }

    layout().ShowWindow("winmenu", false);
    layout().ShowWindow("figure", false);
    layout().ShowWindow("map", false);
    auto& kit = game().module<uiglobal>();
    kit.g_bShowItemList = kit.g_bShowPetList = kit.g_bShowTrapList = false;
    auto& gl = game().global();
    gl.g_curScene = nextScene;
    gl.g_curLevel = nextLevel;
    gl.g_bLoading = true;
    // Keeps the scene selection in step with the scene about to load.
    game().module<selectsence>().SetCurSelectScence(gl.g_curScene);
}

// Goes to scene 1 level 1, the start menu, through the same globals and loading flag as NextClick.
void winmenu::QuitClick(const Value&, const Value&, const Value&) {
    layout().GetFrame("map").Child<UiMiniMap>("smallmap").ResetMap();
    layout().ShowWindow("winmenu", false);
    auto& kit = game().module<uiglobal>();
    kit.ShowFighMenu(0);
    auto& gl = game().global();
    gl.g_curScene = 1;
    gl.g_curLevel = 1;
    gl.g_bLoading = true;
    kit.g_bShowItemList = kit.g_bShowPetList = kit.g_bShowTrapList = false;
}

// The level is paused before the market opens, and this screen is left open rather than hidden.
void winmenu::OnGoMarket(const Value&) {
    game().module<market>().SetShowFight(false);
    host().level().Pause();
    layout().ShowWindow("market", true);
    auto& kit = game().module<uiglobal>();
    kit.g_lable = 0;
    kit.g_drugDisCount = 1;
}

void winmenu::OnGameCenterSur(const Value&) { global().SystemRequest(g_SystemRospon.SE_LEADERBOARD); }

void winmenu::OnPhoto(const Value&) {
    PlaySound(uisound.bt_OnPhoto);
    global().SystemRequest(g_SystemRospon.SE_SNAPSHOT);
}

// Built once, on the first call, on top of the base table. The keys are the names the handlers are
// bound by, so renaming a method must leave its string alone unless the layout changes too. The
// empty handlers take no arguments, while the click handlers take three.
const MethodTable& winmenu::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"OnShow", &winmenu::OnShow},
                                {"OnShowOver", &winmenu::OnShowOver},
                                {"OffShow", &winmenu::OffShow},
                                {"Item2figure", &winmenu::Item2figure},
                                {"Item1figure", &winmenu::Item1figure},
                                {"Item3figure", &winmenu::Item3figure},
                                {"Item6figure", &winmenu::Item6figure},
                                {"ShowStart", &winmenu::ShowStart},
                                {"ShowStartAll", &winmenu::ShowStartAll},
                                {"OnFk", &winmenu::OnFk},
                                {"NextClick", &winmenu::NextClick},
                                {"QuitClick", &winmenu::QuitClick},
                                {"OnGoMarket", &winmenu::OnGoMarket},
                                {"OnGameCenterSur", &winmenu::OnGameCenterSur},
                                {"OnPhoto", &winmenu::OnPhoto},
                                {"StorClick", &winmenu::StorClick},
                                {"EquipClick", &winmenu::EquipClick},
                                {"OnGrade", &winmenu::OnGrade},
                                {"OnMouseDown", &winmenu::OnMouseDown}}};
    return t;
}

}  // namespace ck::ui
