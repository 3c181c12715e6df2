// The tables of the cannons and the wagons that carry them along the mine's tracks.
#pragma once

#include "host/vector3.h"
#include "logic/scripts/actor_callback_enemy.h"

namespace ck::scripts {

// The plain cannon: it gets no events, so it neither drops loot nor credits a kill.
class cb_cannon : public CallbackTableOf<cb_cannon, EnemyCallback> {
public:
    explicit cb_cannon(Game& game);

    void update(Entity*) {}

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }
};

// The elemental cannon, which calls up abyss demons at the points the host reports.
class cb_evil_cannon : public CallbackTableOf<cb_evil_cannon, EnemyCallback> {
public:
    explicit cb_evil_cannon(Game& game);

    double m_fullNum = 26;     // no demon is called while this many enemies are counted
    double m_fullSummon = 6;   // the most of its demons alive at a time
    double m_curSummoned = 0;  // its demons alive
    Vector3 m_afterPos;        // the last point reported to OnAfterPhase

    // Called by the host by name, not through the event map.
    void OnAfterPhase(double x, double y, double z);
    // Credits the kill once (the drop is its death) and drops its loot.
    void OnDrop(Entity* actor);

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }
};

class cb_wagon : public CallbackTableOf<cb_wagon, EnemyCallback> {
public:
    explicit cb_wagon(Game& game);

    double m_maxSpeed = 0;  // the speed limit read on the first frame
    bool m_bFistRun = true;  // that frame is still to come
    Entity* m_seat1 = nullptr;  // the cannon
    Entity* m_seat2 = nullptr;  // the riders
    Entity* m_seat3 = nullptr;

    void update(Entity* actor);
    void Onyidong(Entity* actor);
    void OnSlowDown(Entity* actor);
    void OnSpeedUp(Entity* actor);
    // Taken out at the end of its track: no loot, no credit.
    void OnRemove(Entity* actor);
    void OnAtkCry(Entity* actor);
    void OnDrop(Entity* actor);

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }
};

// The elemental wagon carries only its elemental cannon; the factory gives it its packs.
class cb_evil_wagon : public CallbackTableOf<cb_evil_wagon, EnemyCallback> {
public:
    explicit cb_evil_wagon(Game& game);

    double m_maxSpeed = 0;
    bool m_bFistRun = true;
    Entity* m_seat1 = nullptr;

    void update(Entity* actor);
    void Onyidong(Entity* actor);
    void OnSlowDown(Entity* actor);
    void OnSpeedUp(Entity* actor);
    // Taken out at the end of its track: no loot, no credit.
    void OnRemove(Entity* actor);
    void OnAtkCry(Entity* actor);
    void OnDrop(Entity* actor);

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }
};

// The packs of the elemental wagons, by element and difficulty.
struct EvilWagonPacks {
    EvilWagonPacks();
    DropItems evil_wagon_fire_dropItems, evil_wagon_fire_dropItems2, evil_wagon_fire_dropItems3;
    DropItems evil_wagon_ice_dropItems, evil_wagon_ice_dropItems2, evil_wagon_ice_dropItems3;
    DropItems evil_wagon_poison_dropItems, evil_wagon_poison_dropItems2, evil_wagon_poison_dropItems3;
};

}  // namespace ck::scripts
