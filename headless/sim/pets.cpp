#include "headless/sim/pets.h"

#include <algorithm>
#include <limits>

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
    v = std::clamp(v, 0.0, GetMaxLP());
    if (state) state->lp = v;
    else lp = v;
}

std::shared_ptr<LogicTable> Pets::recordTable(std::string_view key) {
    if (tableFor) return tableFor(key);
    HPropertyItem* record = catalogue_ ? catalogue_->find("pet", key) : nullptr;
    Value name = record ? record->GetField("CallBack") : Value();
    if (!name.isString() || name.asString().empty()) {
        core_.journal.add("pet", std::string(key) + " has no callback table in the catalogue");
        return nullptr;
    }
    return core_.logic ? core_.logic->GetCallbackTable(name.asString()) : nullptr;
}

double Pets::followRange() const {
    HPropertyItem* record = catalogue_ ? catalogue_->find("pet", key_) : nullptr;
    Value v = record ? record->GetField("FollowRange") : Value();
    return v.isNumber() && v.asNumber() > 0 ? v.asNumber() : kFollowRange;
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
    if (actor_) dismiss();
    HPlayer& player = world_.player();
    auto& pet = world_.make<HPetActor>(std::string(key), manager_ ? &manager_->pet(key) : nullptr);
    pet.st.pos = player.st.pos;
    world_.place(pet);
    key_ = std::string(key);
    actor_ = &pet;
    following_ = hungry_ = false;
    cooldown_ = kAttackInterval;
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
    std::string key = key_;
    world_.raise(actor_, "msg_dismiss");
    world_.retire(*actor_);
    actor_ = nullptr;
    key_.clear();
    core_.journal.add("pet", "dismiss " + key);
    if (!core_.logic) return;
    Value a[] = {key};
    core_.logic->CallFunction("PetOnDismiss", a);
}

// The logic keeps its summoned pet's name and calls it out again in the next level.
void Pets::sceneLoaded() {
    if (actor_) core_.journal.add("pet", "leaves with the scene " + key_);
    actor_ = nullptr;
    key_.clear();
}

void Pets::tick() {
    if (!actor_ || actor_->st.removed) return;
    follow();
    feedDecay();
    if (actor_ && !hungry_) attack();  // a frame handler may have sent the pet away
}

// It runs to the player once it is farther than its follow range, and stops halfway in.
void Pets::follow() {
    Vector3 target = world_.player().st.pos;
    Vector3& pos = actor_->st.pos;
    double range = followRange();
    double d = pos.Distance(target);
    if (d > range) following_ = true;
    if (!following_) return;
    double step = kSpeed * core_.elapsed;
    if (d - step <= range / 2) {
        Vector3 back = pos.Sub(target);
        back.Normalize();
        back.Scale(std::min(d, range / 2));
        pos = target.Add(back);
        following_ = false;
        return;
    }
    Vector3 dir = target.Sub(pos);
    dir.Normalize();
    dir.Scale(step);
    pos = pos.Add(dir);
}

void Pets::feedDecay() {
    double max = actor_->GetMaxLP();
    double lp = actor_->GetCurLP();
    if (lp > 0) {
        hungry_ = false;
        actor_->SetCurLP(lp - max / kEmptyAfterSeconds * core_.elapsed);
    }
    if (hungry_ || actor_->GetCurLP() > 0) return;
    hungry_ = true;
    core_.journal.add("pet", key_ + " is hungry");
    if (!core_.logic) return;
    Value a[] = {key_};
    core_.logic->CallFunction("PetOnHungry", a);
}

// The nearest live enemy in range, once per attack interval: the fire event, then the hit.
void Pets::attack() {
    cooldown_ -= core_.elapsed;
    if (cooldown_ > 0) return;
    Entity* target = nullptr;
    double best = std::numeric_limits<double>::infinity();
    for (Entity* e : world_.group(group::kEnemy)) {
        const EntityState& s = World::state(e);
        double d = s.pos.Distance(actor_->st.pos);
        if (!s.dead && d <= kAttackRange && d < best) {
            best = d;
            target = e;
        }
    }
    if (!target) return;
    cooldown_ = kAttackInterval;
    HPetActor* pet = actor_;
    world_.raise(pet, "msg_fire");
    world_.Damage(target, kDamage, pet, World::Hit::Projectile);
}

}  // namespace ck::headless
