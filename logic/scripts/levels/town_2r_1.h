// The level table of scripts/levels/town_2r_1, and what the day town's levels share:
// one map (places, camera, six tower sites, two spawn points on route points 1 and 5,
// the map's ambience and portal pair) played in four waves. Each story level brings its
// own waves, presets and budget, and its own scripted sequences.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "host/vector3.h"
#include "logic/core/routes.h"
#include "logic/scripts/audio/audio_town_2r_1.h"
#include "logic/scripts/levels/battle_level.h"
#include "logic/scripts/levels/level_table.h"
#include "logic/scripts/wavemanager.h"

namespace ck::scripts {
struct pickable_item;
class global;
}  // namespace ck::scripts

namespace ck::scripts::levels {

// The map data of the day town, the same for each of its levels that stands on the map.
struct TownDay {
    static constexpr Vector3 kPlayerPos{-1.11, 2.45, -56.89};
    static constexpr Vector3 kCrystalPos{-14.02, 2, -45.17};
    static const std::array<Vector3, 6>& TowerSites();
    static constexpr std::array<const char*, 2> kPointNames{"northPoint", "southPoint"};
    static constexpr std::array<int, 2> kPointRoutes{1, 5};
};

// The trend entries of the map's tables: trend(red, 2, 4) is {"trend", 0, 2, 4}.
namespace town_2r {
inline constexpr double red = 0, blue = 1;
inline SpawnEntry trend(double colour, double row, double count) { return SpawnEntry::Trend(colour, row, count); }
}  // namespace town_2r

// What one story level of the map sets for itself.
struct TownDayPlan {
    struct Preset {
        int site;  // 1 to 6
        const char* element;
        double level;
    };
    std::array<Preset, 2> presets;  // in the order they are set
    double gold;                    // the budget at difficulty 0; each difficulty adds 1200
    WaveRows waves;                 // slots of northPoint, southPoint, with each row's pacing
};

// A reward dropped after the last wave: the item falls where the last enemy stood, is
// shown with an effect, must be tapped, and then hands over to a market lesson; the
// waves stand still from the clear field until the closing tip is tapped.
struct DropScenePlan {
    const char* kind;                   // the pickup kind dropped
    const char* effect;                 // played where it lies
    const char* sound;                  // with the effect; none: silent
    double showDelay;                   // from the effect to the item shown
    bool crystalCheckAtDrop;            // a fallen crystal at the drop step ends the scene
    bool scripts::global::*picked;      // the reward flag set (and saved) when it is picked
    const char* arrowAt;                // the HUD button that opens the market
    bool lightPetBt;                    // the pet button is shown first
    const char* marketTip;
    double marketLesson;                // the market's lesson mark
    const char* closingTip;
    const char* analytics;              // the "tutorial_step" value at the end
};

class TownDayStory : public BattleLevel {
public:
    TownDayStory(Game& game, const char* path, double level, const TownDayPlan& plan);

    // Every module of the map's story levels runs this at load.
    static void Load(Game& game) {
        audio::audio_town_2r_1::Load(game);
        LoadBattleModule(game);
    }

    void FillTowerSites(std::vector<Vector3>& dt_pos) override;
    void PresetTowers() override;

    const TownDayPlan& plan() const { return plan_; }

protected:
    // The frame every story level of the map keeps: the timer, the waves (while on), the
    // level messages (after the waves, so a message is seen in the frame it is written),
    // the portals, the towers and the ambience. The sequences come before it.
    void UpdateFrame();
    // Freezes the player or lets him go, with the game input.
    void HoldPlayer(bool hold);
    double CrystalHP() const;
    double EnemyCount() const;
    // A routed call of the lessons, to the tutorial driver, the HUD or the market.
    void Route(const RoutedCall& to, const Value& a, const Value& b, const Value& c);
    // Blinks the HUD control or stops it.
    void Blink(const char* control, bool on);
    // The mailbox holds that message.
    bool Mailbox(const char* msg) const;
    // An enemy made for a lesson's fight: it attacks in that mode and ignores the routes.
    Enemy* LessonEnemy(const char* id, const Vector3& at, std::optional<double> attackMode);
    // A route point of the map; the origin past the graph (the graph has said so).
    Vector3 RoutePoint(int k) const;
    // Where a drop scene's item falls: the last enemy seen, or the crystal when none was.
    Vector3 DropPosition(const Vector3& lastSeen) const;
    // The schedule of a drop scene.
    Scenario::Schedule DropScene(const DropScenePlan& plan);

public:
    std::shared_ptr<pickable_item> m_dropItem;  // the staff or the egg, once dropped
    Vector3 m_dropPos = Vector3::Unset();       // the last enemy's place while the scene waits

private:
    static void InitWaves(WaveMgr& wave, LevelScriptTable* level);
    const TownDayPlan& plan_;
};

class town_2r_1 : public TownDayStory {
public:
    static constexpr const char* kPath = "scripts/levels/town_2r_1";
    explicit town_2r_1(Game& game);
    static const TownDayPlan& Plan();

    void InitExtras() override;
    void Update() override;

    // True while the introduction's sequence is to run.
    bool m_bDtUpdate = false;

private:
    void SetUpIntroduction();
};

}  // namespace ck::scripts::levels
