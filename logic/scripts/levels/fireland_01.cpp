#include "logic/scripts/levels/fireland_01.h"

#include "host/host.h"
#include "host/towers.h"
#include "logic/core/game.h"

namespace ck::scripts::levels {

fireland_01::fireland_01(Game& game) : PrototypeLevel(game, kPath) { waveMgr.init = &fireland_01::InitWaves; }

void fireland_01::InitWaves(WaveMgr& wave, LevelScriptTable* level) {
    wave.TakeLevel(level);
    // Every point ends on the same third wave.
    const SpawnSlot third1{"gbl_ft", "gbl_ac"}, third2{"troll", "dw"};
    wave.AddPoint("northPoint", {123.91, 0, -9.31},
                  {{"gbl_ac", "gbl_ft"}, {"gbl_ac"}, Over,
                   {"gbl_ac", "gbl_ft", "gbl_wd"}, {"gbl_ac", "gbl_ft", "gbl_wd"}, Over,
                   third1, third2, Over});
    wave.AddPoint("southPoint", {50.54, 0, 74.18},
                  {{"gbl_ac", "gbl_ft", "gbl_wd"}, {"gbl_wd"}, Over,
                   {"gbl_ac", "gbl_ft", "gbl_wd"}, {"gbl_ac", "gbl_wd"}, Over,
                   third1, third2, Over});
    wave.AddPoint("westPoint", {-92.86, 7.9, 18},
                  {{"gbl_ac", "gbl_ft"}, {"gbl_ac", "gbl_ft"}, Over,
                   {"gbl_ac", "gbl_ft"}, {"gbl_ac", "gbl_ft", "gbl_wd"}, Over,
                   third1, third2, Over});
    // No interval list: every release waits the default; no gold budget of its own.
    wave.m_remainsLimit = {2, 2, 2, 2, 2, 2, 2, 2};
}

void fireland_01::Init() {
    LevelScriptTable::Init();
    Host& h = host();
    m_entMgr = &h.global().GetEntityManager();
    TakePlayer(kPlayerPos, false);
    h.global().LookAt({17.78, 50.5, -16.95}, {18.71, 12, -52.77}, false);
    // A bare crystal: no bar, effect, box or callbacks. It does need its attributes: without
    // them it has no hit points of its own, and the level is lost at once.
    CrystalTower& crystal = h.classes().NewCrystalTower();
    crystal.SetPos(kCrystalPos);
    crystal.LoadAttribute("crystal");
    m_entMgr->AddEntityRef(&crystal, group::kCrystal);
    m_crystal = &crystal;
    MakeAudio();
    m_tick = 0;
    m_levelTimer = 0;
    // The full reset, not the override alone: the start-of-level state (windows, counters,
    // the current level) must be prepared.
    waveMgr.reset(this);
}

void fireland_01::Update() {
    LevelScriptTable::Update();
    CountWholeSeconds();
    UpdateAudio();
    waveMgr.update();
}

}  // namespace ck::scripts::levels
