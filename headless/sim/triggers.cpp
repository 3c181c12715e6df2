// Trigger volumes. Once a frame every registered sphere is tested against the
// player and the enemies that are not dying and not riding (their wagon crosses for them): the passage from outside to inside is
// reported to the sphere's table through its OnEnter method, once per stay, and the
// passage out through OnExit. An actor made or moved inside a sphere is reported
// by the next pass, never inside the call that put it there.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <limits>

#include "headless/sim/world.h"

namespace ck::headless {

namespace {
Value ref(Entity* e) { return Value(static_cast<HostObject*>(e)); }
uint64_t Bits(double d) { return std::bit_cast<uint64_t>(d); }
}  // namespace

void HGameTrigger::CreateSphere(std::string_view name) {
    if (!live("CreateSphere")) return;
    if (const Sphere* s = world_.sphere(name, "CreateSphere")) {
        sphere = std::string(name);
        world_.placeTrigger(*this, *s);
    }
}

void World::placeTrigger(HGameTrigger& t, const Sphere& s) {
    t.st.pos = s.centre;
    t.radius = s.radius;
    if (t.slot < 0) {
        if (triggers_.size() >= kMaxTriggers) {
            core_.journal.error("more than " + std::to_string(kMaxTriggers) + " trigger volumes in one scene");
            t.radius = 0;
            return;
        }
        t.slot = static_cast<int>(triggers_.size());
        triggers_.push_back(&t);
    }
    if (t.sphere == "Central") goal_ = &t;
}

void World::detectTriggers() {
    if (triggers_.empty()) return;
    actors_.clear();
    if (player_->st.inScene()) actors_.push_back(player_);
    for (EntityCore* c : groups_[group::kEnemy])
        if (c->st.inGroup(group::kEnemy) && !c->st.dying() && !c->st.dead && !c->st.carrier) actors_.push_back(c);
    reports_.clear();
    // Each actor against the spheres, read once into a short list: the actor's own state is
    // read once, not once per sphere. The passages are put back in sphere order after.
    // The list is mended in place: on most passes no sphere has moved, and nothing is copied.
    bool moved = spheres_.size() != triggers_.size();
    if (moved) spheres_.resize(triggers_.size());
    for (size_t ti = 0; ti < triggers_.size(); ++ti) {
        const HGameTrigger& t = *triggers_[ti];
        SphereNow& s = spheres_[ti];
        const bool on = t.st.inGroup(group::kTrap) && t.radius > 0;
        // Compared bit for bit, which costs less than by value: a -0 for a 0 only has the
        // actors tested again, and a sphere at NaN holds no one, moved or not.
        const uint64_t diff = (Bits(s.centre.x) ^ Bits(t.st.pos.x)) | (Bits(s.centre.y) ^ Bits(t.st.pos.y)) |
                              (Bits(s.centre.z) ^ Bits(t.st.pos.z)) | (Bits(s.r) ^ Bits(t.radius)) |
                              (s.slot ^ static_cast<size_t>(t.slot)) | static_cast<uint64_t>(s.on != on);
        if (!diff) continue;
        s = {t.st.pos, t.radius, t.radius * t.radius, static_cast<size_t>(t.slot), on};
        moved = true;
    }
    if (moved) ++sphereSet_;
    for (size_t ai = 0; ai < actors_.size(); ++ai) {
        EntityCore* a = actors_[ai];
        auto& st = a->st;
        // Most actors are far from every boundary: one that has moved less than its distance
        // to the nearest one since its last test stays on the same side of each.
        if (st.triggerSpheres == sphereSet_ && st.pos.Distance2(st.triggerAt) < st.triggerSlack2) continue;
        double margin = std::numeric_limits<double>::infinity();
        for (size_t ti = 0; ti < spheres_.size(); ++ti) {
            const SphereNow& s = spheres_[ti];
            const double d2 = st.pos.Distance2(s.centre);
            bool in = s.on && d2 <= s.r2;
            // The distance to this boundary is taken only where it could be the nearest yet.
            if (s.on) {
                const double outer = s.r + margin, inner = s.r - margin;
                if (d2 < outer * outer && (inner <= 0 || d2 > inner * inner)) margin = std::min(margin, std::abs(std::sqrt(d2) - s.r));
            }
            if (in == st.inside[s.slot]) continue;  // a slot is below kMaxTriggers
            st.inside.set(s.slot, in);
            reports_.push_back({triggers_[ti], a, in, ti, ai});
        }
        // The distance less a margin that rules out rounding (scene units are metres);
        // too near a boundary for that, it is tested again next pass.
        const double slack = margin - 1e-3;
        st.triggerAt = st.pos;
        st.triggerSlack2 = slack > 1e-6 ? slack * slack : -1;
        st.triggerSpheres = sphereSet_;
    }
    std::sort(reports_.begin(), reports_.end(), [](const Report& x, const Report& y) {
        return x.sphere < y.sphere || (x.sphere == y.sphere && x.order < y.order);
    });
    // Reported after the pass, in sphere order, so that a handler that moves or makes
    // actors changes nothing of this pass.
    for (size_t i = 0; i < reports_.size(); ++i) {
        Report r = reports_[i];
        if (!r.trigger->st.inGroup(group::kTrap) || !r.actor->st.inScene()) continue;
        r.trigger->refreshHandlers();
        HandlerRef h = r.enter ? r.trigger->handlers.enter : r.trigger->handlers.exit;
        core_.journal.add("trigger", r.enter ? "enter " : "exit ", r.trigger->sphere, " ", r.actor->st.kind, "#",
                          r.actor->st.id);
        if (!h || !core_.logic) continue;
        Value a[] = {ref(r.actor->self)};
        core_.logic->CallHandler(*r.trigger->st.callback, h, a);
    }
}

}  // namespace ck::headless
