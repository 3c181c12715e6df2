// The level table of scripts/levels/town_night, and what the night town's three story
// levels share: one map (places, camera, music, four tower sites, four spawn points on
// the route graph's first points) played in four waves, with no level messages and no
// portals of their own. Each level brings its own waves, presets and budget; the second
// has no wave switch.
#pragma once

#include <array>
#include <vector>

#include "host/vector3.h"
#include "logic/scripts/audio/audio_town_night.h"
#include "logic/scripts/levels/battle_level.h"
#include "logic/scripts/wavemanager.h"

namespace ck::scripts::levels {

// The trend entries of the map's tables: trend(red, 4, 4) is {"trend", 0, 4, 4}.
namespace town_night_rows {
inline constexpr double red = 0, blue = 1;
inline SpawnEntry trend(double colour, double row, double count) { return SpawnEntry::Trend(colour, row, count); }
}  // namespace town_night_rows

// What one story level of the map sets for itself.
struct TownNightPlan {
    struct Preset {
        int site;  // 1 to 4
        const char* element;
        double level;
    };

    std::vector<Preset> presets;  // in the order they are set
    double gold;                  // the same at every difficulty: the budget scales it
    double dropRate;
    WaveRows waves;               // slots of northPoint, southPoint, westPoint, eastPoint
    bool waveSwitch;              // false: the waves run every frame
};

class TownNightStory : public BattleLevel {
public:
    TownNightStory(Game& game, const char* path, double level, const TownNightPlan& plan);

    // Every module of the map's story levels runs this at load; the crystal keeps the
    // collider box in force.
    static void LoadMap(Game& game);
    static const std::array<Vector3, 4>& TowerSites();
    // The labels do not follow the route points: north stands on point 1, south on 3,
    // west on 4, east on 2.
    static constexpr std::array<const char*, 4> kPointNames{"northPoint", "southPoint", "westPoint", "eastPoint"};
    static constexpr std::array<int, 4> kPointRoutes{1, 3, 4, 2};

    // The towers first, the player and crystal after them; the music last.
    void Init() override;
    // Towers, ambience, timer, waves: no message dispatch, no portal step. The trend
    // entries the factory writes into the message field stay there unread.
    void Update() override;
    void BuildRoutes() override;
    void FillTowerSites(std::vector<Vector3>& dt_pos) override;
    void PresetTowers() override;

    const TownNightPlan& plan() const { return plan_; }

private:
    // The level's own set-up of its wave manager, in place of the prototype's.
    static void InitWaves(WaveMgr& wave, LevelScriptTable* level);
    Vector3 RoutePoint(int k) const;

    const TownNightPlan& plan_;
};

class town_night : public TownNightStory {
public:
    static constexpr const char* kPath = "scripts/levels/town_night";
    explicit town_night(Game& game);
    static void Load(Game& game) { LoadMap(game); }
    static const TownNightPlan& Plan();
};

}  // namespace ck::scripts::levels
