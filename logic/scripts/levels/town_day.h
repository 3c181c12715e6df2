// The level table of scripts/levels/town_day, a prototype battle level on the day town
// that no scene lists: four points of three waves on the old fixed-place route graph,
// whose points the level hands the frame; no towers.
#pragma once

#include "host/vector3.h"
#include "logic/scripts/ai/ai_town_day.h"
#include "logic/scripts/audio/audio_town_day.h"
#include "logic/scripts/levels/prototype_level.h"

namespace ck {
class Water;
}

namespace ck::scripts::levels {

class town_day : public PrototypeLevel {
public:
    static constexpr const char* kPath = "scripts/levels/town_day";
    explicit town_day(Game& game);
    // Like the night town, it leaves the crystal the collider box in force.
    static void Load(Game& game) {
        audio::audio_town_day::Load(game);
        ai::ai_town_day::Load(game);
        EmptyTowerSites(game);
    }

    void Init() override;
    // The ambience, the timer, the waves, then every point of the route graph.
    void Update() override;

    Water* m_water = nullptr;

private:
    static void InitWaves(WaveMgr& wave, LevelScriptTable* level);
};

}  // namespace ck::scripts::levels
