/*
 * Runs a level's waves from the opening countdown to victory or defeat. reset() collects the spawn
 * points through the init callback and restores the counters, so it has to come before update().
 * Each update() advances the opening and the points, folds the points' rest, over and pause flags
 * into the manager's own, and lets Outcome() pick a single branch: a defeat, the victory, the
 * release of the next group or the rest between waves. Once m_bLose is set, a timed list of steps
 * plays the defeat scene.
 */
#include "logic/scripts/wavemanager.h"

#include "host/towers.h"
#include "host/ui/button.h"
#include "host/ui/window.h"
#include "logic/GameEntry.h"
#include "logic/SaveData.h"
#include "logic/core/game.h"
#include "logic/scripts/levels/level_table.h"
#include "logic/scripts/actor_callback.h"
#include "logic/scripts/global.h"
#include "logic/scripts/moneycontrol.h"
#include "logic/scripts/portal_arena.h"
#include "logic/ui/uiglobal.h"

namespace ck {

WaveMgr::WaveMgr(Game& game) : m_entMgr(&game.host().entities()), game_(&game) {
    // The default setup adds one named point and gives it no spawn list; reset() runs whatever
    // init holds at that time.
    init = [](WaveMgr& w, scripts::LevelScriptTable* level) {
        w.TakeLevel(level);
        RespawnPoint p = RespawnPoint::New(*w.game_);
        p.m_name = "northPoint";
        w.m_respList.push_back(std::move(p));
    };
    // Times are measured from the start of the defeat, not from the previous step, and
    // DefeatScene() runs the entries in list order.
    m_schedule = {
        {1, "fadeOut", &WaveMgr::LoseFadeOut},
        {2.5, "seeCrystal", &WaveMgr::LoseSeeCrystal},
        {3.5, "fadeIn", &WaveMgr::LoseFadeIn},
        {5, "crystalDying", &WaveMgr::LoseCrystalDying},
        {7, "crystalCrash", &WaveMgr::LoseCrystalCrash},
        {10, "losemenu", &WaveMgr::ShowDefeatScreen},
    };
    // The defeat screen's time stands below the step before it: it comes the frame after.
    m_schedule2 = {
        {1, "fadeOut", &WaveMgr::LoseFadeOut},
        {2.5, "seeCrystal", &WaveMgr::LoseSeeCrystalEscaped},
        {3.5, "fadeIn", &WaveMgr::LoseFadeIn},
        {3, "losemenu", &WaveMgr::ShowDefeatScreen},
    };
}

void WaveMgr::TakeLevel(scripts::LevelScriptTable* level) {
    // With null the earlier level, crystal and player are kept.
    if (!level) return;
    m_level = level;
    m_crystal = level->m_crystal;
    m_player = level->m_player;
}

RespawnPoint& WaveMgr::AddPoint(std::string name, const Vector3& position, SpawnList list) {
    RespawnPoint p = RespawnPoint::New(*game_);
    p.m_name = std::move(name);
    p.m_position = position;
    p.m_waveIndex = 1;
    p.m_list = std::move(list);
    m_respList.push_back(std::move(p));
    // Refers to the stored point, since the local one has been moved from.
    return m_respList.back();
}

void WaveMgr::SetEscapeLimit(double limit) {
    m_enemyLost = 0;
    // The limit only counts when above zero: Outcome() skips the escape defeat for 0.
    m_troLoseSum = limit;
    game_->module<ui::uiglobal>().SetWaveCount(m_enemyLost, m_troLoseSum);
}

void WaveMgr::SetGoldBudget(double gold, double dropRate) {
    // The budget uses the points of all current spawn lists, so the spawn points must be added
    // before this call.
    game_->module<scripts::MoneyControl>().Init(gold, GetEnemyPoints(), dropRate);
}

void WaveMgr::reset(scripts::LevelScriptTable* level) {
    auto& g = game_->global();
    // 1. The level's own points and pacing.
    m_respList.clear();
    g.g_bChl = false;
    if (!level) game_->Print("wave manager: reset without a level table");
    // Must follow the clearing of the list and come before the wave total below, which is counted
    // from the first point that init adds.
    if (init) init(*this, level);
    // 2.
    g.g_curLevelEntity = level;
    g.ResetGameMode();
    // 3.
    g.g_curDtActivedSum = 0;
    g.g_levelTime = 0;
    g.g_levelGold = 0;
    g.g_levelGrade = 0;
    g.g_levelGoldDrop = 0;
    g.g_deathCount = 0;
    g.g_rewardTime = 0;
    g.g_rewardDeathCount = 0;
    g.g_rewardCombo = 0;
    g.g_rewardCoinPick = 0;
    g.g_rewardCryProt = 0;
    g.g_curLevelScore = 0;
    g.g_lowestHPRate = 1;
    g.g_bPorting = false;
    // 4.
    const double scene = g.g_curScene;
    // Scenes from 2 up overwrite an interval set by init; a scene below 2 keeps it.
    if (scene == 2) m_waveInterval = 20;
    else if (scene == 3 || scene == 4) m_waveInterval = 60;
    else if (scene >= 5) m_waveInterval = 90;
    // 5.
    m_bBegin = m_bWin = m_bLose = m_bLoseDie = m_bRest = m_bOver = m_bPause = m_bFull = false;
    m_bBeginWindow = m_bNewRecord = m_bEscaped = m_bSkipWinCount = false;
    m_bShownWin = m_bShownWinCount = m_bShownOver = m_bShownRest = m_bShownClock = false;
    m_bShownLoseCrystal = m_bShownLose = false;
    m_bClear = true;
    m_timer = m_beginTimer = m_loseTimer = 0;
    // Steps and waves count from 1, and the lookups in the schedules and pacing lists subtract 1.
    m_step = m_beginStep = m_waveIndex = 1;
    m_waveCnt = 1;
    m_timerWindow = New(TimerWindow{});
    m_textInfo = New(TextInfo{});
    m_difficulty = game_->module<GameEntry>().GetGameDifficulty();
    // 6.
    m_waveSum = m_respList.empty() ? 0 : OverCount(m_respList.front().m_list);
    // 7.
    g.msg_SkipCount = false;
    // 8. Only story levels have a place in the unlock order; the others keep theirs.
    if (g.g_curLevel > 0) {
        // A level at the unlock position is a first run and an earlier one is not. A later level,
        // or a value that is not a number, leaves the flag as it was.
        Value num = game_->module<GameEntry>().GetLevelNum(g.g_curScene, g.g_curLevel);
        Value unlocked = g.GetUnlockNum();
        if (num.isNumber() && unlocked.isNumber()) {
            if (num.asNumber() == unlocked.asNumber()) m_bFistRun = true;
            else if (num.asNumber() < unlocked.asNumber()) m_bFistRun = false;
        }
    }
    // 9.
    g.g_drugTeachNumTemp = -1;
    g.g_tempNumIsTeachEnchant = 0;
    g.g_tempNumIsTeachFeed = 0;
    g.g_tempNumIsTeachDt = 0;
    // 10.
    game_->module<scripts::portal_arena>().Portal_arena.m_bOpened = false;
    m_bAbandoned = false;
    // 11.
    g.ResetGlobalMsg();
    // A lost level must not switch off the towers of the next one.
    game_->module<ui::uiglobal>().g_bGameLose = false;
    // Runs last, because it reads the level and the spawn lists filled in above.
    CheckLists();
}

// The data is checked, not mended: the level runs as its lists say.
void WaveMgr::CheckLists() const {
    const std::string levelName = m_level ? m_level->modulePath() : std::string("a level");
    if (m_respList.empty()) {
        game_->Print("wave manager of " + levelName + ": no spawn point");
        return;
    }
    // The first point is the reference, because the wave total is taken from its list as well.
    const double overs = OverCount(m_respList.front().m_list);
    for (const RespawnPoint& p : m_respList) {
        const SpawnList& l = p.m_list;
        const std::string where = "spawn list of " + levelName + " at " + p.m_name + ": ";
        const size_t n = l.size();
        // A list of group, "over", group lands here: its second to last slot is an "over" and its
        // last is not. The next branch takes lists where neither of the two is an "over".
        if (n >= 2 && l[n - 2].isOver() && !l[n - 1].isOver())
            game_->Print(where + "the \"over\" before the last group finishes the point, the group is never spawned");
        else if (n > 0 && !l[n - 1].isOver())
            game_->Print(where + "groups stand after the last \"over\"");
        if (OverCount(l) != overs)
            game_->Print(where + FormatNumber(OverCount(l)) + " \"over\" slots where the first point has " +
                         FormatNumber(overs) + ": the points cannot rest together");
    }
}

void WaveMgr::SetCrystalAdding(bool b) { game_->module<scripts::actor_callback>().PlayerCallback()->m_bAddCrystal = b; }

double WaveMgr::GetEnemyPoints() const {
    double sum = 0;
    for (const RespawnPoint& p : m_respList) sum += p.GetEnemyPoints();
    return sum;
}

// This is the count taken by the last update(), not a fresh query.
double WaveMgr::GetEnemyCount() const { return m_curSum; }

bool WaveMgr::PlayerDead() const { return game_->module<scripts::actor_callback>().PlayerCallback()->m_bDead; }

void WaveMgr::SendToCrystalAndPlayer(std::string_view event) {
    Global& global = game_->host().global();
    // The crystal may be absent, as in a level without one; the player is messaged either way.
    if (m_crystal) global.SendMessage(m_crystal, event);
    global.SendMessage(&global.GetEntityManager().GetPlayer(), event);
}

void WaveMgr::PlayLevelMusic(std::string_view which) {
    if (m_level && m_level->m_music) m_level->m_music->playMsc(*game_, which);
}

void WaveMgr::update() {
    // An abandoned level stops completely here: no timers, spawns, outcome or text windows.
    if (m_bAbandoned) return;
    const double dt = game_->host().global().ElapsedTime();
    FillCrystalBar();
    if (!m_bBegin) Begin(dt);
    m_curSum = m_entMgr->GetEnemyCount();
    if (m_curSum <= 0) m_bClear = true;
    else if (m_curSum < m_fullNum) m_bClear = false;
    const bool challenge = game_->global().g_curLevel == 0;
    // Both start true and are narrowed by each point, so they hold only if all points agree. With
    // no points they stay true, which Outcome() takes as a finished level.
    m_bRest = m_bOver = true;
    for (RespawnPoint& p : m_respList) {
        // Points stand still until the opening is done, but their flags are still read.
        if (m_bBegin || challenge) p.update();
        m_bRest = m_bRest && p.m_bRest;
        m_bOver = m_bOver && p.m_bOver;
    }
    // A release clears every point's pause, also of a point that waits at its rest or has
    // finished and so never pauses again: such a point must not hold the others' releases,
    // or lists whose "over" slots stand at different numbers would hang.
    m_bPause = true;
    // A point counts as paused if it is paused, is finished, or rests while others do not. With
    // one point paused and another finished, the whole is paused and Release() can go on.
    for (const RespawnPoint& p : m_respList)
        m_bPause = m_bPause && (p.m_bPause || p.m_bOver || (p.m_bRest && !m_bRest));
    if (!m_bLose && game_->global().GlobalMsgIs("msg_dielose")) m_bLoseDie = true;
    // Outcome() comes before the defeat scene, so a defeat found in this frame starts its timer at
    // once.
    Outcome(dt);
    if (m_bLose) DefeatScene(dt);
    m_textInfo.update(*game_);
    m_timerWindow.update(*game_);
}

void WaveMgr::FillCrystalBar() {
    auto& pc = *game_->module<scripts::actor_callback>().PlayerCallback();
    if (!pc.m_bAddCrystal) return;
    auto& g = game_->global();
    // The bar fills only while a crystal is held and the bar is not yet full.
    if (g.g_bCrystalTaken && !g.g_bCrystalBarMax) {
        pc.m_crystalTimer += game_->host().global().ElapsedTime();
        if (pc.m_crystalTimer > 1) {
            // Taking off 1 instead of setting zero keeps the remainder: 1.02 leaves 0.02 for the
            // next tick.
            pc.m_crystalTimer -= 1;
            // About m_addCrystalFullPoint ticks fill the bar from empty.
            pc.m_crystalRate += 1 / pc.m_addCrystalFullPoint;
            auto& ui = game_->module<ui::uiglobal>();
            ui.SetAddCrystalBarRatio(pc.m_crystalRate);
            if (pc.m_crystalRate >= 1) {
                g.g_bCrystalBarMax = true;
                // Cleared when the bar fills, so that the flag being set again can signal below
                // that the diamond was taken.
                g.g_bCrystalTaken = false;
                ui.EnableShowGetDiamondBt(true);
            }
        }
    }
    if (g.g_bCrystalBarMax && g.g_bCrystalTaken) {  // the full bar's diamond has been taken
        pc.m_crystalRate -= 1;
        g.g_bCrystalBarMax = false;
    }
}

void WaveMgr::ShowNextWave() {
    game_->module<ui::uiglobal>().SetNextWaveProgress(m_waveCnt, m_waveSum);
    game_->module<scripts::base>().ShowWindowFor(m_textInfo, "nextwavetip", 3);
}

// The opening goes through three steps, and m_beginTimer restarts at the first two. With an
// interval of 20 the first wave comes after a little more than 1 + 3 + 21 = 25, or sooner if the
// countdown is skipped.
void WaveMgr::Begin(double dt) {
    auto& g = game_->global();
    if (m_bLose || m_bLoseDie) {
        m_bBegin = true;  // the bar stays empty behind a defeat
        return;
    }
    // Level 0 has no countdown and begins in its first frame.
    if (g.g_curLevel == 0) {
        m_bBegin = true;
        SetCrystalAdding(true);
        return;
    }
    m_beginTimer += dt;
    if (m_beginStep == 1 && m_beginTimer > 1) {
        m_beginTimer = 0;
        m_beginStep = 2;
        game_->module<ui::uiglobal>().SetLevelProgress();
    } else if (m_beginStep == 2 && m_beginTimer > 3) {
        m_beginTimer = 0;
        // With m_bBeginWindow set, the countdown is left out and the waves begin right away.
        if (!m_bBeginWindow) {
            m_beginStep = 3;
            game_->module<scripts::library>().showTimerWindow(m_timerWindow, m_waveInterval);
        } else {
            m_bBegin = true;
            m_beginStep = 1;
            SetCrystalAdding(true);
        }
    } else if (m_beginStep == 3 && (m_beginTimer > m_waveInterval + 1 || g.msg_SkipCount)) {
        ShowNextWave();
        m_bBegin = true;
        m_beginStep = 1;
        SetCrystalAdding(true);
    }
}

void WaveMgr::Outcome(double dt) {
    Host& host = game_->host();
    auto& g = game_->global();
    // The order of the branches is their priority, and only the first match runs. A destroyed
    // crystal keeps matching in later frames, so the flag inside makes its effects happen once and
    // nothing below can turn the defeat into a win.
    if (m_crystal && m_crystal->GetCurHP() <= 0 && !m_bLoseDie) {
        SetCrystalAdding(false);
        if (!m_bShownLoseCrystal) {
            m_bShownLoseCrystal = true;
            host.layout().HideAll();
            host.level().Resume();
            m_bLose = true;
            g.SendGlobalMsg("msg_lose");
        }
    } else if (m_bLoseDie && !m_bLose) {
        // The player's final death shows the defeat screen directly. m_bLose stays false, so the
        // timed defeat scene is not played.
        if (!m_bShownLose) {
            m_bShownLose = true;
            SetCrystalAdding(false);
            ShowDefeatScreen();
            if (m_level) m_level->m_bWaveOn = false;
        }
    } else if (PlayerDead()) {
        // Everything below waits for the revive.
    } else if (m_troLoseSum > 0 && m_enemyLost >= m_troLoseSum) {
        if (!m_bShownLose) {
            m_bShownLose = true;
            SetCrystalAdding(false);
            host.layout().HideAll();
            host.level().Resume();
            // An empty crystal makes the first branch match in the next frame, which sends
            // "msg_lose". m_bEscaped still selects the shorter schedule.
            if (m_crystal) m_crystal->SetCurHP(0);
            m_bLose = true;
            m_bEscaped = true;
        }
    } else if (m_bWin && !m_bShownWin) {
        Victory(dt);
    } else if (m_bOver) {
        // Finished points alone do not win; the remaining enemies must be gone too. The timer
        // restarts because Victory() measures from this moment.
        if (m_curSum == 0 && !m_bWin) {
            m_bWin = true;
            m_timer = 0;
        }
    } else if (m_bPause) {
        Release(dt);
    } else if (m_bRest && m_bClear) {
        Rest(dt);
    }
}

void WaveMgr::Release(double dt) {
    m_timer += dt;
    // Looks up the pacing for the current index, counted from 1: index 1 reads entry 0. An index
    // past the end of the list gives the fallback.
    const auto entry = [this](const std::vector<double>& list, double fallback) {
        const size_t k = static_cast<size_t>(m_waveIndex);
        return k >= 1 && k <= list.size() ? list[k - 1] : fallback;
    };
    const double interval = entry(m_intervalList, 4), remain = entry(m_remainsLimit, 3);
    // The first group does not wait for the interval, but the enemy limit applies to it too. With
    // the fallback of 3, at most 2 enemies may be left.
    if ((m_waveIndex == 1 || m_timer > interval) && m_curSum < remain) {
        for (RespawnPoint& p : m_respList) p.m_bPause = false;
        // Rest() raises the same index, so the pacing lists need an entry for each change of wave
        // as well as for each release.
        m_waveIndex += 1;
        m_timer = 0;
    }
}

// The rest has three stages on one timer that restarts at each: the wave-over tip after 2, the
// countdown window after 4 more, and the next wave after the interval plus 1.
void WaveMgr::Rest(double dt) {
    auto& g = game_->global();
    m_timer += dt;
    if (!m_bShownOver) {
        if (m_timer <= 2) return;
        m_bShownOver = true;
        SetCrystalAdding(false);
        game_->module<ui::uiglobal>().SetCurWaveProgress(m_waveCnt, m_waveSum);
        if (!PlayerDead()) game_->module<scripts::base>().ShowWindowFor(m_textInfo, "waveovertip", 3);
        g.g_lowestHPRate = 1;
        // Raised after the finished wave's progress was shown, so ShowNextWave() later reports the
        // new number.
        m_waveCnt += 1;
        m_timer = 0;
        return;
    }
    if (!m_bShownRest) {
        if (m_timer <= 4) return;
        m_bShownRest = true;
        m_timer = 0;
        if (!PlayerDead()) game_->module<scripts::library>().showTimerWindow(m_timerWindow, m_waveInterval);
        SendToCrystalAndPlayer("msg_recover");
    } else if (m_timer > m_waveInterval + 1 || g.msg_SkipCount) {
        SendToCrystalAndPlayer("msg_nextwave");
        m_waveIndex += 1;
        m_timer = 0;
        m_bShownOver = m_bShownRest = false;
        // Lets the points leave their rest and go on with their lists.
        for (RespawnPoint& p : m_respList) p.m_bRest = false;
        ShowNextWave();
        SetCrystalAdding(true);
    }
}

// Called in each frame from the win until m_bShownWin is set. The timer is not restarted in
// between: the countdown of 10 opens after 3, and the win menu follows after 13.
void WaveMgr::Victory(double dt) {
    Host& host = game_->host();
    auto& g = game_->global();
    SetCrystalAdding(false);
    m_timer += dt;
    if (!m_bShownWinCount && m_timer > 3 && !PlayerDead()) {
        m_bShownWinCount = true;
        if (!m_bSkipWinCount)
            game_->module<scripts::library>().showTimerWindow(m_timerWindow, 10, std::string("ui_timerwindow_win"));
        GameWinScore();
        GetPassLevelAchieve();
        // Saving comes after the score and the achievements have been handled.
        game_->module<SaveData>().Save();
    }
    // With m_bSkipWinCount set, this block runs in the same frame as the one above, so the menu
    // appears without a countdown.
    if (m_bShownWinCount && (m_timer > 13 || g.msg_SkipCount || m_bSkipWinCount)) {
        m_timer = 0;
        // Ends the calls from Outcome(), so the menu is opened once.
        m_bShownWin = true;
        Layout& layout = host.layout();
        layout.HideAll();
        host.level().Resume();
        host.ui().EnableGameInput(false);
        FreezePlayer();
        PlayLevelMusic("win");
        layout.HideAll();
        game_->module<ui::uiglobal>().ShowFighMenu(0);
        layout.ShowWindow("winmenu", true);
        layout.ShowWindow("crystaladd", false);
        UiWindow& win = layout.GetFrame("winmenu");
        win.Child<UiButton>("NextLevel").Show(false);
        win.Child<UiButton>("Quit").Show(false);
        SetCrystalAdding(false);
    }
}

void WaveMgr::ShowDefeatScreen() {
    Host& host = game_->host();
    auto& g = game_->global();
    // Without a level table the time is reported as 0.
    const double timer = m_level ? m_level->m_levelTimer : 0;
    game_->module<scripts::library>().SetGameLoseData(1, timer, g.g_levelGold, g.g_curLevelScore);
    host.layout().HideAll();
    host.layout().ShowWindow("losemenu", true);
    host.layout().ShowWindow("crystaladd", false);
    PlayLevelMusic("lose");
}

void WaveMgr::DefeatScene(double dt) {
    SetCrystalAdding(false);
    m_loseTimer += dt;
    // m_bEscaped picks the list, so it must be set no later than the defeat itself.
    const std::vector<LoseStep>& schedule = m_bEscaped ? m_schedule2 : m_schedule;
    const size_t k = static_cast<size_t>(m_step);
    if (k < 1 || k > schedule.size()) return;  // past the last step: "over"
    const LoseStep& s = schedule[k - 1];
    // At most one step runs per frame, even if several are due after a long frame. The index then
    // stops one past the last step, where the range check above returns.
    if (m_loseTimer > s.time) {
        (this->*s.action)();
        m_step += 1;
    }
}

void WaveMgr::LoseFadeOut() {
    game_->module<ui::uiglobal>().ShowFighMenu(0);
    game_->module<scripts::library>().fadeOut();
}

void WaveMgr::LoseSeeCrystalEscaped() {
    Host& host = game_->host();
    // The target is set before the switch to the defeat camera; without a crystal it is left as it
    // was.
    if (m_crystal) host.global().SetCameraTarget(m_crystal);
    host.global().SwitchCamera("Camera_lose", false);
    host.ui().EnableGameInput(false);
    FreezePlayer();
}

void WaveMgr::LoseSeeCrystal() {
    // Builds on the escaped version, which moves the camera and freezes the player but leaves the
    // towers running.
    LoseSeeCrystalEscaped();
    TowersOff();
    game_->module<ui::uiglobal>().GameLose();
}

void WaveMgr::FreezePlayer() {
    Player& player = game_->host().entities().GetPlayer();
    player.ResetState();
    player.PauseLogic(true);
}

void WaveMgr::TowersOff() { game_->host().entities().DeActiveDefenseTower(); }

void WaveMgr::LoseFadeIn() { game_->module<scripts::library>().fadeIn(); }

void WaveMgr::LoseCrystalDying() {
    if (!m_crystal) return;
    m_crystal->PlaySound("audio/event_crystal_die.ogg");
    // The sound plays for any crystal entity, while the effect needs an actual CrystalTower.
    if (auto* c = dynamic_cast<CrystalTower*>(m_crystal))
        c->SetEffect(game_->module<scripts::library>().crystalDying, 0);
}

void WaveMgr::LoseCrystalCrash() {
    // A null crystal also fails this cast, so no separate check is needed.
    if (auto* c = dynamic_cast<CrystalTower*>(m_crystal))
        c->SetEffect(game_->module<scripts::library>().crystalCrash, 0);
}

}  // namespace ck
