// The level table of scripts/levels/fireland_01, a prototype battle level on a fire map
// that no scene lists: three points of three waves, a bare crystal and no towers.
#pragma once

#include "host/vector3.h"
#include "logic/scripts/audio/audio_fireland_01.h"
#include "logic/scripts/levels/prototype_level.h"

namespace ck::scripts::levels {

class fireland_01 : public PrototypeLevel {
public:
    static constexpr const char* kPath = "scripts/levels/fireland_01";
    explicit fireland_01(Game& game);
    // Like the night town, it leaves the crystal the collider box in force.
    static void Load(Game& game) {
        audio::audio_fireland_01::Load(game);
        EmptyTowerSites(game);
    }

    static constexpr Vector3 kPlayerPos{26.94, 16.69, -54.14};
    static constexpr Vector3 kCrystalPos{26, 15.6, -64.51};

    void Init() override;
    // The timer, the ambience, the waves.
    void Update() override;

private:
    static void InitWaves(WaveMgr& wave, LevelScriptTable* level);
};

}  // namespace ck::scripts::levels
