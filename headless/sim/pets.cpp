/*
 * Keeps at most one pet out, walks it after the player, lets it strike the nearest enemy in reach
 * and drains its friendliness. Bringing a pet out or sending it away raises an event on the pet's
 * own table first, then calls a function of the logic. The actor, its key and its cached record
 * are cleared together, so a new summon starts from nothing left over. Attacks lean on the world's
 * fight step, which has to run before fight() because it counts the wait down.
 */
#include "headless/sim/pets.h"

#include <algorithm>

#include "headless/managers/pet_manager.h"
#include "headless/managers/property_mgr.h"
#include "headless/sim/world.h"

namespace ck::headless {

HPetActor::HPetActor(HostCore& core, double id, std::string petKey, HPet* s)
    : HEntity(core, id, "Pet", Kind::Pet), key(std::move(petKey)), state(s) {
    st.hostPlaced = true;
}

void HPetActor::SetMaxGrade(double g) {
    if (!live("SetMaxGrade")) return;
    if (state) state->SetMaxGrade(g);
    else maxGrade = g;
}
double HPetActor::GetCurGrade() { return state ? state->grade : grade; }
double HPetActor::GetCurLP() { return state ? state->lp : lp; }
double HPetActor::GetMaxLP() { return state ? state->maxLp : maxLp; }
// Friendliness stays within 0 and the maximum.
void HPetActor::SetCurLP(double v) {
    if (!live("SetCurLP")) return;
    // feedDecay subtracts without looking at the floor; this clamp turns an overshoot into exactly
    // 0.
    v = std::clamp(v, 0.0, GetMaxLP());
    if (state) state->lp = v;
    else lp = v;
}

std::shared_ptr<LogicTable> Pets::recordTable(std::string_view key) {
    // A hook set from outside replaces the catalogue lookup altogether.
    if (tableFor) return tableFor(key);
    HPropertyItem* record = catalogue_ ? catalogue_->find("pet", key) : nullptr;
    Value name = record ? record->GetField("CallBack") : Value();
    // Without a usable name the pet still comes out, but summon attaches no table and raises no
    // msg_summon.
    if (!name.isString() || name.asString().empty()) {
        core_.journal.add("pet", std::string(key) + " has no callback table in the catalogue");
        return nullptr;
    }
    return core_.logic ? core_.logic->GetCallbackTable(name.asString()) : nullptr;
}

// Asked every frame: the field is read again only when the record has been written.
double Pets::followRange() const {
    // A record not found is looked for again on the next call.
    if (!record_ && catalogue_) record_ = catalogue_->find("pet", key_);
    if (!record_) return kFollowRange;
    // The record is compared as well as its count, since two pets' records can have been written
    // equally often.
    if (followOf_ == record_ && followSeen_ == record_->writes()) return followRange_;
    Value v = record_->GetField("FollowRange");
    followRange_ = v.isNumber() && v.asNumber() > 0 ? v.asNumber() : kFollowRange;
    followOf_ = record_;
    followSeen_ = record_->writes();
    return followRange_;
}

void Pets::summon(std::string_view key) {
    if (key.empty()) {
        core_.journal.error("SummonPet without a pet key");
        return;
    }
    if (actor_ && key_ == key) {
        core_.journal.add("pet", "already out " + std::string(key));
        return;
    }
    // The old pet's events and PetOnDismiss are through before the new actor is made.
    if (actor_) dismiss();
    HPlayer& player = world_.player();
    auto& pet = world_.make<HPetActor>(std::string(key), manager_ ? &manager_->pet(key) : nullptr);
    pet.st.pos = player.st.pos;
    world_.place(pet);
    // Set after dismiss, which clears the key, and before the events below, so that callbacks
    // already find the new pet in place.
    key_ = std::string(key);
    record_ = nullptr;
    actor_ = &pet;
    following_ = hungry_ = false;
    pet.st.speed = kSpeed;
    pet.st.damage = kDamage;
    pet.st.attackRange = kAttackRange;
    // The wait starts full, so the first attack comes 1.5 seconds after the summon.
    pet.st.attackInterval = pet.st.attackWait = kAttackInterval;
    core_.journal.add("pet", "summon " + key_);
    if (auto table = recordTable(key)) {
        pet.SetScriptCallback(std::move(table));
        world_.raise(&pet, "msg_summon");
    }
    if (!core_.logic) return;
    Value a[] = {key_};
    core_.logic->CallFunction("PetOnSummon", a);
}

void Pets::dismiss() {
    if (!actor_) {
        core_.journal.add("pet", "no pet to dismiss");
        return;
    }
    // Copied because key_ is cleared before the journal and PetOnDismiss need the name.
    std::string key = key_;
    world_.raise(actor_, "msg_dismiss");
    world_.retire(*actor_);
    actor_ = nullptr;
    key_.clear();
    record_ = nullptr;
    core_.journal.add("pet", "dismiss " + key);
    if (!core_.logic) return;
    Value a[] = {key};
    core_.logic->CallFunction("PetOnDismiss", a);
}

// The logic keeps its summoned pet's name and calls it out again in the next level.
void Pets::sceneLoaded() {
    if (actor_) core_.journal.add("pet", "leaves with the scene " + key_);
    // A key and actor left standing would make summon answer "already out" when the logic calls
    // the same pet again.
    actor_ = nullptr;
    key_.clear();
    record_ = nullptr;
}

bool Pets::out() const { return actor_ && actor_->st.inScene(); }

// It runs to the player once it is farther than its follow range, and stops halfway in.
void Pets::move(double dt) {
    if (!out()) return;
    EntityState& st = actor_->st;
    const Vector3& target = world_.player().st.pos;
    double range = followRange();
    // Two distances keep it from starting and stopping at one edge: with a range of 10 it sets off
    // beyond 10 and runs until it is within 5.
    if (st.pos.Distance(target) > range) following_ = true;
    if (following_ && world_.moveToward(st, target, st.speed, dt, range / 2)) following_ = false;
}

// After the world's fight step: the nearest live enemy in range, once per attack
// interval: the fire event, then the hit.
void Pets::fight(double dt) {
    if (!out()) return;
    // Hunger comes first, so a pet that runs empty in this frame no longer attacks in it.
    feedDecay(dt);
    if (!out() || hungry_) return;  // the hungry pet's callbacks may have sent it away
    EntityState& st = actor_->st;
    if (st.attackWait > 1e-9) return;  // the world's fight step counts it down
    EntityCore* target = world_.nearestEnemy(st.pos, st.attackRange);
    // The wait stays spent while nobody is in range, so the next enemy to come near is attacked at
    // once.
    if (!target) return;
    st.attackWait = st.attackInterval;
    // A local copy, as callbacks on msg_fire may dismiss the pet and clear actor_.
    HPetActor* pet = actor_;
    world_.raise(pet, "msg_fire");
    world_.Damage(target->self, st.damage, pet, World::Hit::Projectile);
}

void Pets::feedDecay(double dt) {
    if (actor_->state) actor_->state->RunBooster(dt);
    double max = actor_->GetMaxLP();
    double lp = actor_->GetCurLP();
    if (lp > 0) {
        hungry_ = false;
        // With a maximum of 100 this takes a third of a point each second.
        actor_->SetCurLP(lp - max / kEmptyAfterSeconds * dt);
    }
    // The flag lets PetOnHungry through once per hunger; friendliness above 0 clears it again, and
    // the pet fights on.
    if (hungry_ || actor_->GetCurLP() > 0) return;
    hungry_ = true;
    core_.journal.add("pet", key_ + " is hungry");
    if (!core_.logic) return;
    Value a[] = {key_};
    core_.logic->CallFunction("PetOnHungry", a);
}

}  // namespace ck::headless
