// The level table of scripts/levels/underground_mine_1, and what the mine's three story
// levels share: one map (the mine's route graph with its rails, camera, light, music,
// ten tower sites), three spawn points of which the third stands at the head of the
// rails, and a frame whose towers come after the waves' reset and whose first step is
// the level's own introductions. Level 1 brings its first tank and the mine troll with
// a health gate that holds the waves.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "host/enemy.h"
#include "host/vector3.h"
#include "logic/scripts/levels/battle_level.h"
#include "logic/scripts/wavemanager.h"

namespace ck::scripts {
class cb_wagon;
}

namespace ck::scripts::levels {

// The entries of the mine's tables: trend(red, 6, 4), tank("RailTrack1", a, b),
// evil_tank_ice("RailTrack2").
namespace underground_mine {
inline constexpr double red = 0, blue = 1;
inline SpawnEntry trend(double colour, double row, double count) { return SpawnEntry::Trend(colour, row, count); }
inline SpawnEntry tank(const char* rail, const char* seat2, const char* seat3) {
    return SpawnEntry::Tank(rail, seat2, seat3);
}
inline SpawnEntry evil_tank_fire(const char* rail) { return SpawnEntry::EvilTank("evil_tank_fire", rail); }
inline SpawnEntry evil_tank_ice(const char* rail) { return SpawnEntry::EvilTank("evil_tank_ice", rail); }
inline SpawnEntry evil_tank_poison(const char* rail) { return SpawnEntry::EvilTank("evil_tank_poison", rail); }
}  // namespace underground_mine

// What one story level of the mine sets for itself.
struct MinePlan {
    struct Preset {
        int site;  // 1 to 10
        const char* element;
        double level;
    };
    std::array<Preset, 2> presets;  // in the order they are set
    double gold;
    WaveRows waves;  // slots of the points 1, 2 and 3, each row with its pace
    // Slots of point 3 past the last row that carries a pace.
    std::vector<SpawnSlot> point3Tail;
};

class MineStory : public BattleLevel {
public:
    MineStory(Game& game, const char* path, double level, const MinePlan& plan);

    // Points 2 and 3 share their label; nothing keys on it.
    static constexpr std::array<const char*, 3> kPointNames{"northPoint", "southPoint", "southPoint"};
    static constexpr std::array<int, 3> kPointRoutes{1, 2, 14};  // their route points
    static constexpr double kDropRate = 0.3;

    // The towers come after the waves' reset and the music.
    void Init() override;
    // The level's introductions, the timer, the waves, its messages, portals, towers.
    void Update() override;
    void PresetTowers() override;

    // The level is the newest unlocked story level at the difficulty played.
    bool FirstRun() const { return m_waveMgr.m_bFistRun; }
    const MinePlan& plan() const { return plan_; }

protected:
    // Update's first step.
    virtual void UpdateStory() {}
    // Levels 1 and 2 hand their message field on and clear it; level 3 never reads it.
    virtual bool ReadsMessages() const { return true; }
    Vector3 RoutePoint(int k) const;
    // An introduction takes the player's hands and shows the movie bars; the last step
    // gives both back.
    void EnterMovie();
    void LeaveMovie();
    // The poison evil tank at the rails' head, on the second rail for a draw below 0.5
    // (one draw, made on every call, shown or not).
    Enemy* MakePoisonEvilTank();
    // The evil tank's introduction in four steps on the level's timer and step: the movie
    // bars, the camera on the tank, back on the player, hands given back; then `shown`.
    void ShowEvilTank(Enemy* evil, bool& shown);
    static void InitWaves(WaveMgr& wave, LevelScriptTable* level);

private:

    const MinePlan& plan_;
};

class underground_mine_1 : public MineStory {
public:
    static constexpr const char* kPath = "scripts/levels/underground_mine_1";
    explicit underground_mine_1(Game& game);
    static void Load(Game& game) { LoadBattleModule(game); }
    static const MinePlan& Plan();

    void OnLevelMessage(const Value& msg) override;
    // "msg_tank": the first tank, on the second rail; under cover and short-sighted on a first run.
    void OnTankMsg();
    // "msg_boss": the mine troll at point 2, the gate armed and the waves held.
    void OnBossMsg();

    Enemy* m_fistWagon = nullptr;
    std::shared_ptr<cb_wagon> m_fistWagonCb;  // its seats
    bool m_bShowWagon = false;
    Enemy* m_boss = nullptr;
    bool m_bShowBoss = false;
    bool m_bTestBlood = false;  // the health gate is armed

protected:
    void UpdateStory() override;

private:
    void ShowWagon();
    void ShowBoss();
    void TestBlood();
    // A death while the boss holds the waves ends its introduction at once.
    void CutBossShow();
};

}  // namespace ck::scripts::levels
