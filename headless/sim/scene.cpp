// The loaded scene's named content: sphere markers, cameras, curves and the
// camera spots that move along them.
#include <algorithm>
#include <cmath>

#include "headless/sim/world.h"

namespace ck::headless {

const Sphere* World::sphere(std::string_view name, const char* call) {
    const Sphere* s = scene_ ? scene_->sphere(name) : nullptr;
    if (!s)
        core_.journal.error(std::string(call) + ": no sphere marker " + std::string(name) + " in the scene " +
                            (scene_ ? scene_->name : std::string("(none loaded)")));
    return s;
}

void World::checkCamera(std::string_view name) {
    if (name.empty() || !scene_) return;
    if (!scene_->cameras.count(name))
        core_.journal.error("SwitchCamera: no camera " + std::string(name) + " in the scene " + scene_->name);
}

const Curve* World::curve(std::string_view name) {
    if (scene_)
        if (auto it = scene_->curves.find(name); it != scene_->curves.end()) return &it->second;
    core_.journal.error("SplineCameraSpot: no curve " + std::string(name) + " in the scene " +
                        (scene_ ? scene_->name : std::string("(none loaded)")));
    return nullptr;
}

// start: the distance along the curve it begins at. Every caller sets the last flag; a
// spot stops at the end of its curve all the same, so a flight ends on its last view.
void HSplineSpot::Init(double speed, double start, std::string_view curve, bool) {
    name_ = std::string(curve);
    speed_ = speed;
    along_ = std::max(0.0, start);
    points_.clear();
    if (const Curve* c = world_.curve(curve)) points_ = c->points;
    pos_ = points_.empty() ? Vector3{} : points_.front();
    core_.journal.add("camera", "spot on ", curve, " speed ", speed);
}

// One step of its speed times the frame time; at the end it stays.
void HSplineSpot::Update() {
    if (points_.empty()) return;
    along_ += speed_ * core_.elapsed;
    double length = 0;
    for (size_t i = 1; i < points_.size(); ++i) length += points_[i - 1].Distance(points_[i]);
    if (length <= 0) return;
    if (along_ > length) along_ = length;
    double d = along_;
    for (size_t i = 1; i < points_.size(); ++i) {
        double seg = points_[i - 1].Distance(points_[i]);
        if (d <= seg || i + 1 == points_.size()) {
            double k = seg > 0 ? std::min(1.0, d / seg) : 0;
            const Vector3& a = points_[i - 1];
            const Vector3& b = points_[i];
            pos_ = {a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k, a.z + (b.z - a.z) * k};
            return;
        }
        d -= seg;
    }
}

}  // namespace ck::headless
