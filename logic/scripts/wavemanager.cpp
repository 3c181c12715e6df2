#include "wavemanager.h"

#include "../../host/ui/button.h"
#include "../core/game.h"
#include "actor_callback.h"
#include "global.h"

namespace ck::scripts {

void WaveMgr::SetCrystalAdding(bool b) { game_->actorCallback().PlayerCallback()->m_bAddCrystal = b; }

void WaveMgr::SendRecover() {
    Global& global = game_->host().global();
    if (m_crystal) global.SendMessage(m_crystal, "msg_recover");
    global.SendMessage(&global.GetEntityManager().GetPlayer(), "msg_recover");
}

void WaveMgr::SendNextWave() {
    Global& global = game_->host().global();
    if (m_crystal) global.SendMessage(m_crystal, "msg_nextwave");
    global.SendMessage(&global.GetEntityManager().GetPlayer(), "msg_nextwave");
}

void WaveMgr::update() {
    Host& host = game_->host();
    auto& g = game_->global();
    if (m_crystal && !m_bCrystalDown && m_crystal->GetCurHP() <= 0) {
        m_bCrystalDown = true;
        host.layout().HideAll();
        host.level().Resume();
        g.SendGlobalMsg("msg_lose");
    }
    if (!m_bLose && g.GetGlobalMsg() == Value("msg_dielose")) {
        m_bLose = true;
        SetCrystalAdding(false);
        host.layout().ShowWindow("losemenu", true);
        host.global().PlayMusic("lose", 0);
    }
    FillCrystalBar();
}

void WaveMgr::FillCrystalBar() {
    auto& pc = *game_->actorCallback().PlayerCallback();
    auto& g = game_->global();
    if (!pc.m_bAddCrystal || !g.g_bCrystalTaken || g.g_bCrystalBarMax) return;
    pc.m_crystalTimer += game_->host().global().ElapsedTime();
    if (pc.m_crystalTimer < 1) return;
    pc.m_crystalTimer -= 1;
    pc.m_crystalRate += 1 / pc.m_addCrystalFullPoint;
    if (pc.m_crystalRate >= 1) {
        g.g_bCrystalBarMax = true;
        g.g_bCrystalTaken = false;
        game_->host().layout().GetFrame("figure").Child<UiButton>("GetDiaBt").Show(true);
    }
}

}  // namespace ck::scripts
