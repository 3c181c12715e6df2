#include "headless/sim/world.h"

#include <algorithm>

#include "headless/sim/towers.h"

namespace ck::headless {

namespace {
Value ref(Entity* e) { return Value(static_cast<HostObject*>(e)); }
std::string tagOf(Entity* e) { return World::state(e).kind + "#" + FormatNumber(World::state(e).id); }
}  // namespace

World::World(HostCore& core) : core_(core) {
    auto p = std::make_unique<HPlayer>(*this, core_, nextId_++);
    player_ = p.get();
    entities_.push_back(std::move(p));
}

void World::AddEntityRef(Entity* e, double group) {
    if (!e) {
        core_.journal.error("AddEntityRef of nothing");
        return;
    }
    auto& st = state(e);
    if (st.removed) {
        core_.journal.error("AddEntityRef of removed entity " + tagOf(e));
        return;
    }
    if (!(group == group)) {
        core_.journal.error("AddEntityRef of " + tagOf(e) + " to no group");
        return;
    }
    if (auto* enemy = dynamic_cast<HEnemy*>(e)) enemy->noteGroup(group);
    ++st.groups[static_cast<int>(std::clamp(group, -1.0, 99.0))];
}

// Out of its last group an entity has left the scene for good; a second removal is harmless.
void World::RemoveEntityRef(Entity* e, double group, bool) {
    if (!e) {
        core_.journal.error("RemoveEntityRef of nothing");
        return;
    }
    auto& st = state(e);
    st.groups.erase(static_cast<int>(group));
    if (st.groups.empty() && !st.hostPlaced) st.removed = true;
}

bool World::inGroup(Entity* e, int g) const {
    auto* c = dynamic_cast<EntityCore*>(e);
    return c && !c->st.removed && c->st.groups.count(g) > 0;
}

std::vector<Entity*> World::group(int g) const {
    std::vector<Entity*> out;
    for (const auto& e : entities_)
        if (inGroup(e.get(), g)) out.push_back(e.get());
    return out;
}

Entity* World::find(double id) const {
    for (const auto& e : entities_)
        if (state(e.get()).id == id) return e.get();
    return nullptr;
}

double World::GetEnemyCount() {
    double n = 0;
    for (auto* e : group(group::kEnemy))
        if (!state(e).dead) ++n;
    return n;
}

void World::PlayEffect(std::string_view path, const Vector3& pos, double) {
    core_.journal.add("effect", std::string(path) + " at " + pos.ToString());
}

void World::LoadProperty(std::string_view path) {
    core_.journal.add("property", std::string(path));
    if (onLoadProperty) onLoadProperty(path);
}

void World::OnItemUse(double code) { core_.journal.add("itemuse", FormatNumber(code)); }

Enemy& World::NewEnemy(EnemyClass kind) { return make<HEnemy>(kind); }
CrystalTower& World::NewCrystalTower() { return make<HCrystal>("CrystalTower"); }
DefenseTower& World::NewDefenseTower() { return make<HDefenseTower>("DefenseTower"); }
Trap& World::NewTrap(const TrapLevelRecord& r) { return make<HTrap>(r); }
Ward& World::NewWard(const WardLevelRecord& r) { return make<HWard>(r); }
InteractiveEntity& World::NewInteractiveEntity(std::string_view fn, const Value& owner) {
    return make<HInteractive>(std::string(fn), owner);
}
ScriptEntity& World::NewScriptEntity(std::string_view path, std::string_view name) {
    return make<HScriptEntity>(std::string(path), std::string(name));
}
TextTable& World::NewTextTable() {
    textTables_.push_back(std::make_unique<HTextTable>());
    return *textTables_.back();
}

Value World::raise(Entity* e, std::string_view event, std::vector<Value> extra) {
    if (!e) return {};
    auto& st = state(e);
    if (st.removed) {
        core_.journal.add("event", std::string(event) + " to removed entity " + tagOf(e) + " dropped");
        return {};
    }
    if (!st.callback || !core_.logic) return {};
    std::shared_ptr<LogicTable> keep = st.callback;  // the handler may replace the table
    extra.insert(extra.begin(), ref(e));
    return core_.logic->RaiseEvent(*keep, event, extra);
}

void World::tickActors() {
    if (!core_.logic) return;
    // Entities made during this pass start on the next frame.
    size_t n = entities_.size();
    for (size_t i = 0; i < n; ++i) {
        Entity* e = entities_[i].get();
        auto& st = state(e);
        if (!st.inScene() || !st.callback || dynamic_cast<HScriptEntity*>(e)) continue;
        std::shared_ptr<LogicTable> keep = st.callback;
        Value a[] = {ref(e)};
        core_.logic->UpdateCallback(*keep, a);
    }
    // Passengers ride with their carrier.
    for (size_t i = 0; i < n; ++i)
        if (auto* c = dynamic_cast<HEnemy*>(entities_[i].get()); c && !c->st.removed)
            for (auto& [seat, p] : c->seats)
                if (!state(p).removed) state(p).pos = c->st.pos;
    pets_.tick();
    if (combo_ > 0) {
        comboIdle_ += core_.elapsed;
        if (comboIdle_ >= kComboWindow) EndCombo();
    }
}

void World::initLevelScripts() {
    if (!core_.logic) return;
    size_t n = entities_.size();
    for (size_t i = 0; i < n; ++i) {
        auto* s = dynamic_cast<HScriptEntity*>(entities_[i].get());
        if (!s || s->initialised || !inGroup(s, group::kLevelScript)) continue;
        s->initialised = true;
        s->initFrame = core_.frame;
        core_.journal.add("level", "Init " + s->module);
        core_.logic->CallTable(s->module, "Init", {});
    }
}

void World::tickLevelScripts() {
    if (!core_.logic) return;
    size_t n = entities_.size();
    for (size_t i = 0; i < n; ++i) {
        auto* s = dynamic_cast<HScriptEntity*>(entities_[i].get());
        if (!s || !s->initialised || s->initFrame >= core_.frame || !inGroup(s, group::kLevelScript)) continue;
        core_.logic->CallTable(s->module, "Update", {});
    }
}

void World::sceneLoaded() {
    // The previous scene's entities leave it but stay allocated (and inert), so no
    // handler can reach freed memory.
    for (auto& e : entities_) {
        if (e.get() == player_) continue;
        auto& st = state(e.get());
        st.groups.clear();
        st.removed = true;
    }
    pets_.sceneLoaded();
    combo_ = comboIdle_ = 0;
}

bool World::Damage(Entity* target, double amount, Entity* attacker, Hit hit) {
    if (!target) return false;
    auto& st = state(target);
    if (!st.inScene() || st.dead) {
        core_.journal.add("damage", "refused on " + tagOf(target));
        return false;
    }
    st.hp = std::max(0.0, st.hp - std::max(0.0, amount));
    core_.journal.add("damage", FormatNumber(amount) + " to " + tagOf(target) + " hp " + FormatNumber(st.hp));
    if (attacker == player_) {
        ++combo_;
        comboIdle_ = 0;
    }
    if (hit == Hit::Melee && attacker) raise(target, "MeleeHurt", {ref(attacker)});
    else raise(target, "FlyHit");
    if (st.hp <= 0 && !st.dead && !st.removed) kill(target);
    return true;
}

// The player's death raises msg_die, then msg_revive: the player's table starts the
// paid offer when the death loses the level (IsDeathLose) and a self-recovery when it
// does not, so the host raises it either way and records the answer. A dead enemy
// raises msg_die, then msg_drop, and leaves the scene. Any other actor (the crystal)
// raises msg_die and stays: the wave manager judges the defeat from its HP.
void World::kill(Entity* e) {
    auto& st = state(e);
    st.dead = true;
    core_.journal.add("death", tagOf(e));
    raise(e, "msg_die");
    if (e == player_) {
        Value loses = core_.logic ? core_.logic->CallFunction("IsDeathLose", {}) : Value();
        core_.journal.add("death", "death loses the level: " + std::string(loses.truthy() ? "yes" : "no"));
        raise(e, "msg_revive");
        return;
    }
    if (dynamic_cast<HEnemy*>(e)) {
        raise(e, "msg_drop");
        st.groups.clear();
        st.removed = true;
    }
}

void World::EndCombo() {
    if (combo_ <= 0) return;
    double n = combo_;
    combo_ = comboIdle_ = 0;
    core_.journal.add("combo", FormatNumber(n));
    if (!core_.logic) return;
    Value a[] = {n};
    core_.logic->CallFunction("cb_RefreshComboData", a);
}

bool World::touch(Entity* e) {
    auto* c = dynamic_cast<HInteractive*>(e);
    if (!c || !c->st.inScene() || !c->shown || !c->enabled || !core_.logic) {
        core_.journal.add("touch", "refused");
        return false;
    }
    core_.journal.add("touch", c->func);
    Value a[] = {ref(e), c->owner};
    core_.logic->CallFunction(c->func, a);
    return true;
}

Value World::saveState() const {
    auto t = std::make_shared<Table>();
    t->set("grade", player_->grade);
    t->set("exp", player_->exp);
    return t;
}

void World::loadState(const Value& state) {
    if (!state.isTable()) return;
    if (auto v = state.asTable()->get("grade"); v.isNumber()) player_->grade = v.asNumber();
    if (auto v = state.asTable()->get("exp"); v.isNumber()) player_->exp = v.asNumber();
}

HPlayer::HPlayer(World& world, HostCore& core, double id) : HEntity(core, id, "Player"), world_(world) {
    st.hostPlaced = true;
    apply(PlayerAttribute(core.difficulty));
}

// Experience counts towards the next grade; each grade reached takes its
// requirement off (the rest carries over) and raises msg_levelup.
void HPlayer::AddExp(double e) {
    if (!(e > 0)) return;
    exp += e;
    while (grade < kMaxGrade && core_.logic) {
        Value a[] = {grade};
        Value need = core_.logic->CallFunction("GetPlayerExpRequired", a);
        if (!need.isNumber() || !(need.asNumber() > 0)) break;
        if (exp < need.asNumber()) break;
        exp -= need.asNumber();
        grade += 1;
        core_.journal.add("grade", "player " + FormatNumber(grade));
        world_.raise(this, "msg_levelup");
    }
}

std::string HPlayer::GetCurPetName() { return world_.pets().key(); }
void HPlayer::SummonPet(std::string_view key) { world_.pets().summon(key); }
void HPlayer::DismissPet() { world_.pets().dismiss(); }

void HEnemy::AddShipment(Entity* p, std::string_view seat, bool gun) {
    if (!live("AddShipment")) return;
    if (!p) {
        core_.journal.error("AddShipment of nothing on " + tag());
        return;
    }
    note("AddShipment", std::string_view(tagOf(p)), seat, gun);
    seats[std::string(seat)] = p;
    seatGun[std::string(seat)] = gun;
    World::state(p).pos = st.pos;
}

// A dismounted passenger is set down where the carrier stands and stays in the
// scene as it was (registered, fighting, with its table): the wave can still be
// finished by killing it. The flag changes nothing here.
void HEnemy::RemoveShipment(Entity* p, bool flag) {
    if (!live("RemoveShipment")) return;
    if (p) note("RemoveShipment", std::string_view(tagOf(p)), flag);
    for (auto it = seats.begin(); it != seats.end(); ++it)
        if (it->second == p) {
            seatGun.erase(it->first);
            seats.erase(it);
            World::state(p).pos = st.pos;
            return;
        }
    core_.journal.add("shipment", "not carried by " + tag());
}

}  // namespace ck::headless
