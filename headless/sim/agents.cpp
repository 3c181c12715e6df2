#include "headless/sim/agents.h"

#include <string>

#include "headless/headless_host.h"
#include "headless/sim/pickups.h"

namespace ck::headless {

namespace {

constexpr double kKeyEscape = 27;

// The crystal when it stands on the map, else the escape goal, else where the player is.
Vector3 Post(World& world) {
    for (Entity* c : world.group(group::kCrystal))
        if (!world.offMap(c->GetPos())) return c->GetPos();
    if (const HGameTrigger* goal = world.goal()) return goal->st.pos;
    return world.player().st.pos;
}

EntityCore* NearestEnemy(World& world, const Vector3& from, double range) {
    EntityCore* best = nullptr;
    double bestD2 = range * range;
    for (Entity* e : world.group(group::kEnemy)) {
        auto& st = World::state(e);
        if (st.dead || st.dying()) continue;
        double d2 = from.Distance2(st.pos);
        if (d2 <= bestD2) {
            bestD2 = d2;
            best = dynamic_cast<EntityCore*>(e);
        }
    }
    return best;
}

class Idle : public Agent {
    void play(HeadlessHost&) override {}
};

class Defender : public Agent {
    void play(HeadlessHost& host) override {
        World& world = host.world();
        HPlayer& me = world.player();
        if (me.st.dead || me.st.frozen || !me.st.inScene()) return;
        Vector3 post = Post(world);
        if (EntityCore* enemy = NearestEnemy(world, post, kGuardRadius); enemy && !nearPortal(host, enemy->st.pos)) {
            if (me.attackOrder != enemy->self) world.attack(enemy->self);
            return;
        }
        // Walking over a drop picks it up; one that only a touch takes is tapped on arrival.
        if (HInteractive* drop = NearestPickup(world, me.st.pos, 2 * kGuardRadius);
            drop && drop->st.pos.Distance(post) <= kGuardRadius && !nearPortal(host, drop->st.pos)) {
            const Vector3 under{drop->st.pos.x, me.st.pos.y, drop->st.pos.z};
            if (me.st.pos.Distance(under) < 1) world.touch(drop);
            else world.walkTo(under);
            return;
        }
        if (me.st.pos.Distance(post) > 4 && !me.st.hasGoal) world.walkTo(post.Add({0, 0, -3}));
    }
};

class Quitter : public Agent {
    void play(HeadlessHost& host) override {
        World& world = host.world();
        HPlayer& me = world.player();
        if (me.st.dead) {
            if (host.windows().isVisible("revive")) host.windows().pressKey(kKeyEscape);
            return;
        }
        if (EntityCore* enemy = NearestEnemy(world, me.st.pos, 1e9); enemy && !nearPortal(host, enemy->st.pos))
            world.walkTo(enemy->st.pos);
    }
};

}  // namespace

bool Agent::nearPortal(HeadlessHost& host, const Vector3& p) const {
    World& world = host.world();
    if (const SceneData* scene = world.scene())
        for (const auto& [name, sphere] : scene->spheres)
            if (name.starts_with("Portal") && p.Distance(sphere.centre) < sphere.radius + kPortalClearance) return true;
    for (Entity* e : world.group(group::kClickable))
        if (auto* c = dynamic_cast<HInteractive*>(e); c && c->func == "OnPortalClick")
            if (p.Distance(c->st.pos) < kPortalClearance) return true;
    return false;
}

void Agent::act(HeadlessHost& host) {
    // The loading screen offers its tap once the scene is in and the level waits.
    if (HNode* star = host.windows().findControl("loading", "ClickStar");
        star && host.windows().isVisible("loading") && star->st.animation != 0 && host.level().IsPause())
        host.windows().click("loading", "ClickBt");
    play(host);
}

const std::vector<std::string_view>& Agent::Names() {
    static const std::vector<std::string_view> names{"defender", "idle", "quitter"};
    return names;
}

std::unique_ptr<Agent> Agent::Make(std::string_view name) {
    if (name == "defender") return std::make_unique<Defender>();
    if (name == "idle") return std::make_unique<Idle>();
    if (name == "quitter") return std::make_unique<Quitter>();
    return nullptr;
}

}  // namespace ck::headless
