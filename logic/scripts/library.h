// The shared script library: the machines levels and the wave manager run frame
// by frame, the crystal and the player's placement, and the functions every level calls.
#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/enemy.h"
#include "host/entity_manager.h"
#include "logic/core/module.h"
#include "logic/scripts/actor_callback.h"

namespace ck {

class CrystalTower;
class InteractiveEntity;
struct TouchFunction;

namespace scripts {
class LevelScriptTable;
// One tier of a lifetime achievement line: the count it needs, its progress value and its id.
struct AchievementTier {
    double threshold;
    double* progress;
    int id;
};
// Sets every tier's progress and grants the first tier reached and not yet granted
// (popup first, then the flag); at most one per call. Returns whether one was.
bool RefreshAchievementTiers(Game& game, double total, std::initializer_list<AchievementTier> tiers);

}

// ---------------------------------------------------------------------------
// Scripted sequences, timers and sound objects (library_sequences.cpp)
// ---------------------------------------------------------------------------

// A looping sound at a place, on while the player is near.
struct SoundTrigger {
    Vector3 m_vCenter;
    double m_fRadius = 0;     // start distance
    double m_fRadiusOff = 0;  // stop distance
    Entity* m_player = nullptr;
    std::string m_strSound;
    double m_fVolume = 1;  // carried; the host call takes no volume
    bool m_bPlaying = false;
    std::optional<double> m_times;  // -1: the loop stops when the player walks away
    // Whether our loop is running on the host. A loop that outlives the player's
    // leaving is not started a second time on the way back.
    bool m_bSounding = false;

    void update(Game& game);
};

// Random bursts of a sound at a place.
struct SoundTriggerBugs {
    Vector3 m_vCenter;
    double m_fRadius = 0;
    Entity* m_player = nullptr;
    std::string m_strSound;
    bool m_bPlaying = false;
    double m_fVolume = 1;  // carried
    double m_chance = 1;   // chance per second of a burst
    double m_length = 0;   // seconds of the current burst
    double m_times = 5;    // most repeats in a burst
    double m_timer = 0;

    void update(Game& game);
};

// Background sounds, looping.
struct EnvSound {
    std::string m_path = "audio\\";
    std::vector<std::string> m_soundList;  // file names; an empty name is a gap
    std::vector<double> m_volumeList;      // carried; playback applies no volume

    void play(Game& game) const;
};

// A level's music player.
struct GameMusic {
    std::map<std::string, std::string, std::less<>> m_mscList;  // "bgm", "lose", "win", "boss" -> path
    std::optional<std::string> m_curMsc;                        // the music started last

    void playMsc(Game& game, std::string_view str);
};

// The count-down in the window "timecount".
struct TimerWindow {
    bool m_bSwitchOn = false;
    double m_count = 5;  // seconds counted down
    double m_timer = 0;  // whole seconds elapsed
    double m_tick = 1;   // seconds since the last whole second
    bool m_bFistFrame = true;
    std::optional<std::string> m_key;  // the text key under the number

    void update(Game& game);
};

// The timed step machine of every scripted tutorial sequence.
class Scenario {
public:
    using Action = std::function<void(Scenario&)>;
    struct Step {
        double delay = 0;  // seconds since the step began
        std::string label;  // not read by the machine
        bool advance = false;
        Action action;
        bool over = false;  // the end marker "over"

        static Step Over() {
            Step s;
            s.over = true;
            return s;
        }
    };
    using Schedule = std::vector<Step>;

    // A fresh copy: switched on, step 1 of schedule 1, schedules 1 to 5 present.
    explicit Scenario(Game& game);

    void init(scripts::LevelScriptTable& level);
    void nextStep(int n = 1);
    void lastStep(int n = 1);
    void setScene(int num);
    void setSwitch(bool b) { m_bSwitchOn = b; }
    void update();

    Game& game() const { return *game_; }
    // Step n (1-based) of schedule num, or null when there is none.
    Step* step(int num, int n);

    double m_timer = 0;
    int m_step = 1;
    std::map<int, Schedule> m_schedule;
    int m_sceneNum = 1;
    bool m_bSwitchOn = true;
    scripts::LevelScriptTable* m_level = nullptr;
    Player* m_player = nullptr;
    Entity* m_crystal = nullptr;
    EntityManager* m_entMgr = nullptr;
    Action init2;  // a hook run at the end of init; empty in a fresh copy

private:
    Game* game_;
};

namespace scripts {

// ---------------------------------------------------------------------------
// Crystal and player placement (library_placement.cpp)
// ---------------------------------------------------------------------------

// The crystal's callback table; each crystal gets its own copy of the prototype.
class cb_crystal : public CallbackTableOf<cb_crystal, ActorCallback> {
public:
    explicit cb_crystal(Game& game);

    bool m_bRecover = false;
    double m_recoverRate = 0.6;
    double m_recoverDur = 3;
    double m_maxHP = 0, m_curHP = 0;
    double m_hpToAdd = 0, m_hpAdded = 0;
    bool m_bShowWarning = false;
    double m_timer = 0;
    double m_step = 1;  // 1 waiting for the map marker, 2 marker shown

    void OnMeleeHurt(Entity* crystal, Entity* attacker);
    void OnFlyHit(Entity* crystal);
    void OnRecover(Entity* crystal);
    void OnNextWave(Entity*) {}
    void OnUpdate(Entity* crystal);

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

private:
    void Hit(Entity* crystal);
};

class EnemyCallback;
struct EnemyVariant;  // one enemy variant, in the factory's own terms

// What createEnemy makes: the enemy actor (for a tank entry, its wagon) and its callback
// table; both empty when the entry made nothing.
struct EnemyMade {
    Enemy* enemy = nullptr;
    std::shared_ptr<EnemyCallback> table;
};

class library : public Module {
public:
    explicit library(Game& game);

    // -----------------------------------------------------------------------
    // The enemy factory (library_enemies.cpp)
    // -----------------------------------------------------------------------

    // Turns one spawn entry into a configured enemy with its own copy of its kind's
    // table. An entry that is no enemy makes nothing: "" leaves the level alone, a
    // name of an enemy family that names none of its variants is reported, and any
    // other entry becomes the running level's message.
    EnemyMade createEnemy(const Value& name, const Vector3& pos);

    // Collider boxes that any module may replace; a replacement stays in force.
    Vector3 GblSize{1.3, 3, 1.3};
    Vector3 ccSize{1.5, 3, 1.5};
    Vector3 DwSize{1.5, 2, 1.5};
    Vector3 TrlSize{1.8, 4, 1.8};
    Vector3 WagonSize{3, 2, 3};
    Vector3 CannonSize{0.2, 0.2, 0.2};
    Vector3 SummonerSize{2, 4, 2};
    Vector3 DemonSize{1.4, 3, 1.4};
    // Read by no script.
    std::array<double, 2> TextPos{350, 600};
    std::array<double, 3> TextColor{1, 1, 1};

    // -----------------------------------------------------------------------
    // Scripted sequences, timers and sound objects (library_sequences.cpp)
    // -----------------------------------------------------------------------

    // Marks every route stage passed, so the routing triggers no longer steer the enemy.
    void RemoveAITrigger(Enemy* enemy) const;
    // Shows the tutorial prompt with the text of key.
    void SetTeachInfo(std::string_view key, const Value& Graphic = {}, bool bClickSkip = false) const;
    void ClosePrompt() const;
    void SetWaveCountTime(double num, const std::optional<std::string>& key = std::nullopt) const;
    void SetGameWinData(double grade, double timer, double gold, double score) const;
    void SetGameLoseData(double grade, double timer, double gold, double score) const;
    void showTimerWindow(TimerWindow& timerWindow, double t,
                         const std::optional<std::string>& key = std::nullopt) const;

    // -----------------------------------------------------------------------
    // Crystal and player placement (library_placement.cpp)
    // -----------------------------------------------------------------------
    double tick = 0;  // read by no script

    std::string crystalEffect = "scene/effects/characters/dec_crystal.fxp";
    std::string crystalDying = "scene/effects/characters/dec_crystal_pre.fxp";
    std::string crystalCrash = "scene/effects/characters/dec_crystal_die.fxp";
    std::string startIcon = "scene/effects/ui/ui_startmission_chs.fxp";
    std::string challengeIcon = "scene/effects/ui/ui_challenge_chs.fxp";
    std::string storeIcon = "scene/effects/ui/ui_store_chs.fxp";
    std::string g_language = "chs";  // the icon set, not the UI language

    // Collider sizes that a level module may replace for every later level.
    Vector3 PlayerSize{0.8, 2, 0.8};
    Vector3 CrystalSize{1.5, 5, 1.5};

    // The prototype of every crystal's table.
    scripts::cb_crystal& cb_crystal() const { return *cb_crystal_; }

    Player* setPlayer(const Vector3& pos);
    CrystalTower* addCrystal(const Vector3& pos);
    InteractiveEntity* add3dButton(const Vector3& pos, std::string_view effect, const TouchFunction& func,
                                   const Value& level);
    void fadeOut();
    void fadeIn();
    void MovieScreen(bool b);
    void loadData();
    void cb_RefreshComboData(double maxcombo);
    void RefreshGoldData();
    void RefreshCrystalData();

    // The shared music player: the start menu and the first academy map play on it
    // itself; a level's own player starts as a copy of it, so its first track stops
    // whatever the shared one started last.
    ck::GameMusic GameMusic;

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

private:
    EnemyMade makeEnemy(const EnemyVariant& variant, const Vector3& pos);
    EnemyMade makeTank(const Table& entry, const Vector3& pos);
    EnemyMade makeEvilTank(const Table& entry, const Vector3& pos);
    EnemyMade makeRider(const Value& name);
    void finishEnemy(const EnemyMade& made, const Value& name);
    void postLevelMessage(const Value& entry);

    void initPlacement();
    std::unique_ptr<scripts::cb_crystal> cb_crystal_;
    void SetResultData(std::string_view frame, double grade, double timer, double gold, double score) const;
};

}  // namespace scripts
}  // namespace ck
