// The level table of scripts/levels/acdemy_3r_1, and what the second academy map's
// three story levels share: one map (places, camera, light, music, ten tower sites,
// three spawn points on the route graph's first points) played in four waves. Each
// level brings its own waves, towers and budget, and differs in three details of its
// frame: the wave switch, the order of its frame's last steps, and how its message
// field is cleared.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "host/vector3.h"
#include "logic/scripts/levels/battle_level.h"
#include "logic/scripts/levels/level_table.h"
#include "logic/scripts/library.h"
#include "logic/scripts/wavemanager.h"

namespace ck::scripts::levels {

// The trend entries of the map's tables: trend(red, 4, 4) is {"trend", 0, 4, 4}.
namespace acdemy_3r {
inline constexpr double red = 0, blue = 1;
inline SpawnEntry trend(double colour, double row, double count) { return SpawnEntry::Trend(colour, row, count); }

// The level messages the map's levels know ("msg_gbl_ft_lv3", "msg_cc", "msg_dw",
// "msg_troll"): each makes its enemy at a route point with a tower-point drop, the dark
// wizard with seven summon groups whose goblin is `summonFiller`. False for any other.
bool OnMapMessage(Game& game, const Value& msg, const char* summonFiller);
}  // namespace acdemy_3r

// What one story level of the map sets for itself.
struct Acdemy3rPlan {
    enum class Step { Waves, Portals, Towers };
    struct Preset {
        int site;  // 1 to 10
        const char* element;
        double level;
    };

    std::array<Preset, 2> presets;  // in the order they are set
    double gold;                    // the budget at difficulty 0; each difficulty adds 500
    double dropRate;
    WaveRows waves;                 // slots of northPoint, southPoint, westPoint
    bool waveSwitch;              // false: the waves run every frame
    std::array<Step, 3> order;    // the frame's steps after the timer and the messages
    bool msgClearedToFalse;       // false: cleared to nil
    const char* summonFiller;     // the goblin of the wizard's summon groups 2 to 5
};

class Acdemy3rStory : public BattleLevel {
public:
    Acdemy3rStory(Game& game, const char* path, double level, const Acdemy3rPlan& plan);

    // Every module of the map's story levels runs this at load.
    static void LoadMap(Game& game);
    static const std::array<Vector3, 10>& TowerSites();
    static constexpr std::array<const char*, 3> kPointNames{"northPoint", "southPoint", "westPoint"};

    // The usual steps, with the waves' reset before the towers.
    void Init() override;
    void Update() override;
    void BuildRoutes() override;
    void FillTowerSites(std::vector<Vector3>& dt_pos) override;
    void PresetTowers() override;
    // No spawn list of these levels sends the map's messages, yet each makes its enemy
    // when one comes.
    void OnLevelMessage(const Value& msg) override;

    const Acdemy3rPlan& plan() const { return plan_; }

private:
    // The level's own set-up of its wave manager, in place of the prototype's.
    static void InitWaves(WaveMgr& wave, LevelScriptTable* level);
    Vector3 RoutePoint(int k) const;

    const Acdemy3rPlan& plan_;
};

class acdemy_3r_1 : public Acdemy3rStory {
public:
    static constexpr const char* kPath = "scripts/levels/acdemy_3r_1";
    explicit acdemy_3r_1(Game& game);
    static void Load(Game& game) { LoadMap(game); }
    static const Acdemy3rPlan& Plan();
};

}  // namespace ck::scripts::levels
