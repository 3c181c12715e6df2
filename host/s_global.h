// The engine object of the mine troll's behaviour leaves: its entity system and the
// calls on an actor that its behaviour tree drives.
#pragma once

#include <string_view>

#include "host/value.h"
#include "host/vector3.h"

namespace ck {

class BevActor : public HostObject {
public:
    virtual ~BevActor() = default;
    virtual void SetPosition(const Vector3& pos) = 0;
    virtual Vector3 GetPosition() = 0;
    virtual void SetColliderBox(double radius, double height) = 0;
    virtual void GiveOrder(std::string_view tree, double a, double b) = 0;
    virtual void GiveAnimation(std::string_view graph) = 0;
    virtual double GetParameter(std::string_view name) = 0;  // of its animation graph
    virtual void SetParameter(std::string_view name, double value) = 0;
    virtual void GotoTarget(double targetId) = 0;
    virtual void StopMove() = 0;
};

class EntitySys {
public:
    virtual ~EntitySys() = default;
    virtual double GetEntityID(std::string_view name) = 0;
    virtual BevActor* GetEntity(double id) = 0;  // nullptr when there is none
};

class SGlobal {
public:
    virtual ~SGlobal() = default;
    virtual EntitySys& GetEntitySys() = 0;
    virtual void Print(std::string_view text) = 0;
};

}  // namespace ck
