#include "headless/sim/agents.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "headless/headless_host.h"
#include "headless/sim/towers.h"
#include "headless/sim/pickups.h"
#include "headless/sim/tutor_market.h"
#include "headless/sim/tutor_town.h"
#include "headless/ui/controls_tables.h"

namespace ck::headless {

namespace {

// Compared by size first: the agents look for portals among the clickables every frame.
constexpr std::string_view kPortalTouch = "OnPortalClick";

// The crystal when it stands on the map; nullptr when it stands off it (an escape level, the arena).
const EntityCore* MapCrystal(World& world) {
    const EntityCore* crystal = nullptr;
    world.eachIn(group::kCrystal, [&](const EntityCore& c) {
        if (!crystal && !world.offMap(c.st.pos)) crystal = &c;
    });
    return crystal;
}

// The crystal when it stands on the map, else the escape goal, else where the player is.
Vector3 Post(World& world) {
    if (const EntityCore* crystal = MapCrystal(world)) return crystal->st.pos;
    if (const HGameTrigger* goal = world.goal()) return goal->st.pos;
    return world.player().st.pos;
}

EntityCore* NearestEnemy(World& world, const Vector3& from, double range) {
    EntityCore* best = nullptr;
    double bestD2 = range * range;
    world.eachIn(group::kEnemy, [&](EntityCore& c) {
        const auto& st = c.st;
        if (st.dead || st.dying()) return;
        double d2 = from.Distance2(st.pos);
        if (d2 <= bestD2) {
            bestD2 = d2;
            best = &c;
        }
    });
    return best;
}

class Idle : public Agent {
    void play(HeadlessHost&) override {}
};

// A clickable button of the towers by its touch function, when a touch would reach it.
bool Offered(const HInteractive& b, std::string_view func) { return b.func == func && b.shown && b.enabled; }

// An element button whose look offers a build (the plain icon) or the next level of the
// tower's own element; a locked look, a switch at the same level or the top refuse.
bool BuildsOrRaises(const HInteractive& b) {
    if (b.func != "OnFireClicked" && b.func != "OnIceClicked" && b.func != "OnThunderClicked") return false;
    if (!b.shown || !b.enabled) return false;
    return b.effect.find("ui_active_") != std::string::npos || b.effect.ends_with("_up.fxp");
}

class Defender : public Agent {
    // Seconds before a site is tried again after an order or a refusal (no gold, nothing to raise).
    static constexpr double kRetry = 20;
    // Towers are built only where the buttons come up: within this of the site.
    static constexpr double kSiteReach = 4;

    std::map<double, double> tried_;  // tower id → the clock at its last try

protected:

    // Builds or raises a tower by its post as a player would: walks up to a site, opens
    // its element buttons and touches one that builds it or raises it a level.
    bool tendTowers(HeadlessHost& host, const Vector3& post) {
        World& world = host.world();
        HPlayer& me = world.player();
        const double now = static_cast<double>(host.core().frame) * host.core().options.frameTime;
        HDefenseTower* site = nullptr;
        double bestD2 = kGuardRadius * kGuardRadius;
        world.eachIn(group::kTower, [&](EntityCore& c) {
            if (c.type != Kind::Tower) return;
            auto* t = static_cast<HDefenseTower*>(c.self);
            if (t->st.pos.Distance(post) > kGuardRadius) return;
            if (auto it = tried_.find(t->st.id); it != tried_.end() && now - it->second < kRetry) return;
            double d2 = me.st.pos.Distance2(t->st.pos);
            if (d2 < bestD2) bestD2 = d2, site = t;
        });
        if (!site) return false;
        if (site->st.id != siteId_) siteId_ = site->st.id, waited_ = 0, opened_ = false;
        const Vector3 by{site->st.pos.x, me.st.pos.y, site->st.pos.z};
        if (me.st.pos.Distance(by) > kSiteReach) {
            if (!me.st.hasGoal) world.walkTo(by);
            return true;
        }
        HInteractive *main = nullptr, *element = nullptr;
        world.eachIn(group::kClickable, [&](EntityCore& c) {
            if (c.type != Kind::Interactive) return;
            auto* b = static_cast<HInteractive*>(c.self);
            if (Offered(*b, "OnMainClicked")) main = b;
            if (!element && BuildsOrRaises(*b)) element = b;
        });
        if (element) {
            world.touch(element);
            tried_[site->st.id] = now;
            opened_ = false;
            return true;
        }
        if (main && !opened_) {
            world.touch(main);
            opened_ = true;
            waited_ = 0;
            return true;
        }
        // The buttons come up within a frame of arriving, the element buttons within a
        // frame of opening: past that the site has nothing to order now (or is charging).
        if (++waited_ > 2) tried_[site->st.id] = now, opened_ = false;
        return true;
    }
    // The crystal's potion, taken from its button beside the crystal's bar once the crystal is
    // down to this share of its health, while the button counts one held ("x3").
    static constexpr double kHealBelow = 0.5;
    bool healCrystal(HeadlessHost& host) {
        // The crystal first: the buttons are looked up only when it needs the potion.
        const EntityCore* crystal = MapCrystal(host.world());
        if (!crystal || crystal->st.dead || !(crystal->st.hp < kHealBelow * crystal->st.maxHp)) return false;
        WindowSystem& ws = host.windows();
        HNode* count = ws.findControl("crystaladd", "Count");
        HNode* button = ws.findControl("crystaladd", "AddHp");
        if (!count || !button || !button->onScreen() || !button->usableNow()) return false;
        const std::string& text = count->st.text;
        if (text.size() < 2 || text[0] != 'x' || std::atof(text.c_str() + 1) < 1) return false;
        return ws.click("crystaladd", "AddHp");
    }

    double siteId_ = 0;    // the site it is tending
    long waited_ = 0;      // frames at that site without an order to give
    bool opened_ = false;  // it opened that site's element buttons

    void play(HeadlessHost& host) override {
        World& world = host.world();
        HPlayer& me = world.player();
        if (me.st.dead || me.st.frozen || !me.st.inScene()) return;
        if (healCrystal(host)) return;
        if (keepOffPortals(host)) return;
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
        if (tendTowers(host, post)) return;
        if (me.st.pos.Distance(post) > 4 && !me.st.hasGoal) world.walkTo(post.Add({0, 0, -3}));
    }
};

class Quitter : public Agent {
    static constexpr double kOvershoot = 1;
    void play(HeadlessHost& host) override {
        World& world = host.world();
        HPlayer& me = world.player();
        if (me.st.dead) {
            if (host.windows().isVisible("revive")) host.windows().click("revive", "QuitBt");
            return;
        }
        if (keepOffPortals(host)) return;
        // It aims past the enemy, so it is always on the move and never stops to fight.
        EntityCore* enemy = NearestEnemy(world, Post(world), 1e9);
        if (!enemy) {
            // Nothing to walk into: it waits where it stands rather than stray over a drop.
            if (me.st.hasGoal) world.walkTo(me.st.pos);
            return;
        }
        if (nearPortal(host, enemy->st.pos)) return;
        Vector3 past = enemy->st.pos.Sub(me.st.pos);
        past.Scale(kOvershoot / std::max(past.Length(), 1e-6));
        Vector3 to = enemy->st.pos.Add(past);
        if (const std::optional<Vector3> spot = StrikeSpot(world, me)) to = *spot;
        // A health orb on the way would heal it: it goes round.
        if (const Vector3* orb = HealthOrbOnWay(world, me.st.pos, to)) {
            Vector3 way = to.Sub(me.st.pos), side{-way.z, 0, way.x};
            const Vector3 off = orb->Sub(me.st.pos);
            if (side.Dot(off) > 0) side.Scale(-1);
            side.Scale((kOrbClearance + 1) / std::max(side.Length(), 1e-6));
            to = orb->Add(side);
            to.y = me.st.pos.y;
        }
        world.walkTo(to);
    }

    // An enemy strikes the nearest of player, towers and crystal it notices. While a dark
    // wizard is on the field (it strikes from afar, where a walk into one enemy leaves the
    // others at the crystal) the quitter stands just off the crystal towards the side most of
    // the enemies round it stand on, so that those on that side strike him instead;
    // elsewhere the walk-in wears him down sooner.
    static constexpr double kStrikeRadius = 25, kStrikeOffset = 1.5;
    static std::optional<Vector3> StrikeSpot(World& world, const HPlayer& me) {
        const EntityCore* crystal = MapCrystal(world);
        if (!crystal || crystal->st.maxHp <= 0 || me.st.maxHp <= 0) return std::nullopt;
        const double height = me.st.pos.y;
        const Vector3 c = crystal->st.pos;
        Vector3 side{0, 0, 0};
        bool wizard = false;
        world.eachIn(group::kEnemy, [&](const EntityCore& e) {
            if (e.st.dead || e.st.dying()) return;
            if (e.type == Kind::Enemy && static_cast<const HEnemy*>(e.self)->cls == EnemyClass::DarkWizard) wizard = true;
            Vector3 d{e.st.pos.x - c.x, 0, e.st.pos.z - c.z};
            const double len = d.Length();
            if (len > kStrikeRadius || len < 1e-6) return;
            d.Scale(1 / len);
            side = side.Add(d);
        });
        const double len = side.Length();
        if (!wizard || len < 1e-6) return std::nullopt;
        side.Scale(kStrikeOffset / len);
        return Vector3{c.x + side.x, height, c.z + side.z};
    }

    // The drop heals whoever walks within 3 of it; it is passed with room to spare.
    static constexpr double kOrbClearance = 4;
    // Shown is enough: the walk-over takes a drop that no touch could.
    static bool IsHealthOrb(EntityCore& e) {
        if (e.type != Kind::Interactive) return false;
        auto* drop = static_cast<HInteractive*>(e.self);
        return drop->func == kPickupTouch && drop->shown && drop->st.inScene() &&
               drop->effect.find("drop_health") != std::string::npos;
    }
    static const Vector3* HealthOrbOnWay(World& world, const Vector3& from, const Vector3& to) {
        const Vector3 a{from.x, 0, from.z}, b{to.x, 0, to.z};
        const Vector3 way = b.Sub(a);
        const double len2 = way.Length2();
        const Vector3* found = nullptr;
        world.eachIn(group::kClickable, [&](EntityCore& e) {
            if (found || !IsHealthOrb(e)) return;
            auto* drop = static_cast<HInteractive*>(e.self);
            const Vector3 c{drop->st.pos.x, 0, drop->st.pos.z};
            const double t = len2 < 1e-9 ? 0 : std::clamp(c.Sub(a).Dot(way) / len2, 0.0, 1.0);
            Vector3 nearest = way;
            nearest.Scale(t);
            if (a.Add(nearest).Distance(c) < kOrbClearance) found = &drop->st.pos;
        });
        return found;
    }
};

// The defender, but a dark portal armed is where it goes.
class Seeker : public Defender {
    static constexpr double kArming = 3;
    std::map<double, long> seen_;  // portal entity id → the frame it was first seen

    void play(HeadlessHost& host) override {
        World& world = host.world();
        HPlayer& me = world.player();
        if (me.st.dead && host.windows().isVisible("revive")) {
            host.windows().click("revive", "QuitBt");
            return;
        }
        const long frame = host.core().frame;
        for (Entity* e : world.group(group::kClickable)) {
            auto* c = dynamic_cast<HInteractive*>(e);
            if (!c || c->func != kPortalTouch) continue;
            auto [it, fresh] = seen_.emplace(c->st.id, frame);
            const double age = static_cast<double>(frame - it->second) * host.core().options.frameTime;
            if (age <= kArming || me.st.dead || me.st.frozen || !me.st.inScene()) continue;
            // The walk-in is measured from where the portal dropped, 3 below its look.
            const Vector3 drop = c->st.pos.Sub({0, 3, 0});
            if (!me.st.hasGoal || me.st.goal.Distance(drop) > 0.5) world.walkTo(drop);
            return;
        }
        // With no crystal on the map (the arena) it goes after the enemies wherever they stand.
        bool crystal = false;
        for (Entity* c : world.group(group::kCrystal)) crystal = crystal || !world.offMap(c->GetPos());
        if (!crystal && !me.st.dead && !me.st.frozen && me.st.inScene()) {
            if (EntityCore* enemy = NearestEnemy(world, me.st.pos, 1e9)) {
                if (me.attackOrder != enemy->self) world.attack(enemy->self);
                return;
            }
        }
        Defender::play(host);
    }
};

// The defender, answering first what the lessons ask, as a player reads them off the screen.
class Tutor : public Defender {
public:
    explicit Tutor(bool clearArchers) : dayTown_(clearArchers) {}

private:
    DayTownLessons dayTown_;
    MarketLessons market_;
    // The arrow stays shown when it stops; a pointing is answered once, while it loops.
    std::string arrowSeen_;

    void play(HeadlessHost& host) override {
        // Each map's lessons are read only on that map: the day town's arrow asks for a
        // drawer that its own lessons open and close.
        const double scene = host.level().loadedScene;
        if (market_.play(host)) return;
        if (scene == 2 && firstAcademy(host)) return;
        if (scene == 3 && dayTown_.play(host)) return;
        Defender::play(host);
    }

    // The first academy map's lessons: tips tapped away, the marked walk, the goblins under
    // the pointers, the control under the arrow (the market it opens closed again), the
    // staff on the cleared field and a tower charged where the pointers stand.
    bool firstAcademy(HeadlessHost& host) {
        WindowSystem& ws = host.windows();
        World& world = host.world();
        HPlayer& me = world.player();
        if (ws.isVisible("prompt")) {
            if (HNode* skip = ws.findControl("prompt", "SkipAni"); skip && skip->st.visible) {
                ws.click("prompt", "btn_ClickToSkip");
                return true;
            }
        }
        if (ws.isVisible("market")) {
            ws.click("market", "Close");
            return true;
        }
        // The control the arrow points at, as the screen shows it, is tapped once while the
        // arrow points there; a refused tap is tried again at the next frame.
        if (const std::string target = PointedAt(host, "arrowfrm"); target.empty()) arrowSeen_.clear();
        else if (target != arrowSeen_ && TapAt(host, target)) {
            arrowSeen_ = target;
            return true;
        }
        if (me.st.dead || me.st.frozen || !me.st.inScene()) return false;
        const Vector3 post = Post(world);
        HInteractive *walk = nullptr, *pointer = nullptr, *tower = nullptr;
        world.eachIn(group::kClickable, [&](EntityCore& c) {
            if (c.type != Kind::Interactive) return;
            auto* b = static_cast<HInteractive*>(c.self);
            if (!b->shown) return;
            if (b->effect.find("dec_arrow_") != std::string::npos) walk = b;
            else if (b->effect.find("ui_pointer") != std::string::npos && b->func == "OnTouch") pointer = b;
            else if (b->func == "OnPointerClicked") tower = b;
        });
        if (pointer) {
            if (EntityCore* enemy = NearestEnemy(world, pointer->st.pos, 8)) {
                if (me.attackOrder != enemy->self) world.attack(enemy->self);
                return true;
            }
        }
        if (walk) {
            if (me.st.pos.Distance(post) > 6 && !me.st.hasGoal) world.walkTo(post.Add({0, 0, -4}));
            return true;
        }
        if (tower) return tendTowers(host, post);
        // A pickup that only a tap takes, wherever it lies once the field is clear.
        if (world.GetEnemyCount() == 0)
            if (HInteractive* drop = NearestPickup(world, me.st.pos, 1e9); drop && !nearPortal(host, drop->st.pos)) {
                const Vector3 under{drop->st.pos.x, me.st.pos.y, drop->st.pos.z};
                if (me.st.pos.Distance(under) < 1) world.touch(drop);
                else world.walkTo(under);
                return true;
            }
        return false;
    }
};

}  // namespace

bool Agent::keepOffPortals(HeadlessHost& host) const {
    World& world = host.world();
    HPlayer& me = world.player();
    Vector3 to;
    if (EntityCore* c = world.own(me.attackOrder)) to = c->st.pos;
    else if (me.st.hasGoal) to = me.st.goal;
    else return false;
    // The walk-in reaches 2 from where the portal dropped: a way that keeps 3 off passes.
    constexpr double kPathClearance = 3;
    auto flat = [](const Vector3& v) { return Vector3{v.x, 0, v.z}; };
    const Vector3 from = flat(me.st.pos), dest = flat(to);
    // Walked without building a list: the agent plays every frame.
    return world.firstIn(group::kClickable, [&](EntityCore& e) {
        if (e.type != Kind::Interactive) return false;
        auto* c = static_cast<HInteractive*>(e.self);
        if (c->func != kPortalTouch) return false;
        const Vector3 centre = flat(c->st.pos);
        Vector3 out = from.Sub(centre);
        if (out.Length() < kPathClearance) {
            // Inside the circle: straight out of it.
            if (out.Length2() < 1e-9) out = {1, 0, 0};
            out.Scale((kPathClearance + 1) / out.Length());
            world.walkTo(centre.Add(out).Add({0, me.st.pos.y, 0}));
            return true;
        }
        // The nearest point of the way to the circle's centre.
        const Vector3 way = dest.Sub(from);
        const double len2 = way.Length2();
        if (len2 < 1e-9) return false;
        const double t = std::clamp(centre.Sub(from).Dot(way) / len2, 0.0, 1.0);
        Vector3 nearest = way;
        nearest.Scale(t);
        nearest = from.Add(nearest);
        if (nearest.Distance(centre) >= kPathClearance) return false;
        // Around it, on the side the way already passes.
        Vector3 side{-way.z, 0, way.x};
        if (side.Dot(nearest.Sub(centre)) < 0) side.Scale(-1);
        side.Scale((kPathClearance + 1.5) / side.Length());
        world.walkTo(centre.Add(side).Add({0, me.st.pos.y, 0}));
        return true;
    }) != nullptr;
}

bool Agent::nearPortal(HeadlessHost& host, const Vector3& p) const {
    World& world = host.world();
    if (const SceneData* scene = world.scene())
        for (const Sphere& sphere : scene->portals)
            if (p.Distance(sphere.centre) < sphere.radius + kPortalClearance) return true;
    bool near = false;
    world.eachIn(group::kClickable, [&](EntityCore& c) {
        if (near || c.type != Kind::Interactive) return;
        auto& b = static_cast<HInteractive&>(*c.self);
        if (b.func == kPortalTouch && p.Distance(b.st.pos) < kPortalClearance) near = true;
    });
    return near;
}

void Agent::act(HeadlessHost& host) {
    // The loading screen offers its tap once the scene is in and the level waits.
    if (host.level().IsPause())
        if (HNode* star = host.windows().findControl("loading", "ClickStar");
            star && host.windows().isVisible("loading") && star->st.animation != 0)
            host.windows().click("loading", "ClickBt");
    play(host);
}

const std::vector<std::string_view>& Agent::Names() {
    static const std::vector<std::string_view> names{"defender", "idle", "quitter", "seeker", "tutor", "tutor-clear"};
    return names;
}

bool Agent::Play(HeadlessHost& host, std::string_view name) {
    std::shared_ptr<Agent> agent = Make(name);
    if (!agent) return false;
    host.input = [agent](HeadlessHost& h) { agent->act(h); };
    return true;
}

std::unique_ptr<Agent> Agent::Make(std::string_view name) {
    if (name == "defender") return std::make_unique<Defender>();
    if (name == "idle") return std::make_unique<Idle>();
    if (name == "quitter") return std::make_unique<Quitter>();
    if (name == "seeker") return std::make_unique<Seeker>();
    if (name == "tutor") return std::make_unique<Tutor>(false);
    if (name == "tutor-clear") return std::make_unique<Tutor>(true);
    return nullptr;
}

}  // namespace ck::headless
