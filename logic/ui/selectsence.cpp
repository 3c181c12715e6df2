/*
 * Runs the selection screen in two views that share one window: a scrolling row of scene cards,
 * and the story or challenge rows of the card entered. Table callbacks first store the touched
 * index, and the button events then turn that index into a scene and level number written to the
 * globals before the camera moves in. The difficulty lives in GameEntry and decides which cards
 * and rows are open. A difficulty change is only marked while the window is up and saved once when
 * it has gone.
 */
#include "logic/ui/selectsence.h"

#include <algorithm>
#include <initializer_list>

#include "host/managers.h"
#include "host/ui/button.h"
#include "host/ui/static.h"
#include "host/ui/table.h"
#include "logic/GameEntry.h"
#include "logic/SaveData.h"
#include "logic/core/game.h"
#include "logic/scripts/global.h"
#include "logic/ui/achieve.h"
#include "logic/ui/market.h"
#include "logic/ui/uiglobal.h"
#include "logic/ui/uisound.h"

namespace ck::ui {

namespace {

// Row templates handed to AddItem: the scene cards, the story rows and the challenge rows each use
// their own.
constexpr const char* kCardTemplate = "ScenceTableItem";
constexpr const char* kStoryTemplate = "frmlevelitem";
constexpr const char* kChanTemplate = "chanlglevelitem";
constexpr const char* kCharacterData = "data/data_character.xml";
// An unlock count of 16 means every story level of that difficulty has been won.
constexpr double kAllStoryWon = 16;
// Highest scene number. Cards count from 0 and scenes from 2, so card 4 is scene 6, the one
// without a successor to ask about.
constexpr double kLastScene = 6;

std::string Num(double n) { return FormatNumber(n); }

}  // namespace

// Read afresh from GameEntry on each call, so no copy here can go stale after ChooseDifficulty.
double selectsence::Difficulty() const { return game().module<GameEntry>().GetGameDifficulty(); }

// Looks up the controls once and gives them their fixed look. The later methods use these pointers
// without testing them, apart from the few that check m_window or m_ScenceTable first.
void selectsence::OnInit() {
    m_Close = Child<UiButton>("Close");
    m_BackToSelScence = Child<UiButton>("BackToSelScence");
    m_ScenceTable = Child<UiTable>("ScenceTable");
    m_LevelTable = Child<UiTable>("LevelTable");
    m_ChanLevelTable = Child<UiTable>("ChanLevelTable");
    m_StoryModelBt = Child<UiButton>("StoryModelBt");
    m_ChanllengeBt = Child<UiButton>("ChanllengeBt");
    m_ScenceCapture = Child<UiStatic>("ScenceCapture");
    m_BlackShield = Child<UiStatic>("BlackShield");
    m_SenceStBg = Child<UiStatic>("SenceStBg");
    m_SenceSt = Child<UiStatic>("SenceSt");
    m_SenceItemVernier = Child<UiTabControl>("SenceItemVernier");
    m_Normal = Child<UiButton>("Normal");
    m_NightMare = Child<UiButton>("NightMare");
    m_Hell = Child<UiButton>("Hell");
    m_NormalFont = Child<UiStatic>("NormalFont");
    m_NightMareFont = Child<UiStatic>("NightMareFont");
    m_HellFont = Child<UiStatic>("HellFont");
    m_ScenceToLeft = Child<UiStatic>("ScenceToLeft");
    m_ScenceToRight = Child<UiStatic>("ScenceToRight");
    m_btn_achv = Child<UiButton>("btn_achv");

    // Pairs each difficulty label with its text key so that one loop can give all three the same
    // style.
    const struct {
        UiStatic* label;
        const char* key;
    } labels[] = {{m_NormalFont, "ui_difficulty_1"}, {m_NightMareFont, "ui_difficulty_2"}, {m_HellFont, "ui_difficulty_3"}};
    for (const auto& l : labels) {
        l.label->SetColor(182, 156, 95);
        l.label->SetAlign(0, 1);
        l.label->SetFontSize(36);
        l.label->SetText(l.key);
    }
    m_ScenceTable->SetFillMaskExpand(80, 5);
    // The page marks only show which card is centred: no touch reaches them.
    for (int i = 0; i < 5; ++i) {
        m_SenceItemVernier->AddLable("item" + std::to_string(i), "SenceChooice", "SenceNotChooice", "SenceItemVernier");
        m_SenceItemVernier->DisAbleItem(i, false);
    }
    m_btn_achv->Show(true);
    m_StoryModelBt->Show(false);
    m_ChanllengeBt->Show(false);
    m_BlackShield->Show(false);
}

// Empties a table before it is refilled or left. The fill loops add rows and fetch them back by
// index from 0, which matches only when no old rows remain.
void selectsence::ResetTable(UiTable* table) {
    table->Reset();
    table->ClearItem();
}

// ---- The card view ----

void selectsence::AddScenceTableItem() {
    // Rebuilds the cards from the script table. With scripts for scenes 1 to 6, m_MaxSence is 6
    // and the loop makes five cards, c = 1 to 5 at indexes 0 to 4, standing for scenes 2 to 6.
    ResetTable(m_ScenceTable);
    m_MaxSence = 0;
    for (const auto& [scene, row] : GameEntry::Scripts())
        if (scene >= 1 && scene <= 6) ++m_MaxSence;
    auto& g = game().global();
    for (double c = 1; c <= m_MaxSence - 1; ++c) {
        const double k = c - 1;
        m_ScenceTable->AddItem(kCardTemplate, "Scence", "ScenceItem" + Num(k), 1);
        UiTableItem& card = m_ScenceTable->GetItem(k);
        auto& info = card.Child<UiStatic>("ScenceInfo");
        info.SetText("scinfo" + Num(k + 1) + "_short");
        info.SetFontSize(30);
        info.SetAlign(0, 1);
        card.Child<UiStatic>("Thumbnail").PlaySymbol("ScenceItem" + Num(k));
        card.Child<UiButton>("UserTechBt").Show(false);
        // Despite its name, a true result is treated as locked. The first argument is the scene
        // number less one, so c = 1 asks about the first level of scene 2.
        const bool locked = g.GetUnlockInfo(c, 1);
        card.Child<UiStatic>("ScenceFontBg").Show(!locked);
        info.Show(!locked);
        card.Child<UiButton>("ScenceEnterBt").Show(!locked);
        card.Child<UiStatic>("ScenceItemLock").Show(locked);
        // The loop runs upwards, so the last write wins and this ends as the highest open card
        // number, which OnShow uses on the first visit.
        if (!locked) m_curUnLockScence = c;
    }
}

// Normal is open at all times, nightmare needs 16 on normal, and hell needs 16 on both. With 16
// and 9, nightmare opens and hell stays shut. SetDisable is given true for an open button here, so
// its argument works as an enabled flag.
void selectsence::UpdateDifficultyBtDisable() {
    auto& g = game().global();
    const double normal = g.GetUnlockNum(0).asNumber(), nightmare = g.GetUnlockNum(1).asNumber();
    const bool nightmareOpen = normal >= kAllStoryWon;
    const bool hellOpen = nightmareOpen && nightmare >= kAllStoryWon;
    m_Normal->SetDisable(true);
    m_NormalFont->SetDisable(true);
    m_NightMare->SetDisable(nightmareOpen);
    m_NightMareFont->SetDisable(nightmareOpen);
    m_Hell->SetDisable(hellOpen);
    m_HellFont->SetDisable(hellOpen);
}

// Blocks the difficulty choice inside the level view, whose rows were built for one difficulty.
// UpdateDifficultyBtDisable opens the buttons again on the way back to the cards.
void selectsence::DisableDifficultyBtAll() {
    for (UiControl* c : std::initializer_list<UiControl*>{m_Normal, m_NightMare, m_Hell, m_NormalFont, m_NightMareFont,
                                                          m_HellFont})
        c->SetDisable(false);
}

void selectsence::ShowSideArrows(double index) {
    // Cards number m_MaxSence - 1 and count from 0, hence the 2: with m_MaxSence at 6 the last
    // index is 4. AddScenceTableItem must have run first, since it sets that count.
    const double last = m_MaxSence - 2;
    m_ScenceToLeft->Show(index != 0);
    m_ScenceToRight->Show(index != last);
}

// Brings the backdrop, page mark and side arrows in line with the centred card. It is a table
// callback, but this class also calls it directly after ScrollToSelectItem. The index is kept so a
// difficulty change can return to the same card.
void selectsence::OnScrollOver(const Value& table, double index) {
    if (!m_ScenceTable || table.asHost() != m_ScenceTable) return;
    m_ScenceCapture->PlaySymbol("Capture" + Num(index + 1));
    m_SenceItemVernier->OnSelectLable(index);
    m_SelectDifCaptureIndex = index;
    ShowSideArrows(index);
}

// Only records which row was touched, in a separate index for each table. The enter methods read
// these indexes later and get no row number from OnEvent.
void selectsence::OnItemSelect(const Value& table, double index) {
    if (!m_window) return;
    const HostObject* t = table.asHost();
    if (t == m_ScenceTable) {
        m_CurSenceTableIndex = index;
        m_ScenceToLeft->Show(false);
        m_ScenceToRight->Show(false);
    } else if (t == m_LevelTable) {
        m_CurLevelTableIndex = index;
    } else if (t == m_ChanLevelTable) {
        m_CurChanLevelTableIndex = index;
    }
}

// Checks the table together with the button caption, so a press leads to an action only when it
// comes from the table that owns that button.
void selectsence::OnEvent(const Value& table, std::string_view caption) {
    if (!m_window) return;
    const HostObject* t = table.asHost();
    if (t == m_ScenceTable && caption == "ScenceEnterBt") HandleEnterSence();
    else if (t == m_LevelTable && caption == "SelectLevelBt") EnterStoryLevel();
    else if (t == m_ChanLevelTable && caption == "SelectChanBt") EnterChanllengeLevel();
}

void selectsence::OnSound(const Value&) {}
void selectsence::ChangeDifficultyBt(const Value&, const Value&) {}

// The new difficulty is stored in GameEntry before the cards are rebuilt, so anything asking for
// it during the rebuild gets the new value. Rebuilding empties the table, so the card last centred
// is scrolled back into place afterwards. The save itself waits for OffShowOver.
void selectsence::ChooseDifficulty(double d) {
    host().global().LoadXml(d, kCharacterData);
    game().module<GameEntry>().SetGameDifficulty(d);
    ShowDifficulty(d);
    m_bSave = true;
    m_ScenceTable->ScrollToSelectItem(m_SelectDifCaptureIndex);
    OnScrollOver(Value(m_ScenceTable), m_SelectDifCaptureIndex);
}

// Refreshes the display only: it neither stores the difficulty nor marks a save. Callers get 1 for
// difficulties 0 to 2 and an empty value for others.
Value selectsence::OnChangeGameDifficulty(const Value&, const Value&, double d) {
    return ShowDifficulty(d) ? Value(1) : Value();
}

bool selectsence::ShowDifficulty(double d) {
    if (d != 0 && d != 1 && d != 2) {
        Print("selectsence: no difficulty " + Num(d));
        return false;
    }
    // Without a window there are no controls to update, yet a valid difficulty still counts as
    // accepted.
    if (!m_window) return true;
    m_Normal->PlaySymbol(d == 0 ? "Check_Yes" : "Check_No");
    m_NightMare->PlaySymbol(d == 1 ? "Check_Yes" : "Check_No");
    m_Hell->PlaySymbol(d == 2 ? "Check_Yes" : "Check_No");
    AddScenceTableItem();
    return true;
}

// ---- The level view ----

void selectsence::HandleEnterSence() {
    PlaySound(uisound.bt_selectleve);
    m_Close->Show(false);
    m_ScenceTable->Show(false);
    m_SenceItemVernier->Show(false);
    m_SenceStBg->Show(true);
    m_SenceSt->Show(true);
    m_BlackShield->Show(true);
    m_LevelTable->Show(true);
    m_ChanLevelTable->Show(false);
    m_BackToSelScence->Show(true);
    m_StoryModelBt->Show(true);
    m_ChanllengeBt->Show(true);
    // Remembers the entered scene with the current difficulty, so the next OnShow can come back to
    // this card. Card 0 is scene 2, hence the offset.
    SetCurSelectScence(m_CurSenceTableIndex + 2);
    m_SenceSt->PlaySymbol("ScenceItem" + Num(m_CurSenceTableIndex));
    // Must be worked out before any switch of tab, because SelectGameModel refuses the challenge
    // tab while this flag is false.
    m_bCurChanllengeUnLock = IsCurChanllengeModelUnLock();
    m_ChanllengeBt->SetDisable(m_bCurChanllengeUnLock);
    SelectGameModel(GM_STORY);
    m_ScenceToLeft->Show(false);
    m_ScenceToRight->Show(false);
    DisableDifficultyBtAll();
}

// Both challenge rows open together: once the next scene's first story level is open
// (this scene's last one won); the last scene has no next one and counts every win.
bool selectsence::IsCurChanllengeModelUnLock() {
    auto& g = game().global();
    const double s = m_CurSenceTableIndex + 2, d = Difficulty();
    // The unlock lookup takes the scene number less one, so passing s itself asks about the
    // following scene. On card 1, s is 3 and the question is whether level 1 of scene 4 is still
    // locked.
    if (s >= 2 && s < kLastScene) return !g.GetUnlockInfo(s, 1, d);
    if (s == kLastScene) return g.GetUnlockNum(d).asNumber() >= kAllStoryWon;
    return false;
}

// Switches tabs and rebuilds the rows of the one shown, so they reflect the present unlock state.
// A request for the challenge tab while it is locked changes nothing.
void selectsence::SelectGameModel(int model) {
    if (model == GM_STORY) {
        m_bCurIsChanllengeModel = false;
        m_StoryModelBt->PlaySymbol("Story_BT_DOWN");
        m_ChanllengeBt->PlaySymbol("Chanlg_BT_UP");
        m_ChanLevelTable->Show(false);
        m_LevelTable->Show(true);
        AddLevelTableStoryItem();
    } else if (model == GM_CHANLLENGE && m_bCurChanllengeUnLock) {
        m_bCurIsChanllengeModel = true;
        m_StoryModelBt->PlaySymbol("Story_BT_UP");
        m_ChanllengeBt->PlaySymbol("Chanlg_BT_DOWN");
        m_LevelTable->Show(false);
        m_ChanLevelTable->Show(true);
        AddLevelTableChanllengeItem();
    }
}

void selectsence::OnStoryModelBt() {
    SelectGameModel(GM_STORY);
    PlaySound(uisound.bt_selectleve);
}

void selectsence::OnChanllengeBt() {
    SelectGameModel(GM_CHANLLENGE);
    PlaySound(uisound.bt_selectleve);
}

// Builds one row for each level the host reports for the scene, showing either a lock or the
// level's numeral and grade. Levels count from 1 while rows count from 0, hence the L - 1 in the
// row calls.
void selectsence::AddLevelTableStoryItem() {
    auto& g = game().global();
    const double s = m_CurSenceTableIndex + 2, d = Difficulty();
    ResetTable(m_LevelTable);
    const double n = host().level().GetLevelNum(s);
    double lastUnlocked = -1;
    bool anyLocked = false;
    for (double L = 1; L <= n; ++L) {
        m_LevelTable->AddItem(kStoryTemplate, "StoryLevel", "StoryLeveltem" + Num(L - 1), 1);
        UiTableItem& row = m_LevelTable->GetItem(L - 1);
        auto& bt = row.Child<UiButton>("SelectLevelBt");
        auto& number = row.Child<UiStatic>("LevelNumber");
        auto& grade = row.Child<UiStatic>("Grade");
        bt.StopAnimation();
        number.PlaySymbol("Roman_" + Num(L));
        grade.PlaySymbol("Grade" + Num(host().items().GetLevleGrade(d, s, L)));
        // Scene s is looked up as s - 1, the same shift as on the cards, but here for the
        // difficulty passed in.
        const bool locked = g.GetUnlockInfo(s - 1, L, d);
        bt.SetDisable(!locked);
        if (locked) bt.EnableChangeDisableColor(false);
        row.Child<UiStatic>("LevelLock").Show(locked);
        number.Show(!locked);
        grade.Show(!locked);
        if (locked) anyLocked = true;
        else lastUnlocked = L - 1;
    }
    // The row to play next blinks: the last open one, or the third while the next
    // scene is still closed.
    double blink = -1;
    // With three levels and the third locked, lastUnlocked is 1 and the second row blinks. With
    // all three open, the last row blinks only if the next scene is locked or there is no next
    // scene. Otherwise blink stays -1 and no row is animated.
    if (anyLocked && lastUnlocked >= 0) blink = lastUnlocked;
    else if (!anyLocked && n > 0 && (s >= kLastScene || g.GetUnlockInfo(s, 1, d))) blink = n - 1;
    if (blink >= 0) m_LevelTable->GetItem(blink).Child<UiButton>("SelectLevelBt").PlayAnimation(-1);
    m_LevelTable->EnableScroll(n > 3);
}

// Builds the rows from a fixed count instead of asking the host. Symbol names count from 1, so row
// 0 uses the pair ending in 1. Row 0 also gets the rush text and the other row the second text.
void selectsence::AddLevelTableChanllengeItem() {
    ResetTable(m_ChanLevelTable);
    for (double i = 0; i < m_ChanllengeLevelNum; ++i) {
        m_ChanLevelTable->AddItem(kChanTemplate, "ChanllengeLevel", "ChanlgLevelItem" + Num(i), 1);
        UiTableItem& row = m_ChanLevelTable->GetItem(i);
        auto& bt = row.Child<UiButton>("SelectChanBt");
        bt.PlaySymbol("ChanBt_UP_" + Num(i + 1));
        bt.SetMouseDownSymbol("ChanBt_DOWN_" + Num(i + 1));
        auto& info = row.Child<UiStatic>("ChanInfo");
        info.SetColor(240, 150, 8);
        info.SetAlign(1, 1);
        info.SetFontSize(17);
        info.SetText(i == 0 ? "chl_info_rush" : "chl_info_tro");
    }
    m_ChanLevelTable->EnableScroll(false);
}

// Turns the stored indexes into the level to play: card 2 and row 0 give scene 4, level 1. Mode 0
// marks a story game. The camera move is started last, once the globals are set and the window is
// hidden.
void selectsence::EnterStoryLevel() {
    auto& g = game().global();
    g.g_curScene = m_CurSenceTableIndex + 2;
    g.g_curLevel = m_CurLevelTableIndex + 1;
    PlaySound(uisound.bt_selectleve);
    host().level().Resume();
    ResetTable(m_ScenceTable);
    ResetTable(m_LevelTable);
    layout().ShowWindow(kWindow, false);
    game().module<uiglobal>().g_uiCurGameModle = 0;
    host().level().GameraTrackIn(6);
}

void selectsence::EnterChanllengeLevel() {
    auto& g = game().global();
    PlaySound(uisound.bt_selectleve);
    host().level().Resume();
    ResetTable(m_ScenceTable);
    ResetTable(m_ChanLevelTable);
    g.g_curScene = m_CurSenceTableIndex + 2;
    // Challenge levels use numbers outside the story range, which starts at 1: row 0 is level 0
    // and row 1 is level -1.
    g.g_curLevel = m_CurChanLevelTableIndex == 0 ? 0 : -1;
    layout().ShowWindow(kWindow, false);
    game().module<uiglobal>().g_uiCurGameModle = 1;
    host().level().GameraTrackIn(6);
}

// ---- Showing and leaving ----

void selectsence::OnBackToSelectScence() {
    for (UiControl* c : std::initializer_list<UiControl*>{m_SenceStBg, m_SenceSt, m_BlackShield, m_LevelTable,
                                                          m_ChanLevelTable, m_BackToSelScence, m_StoryModelBt,
                                                          m_ChanllengeBt})
        c->Show(false);
    for (UiControl* c : std::initializer_list<UiControl*>{m_Close, m_ScenceTable, m_SenceItemVernier}) c->Show(true);
    ShowSideArrows(m_SelectDifCaptureIndex);
    PlaySound(uisound.bt_close);
    UpdateDifficultyBtDisable();
}

void selectsence::OnShow(const Value& window) {
    if (!IsOwn(window)) return;
    m_ScenceTable->SetFillMaskExpand(80, 5);
    host().global().EnableRender3D(false);
    m_LevelTable->Show(false);
    m_ChanLevelTable->Show(false);
    // Has to come before the arrows are set, since ShowSideArrows needs the scene count found
    // here.
    AddScenceTableItem();
    OnBackToSelectScence();
    m_ScenceCapture->PlaySymbol("Capture1");
    m_SenceItemVernier->OnSelectLable(0);
    m_SenceItemVernier->Show(true);
    const double d = Difficulty();
    ShowDifficulty(d);
    for (UiControl* c : std::initializer_list<UiControl*>{m_Normal, m_NightMare, m_Hell, m_NormalFont, m_NightMareFont,
                                                          m_HellFont})
        c->Show(true);
    ShowSideArrows(0);
    UpdateDifficultyBtDisable();
    // The first visit opens at the highest unlocked card, or card 0 if none is open. Later visits
    // return to the scene last entered, so scene 4 gives index 2, unless the difficulty has
    // changed since then, which leads back to scene 2 at index 0.
    if (m_bFirstEnterLevel) {
        m_CurSenceTableIndex = std::max(0.0, m_curUnLockScence - 1);
    } else {
        if (d != m_oldDif) m_curSelectScence = 2;
        m_CurSenceTableIndex = m_curSelectScence - 2;
    }
    m_ScenceTable->ScrollToSelectItem(m_CurSenceTableIndex);
    // Applies the final index to the backdrop, mark and arrows, replacing the values for card 0
    // set above.
    OnScrollOver(Value(m_ScenceTable), m_CurSenceTableIndex);
}

// Ends the first-visit state, restores the 3D rendering that OnShow switched off and empties all
// three tables. Several difficulty changes in one visit lead to a single save here, and none is
// written if the difficulty was not touched.
void selectsence::OffShowOver(const Value& window) {
    if (!IsOwn(window)) return;
    m_bFirstEnterLevel = false;
    host().global().EnableRender3D(true);
    ResetTable(m_ScenceTable);
    ResetTable(m_LevelTable);
    ResetTable(m_ChanLevelTable);
    if (m_bSave) {
        game().module<SaveData>().Save();
        m_bSave = false;
    }
}

// Sets the market's display options before its window is shown, and pauses the level first. This
// window is not hidden here.
void selectsence::OnGoMarket() {
    auto& m = game().module<market>();
    m.SetShowFight(false);
    m.SetShowFigure(false);
    host().level().Pause();
    m.EnableRedraw3d(false);
    layout().ShowWindow(market::kWindow, true);
    game().module<uiglobal>().g_lable = 0;
    game().module<uiglobal>().g_drugDisCount = 1;
}

void selectsence::OnAchv() {
    game().module<achieve>().ScenceToAchv();
    layout().DoModule(achieve::kWindow);
}

void selectsence::OnClose() {
    layout().ShowWindow(kWindow, false);
    layout().ShowWindow("mainmenu", true);
    m_ScenceTable->CloseItem();
    PlaySound(uisound.bt_close);
}

// The scene and the difficulty are stored as a pair: OnShow trusts the scene only while the
// difficulty still matches.
void selectsence::SetCurSelectScence(double scene) {
    m_curSelectScence = scene;
    m_oldDif = Difficulty();
}

// Centres the stored card again without changing the index. Other modules may call it, so it does
// nothing when there is no window.
void selectsence::SelectPreScence() {
    if (!m_window) return;
    m_ScenceTable->ScrollToSelectItem(m_CurSenceTableIndex);
    OnScrollOver(Value(m_ScenceTable), m_CurSenceTableIndex);
}

// Binds the handler names to methods on top of the WindowModule table. The table is static, so it
// is built on the first call and shared by all later ones. A handler renamed in the class must
// keep its string here to be found by name.
const MethodTable& selectsence::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"OnShow", &selectsence::OnShow},
                                {"OffShowOver", &selectsence::OffShowOver},
                                {"OnScrollOver", &selectsence::OnScrollOver},
                                {"OnItemSelect", &selectsence::OnItemSelect},
                                {"OnEvent", &selectsence::OnEvent},
                                {"OnSound", &selectsence::OnSound},
                                {"OnClose", &selectsence::OnClose},
                                {"OnBackToSelectScence", &selectsence::OnBackToSelectScence},
                                {"OnStoryModelBt", &selectsence::OnStoryModelBt},
                                {"OnChanllengeBt", &selectsence::OnChanllengeBt},
                                {"OnNormal", &selectsence::OnNormal},
                                {"OnNightMare", &selectsence::OnNightMare},
                                {"OnHell", &selectsence::OnHell},
                                {"OnGoMarket", &selectsence::OnGoMarket},
                                {"OnAchv", &selectsence::OnAchv},
                                {"SetCurSelectScence", &selectsence::SetCurSelectScence},
                                {"SelectPreScence", &selectsence::SelectPreScence},
                                {"OnChangeGameDifficulty", &selectsence::OnChangeGameDifficulty},
                                {"ChangeDifficultyBt", &selectsence::ChangeDifficultyBt}}};
    return t;
}

}  // namespace ck::ui
