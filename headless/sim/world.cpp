#include "world.h"

#include <algorithm>

#include "../../logic/core/callback_table.h"

namespace ck::headless {

double AttributeMaxHp(std::string_view id) {
    if (id == "crystal") return 1000;
    if (id.starts_with("trl") || id.starts_with("troll")) return 600;
    if (id.starts_with("boss") || id.starts_with("sm")) return 3000;
    return 100;
}

double AttributeExp(std::string_view id) {
    if (id.starts_with("trl") || id.starts_with("troll")) return 60;
    if (id.starts_with("boss") || id.starts_with("sm")) return 500;
    return 10;
}

World::World(HostCore& core) : core_(core) {
    auto p = std::make_unique<HPlayer>(core_, nextId_++, "Player");
    p->st.maxHp = p->st.hp = 500;
    player_ = p.get();
    entities_.push_back(std::move(p));
}

template <class T, class... A>
T& World::make(A&&... args) {
    auto e = std::make_unique<T>(core_, nextId_++, std::forward<A>(args)...);
    T& ref = *e;
    entities_.push_back(std::move(e));
    return ref;
}

EntityState& World::state(Entity* e) { return dynamic_cast<EntityCore&>(*e).st; }

void World::AddEntityRef(Entity* e, double group) {
    if (!e) {
        core_.journal.error("AddEntityRef of nothing");
        return;
    }
    auto& st = state(e);
    if (st.removed) {
        core_.journal.error("AddEntityRef of removed entity " + FormatNumber(st.id));
        return;
    }
    ++st.groups[FormatNumber(group)];
}

void World::RemoveEntityRef(Entity* e, double group, bool) {
    if (!e) {
        core_.journal.error("RemoveEntityRef of nothing");
        return;
    }
    auto& st = state(e);
    st.groups.erase(FormatNumber(group));
    if (st.groups.empty() && e != player_) st.removed = true;
}

bool World::inGroup(Entity* e, int g) const {
    auto* c = dynamic_cast<EntityCore*>(e);
    return c && !c->st.removed && c->st.groups.count(FormatNumber(g)) > 0;
}

std::vector<Entity*> World::group(int g) const {
    std::vector<Entity*> out;
    for (const auto& e : entities_)
        if (inGroup(e.get(), g)) out.push_back(e.get());
    return out;
}

double World::GetEnemyCount() {
    double n = 0;
    for (auto* e : group(group::kEnemy))
        if (e->GetCurHP() > 0) ++n;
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
        core_.journal.add("event", std::string(event) + " to removed entity " + FormatNumber(st.id) + " dropped");
        return {};
    }
    if (!st.callback || !core_.logic) return {};
    std::shared_ptr<CallbackTable> keep = st.callback;  // the handler may replace the table
    extra.insert(extra.begin(), Value(static_cast<HostObject*>(e)));
    return core_.logic->RaiseEvent(*keep, event, extra);
}

void World::tickActors() {
    if (!core_.logic) return;
    // Entities made during this pass start on the next frame.
    size_t n = entities_.size();
    for (size_t i = 0; i < n; ++i) {
        Entity* e = entities_[i].get();
        auto& st = state(e);
        if (st.removed || !st.callback || dynamic_cast<HScriptEntity*>(e)) continue;
        if (st.groups.empty() && e != player_) continue;
        std::shared_ptr<CallbackTable> keep = st.callback;
        Value a[] = {Value(static_cast<HostObject*>(e))};
        core_.logic->UpdateCallback(*keep, a);
    }
}

void World::initLevelScripts() {
    if (!core_.logic) return;
    size_t n = entities_.size();
    for (size_t i = 0; i < n; ++i) {
        auto* s = dynamic_cast<HScriptEntity*>(entities_[i].get());
        if (!s || s->initialised || !inGroup(s, group::kLevelScript)) continue;
        s->initialised = true;
        core_.journal.add("level", "Init " + s->module);
        core_.logic->CallTable(s->module, "Init", {});
    }
}

void World::tickLevelScripts() {
    if (!core_.logic) return;
    size_t n = entities_.size();
    for (size_t i = 0; i < n; ++i) {
        auto* s = dynamic_cast<HScriptEntity*>(entities_[i].get());
        if (!s || !s->initialised || !inGroup(s, group::kLevelScript)) continue;
        core_.logic->CallTable(s->module, "Update", {});
    }
}

void World::sceneLoaded() {
    // Entities of the previous scene stay allocated (and inert) so that no handler
    // can reach freed memory; only their registrations go.
    for (auto& e : entities_) {
        if (e.get() == player_) continue;
        auto& st = state(e.get());
        if (dynamic_cast<HScriptEntity*>(e.get()) && !st.removed) continue;
        st.groups.clear();
        st.removed = true;
    }
}

bool World::touch(Entity* e) {
    auto* c = dynamic_cast<HInteractive*>(e);
    if (!c || c->st.removed || !c->enabled || !core_.logic) {
        core_.journal.add("touch", "refused");
        return false;
    }
    Value a[] = {Value(static_cast<HostObject*>(e)), c->owner};
    core_.logic->CallFunction(c->func, a);
    return true;
}

}  // namespace ck::headless
