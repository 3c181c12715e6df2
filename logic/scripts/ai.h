// scripts/ai: how enemies find the crystal. Route points on the scene's spheres
// steer an enemy once per route stage and roll how it fights; the escape goal takes
// in the enemies that get through; paired portals carry the player across the map.
// Each map's graph of these (scripts/ai/*) is built into the globals below when a
// level starts.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/vector3.h"
#include "logic/core/module.h"
#include "logic/core/trigger_table.h"

namespace ck {
class Enemy;
class Entity;
class GameTrigger;
class Player;
}  // namespace ck

namespace ck::scripts::ai {

class AITrigger;

// What a route point does to an enemy it handles, with the few moves every map's
// steering is written in.
class Steering {
public:
    Steering(Game& game, AITrigger& point, Enemy& enemy) : game_(game), point(point), enemy(enemy) {}
    void walk(int k);  // move mode 1 toward the centre of route point k
    void head(int k);  // a new road point only; the move mode stays
    void walkTo(const Vector3& pos);
    void walkGoal();   // toward the escape goal
    void free();       // the enemy goes on by itself
    void attack(double mode);
    void range(double r);
    void send(std::string_view message);
    double u();  // a fresh uniform draw
    bool warrior();  // every goblin warrior
    bool wagon();
    bool idIs(std::string_view id);

    Game& game_;
    AITrigger& point;
    Enemy& enemy;
};
using SteerFn = void (*)(Steering&);

class AITrigger : public TriggerTable {
public:
    explicit AITrigger(Game& game) : game_(&game) { OnEnter = "Enter"; }
    virtual ~AITrigger() = default;

    void Enter(Entity* actor);
    // The legacy points have no volume: each frame they handle the enemies within their radius.
    void update();

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

    GameTrigger* m_trigger = nullptr;
    std::string m_box;
    Vector3 m_center;
    double m_level = 1;
    double m_counter = 0;  // entries handled since m_state last changed
    double m_state = 0;    // 0 or 1, turning after every 6 handled entries
    Vector3 m_offset{0, 3, 0};
    SteerFn m_Callback = nullptr;
    double m_radius = 0;  // legacy points only

protected:
    Game* game_;  // shared by copies, as `new` shares module references
};

// The escape goal: m_counter counts the escaped, m_state is its look (0, 1, 2).
class EscapeCenter : public AITrigger {
public:
    using AITrigger::AITrigger;
    // The level's goal on the named sphere, its idle look already playing.
    static std::shared_ptr<EscapeCenter> AddCenter(Game& game, std::string_view sphere);
    void Enter(Entity* actor);

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }
};

class Portal : public TriggerTable {
public:
    explicit Portal(Game& game) : game_(&game) {
        OnEnter = "Enter";
        OnExit = "Exit";
    }
    void Enter(Entity* actor);
    void Exit(Entity* actor);
    void update();  // once a frame, from the level

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

    GameTrigger* m_trigger = nullptr;
    std::string m_box;
    Vector3 m_center;
    // Weak: a graph that is dropped takes its portals with it, whatever a mate still points at.
    std::weak_ptr<Portal> m_mate;
    Player* m_player = nullptr;
    bool m_bPlayerIn = false;
    bool m_bFistRun = true;
    std::string m_effect_idle = "scene/effects/characters/dec_portal_idle.fxp";
    std::string m_effect_active = "scene/effects/characters/dec_portal_active.fxp";
    std::string m_effect_close = "scene/effects/characters/dec_portal_close.fxp";
    std::string m_audio_1 = "audio/event_portal_1.ogg";
    std::string m_audio_2 = "audio/event_portal_2.ogg";
    Vector3 m_effect_offset{0, 1, 0};
    std::string m_tempCamera = "Camera_1";
    double m_timer = 0;
    double m_step = 1;
    bool m_bPorting = true;

private:
    Game* game_;
};

// One row of a map's steering table.
struct RouteRow {
    const char* sphere;
    double stage;
    SteerFn steer;
};
struct PortalRow {
    const char* sphere;
    int mate;  // the entry of PTPoints it sends the player to, from 1
};
// A map's graph as its builder describes it.
struct RouteGraph {
    std::span<const RouteRow> points;
    std::span<const PortalRow> portals;
    bool keepPortals = false;  // the first academy map leaves PTPoints as they were
    bool escape = false;       // the goal on "Central"
    std::span<const Vector3> towerSites;  // the mine's; the other maps' levels fill their own
};

class ai : public Module {
public:
    explicit ai(Game& game) : Module(game) {}

    // Sets the enemy's fighting mode by a roll and its distance to the level's crystal.
    void EnemyAttackDecide(Enemy& enemy);
    // Builds a map's graph into the globals below.
    void Build(const RouteGraph& graph);
    // The level's frame call on every portal, in order.
    void UpdatePortals();
    // What running a route module does before its builder: the old graph's lists go
    // (the escape modules' also forget the goal).
    void Unload(bool escape);

    std::vector<Vector3> Points;  // Points[i - 1] is the centre of route point i
    std::vector<std::shared_ptr<AITrigger>> AIPoints;
    std::vector<std::shared_ptr<Portal>> PTPoints;
    std::shared_ptr<EscapeCenter> Center;

    // The centre of route point k (from 1); nullopt with a debug line past the graph.
    std::optional<Vector3> point(int k) const;
};

}  // namespace ck::scripts::ai
