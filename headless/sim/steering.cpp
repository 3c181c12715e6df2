// Movement. An enemy in move mode 1 walks straight to its road point; before any
// road point, and once it has reached it, it moves as in mode 0: it seeks the target
// of its attack mode (0 the crystal, 1 the player, 2 and 3 the nearest of the
// player, a working tower and the crystal within its detect range, else the
// crystal); where the level made the escape goal "Central", it walks into the goal. A crystal or a
// player parked far off the map is never a target. Walking toward a point takes
// on its height. Wagons run their rail; riders sit on their seats. The player
// walks by walk orders and stands still while its logic is paused.
#include <algorithm>
#include <cmath>

#include "headless/sim/records.h"
#include "headless/sim/towers.h"
#include "headless/sim/world.h"

namespace ck::headless {

namespace {

// Closer than this to a point counts as standing on it.
constexpr double kArrived = 0.05;

bool workingTower(const EntityCore& c) { return c.type == Kind::Tower && static_cast<const HDefenseTower*>(c.self)->active; }

}  // namespace

HEnemy::HEnemy(HostCore& core, double id, EnemyClass c) : HEntity(core, id, EnemyClassName(c), Kind::Enemy) {
    cls = c;
    FightValues f = EnemyClassFight(c);
    st.speed = f.speed;
    st.damage = f.damage;
    st.attackRange = f.attackRange;
    st.attackInterval = f.attackInterval;
    st.detectRange = f.detectRange;
    apply(ClassAttribute(c, core.difficulty));
    st.stateBar = true;  // an enemy shows its HP bar until told otherwise
}

void HEnemy::SetTriggerLevel(double s) {
    note("SetTriggerLevel", s);
    if (!live("SetTriggerLevel")) return;
    if (!(s >= 1 && s < 64) || s != std::floor(s)) {
        core_.journal.add("entity", "SetTriggerLevel ", s, " out of the stages 1 to 63 on ", tag());
        return;
    }
    stages.set(static_cast<size_t>(s));
}

bool HEnemy::IsTriggerLevel(double s) {
    return s >= 1 && s < 64 && s == std::floor(s) && stages.test(static_cast<size_t>(s));
}

void HEnemy::SetRoadPoint(const Vector3& p) {
    note("SetRoadPoint", p);
    if (!live("SetRoadPoint")) return;
    st.goal = p;
    st.hasGoal = true;
}

void HEnemy::DieOver() {
    if (!live("DieOver")) return;
    core_.journal.add("enemy", "DieOver ", st.kind, "#", st.id);
    for (auto& [seat, rider] : seats)
        if (auto* c = dynamic_cast<EntityCore*>(rider)) c->st.carrier = nullptr;
    seats.clear();
    world->retire(*this);
}

void HEnemy::AddShipment(Entity* p, std::string_view seat, bool gun) {
    if (!live("AddShipment")) return;
    EntityCore* c = world->core(p, "AddShipment");
    if (!c) return;
    note("AddShipment", std::string_view(c->st.kind + "#" + FormatNumber(c->st.id)), seat, gun);
    seats[std::string(seat)] = p;
    seatGun[std::string(seat)] = gun;
    c->st.pos = st.pos;
    c->st.carrier = this;
}

// A dismounted rider is set down where the carrier stands and stays in the scene as
// it was (registered, fighting, with its table): the wave can still be finished by
// killing it. A gun is part of its carrier and cannot move off it: it leaves with it,
// without a death, or it would stand where the track ends, alive, and hold the wave's
// end for ever. The flag changes nothing here.
void HEnemy::RemoveShipment(Entity* p, bool flag) {
    if (!live("RemoveShipment")) return;
    auto* c = dynamic_cast<EntityCore*>(p);
    if (c) note("RemoveShipment", std::string_view(c->st.kind + "#" + FormatNumber(c->st.id)), flag);
    for (auto it = seats.begin(); it != seats.end(); ++it)
        if (it->second == p) {
            const bool gun = seatGun[it->first];
            seatGun.erase(it->first);
            seats.erase(it);
            c->st.pos = st.pos;
            c->st.carrier = nullptr;
            if (gun) {
                core_.journal.add("enemy", "gun leaves with ", st.kind, "#", st.id);
                world->retire(*c);
            }
            return;
        }
    core_.journal.add("shipment", "not carried by ", st.kind, "#", st.id);
}

void HPlayer::ResetState() {
    if (!live("ResetState")) return;
    st.hasGoal = false;
    attackOrder = nullptr;
}

void HPlayer::PauseLogic(bool pause) {
    if (!live("PauseLogic")) return;
    st.frozen = pause;
    if (pause) ResetState();
}

void World::walkTo(const Vector3& p) {
    if ((gameInput && !gameInput()) || player_->st.frozen || player_->st.dead) return;
    player_->attackOrder = nullptr;
    player_->st.goal = p;
    player_->st.hasGoal = true;
}

void World::attack(Entity* enemy) {
    if ((gameInput && !gameInput()) || player_->st.frozen || player_->st.dead) return;
    EntityCore* c = own(enemy);
    if (!c || !c->st.inGroup(group::kEnemy)) return;
    player_->attackOrder = enemy;
    player_->st.hasGoal = false;
}

bool World::moveToward(EntityState& st, const Vector3& to, double speed, double dt, double stopAt) {
    double d = st.pos.Distance(to);
    if (d <= stopAt + kArrived) return true;
    double step = speed * dt;
    if (step <= 0) return false;
    double go = std::min(step, d - stopAt);
    double k = go / d;
    st.pos = {st.pos.x + (to.x - st.pos.x) * k, st.pos.y + (to.y - st.pos.y) * k, st.pos.z + (to.z - st.pos.z) * k};
    return go >= d - stopAt - kArrived;
}

// The target of an enemy's attack mode, or nullptr for none (then the goal, if any).
EntityCore* World::seek(HEnemy& e) {
    auto& st = e.st;
    if (!targets_.known) findTargets();
    EntityCore* crystal = targets_.crystal;
    EntityCore* player = targets_.player;
    double mode = st.attackAI;
    if (mode == 1) return player ? player : crystal;
    if (mode == 2 || mode == 3) {
        double r2 = st.detectRange * st.detectRange;
        EntityCore* best = nullptr;
        double bestD2 = r2;
        auto consider = [&](EntityCore* c) {
            if (!c) return;
            double d2 = st.pos.Distance2(c->st.pos);
            if (d2 <= bestD2) {
                bestD2 = d2;
                best = c;
            }
        };
        consider(player);
        if (targets_.allTowers) {
            for (size_t i = 0; i < targets_.towerCount; ++i) consider(targets_.towers[i]);
        } else {
            for (EntityCore* t : groups_[group::kTower])
                if (workingTower(*t) && usable(t)) consider(t);
        }
        consider(crystal);
        if (best) return best;
    }
    return crystal;
}

void World::findTargets() {
    targets_.crystal = targets_.player = nullptr;
    targets_.towerCount = 0;
    targets_.allTowers = true;
    for (EntityCore* c : groups_[group::kCrystal])
        if (usable(c)) {
            targets_.crystal = c;
            break;
        }
    targets_.player = usable(player_) ? player_ : nullptr;
    // The switch is asked before the place: most sites stand unbuilt.
    for (EntityCore* t : groups_[group::kTower])
        if (workingTower(*t) && usable(t)) {
            if (targets_.towerCount == Targets::kTowers) {
                targets_.allTowers = false;
                break;
            }
            targets_.towers[targets_.towerCount++] = t;
        }
    targets_.known = true;
}

void World::runRail(HEnemy& e, double dt) {
    auto& st = e.st;
    if (!e.onRail) {
        const Rail* rail = scene_ ? scene_->rail(e.rail) : nullptr;
        if (!rail || rail->points.empty()) {
            core_.journal.error("wagon " + e.tag() + " on no rail of the scene: " + e.rail);
            e.rail.clear();
            return;
        }
        // It runs on from the rail point nearest to where it was set down.
        size_t nearest = 0;
        for (size_t i = 1; i < rail->points.size(); ++i)
            if (st.pos.Distance2(rail->points[i]) < st.pos.Distance2(rail->points[nearest])) nearest = i;
        e.onRail = rail;
        e.railNext = nearest;
    }
    double left = std::max(0.0, e.maxSpeed) * dt;
    while (left > 0 && e.railNext < e.onRail->points.size()) {
        const Vector3& to = e.onRail->points[e.railNext];
        double d = st.pos.Distance(to);
        if (d <= left) {
            st.pos = to;
            left -= d;
            ++e.railNext;
        } else {
            moveToward(st, to, left, 1, 0);
            left = 0;
        }
    }
    if (e.railNext >= e.onRail->points.size()) {
        // At the rail's end the wagon and what it carries leave without a death.
        core_.journal.add("enemy", "rail end ", st.kind, "#", st.id);
        for (auto& [seat, rider] : e.seats)
            if (auto* c = dynamic_cast<EntityCore*>(rider)) retire(*c);
        e.seats.clear();
        retire(e);
    }
}

void World::steerEnemy(HEnemy& e, double dt) {
    auto& st = e.st;
    if (st.dead || st.dying() || st.frozen) return;
    if (st.carrier) {
        if (EntityCore* carrier = own(st.carrier)) st.pos = carrier->st.pos;
        return;
    }
    if (e.cls == EnemyClass::Carrier && !e.rail.empty()) {
        runRail(e, dt);
        return;
    }
    if (st.moveAI == 1 && st.hasGoal) {
        if (moveToward(st, st.goal, st.speed, dt, 0)) st.hasGoal = false;
        return;
    }
    // Where the level made an escape goal, free movement leads into it; what is in reach
    // on the way is still struck.
    if (goal_ && goal_->st.inGroup(group::kTrap)) {
        moveToward(st, goal_->st.pos, st.speed, dt, 0);
        return;
    }
    if (EntityCore* target = seek(e)) {
        double reach = st.attackRange + (target->type == Kind::Crystal ? kCrystalRadius : kActorRadius);
        moveToward(st, target->st.pos, st.speed, dt, std::max(0.0, reach * 0.9));
    }
}

void World::steerPlayer(double dt) {
    auto& st = player_->st;
    if (!st.inScene() || st.dead || st.frozen) return;
    double speed = st.speed > 0 ? st.speed : PlayerFight().speed;
    if (Entity* order = player_->attackOrder) {
        EntityCore* c = own(order);
        if (!c) {
            player_->attackOrder = nullptr;
            return;
        }
        auto& t = c->st;
        if (!t.inGroup(group::kEnemy) || t.dead || t.dying()) {
            player_->attackOrder = nullptr;
            return;
        }
        double reach = (st.attackRange > 0 ? st.attackRange : PlayerFight().attackRange) + kActorRadius;
        moveToward(st, t.pos, speed, dt, reach * 0.9);
        return;
    }
    if (st.hasGoal && moveToward(st, st.goal, speed, dt, 0)) st.hasGoal = false;
}

void World::steer(double dt) {
    steerPlayer(dt);
    // Moving enemies changes neither the crystal nor the player: seek finds them once.
    targets_.known = false;
    // Wagons first, so their riders sit where the wagon now is. Steering calls no handler,
    // so no one mounts on the way.
    bool riders = false;
    for (EntityCore* c : groups_[group::kEnemy])
        if (c->type == Kind::Enemy && c->st.inGroup(group::kEnemy)) {
            if (c->st.carrier) riders = true;
            else steerEnemy(static_cast<HEnemy&>(*c), dt);
        }
    if (riders)
        for (EntityCore* c : groups_[group::kEnemy])
            if (c->type == Kind::Enemy && c->st.inGroup(group::kEnemy) && c->st.carrier) steerEnemy(static_cast<HEnemy&>(*c), dt);
    targets_.known = false;
}

}  // namespace ck::headless
