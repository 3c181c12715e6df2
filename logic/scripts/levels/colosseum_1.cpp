/*
 * Runs one boss fight from set-up to end screen. Init resets the shared globals, places player and
 * crystal, starts the boss track and lets its own bosses_style copy create the enemy. Update then
 * advances the clocks, drops lava wards and raises m_bWin or m_bLose, which stay up until the next
 * Init. Defeat follows at once, Victory after a delay, and m_bShowWin and m_bShowLose keep either
 * from running twice.
 */
#include "logic/scripts/levels/colosseum_1.h"

#include <cmath>

#include "host/host.h"
#include "logic/GameEntry.h"
#include "logic/core/game.h"
#include "logic/scripts/create_trap.h"
#include "logic/scripts/global.h"
#include "logic/scripts/moneycontrol.h"
#include "logic/scripts/portal_arena.h"
#include "logic/scripts/traps.h"
#include "logic/ui/uiglobal.h"

namespace ck::scripts::levels {

namespace {
constexpr double kWardEvery = 20;
constexpr double kFirstWardAfter = 5;
constexpr double kVictoryDelay = 12;
}  // namespace

colosseum_1::colosseum_1(Game& game) : LevelScriptTable(game, kPath) {
    m_playerPos = {-0.42, -1.04, -66.05};
    m_crystalPos = {-19.74, -10000, -10000};
}

void colosseum_1::Init() {
    LevelScriptTable::Init();
    Host& h = host();
    auto& g = game().global();
    // 1. No portal opens in the arena.
    game().module<portal_arena>().Portal_arena.m_bOpened = true;
    g.g_curLevelEntity = this;
    g.SetGameMode(GM_BOSS);
    // 2.
    g.g_levelGold = 0;
    m_levelTimer = 0;
    // Starts the ward clock at 20 - 5 = 15, so the first ward comes about 5 s in and the later
    // ones 20 s apart.
    m_timer = kWardEvery - kFirstWardAfter;
    // 3.
    h.global().LookAt({-40.4, 50.3, -20.9}, {0, 0, 0}, false);
    // 4.
    auto& lib = game().module<library>();
    m_player = lib.setPlayer(m_playerPos);
    h.entities().PlayEffect("scene/effects/characters/dec_portal_close.fxp", m_playerPos, 0);
    h.global().PlaySound("audio/event_portal_2.ogg", 0);
    h.ui().EnableGameInput(true);
    if (m_player) {
        m_player->ResetState();
        m_player->PauseLogic(false);
        m_player->SetLightDir({40, 80, -26});
    }
    // 5.
    CrystalTower* crystal = lib.addCrystal(m_crystalPos);
    m_crystal = crystal;
    if (crystal) crystal->EnableStateBar(false);
    // Victory still draws the chests' rewards through m_waveMgr, though no waves run.
    m_waveMgr.m_crystal = crystal;
    // 6.
    music_ = lib.GameMusic;
    music_.m_mscList = {{"bgm", "audio/msc_scene.ogg"},
                        {"boss", "audio/msc_sceneboss2.ogg"},
                        {"lose", "audio/event_lose.ogg"},
                        {"win", "audio/event_win.ogg"}};
    // Points at this level's own copy, so the track list set above leaves the library's GameMusic
    // as it was.
    m_music = &music_;
    m_music->playMsc(game(), "boss");
    // 7.
    m_scenario = std::make_unique<bosses_style>(game().module<bosses>().prototype);
    // Has to come before the first Update: with no enemy counted there, m_bWin goes up at once.
    m_scenario->Init();
    // 8.
    game().module<MoneyControl>().Init(3000, 60, 0.4);
    // 9.
    m_bWin = m_bShowWin = m_bLose = m_bShowLose = false;
    m_timer2 = 0;
    g.g_deathCount = 0;
}

void colosseum_1::Update() {
    LevelScriptTable::Update();
    Host& h = host();
    auto& g = game().global();
    if (m_scenario) m_scenario->Update();
    const double dt = h.global().ElapsedTime();
    m_levelTimer += dt;
    m_timer += dt;
    if (m_timer > kWardEvery) {
        const double difficulty = game().module<GameEntry>().GetGameDifficulty();
        const auto& wards = game().module<traps>().Ward_lava;
        // Difficulty serves as the row: 1 takes wards[1], and 5 is held to 2. If the table has no
        // such row, no ward is made, but the clock restarts all the same.
        const size_t row = static_cast<size_t>(std::clamp(difficulty, 0.0, 2.0));
        if (row < wards.size()) game().module<create_trap>().createTrap(1, wards[row], m_lavaPos);
        m_timer = 0;
    }
    if (g.GlobalMsgIs("msg_dielose")) m_bLose = true;
    if (h.global().GetEntityManager().GetEnemyCount() <= 0) {
        m_bWin = true;
        m_timer = 0;  // no ward once the field is clear
    }
    // One end screen only: a final death before the victory has shown is the defeat,
    // also when it comes after the field emptied.
    if (m_bLose && !m_bShowLose && !m_bShowWin) Defeat();
    // The delay counts from the frame that finds the field empty. A final death within these 12 s
    // stops it for good, as Update never lowers m_bLose.
    if (m_bWin && !m_bShowWin && !m_bLose) {
        m_timer2 += dt;
        if (m_timer2 >= kVictoryDelay) Victory();
    }
}

void colosseum_1::Defeat() {
    Host& h = host();
    auto& g = game().global();
    m_bShowLose = true;
    game().module<library>().SetGameLoseData(1, m_levelTimer, g.g_levelGold, g.g_curLevelScore);
    h.ui().EnableGameInput(false);
    if (m_player) m_player->PauseLogic(true);
    // Comes before losemenu is shown, or it would hide that window too.
    h.layout().HideAll();
    h.layout().ShowWindow("losemenu", true);
    h.layout().ShowWindow("crystaladd", false);
    if (m_music) m_music->playMsc(game(), "lose");
    h.global().EventNoticeEx("boss_lose", game().module<GameEntry>().GetGameDifficulty());
}

void colosseum_1::Victory() {
    Host& h = host();
    auto& g = game().global();
    // The chests in their draw order: the free one, then for each of the others a draw
    // for its (unused) argument before the reward's own.
    g.g_chest[0] = m_waveMgr.getFreeReward(6);
    for (size_t k = 1; k < 3; ++k) {
        // A draw of 0.5 gives ceil(1.5) = 2. Leaving the draw out would shift the random numbers
        // that the rewards get.
        const double grade = std::ceil(3 * h.global().RandUniform());
        g.g_chest[k] = m_waveMgr.getReward(grade);
    }
    // Shuts both end branches in Update: a death after this no longer brings up the defeat.
    m_bShowWin = true;
    h.layout().HideAll();
    h.level().Resume();
    h.ui().EnableGameInput(false);
    if (m_player) {
        m_player->ResetState();
        m_player->PauseLogic(true);
    }
    // m_levelTimer ran on through the delay, so a field cleared at 100 s is reported as about 112.
    game().module<library>().SetGameWinData(6, m_levelTimer, g.g_levelGold, g.g_curLevelScore);
    if (m_music) m_music->playMsc(game(), "win");
    auto& ui = game().module<ui::uiglobal>();
    ui.ShowFighMenu(0);
    h.layout().ShowWindow("winmenu", true);
    h.layout().ShowWindow("crystaladd", false);
    ui.ShowPopWnd(ACHV_BOSS_WY);
    g.g_achvInfo[ACHV_BOSS_WY] = true;
    h.global().EventNoticeEx("boss_win", game().module<GameEntry>().GetGameDifficulty());
}

}  // namespace ck::scripts::levels
