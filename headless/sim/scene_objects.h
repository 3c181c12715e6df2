// The scene objects that are not actors: trigger volumes, water, camera spots,
// the old text prompts and the host's vector.
#pragma once

#include <string>
#include <vector>

#include "host/game_trigger.h"
#include "headless/sim/entities.h"

namespace ck::headless {

struct Curve;

class HGameTrigger : public HEntity<GameTrigger> {
public:
    HGameTrigger(World& world, HostCore& core, double id)
        : HEntity(core, id, "GameTrigger", Kind::Trigger), world_(world) {}
    void CreateSphere(std::string_view name) override;
    void reclaim() override {
        EntityCore::reclaim();
        std::string().swap(sphere);
    }
    std::string sphere;  // "" until CreateSphere
    double radius = 0;
    int slot = -1;       // its place in the actors' inside sets, given with its sphere

private:
    World& world_;
};

class HWater : public HEntity<Water> {
public:
    HWater(HostCore& core, double id) : HEntity(core, id, "Water", Kind::Water) {}
};

// Moves along the polyline of its curve at its speed (scene units a second of frame time).
class HSplineSpot : public SplineCameraSpot {
public:
    HSplineSpot(World& world, HostCore& core) : world_(world), core_(core) {}
    void Init(double speed, double start, std::string_view curve, bool loop) override;
    void Update() override;
    Vector3 GetPos() override { return pos_; }

    const std::string& curve() const { return name_; }

private:
    World& world_;
    HostCore& core_;
    std::string name_;
    std::vector<Vector3> points_;  // copied: the spot outlives its scene
    double speed_ = 0, along_ = 0;
    Vector3 pos_;
};

class HPlayerTeaching : public PlayerTeaching {
public:
    explicit HPlayerTeaching(HostCore& core) : core_(core) {}
    void AddTextPrompt(std::string_view key, double x, double y, double w, double h) override {
        prompt = std::string(key);
        core_.journal.add("prompt", "text ", key, " at ", x, ",", y, ",", w, ",", h);
    }
    void RemoveTextPrompt() override {
        prompt.clear();
        core_.journal.add("prompt", "text removed");
    }
    std::string prompt;

private:
    HostCore& core_;
};

class HHostVector3 : public HostVector3 {
public:
    explicit HHostVector3(const Vector3& v) : v_(v) {}
    Vector3 Get() override { return v_; }
    void Set(const Vector3& v) override { v_ = v; }

private:
    Vector3 v_;
};

}  // namespace ck::headless
