// The level table every level module defines: the host calls its Init once after
// the scene has loaded and its Update every frame, by the module's path. A table
// lives for one visit of its level.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/entity.h"
#include "host/entity_manager.h"
#include "host/vector3.h"
#include "logic/core/module.h"
#include "logic/scripts/defencetower.h"
#include "logic/scripts/library.h"
#include "logic/scripts/wavemanager.h"

namespace ck {
struct GameMusic;
}

namespace ck::scripts {

class AmbienceSet;

class LevelScriptTable : public Module {
public:
    LevelScriptTable(Game& game, std::string modulePath);
    ~LevelScriptTable() override;
    LevelScriptTable(const LevelScriptTable&) = delete;
    LevelScriptTable& operator=(const LevelScriptTable&) = delete;

    const std::string& modulePath() const { return path_; }

    // What the module does each time it runs, before its table is made: a module
    // that sets module globals hides this with its own.
    static void Load(Game&) {}

    virtual void Init() { ++m_initCount; }
    virtual void Update() { ++m_updateCount; }

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

    // How often the host ran the table (a level that does nothing more records this).
    double m_initCount = 0;
    double m_updateCount = 0;

    // Tutorials and the escape tip hold the waves off and on.
    void WaveSwitch(bool b) { m_bWaveOn = b; }
    // The usual frame after a level's own sequence and messages: the level timer, the
    // waves while they are on, every tower.
    void UpdateWavesAndTowers();
    void AdvanceTimer();
    // A death without a revive always reaches its defeat: a hold lets the waves on for it.
    void UpdateWaves();
    // The player has died and declined the revive while the waves are held.
    bool DeathWhileHeld() const;
    void UpdateTowers();

    Player* m_player = nullptr;
    Entity* m_crystal = nullptr;  // none in a level without a crystal
    EntityManager* m_entMgr = nullptr;
    Vector3 m_playerPos;
    Vector3 m_crystalPos;
    // The level's music player: its own, its ambience set's, or the shared one.
    GameMusic* m_music = nullptr;
    double m_levelTimer = 0;  // seconds since the level started: the play time of the result screens
    double m_timer = 0, m_step = 1, m_tick = 0;  // the level's own sequences
    WaveMgr m_waveMgr;
    DefTowerMgr m_dtsMgr;
    std::vector<std::unique_ptr<DefTower>> m_dts;  // one per tower site, in site order
    Value m_msg;  // the one-slot message field
    bool m_bWaveOn = true;

private:
    std::string path_;
};

// The load of a battle map's level module: the tower sites start empty and the crystal
// gets the larger collider box. The night town's modules only empty the sites, keeping
// the box in force.
void LoadBattleModule(Game& game);
void EmptyTowerSites(Game& game);

// The level table of the running visit. LoadOver makes it from its module's factory
// (which runs the module's load first), the next StartLoad drops it: a level entered
// again starts from its table's defaults.
class LevelTables : public Module {
public:
    using Factory = std::unique_ptr<LevelScriptTable> (*)(Game&);
    explicit LevelTables(Game& game);
    ~LevelTables() override;

    // Every level module by its path.
    static const std::map<std::string, Factory, std::less<>>& Factories();
    // Runs the module and makes its table, in place of any table still there;
    // nullptr (with a debug line) for a path that names no level module.
    LevelScriptTable* Make(std::string_view path);
    // The visit is over: its table goes, and the current level is none until the
    // next level's Init (or its wave manager's reset) names itself.
    void Drop();
    LevelScriptTable* current() const { return current_.get(); }

    // A level module that only a test lists: LoadOver reaches it at its scene and level,
    // and the timed load loads its scene file, in place of what the scene list holds there.
    struct TestEntry {
        std::string path;
        std::string sceneFile;
        Factory factory;
    };
    void ListForTest(double scene, double level, TestEntry entry);
    const TestEntry* TestEntryAt(double scene, double level) const;

    // A module global the level modules share: the tower sites of the running map.
    std::vector<Vector3> dt_pos;
    // The global Audio: the set of the ambience module that ran last (several define it).
    std::unique_ptr<AmbienceSet> Audio;
    // new(Audio); nullptr, with a debug line, before any ambience module has run.
    std::unique_ptr<AmbienceSet> NewAudio();

private:
    std::unique_ptr<LevelScriptTable> current_;
    std::map<std::pair<double, double>, TestEntry> testEntries_;
};

}  // namespace ck::scripts
