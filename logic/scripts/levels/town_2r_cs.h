// The level table of scripts/levels/town_2r_cs, the day town's camera show: the interface
// hidden and the player parked below the map while two spline spots fly over one
// showcase group, sent from one of two points by the camera type.
#pragma once

#include "logic/scripts/audio/audio_town_2r_1.h"
#include "logic/scripts/levels/battle_level.h"
#include "logic/scripts/wavemanager.h"

namespace ck::scripts::levels {

class town_2r_cs : public BattleLevel {
public:
    static constexpr const char* kPath = "scripts/levels/town_2r_cs";
    explicit town_2r_cs(Game& game);
    // The map's ambience module runs with it: its set becomes Audio.
    static void Load(Game& game) {
        audio::audio_town_2r_1::Load(game);
        LoadBattleModule(game);
    }
    // The two points' lists for a camera type: 2 sends the showcase from the south.
    static std::array<SpawnList, 2> Lists(double cameraType);

    void Init() override;
    // The flight, the timer, its message, the waves, portals, towers, the ambience last.
    void Update() override;
    void FillTowerSites(std::vector<Vector3>& dt_pos) override;
    // "move_camera" starts the flight; every value is cleared.
    void OnLevelMessage(const Value& msg) override;

    double m_cameraType = 2;  // 1: the first pair of curves, the showcase from the north
    bool m_bMoveCamera = false;

private:
    static void InitWaves(WaveMgr& wave, LevelScriptTable* level);
};

}  // namespace ck::scripts::levels
