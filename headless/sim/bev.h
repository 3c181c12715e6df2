// The engine object that behaviour-tree leaves use (the mine troll's): its entity
// system finds the player by name and any entity of the world by id, and the actor
// calls of a tree move the world's own entities. A leaf's actor outlives nothing:
// once its entity has left the scene, calls on it are journaled and change nothing.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "host/s_global.h"
#include "headless/sim/world.h"

namespace ck::headless {

class HBevActor : public BevActor {
public:
    HBevActor(World& world, EntityCore& entity) : world_(world), entity_(entity) {}
    void SetPosition(const Vector3& pos) override;
    Vector3 GetPosition() override { return entity_.st.pos; }
    void SetColliderBox(double radius, double height) override;
    void GiveOrder(std::string_view tree, double a, double b) override;
    void GiveAnimation(std::string_view graph) override;
    double GetParameter(std::string_view name) override;
    void SetParameter(std::string_view name, double value) override;
    // Walks straight at the target's present position; the tree calls it again each frame.
    void GotoTarget(double targetId) override;
    void StopMove() override;

    EntityCore& entity() { return entity_; }
    std::string tree, graph;
    std::map<std::string, double, std::less<>> parameters;

private:
    bool live(const char* call);
    World& world_;
    EntityCore& entity_;
};

class HSGlobal : public SGlobal, public EntitySys {
public:
    HSGlobal(World& world, HostCore& core) : world_(world), core_(core) {}
    EntitySys& GetEntitySys() override { return *this; }
    void Print(std::string_view text) override { core_.journal.add("print", std::string(text)); }
    // "Player" is the one name an entity answers to; any other gives 0.
    double GetEntityID(std::string_view name) override;
    // The actor of an entity the world made, the same one every time; nullptr for an id it never gave.
    BevActor* GetEntity(double id) override;

private:
    World& world_;
    HostCore& core_;
    std::map<double, std::unique_ptr<HBevActor>> actors_;
};

}  // namespace ck::headless
