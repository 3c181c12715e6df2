// Fighting. Every attacker strikes its target once per attack interval while the
// target is within reach (measured to the target's edge), announcing the blow with
// msg_atk on its own table (kinds.cpp adds each class's events). A killed enemy raises
// msg_die at once, then lies for the dying period: counted among the enemies,
// standing still, striking nothing and reported by no trigger; msg_drop comes as
// the period ends, just before it leaves the enemy group. Working towers strike
// the nearest enemy within their record's range; traps go off under enemies;
// wards burn the enemies inside them.
#include <algorithm>
#include <cmath>

#include "headless/sim/attributes.h"
#include "headless/sim/records.h"
#include "headless/sim/towers.h"
#include "headless/sim/world.h"

namespace ck::headless {

namespace {
Value ref(Entity* e) { return Value(static_cast<HostObject*>(e)); }

// Blows reaching no further than this are melee blows; longer reaches shoot.
constexpr double kMeleeReach = 4;

// Seconds between the ticks of a lasting harm.
constexpr double kBurnTick = 0.5;
// A staff's bolt bursts where it lands: the enemies this near its target share the blow.
constexpr double kBoltBurst = 3;

}  // namespace

bool World::Damage(Entity* target, double amount, Entity* attacker, Hit hit) {
    EntityCore* c = core(target, "Damage");
    if (!c) return false;
    auto& st = c->st;
    bool covered = c->type == Kind::Enemy && static_cast<HEnemy*>(c->self)->covered;
    if (!st.inScene() || st.dead || st.dying() || covered) {
        core_.journal.add("damage", "refused on ", st.kind, "#", st.id);
        return false;
    }
    st.hp = std::max(0.0, st.hp - std::max(0.0, amount));
    core_.journal.add("damage", amount, " to ", st.kind, "#", st.id, " hp ", st.hp);
    if (attacker == player_) {
        ++combo_;
        comboIdle_ = 0;
    }
    if (hit == Hit::Melee && attacker) fire(*c, "MeleeHurt", {ref(attacker)});
    else if (hit != Hit::Burn) fire(*c, "FlyHit");
    if (st.hp <= 0 && !st.dead && !st.removed) kill(*c);
    return true;
}

void World::Buff(Entity* target, double state) {
    EntityCore* c = core(target, "Buff");
    if (!c || !c->st.inScene() || c->st.dead) return;
    core_.journal.add("buff", state, " on ", c->st.kind, "#", c->st.id);
    fire(*c, "AddBuff", {state});
}

// The player's death raises msg_die, then msg_revive: the player's table starts the
// paid offer when the death loses the level (IsDeathLose) and a self-recovery when it
// does not, so the host raises it either way and records the answer. A killed enemy
// raises msg_die and starts its dying period. Any other actor (the crystal) raises
// msg_die and stays: the wave manager judges the defeat from its HP.
void World::kill(EntityCore& c) {
    auto& st = c.st;
    st.dead = true;
    st.burnLeft = 0;
    core_.journal.add("death", st.kind, "#", st.id);
    if (c.type == Kind::Enemy) {
        st.dyingLeft = kDyingTime;
        st.leaveTriggers();  // a dying enemy is reported by no trigger
        st.hasGoal = false;
    }
    fire(c, "msg_die");
    if (c.type == Kind::Enemy) deathEvents(static_cast<HEnemy&>(c));
    if (&c == player_) {
        player_->attackOrder = nullptr;
        player_->st.hasGoal = false;
        Value loses = core_.logic ? core_.logic->CallFunction("IsDeathLose", {}) : Value();
        core_.journal.add("death", "death loses the level: ", loses.truthy() ? "yes" : "no");
        fire(c, "msg_revive");
    }
}

void World::EndCombo() {
    if (combo_ <= 0) return;
    double n = combo_;
    combo_ = comboIdle_ = 0;
    core_.journal.add("combo", n);
    if (!core_.logic) return;
    Value a[] = {n};
    core_.logic->CallFunction("cb_RefreshComboData", a);
}

void World::endDying(double dt) {
    for (size_t i = 0; i < groups_[group::kEnemy].size(); ++i) {
        EntityCore* c = groups_[group::kEnemy][i];
        auto& st = c->st;
        if (!st.dying() || !st.inGroup(group::kEnemy)) continue;
        st.dyingLeft -= dt;
        if (st.dyingLeft > 1e-9) continue;
        st.dyingLeft = 0;  // still dying while its drop is raised
        fire(*c, "msg_drop");
        retire(*c);
    }
}

void World::strike(EntityCore& attacker, EntityCore& target, double amount) {
    auto& st = attacker.st;
    // An enemy's record gives its blows for the difficulty already.
    bool ranged = st.attackRange > kMeleeReach;
    Damage(target.self, amount, attacker.self, ranged ? Hit::Projectile : Hit::Melee);
    if (&target == player_ && attacker.type == Kind::Enemy && st.blowBuff >= 0 && !player_->st.dead)
        Buff(player_, st.blowBuff);
}

void World::playerFights(double) {
    auto& st = player_->st;
    if (!st.inScene() || st.dead || st.frozen || st.attackWait > 0) return;
    double reach = st.attackRange + kActorRadius;
    EntityCore* target = nullptr;
    if (Entity* order = player_->attackOrder) {
        EntityCore* c = own(order);
        if (c && st.pos.Distance(c->st.pos) <= reach) target = c;
    } else if (player_->autoAttack && !st.hasGoal) {
        // A walk order goes first: the player fights of itself where it stands.
        target = nearestEnemy(st.pos, reach);
    }
    if (!target) return;
    st.attackWait = st.attackInterval;
    fire(*player_, "msg_atk");
    const double blow = st.damage * Strength(core_.difficulty);
    const Vector3 at = target->st.pos;
    Damage(target->self, blow, player_, Hit::Projectile);
    for (size_t i = 0; i < groups_[group::kEnemy].size(); ++i) {
        EntityCore* e = groups_[group::kEnemy][i];
        auto& es = e->st;
        if (e == target || !es.inGroup(group::kEnemy) || es.dead || es.dying()) continue;
        if (es.pos.Distance(at) <= kBoltBurst) Damage(e->self, blow, player_, Hit::Projectile);
    }
}

void World::towersFight(double) {
    for (EntityCore* c : groups_[group::kTower]) {
        if (c->type != Kind::Tower || !c->st.inGroup(group::kTower)) continue;
        auto* t = static_cast<HDefenseTower*>(c->self);
        if (!t->active || c->st.attackWait > 0) continue;
        auto& f = t->fighting;
        if (!towerModifierWrites || !f.known || f.writes != *towerModifierWrites || f.interval != t->interval ||
            f.record.range != t->record.range || f.record.damage != t->record.damage || f.attribute != c->st.attribute) {
            f.values = ApplyTalents(t->record, t->interval, towerModifiers ? towerModifiers(c->st.attribute) : nullptr);
            f.known = true;
            f.writes = towerModifierWrites ? *towerModifierWrites : 0;
            f.interval = t->interval;
            f.record = t->record;
            f.attribute = c->st.attribute;
        }
        const TowerValues& v = f.values;
        if (v.range <= 0) continue;
        EntityCore* target = nearestEnemy(c->st.pos, v.range);
        if (!target) continue;
        c->st.attackWait = v.interval;
        // The split strikes the nearest further enemies in reach, chosen before the blows
        // land; of two as near, the one registered first. The lists are the world's own,
        // kept from shot to shot.
        auto& struck = struck_;
        struck.assign(1, target);
        if (v.split >= 1) {
            auto& near = near_;
            near.clear();
            for (EntityCore* e : groups_[group::kEnemy]) {
                const auto& es = e->st;
                if (e == target || !es.inGroup(group::kEnemy) || es.dead || es.dying()) continue;
                const double d = es.pos.Distance(c->st.pos);
                if (d <= v.range) near.push_back({d, near.size(), e});
            }
            const size_t extra = std::min(near.size(), static_cast<size_t>(v.split));
            std::partial_sort(near.begin(), near.begin() + static_cast<long>(extra), near.end(),
                              [](const Near& a, const Near& b) { return a.d < b.d || (a.d == b.d && a.order < b.order); });
            for (size_t k = 0; k < extra; ++k) struck.push_back(near[k].enemy);
        }
        const double factor = Strength(core_.difficulty);
        for (EntityCore* e : struck) {
            Damage(e->self, v.damage * factor, c->self, Hit::Projectile);
            auto& es = e->st;
            if (v.burnDps > 0 && !es.dead && es.inGroup(group::kEnemy)) {
                if (es.burnLeft <= 0) es.burnClock = es.burnOwed = 0;
                es.burnDps = v.burnDps * factor;
                es.burnLeft = kTowerBurnSeconds;
                Buff(e->self, 0);
            }
        }
    }
}

void World::trapsWork(double dt) {
    double factor = Strength(core_.difficulty);
    for (size_t i = 0; i < groups_[group::kTrap].size(); ++i) {
        EntityCore* c = groups_[group::kTrap][i];
        // The group holds the route spheres too: the kind is asked first.
        if ((c->type != Kind::Trap && c->type != Kind::Ward) || !c->st.inGroup(group::kTrap)) continue;
        if (c->type == Kind::Trap) {
            auto* t = static_cast<HTrap*>(c->self);
            const auto& r = t->record;
            t->age += dt;
            if (t->fuse < 0 && nearestEnemy(c->st.pos, r.triggerRadius)) t->fuse = r.delayTime;
            if (t->fuse >= 0 && (t->fuse -= dt) <= 1e-9) {
                t->fuse = -1;
                ++t->blasts;
                core_.journal.add("trap", "goes off at ", c->st.pos);
                for (size_t k = 0; k < groups_[group::kEnemy].size(); ++k) {
                    EntityCore* e = groups_[group::kEnemy][k];
                    auto& es = e->st;
                    if (!es.inGroup(group::kEnemy) || es.dead || es.dying()) continue;
                    if (es.pos.Distance(c->st.pos) > r.triggerRadius) continue;
                    Damage(e->self, r.atk * factor, c->self, Hit::Projectile);
                    if (!es.dead && r.debuffDPS > 0 && r.debuffDuration > 0) {
                        if (es.burnLeft <= 0) es.burnClock = es.burnOwed = 0;
                        es.burnDps = r.debuffDPS * factor;
                        es.burnLeft = r.debuffDuration;
                        Buff(e->self, 0);
                    }
                }
            }
            if ((r.triggerTimes > 0 && t->blasts >= r.triggerTimes) || (r.life > 0 && t->age >= r.life)) retire(*c);
        } else if (c->type == Kind::Ward) {
            auto* w = static_cast<HWard*>(c->self);
            const auto& r = w->record;
            w->age += dt;
            if (r.active && r.buffDamagePerS > 0) {
                for (size_t k = 0; k < groups_[group::kEnemy].size(); ++k) {
                    EntityCore* e = groups_[group::kEnemy][k];
                    auto& es = e->st;
                    if (!es.inGroup(group::kEnemy) || es.dead || es.dying()) continue;
                    if (es.pos.Distance(c->st.pos) > r.effectRadius) continue;
                    bool entering = es.burnLeft <= 0;
                    if (entering) es.burnClock = es.burnOwed = 0;
                    es.burnDps = r.buffDamagePerS * factor;
                    es.burnLeft = std::max(es.burnLeft, r.buffDuration > 0 ? r.buffDuration : dt);
                    if (entering) Buff(e->self, 0);
                }
            }
            if (r.life > 0 && w->age >= r.life) retire(*c);
        }
    }
}

void World::fight(double dt) {
    endDying(dt);
    cast(dt);
    walkLists();
    for (EntityCore* c : fighters_) c->st.attackWait = std::max(0.0, c->st.attackWait - dt);
    // Enemies strike what they reached; a blow (and what its handlers do) may change
    // the targets seek keeps.
    targets_.known = false;
    for (size_t i = 0; i < groups_[group::kEnemy].size(); ++i) {
        EntityCore* c = groups_[group::kEnemy][i];
        auto& st = c->st;
        if (c->type != Kind::Enemy || !st.inGroup(group::kEnemy) || st.dead || st.dying() || st.frozen) continue;
        if (st.damage <= 0 || st.attackWait > 0) continue;
        EntityCore* target = seek(static_cast<HEnemy&>(*c));
        // A player who stands within a melee blow's reach is in its way: it fights him first.
        if (target != player_ && st.attackRange <= kMeleeReach && player_->st.inScene() && !player_->st.dead &&
            st.pos.Distance(player_->st.pos) <= st.attackRange + kActorRadius)
            target = player_;
        if (!target) continue;
        double reach = st.attackRange + (target->type == Kind::Crystal ? kCrystalRadius : kActorRadius);
        if (st.pos.Distance(target->st.pos) > reach) continue;
        st.attackWait = st.attackInterval;
        attackBy(static_cast<HEnemy&>(*c), *target);
        targets_.known = false;
    }
    targets_.known = false;
    playerFights(dt);
    towersFight(dt);
    trapsWork(dt);
    // Lasting harms tick.
    for (size_t i = 0; i < groups_[group::kEnemy].size(); ++i) {
        EntityCore* c = groups_[group::kEnemy][i];
        auto& st = c->st;
        if (st.burnLeft <= 0 || !st.inGroup(group::kEnemy) || st.dead) continue;
        // The harm accrues by the second and lands once a tick, and when it ends.
        st.burnOwed += st.burnDps * std::min(dt, st.burnLeft);
        st.burnLeft -= dt;
        st.burnClock += dt;
        if (st.burnClock >= kBurnTick - 1e-9 || st.burnLeft <= 0) {
            double owed = st.burnOwed;
            st.burnOwed = st.burnClock = 0;
            if (owed > 0) Damage(c->self, owed, nullptr, Hit::Burn);
        }
    }
}

}  // namespace ck::headless
