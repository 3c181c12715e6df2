#include "logic/scripts/wavemanager.h"

#include "logic/GameEntry.h"
#include "logic/core/game.h"
#include "logic/scripts/actor_callback.h"
#include "logic/ui/uiglobal.h"
#include "logic/scripts/global.h"
#include "logic/scripts/portal_arena.h"

namespace ck {

void WaveMgr::reset(ScriptTable* level) {
    auto& g = game_->global();
    g.g_curLevelEntity = level;
    g.ResetGameMode();
    g.g_bChl = false;
    g.g_bPorting = false;
    g.msg_SkipCount = false;
    game_->module<scripts::portal_arena>().Portal_arena.m_bOpened = false;
    g.g_curDtActivedSum = 0;
    g.g_curLevelScore = 0;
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
    g.g_lowestHPRate = 1;
    g.g_drugTeachNumTemp = -1;
    g.g_tempNumIsTeachEnchant = 0;
    g.g_tempNumIsTeachFeed = 0;
    g.g_tempNumIsTeachDt = 0;
    m_textInfo = New(TextInfo{});
    m_timeWindow = New(TimerWindow{});
    // A lost level must not switch off the towers of the next one.
    game_->module<ui::uiglobal>().g_bGameLose = false;
    m_bLose = false;
    m_bCrystalDown = false;
    m_bNewRecord = false;
    m_difficulty = game_->module<GameEntry>().GetGameDifficulty();
    // Only story levels have a place in the unlock order; the others keep theirs.
    if (g.g_curLevel > 0) {
        Value num = game_->module<GameEntry>().GetLevelNum(g.g_curScene, g.g_curLevel);
        Value unlocked = g.GetUnlockNum();
        if (num.isNumber() && unlocked.isNumber()) {
            if (num.asNumber() == unlocked.asNumber()) m_bFistRun = true;
            else if (num.asNumber() < unlocked.asNumber()) m_bFistRun = false;
        }
    }
    g.ResetGlobalMsg();
}

void WaveMgr::SetCrystalAdding(bool b) { game_->module<scripts::actor_callback>().PlayerCallback()->m_bAddCrystal = b; }

void WaveMgr::SendToCrystalAndPlayer(std::string_view event) {
    Global& global = game_->host().global();
    if (m_crystal) global.SendMessage(m_crystal, event);
    global.SendMessage(&global.GetEntityManager().GetPlayer(), event);
}

void WaveMgr::SendRecover() { SendToCrystalAndPlayer("msg_recover"); }
void WaveMgr::SendNextWave() { SendToCrystalAndPlayer("msg_nextwave"); }

void WaveMgr::update() {
    Host& host = game_->host();
    auto& g = game_->global();
    // A crystal that falls after the death defeat must not hide its defeat screen.
    if (m_crystal && !m_bCrystalDown && !m_bLose && m_crystal->GetCurHP() <= 0) {
        m_bCrystalDown = true;
        SetCrystalAdding(false);
        host.layout().HideAll();
        host.level().Resume();
        g.SendGlobalMsg("msg_lose");
    }
    if (!m_bLose && g.GetGlobalMsg().first == Value("msg_dielose")) {
        m_bLose = true;
        SetCrystalAdding(false);
        host.layout().ShowWindow("losemenu", true);
        m_music.playMsc(*game_, "lose");
    }
    FillCrystalBar();
}

void WaveMgr::FillCrystalBar() {
    auto& pc = *game_->module<scripts::actor_callback>().PlayerCallback();
    auto& g = game_->global();
    if (g.g_bCrystalBarMax && g.g_bCrystalTaken) {  // the full bar's diamond has been taken
        pc.m_crystalRate -= 1;
        g.g_bCrystalBarMax = false;
    }
    if (!pc.m_bAddCrystal || !g.g_bCrystalTaken || g.g_bCrystalBarMax) return;
    pc.m_crystalTimer += game_->host().global().ElapsedTime();
    if (pc.m_crystalTimer < 1) return;
    pc.m_crystalTimer -= 1;
    pc.m_crystalRate += 1 / pc.m_addCrystalFullPoint;
    auto& ui = game_->module<ui::uiglobal>();
    ui.SetAddCrystalBarRatio(pc.m_crystalRate);
    if (pc.m_crystalRate >= 1) {
        g.g_bCrystalBarMax = true;
        g.g_bCrystalTaken = false;
        ui.EnableShowGetDiamondBt(true);
    }
}

}  // namespace ck
