// The usual frame of a battle level: what a level module's Init and Update do unless the
// level's own script orders its steps otherwise. Each step is its own method, so a level
// that moves a step calls them in its own order; the map's settings come from the scene.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/vector3.h"
#include "logic/scripts/levels/level_table.h"
#include "logic/scripts/library.h"

namespace ck {
class SplineCameraSpot;
}

namespace ck::scripts {

class AmbienceSet;

// What the levels of one battle map share.
struct MapSettings {
    enum class Music {
        Shared,    // the shared player itself
        Ambience,  // the player of the map's ambience set
        Own,       // a copy of the shared player
    };
    double scene;
    // Runs the map's route module and its builder.
    void (*routes)(Game&);
    void (*escapeRoutes)(Game&);
    Vector3 eye;
    std::optional<Vector3> lightDir;
    Music music;
    const char* bgm;           // where the level writes its own tracks
    const char* challengeBgm;  // the challenge level's bgm where it differs
    const char* boss;
    // The tower budget of a level of the map; none: the previous level's stands.
    std::optional<double> (*towerPoints)(double level);
};

// The map of a battle scene (2 to 6); nullptr for any other scene.
const MapSettings* MapSettingsOf(double scene);

class BattleLevel : public LevelScriptTable {
public:
    // A level of a battle map: its scene and level as the scene list holds them.
    BattleLevel(Game& game, std::string modulePath, double scene, double level);
    ~BattleLevel() override;

    void Init() override;
    void Update() override;

    double scene() const { return scene_; }
    double level() const { return level_; }
    const MapSettings* map() const { return map_; }
    bool isStory() const { return level_ > 0; }
    bool isChallenge() const { return level_ == 0; }
    bool isEscape() const { return level_ == -1; }
    bool isCameraShow() const { return level_ == -3; }

    // --- Init's steps, in their usual order.
    // The map's route graph; it must stand before the waves' reset, whose points stand on it.
    virtual void BuildRoutes();
    void PlaceCamera();
    // The current level is this one, with the host's entity manager.
    void TakeCurrent();
    // The player, with the map's light where it has one (and the level takes it).
    void PlacePlayer(bool withMapLight = true);
    void PlaceCrystal();
    void SetTowerBudget();
    // Fills the tower sites (the mine's route builder has filled them already); then one
    // tower per site, in site order.
    virtual void FillTowerSites(std::vector<Vector3>& /*dt_pos*/) {}
    void BuildTowers();
    virtual void PresetTowers() {}
    void ResetWaves() { m_waveMgr.reset(this); }
    void StartMusic();
    // The mode's own additions, then the level's.
    void ModeExtras();
    // A camera show's first step: every window hidden, the loading screen among them, so
    // no tap will come to resume a level left paused before it.
    void HideInterfaceForShow();
    // The spline camera: a spot for its position and one for its look point, on their
    // curves. `typeFirst`: the camera type is set before the two spots are handed over.
    void StartSpots(double speed, const char* cameraCurve, const char* targetCurve, bool typeFirst = false);
    virtual void InitExtras() {}

    // --- Update's steps, in their usual order.
    // The level's scripted sequence and its spline camera pair; then the level timer.
    void UpdateSequence();
    // One step of both spots along their curves.
    void FlySpots();
    // Hands a set message field to OnLevelMessage and clears it.
    void HandleMessages();
    virtual void OnLevelMessage(const Value& /*msg*/) {}
    // Then the waves (while on), the map's portals, the towers, the ambience.
    void UpdatePortals();
    void UpdateAmbience();

    // What the message field is cleared to: nil, or false where a level writes false.
    Value m_msgCleared;

    std::unique_ptr<AmbienceSet> audio;
    std::unique_ptr<Scenario> m_scenario;
    SplineCameraSpot* m_camera = nullptr;
    SplineCameraSpot* m_target = nullptr;
    bool m_bCameraOn = false;

private:
    double scene_, level_;
    const MapSettings* map_;
    GameMusic ownMusic_;  // the player of the maps that copy the shared one
};

}  // namespace ck::scripts
