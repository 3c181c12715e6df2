/*
 * Builds a battle level by hand, without towers, and sends three waves from four points. The
 * constructor hooks InitWaves into the wave manager, Init sets up the camera, water, player,
 * crystal, counters, waves and audio, and Update steps them before it steps the route graph's
 * points.
 */
#include "logic/scripts/levels/town_day.h"

#include "host/game_trigger.h"
#include "host/host.h"
#include "logic/core/game.h"
#include "logic/scripts/ai.h"
#include "logic/scripts/levels/ambience.h"

namespace ck::scripts::levels {

town_day::town_day(Game& game) : PrototypeLevel(game, kPath) {
    m_playerPos = {-3.36, 4, -3.11};
    m_crystalPos = {-3.26, 1.2, -0.68};
    waveMgr.init = &town_day::InitWaves;
}

void town_day::InitWaves(WaveMgr& wave, LevelScriptTable* level) {
    wave.TakeLevel(level);
    const auto& places = wave.game().module<ai::ai_town_day>();
    // Every point ends on the same third wave.
    const SpawnSlot third1{"gbl_ft", "gbl_ac"}, third2{"troll", "dw"};
    // Each point's list has nine slots: three waves of two groups, each wave closed by Over. North
    // and south take their places from the route module, so it must be loaded first.
    wave.AddPoint("northPoint", places.PointsEast1,
                  {{"gbl_ac"}, {"gbl_ac"}, Over,
                   {"gbl_ft", "gbl_wd"}, {"gbl_ac", "gbl_ft", "gbl_wd"}, Over,
                   third1, third2, Over});
    wave.AddPoint("southPoint", places.PointsSouth1,
                  {{"gbl_ft"}, {"gbl_ac"}, Over,
                   {"gbl_ft"}, {"gbl_ac"}, Over,
                   third1, third2, Over});
    // West and east stand on fixed places, mirrored at x = -74 and x = 74 on z = 0.
    wave.AddPoint("westPoint", {-74, 3, 0},
                  {{"gbl_ac"}, {"gbl_wd"}, Over,
                   {"gbl_ac", "gbl_ft"}, {"gbl_ac", "gbl_wd"}, Over,
                   third1, third2, Over});
    wave.AddPoint("eastPoint", {74, 3, 0},
                  {{"gbl_ac"}, {"gbl_ac"}, Over,
                   {"gbl_ac"}, {"gbl_ac", "gbl_wd"}, Over,
                   third1, third2, Over});
    // No interval list: every release waits the default; no gold budget of its own.
    wave.m_remainsLimit = {2, 2, 2, 2, 2, 2};
}

void town_day::Init() {
    LevelScriptTable::Init();
    Host& h = host();
    h.global().LookAt({-26, 43, -26}, {0, 0, 0}, false);
    // The entity manager has to be fetched before the water can be registered with it two steps
    // below.
    m_entMgr = &h.global().GetEntityManager();
    m_water = &h.classes().NewWater();
    m_entMgr->AddEntityRef(m_water, group::kWater);
    TakePlayer(m_playerPos, true);
    m_crystal = game().module<library>().addCrystal(m_crystalPos);
    m_tick = 0;
    m_levelTimer = 0;
    waveMgr.reset(this);
    MakeAudio();
    // The level also runs without a music object; it then simply plays no track.
    if (m_music) m_music->playMsc(game(), "bgm");
}

void town_day::Update() {
    LevelScriptTable::Update();
    UpdateAudio();
    CountWholeSeconds();
    waveMgr.update();
    // The old points have no volumes: each handles the enemies within its radius.
    for (const auto& point : game().module<ai::ai>().AIPoints)
        if (point) point->update();
}

}  // namespace ck::scripts::levels
