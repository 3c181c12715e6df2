#include "wavemanager.h"

#include "../core/game.h"
#include "global.h"
#include "portal_arena.h"

namespace ck {

void WaveMgr::reset(ScriptTable* level) {
    auto& g = game_->global();
    g.g_curLevelEntity = level;
    g.ResetGameMode();
    g.g_bChl = false;
    g.g_bPorting = false;
    g.msg_SkipCount = false;
    game_->portalArena().Portal_arena.m_bOpened = false;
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
    g.ResetGlobalMsg();
}

}  // namespace ck
