// The level table of scripts/levels/acdemy_3r_cs, the second academy map's camera show:
// the interface hidden and the player parked far below the map while two spline spots
// fly over a showcase of five waves.
#pragma once

#include "logic/scripts/levels/battle_level.h"
#include "logic/scripts/wavemanager.h"

namespace ck::scripts::levels {

class acdemy_3r_cs : public BattleLevel {
public:
    static constexpr const char* kPath = "scripts/levels/acdemy_3r_cs";
    explicit acdemy_3r_cs(Game& game);
    static void Load(Game& game) { LoadBattleModule(game); }
    static const WaveRows& Waves();  // slots of northPoint, southPoint, westPoint

    void Init() override;
    // The flight, the timer, its one message, portals and towers; the waves last, every
    // frame (the show has no wave switch).
    void Update() override;
    void FillTowerSites(std::vector<Vector3>& dt_pos) override;

    double m_cameraType = 1;  // 2: the second pair of curves
    bool m_bMoveCamera = false;

private:
    static void InitWaves(WaveMgr& wave, LevelScriptTable* level);
};

}  // namespace ck::scripts::levels
