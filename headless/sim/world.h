// The entity world: every entity the logic made, the groups they are registered
// in, the delivery of host events and frame calls to their callback tables, and
// the simple simulation every battle plays on. The simulation is split by part:
//   world.cpp      registry, groups, events, frame handlers, scene loads
//   scene.cpp      the loaded scene's data, trigger volumes, camera spots
//   steering.cpp   movement: move and attack modes, walk orders, rails and seats
//   triggers.cpp   sphere overlap and its Enter/Exit reports
//   combat.cpp     attacks, damage, deaths and the dying period, towers, traps, wards
//   kinds.cpp      what each enemy class does around its blows and its death, and the
//                  casters' own cycles (the dark wizard's decisions, the summoner's summons)
//   pets.cpp       the summoned pet
//   bev.cpp        the engine object of behaviour-tree leaves, over the world's entities
// Entities live in creation order; each frame walks only those in the scene.
#pragma once

#include <functional>
#include <map>
#include <initializer_list>
#include <memory>
#include <vector>

#include "headless/persistent.h"
#include "headless/sim/entities.h"
#include "headless/sim/scene_data.h"
#include "headless/sim/scene_objects.h"
#include "headless/sim/pets.h"

namespace ck::headless {

class World : public EntityManager, public Classes, public Persistent {
public:
    explicit World(HostCore& core);

    // EntityManager
    Player& GetPlayer() override { return *player_; }
    void AddEntityRef(Entity* e, double group) override;
    void RemoveEntityRef(Entity* e, double group, bool flag) override;
    double GetEnemyCount() override { return static_cast<double>(groupCount_[group::kEnemy]); }
    Entity* GetEnemy(double index) override;
    void DeActiveDefenseTower() override;
    void PlayEffect(std::string_view path, const Vector3& pos, double flag) override;
    void LoadProperty(std::string_view path) override;
    void OnItemUse(double code) override;
    void BulletTime(double factor, double seconds) override;

    // Classes
    Enemy& NewEnemy(EnemyClass kind) override;
    CrystalTower& NewCrystalTower() override;
    DefenseTower& NewDefenseTower() override;
    Trap& NewTrap(const TrapLevelRecord& record) override;
    Ward& NewWard(const WardLevelRecord& record) override;
    InteractiveEntity& NewInteractiveEntity(std::string_view funcName, const Value& owner) override;
    ScriptEntity& NewScriptEntity(std::string_view modulePath, std::string_view name) override;
    TextTable& NewTextTable() override;
    GameTrigger& NewGameTrigger() override;
    SplineCameraSpot& NewSplineCameraSpot() override;
    Water& NewWater() override;
    PlayerTeaching& NewPlayerTeaching() override;
    HostVector3& NewHostVector3(const Vector3& v) override;

    // Events and frames
    // Raises a host event by name on the entity's table; a removed entity or an unmapped
    // event gets nothing. Builds nothing on the heap.
    Value raise(Entity* e, std::string_view event, std::initializer_list<Value> extra = {});
    Value raise(Entity* e, std::string_view event, const std::vector<Value>& extra);
    // A host event on an entity the world knows, through its resolved handler. The name
    // is one of the host's own, of static storage (a literal).
    void fire(EntityCore& c, const char* event, std::initializer_list<Value> extra = {});
    void tickActors();        // each actor's frame handler, then the combo clock
    void initLevelScripts();  // Init of registered level scripts not yet started
    void tickLevelScripts();  // Update of level scripts started on an earlier frame
    // A scene load: the previous scene's entities leave it, what they held is freed,
    // and the scene's data (markers, rails, cameras) comes in.
    void sceneLoaded(std::string_view file = {});
    // The simulation's step of a frame, in this order: movement, combat and deaths, triggers.
    void simulate(double dt);

    // The simulation
    // A lasting harm (burning) raises no hit event.
    enum class Hit { Melee, Projectile, Burn };
    // Takes amount off the target's HP and raises "MeleeHurt"(attacker) for a melee
    // blow, "FlyHit" for a projectile; at HP 0 the target dies (see kill). A hit by
    // the player counts into the running combo. False when the target can take no hit.
    bool Damage(Entity* target, double amount, Entity* attacker, Hit hit = Hit::Melee);
    // Raises AddBuff(state) on an actor (0 burning, 1 cold, 2 frozen, 3 stun, 4 poison, 5 heal).
    void Buff(Entity* target, double state);
    // Ends the running combo now and reports it with cb_RefreshComboData.
    void EndCombo();
    double combo() const { return combo_; }
    // A touch on a clickable entity: its global function with (entity, owner) when shown and enabled.
    bool touch(Entity* e);

    // Seconds without a hit by the player after which a combo ends.
    static constexpr double kComboWindow = 2;
    // Seconds a killed enemy lies before its loot drops and it leaves the enemy group.
    static constexpr double kDyingTime = 1;

    std::function<void(std::string_view)> onLoadProperty;  // the catalogue hand-over
    std::function<void()> onLevelUp;  // the player reached a grade
    // The talent data written to a tower attribute id; null for none.
    std::function<const std::map<double, double>*(std::string_view id)> towerModifiers;
    // Raised by every write of that data: a tower keeps its values while it stands. Without
    // it the values are worked out at each shot.
    const unsigned long long* towerModifierWrites = nullptr;

    // Walk orders (game input): the player walks to a point, or to an enemy and fights it.
    void walkTo(const Vector3& p);
    void attack(Entity* enemy);
    std::function<bool()> gameInput;  // UISystem's EnableGameInput; none: always on

    // Queries for the driver, the agents and the tests
    bool inGroup(Entity* e, int group) const;
    std::vector<Entity*> group(int g) const;
    // Calls f(EntityCore&) for each member of a group, in registration order, without
    // building a list; members registered during the walk are not visited.
    template <class F>
    void eachIn(int g, F&& f) const {
        if (g < 0 || g >= 32) return;
        const auto& members = groups_[g];
        for (size_t i = 0, n = members.size(); i < n && i < members.size(); ++i)
            if (members[i]->st.inGroup(g)) f(*members[i]);
    }
    // The first member of a group, in registration order, for which f(EntityCore&) is
    // true, or nullptr; the walk stops there and builds no list.
    template <class F>
    EntityCore* firstIn(int g, F&& f) const {
        if (g < 0 || g >= 32) return nullptr;
        const auto& members = groups_[g];
        for (size_t i = 0, n = members.size(); i < n && i < members.size(); ++i)
            if (members[i]->st.inGroup(g) && f(*members[i])) return members[i];
        return nullptr;
    }
    Entity* find(double id) const;
    // The world's part of an entity; nullptr (and a misuse line) for one it never made.
    EntityCore* core(Entity* e, const char* call);
    // The world's part of an entity, or nullptr. One of its own is found by its id, with
    // no run-time type search; any other object only by one.
    EntityCore* own(Entity* e) const {
        if (!e) return nullptr;
        const double id = e->GetEntityId();
        if (id >= 1 && id < nextId_ && static_cast<size_t>(id) <= all_.size()) {
            EntityCore* c = all_[static_cast<size_t>(id) - 1].get();
            if (c->self == e) return c;
        }
        return dynamic_cast<EntityCore*>(e);
    }
    static EntityState& state(Entity* e) { return dynamic_cast<EntityCore&>(*e).st; }
    HPlayer& player() { return *player_; }
    void setDifficulty(double d);
    // The maximum-HP talent bonuses changed: the player's and every crystal's maximum
    // moves with them; the HP stays, but never above the new maximum.
    void maxHpBonusChanged();
    double difficulty() const { return core_.difficulty; }
    HostCore& core() { return core_; }
    const SceneData* scene() const { return scene_; }
    const std::vector<EntityCore*>& live() const { return live_; }
    bool offMap(const Vector3& p) const { return scene_ && scene_->offMap(p); }
    // The escape goal's sphere, when a trigger of the loaded scene stands on "Central".
    const HGameTrigger* goal() const { return goal_; }
    // Every entity ever made (the shells of removed ones included).
    size_t made() const { return all_.size(); }

    // The player's grade and experience, kept by the store.
    Value saveState() const override;
    void loadState(const Value& state) override;

    // The summoned pet.
    Pets& pets() { return pets_; }

    // Bullet time: the share of each frame's time the game runs, and the frame's passing
    // (its length counts in real seconds, so a slowed game does not stretch it). A scene
    // load ends it.
    double timeScale() const { return bulletLeft_ > 0 ? bulletFactor_ : 1; }
    void realTimePassed(double dt);

    // An entity of the host's own making, with the next id; it lives as long as the host.
    template <class T, class... A>
    T& make(A&&... args) {
        auto e = std::make_unique<T>(core_, nextId_++, std::forward<A>(args)...);
        T& r = *e;
        all_.push_back(std::move(e));
        return r;
    }
    // A host-placed entity (the pet) joins the frame walk.
    void place(EntityCore& c) {
        c.st.hostPlaced = true;
        live_.push_back(&c);
        ++liveChanges_;
    }

    // Scene (scene.cpp)
    const Sphere* sphere(std::string_view name, const char* call);
    void placeTrigger(HGameTrigger& t, const Sphere& s);
    void checkCamera(std::string_view name);
    const Curve* curve(std::string_view name);

    // Takes an entity out of the scene for good: out of every group and the walk.
    void retire(EntityCore& c);
    void kill(EntityCore& c);

private:
    friend class Pets;  // the pet moves and fights as the other actors do
    void compact();
    EntityCore* nearestEnemy(const Vector3& from, double range, bool living = true);
    // steering.cpp
    void steer(double dt);
    void steerEnemy(HEnemy& e, double dt);
    void steerPlayer(double dt);
    void runRail(HEnemy& e, double dt);
    EntityCore* seek(HEnemy& e);
    void findTargets();  // fills targets_
    // A target of an attack mode: in the scene, alive and on the map.
    bool usable(const EntityCore* c) const { return c && c->st.inScene() && !c->st.dead && !offMap(c->st.pos); }
    bool moveToward(EntityState& st, const Vector3& to, double speed, double dt, double stopAt);
    // combat.cpp
    void fight(double dt);
    void strike(EntityCore& attacker, EntityCore& target, double amount);
    void playerFights(double dt);
    void towersFight(double dt);
    void trapsWork(double dt);
    void endDying(double dt);
    // kinds.cpp
    void attackBy(HEnemy& e, EntityCore& target);
    void cast(double dt);
    void deathEvents(HEnemy& e);
    // triggers.cpp
    void detectTriggers();

    HostCore& core_;
    // Every entity made, in creation order; never freed while the host lives (their
    // heavy parts are, at the next scene load), so a handle never dangles.
    std::vector<std::unique_ptr<EntityCore>> all_;
    std::vector<EntityCore*> live_;        // in the scene, in creation order
    unsigned long long liveChanges_ = 0;   // rises with every change to live_
    std::vector<EntityCore*> groups_[32];  // registration order; removed ones dropped lazily
    size_t groupCount_[32] = {};
    bool dirty_ = false;                   // something left the scene since the last compaction
    std::vector<EntityCore*> retired_;     // left during this scene: reclaimed at the next load
    std::vector<std::unique_ptr<TextTable>> textTables_;
    std::vector<std::unique_ptr<HostObject>> objects_;  // spots, prompts, vectors
    std::vector<HGameTrigger*> triggers_;  // by slot, this scene
    HGameTrigger* goal_ = nullptr;
    const SceneData* scene_ = nullptr;
    HPlayer* player_ = nullptr;
    double nextId_ = 1;
    double combo_ = 0, comboIdle_ = 0;
    double bulletFactor_ = 1, bulletLeft_ = 0;
    // Reused every frame, so a frame allocates nothing once warm.
    struct Report {
        HGameTrigger* trigger;
        EntityCore* actor;
        bool enter;
        size_t sphere, order;  // the sphere's place in the pass, the actor's
    };
    std::vector<Report> reports_;
    struct SphereNow {
        Vector3 centre;
        double r, r2;
        size_t slot;
        bool on;
    };
    std::vector<SphereNow> spheres_;  // as the last pass found them
    unsigned long long sphereSet_ = 1;  // rises whenever the pass's spheres differ from the last pass's
    // The crystal, the player and the working towers as seek last found them, while
    // nothing can change them.
    struct Targets {
        static constexpr size_t kTowers = 32;
        EntityCore* crystal = nullptr;
        EntityCore* player = nullptr;
        EntityCore* towers[kTowers] = {};
        size_t towerCount = 0;
        bool allTowers = true;  // false: more than the list holds, walked in full
        bool known = false;
    };
    Targets targets_;
    std::vector<EntityCore*> actors_;
    // A tower's shot: what it strikes, and the enemies in reach by their distance.
    struct Near {
        double d;
        size_t order;
        EntityCore* enemy;
    };
    std::vector<EntityCore*> struck_;
    std::vector<Near> near_;
    // The frame's walks over the scene's entities by kind, made from live_ again whenever
    // it changed since the lists were made.
    void walkLists();
    unsigned long long listedAt_ = ~0ull;  // liveChanges_ when the lists were made
    std::vector<EntityCore*> tickers_;   // the kinds with a frame handler
    std::vector<EntityCore*> fighters_;  // the kinds that count down to their next blow
    Pets pets_{*this, core_};
};

}  // namespace ck::headless
