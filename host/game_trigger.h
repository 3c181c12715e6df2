// Scene objects the level scripts make besides actors: trigger volumes, camera
// spots, water, the old text prompts and the host's own vector.
#pragma once

#include <string_view>

#include "host/entity.h"

namespace ck {

// A trigger volume. Its attached table names in its fields "OnEnter" and "OnExit"
// the methods the host calls, from its frame processing, with (table, actor) when
// the player or an enemy comes into or leaves the sphere.
class GameTrigger : public Entity {
public:
    // Takes the shape and place of the loaded scene's sphere marker of that name.
    virtual void CreateSphere(std::string_view name) = 0;
};

// A point moving along a named curve of the scene, one step per Update.
class SplineCameraSpot : public HostObject {
public:
    virtual void Init(double speed, double start, std::string_view curve, bool loop) = 0;
    virtual void Update() = 0;
    virtual Vector3 GetPos() = 0;
};

class Water : public Entity {};

class PlayerTeaching : public HostObject {
public:
    virtual void AddTextPrompt(std::string_view key, double x, double y, double w, double h) = 0;
    virtual void RemoveTextPrompt() = 0;
};

class HostVector3 : public HostObject {
public:
    virtual Vector3 Get() = 0;
    virtual void Set(const Vector3& v) = 0;
};

}  // namespace ck
