// The level table of scripts/levels/acdemy_1r_cs, the first academy map's camera show: a
// flight over the empty map with the interface hidden and the player parked below it.
// Its waves are set but never run, so the show has no end of its own.
#pragma once

#include "logic/scripts/levels/battle_level.h"
#include "logic/scripts/wavemanager.h"

namespace ck::scripts::levels {

class acdemy_1r_cs : public BattleLevel {
public:
    static constexpr const char* kPath = "scripts/levels/acdemy_1r_cs";
    explicit acdemy_1r_cs(Game& game);
    static void Load(Game& game) { LoadBattleModule(game); }
    static const SpawnList& List();  // northPoint's three waves

    void Init() override;
    // The towers and the flight; nothing runs the waves.
    void Update() override;
    void FillTowerSites(std::vector<Vector3>& dt_pos) override;

    bool m_bCameraBegin = true;

private:
    static void InitWaves(WaveMgr& wave, LevelScriptTable* level);
};

}  // namespace ck::scripts::levels
