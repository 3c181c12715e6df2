/*
 * Keeps every entity in all_ from its making on, and walks the shorter live_ list of those in the
 * scene. Registration in groups brings an entity in; leaving the last group retires it, which only
 * marks it and lowers the counts, while compact() prunes the lists later. The logic is reached
 * through raise() by event name, fire() by resolved handler, and the frame passes for actors and
 * level scripts. A scene load retires all but the player and reclaims what the retired held, yet
 * their shells stay, because ids double as positions in all_.
 */
#include "headless/sim/world.h"

#include <algorithm>

#include "headless/sim/records.h"
#include "headless/sim/towers.h"

namespace ck::headless {

namespace {
Value ref(Entity* e) { return Value(static_cast<HostObject*>(e)); }
// A group number is both a bit of the 32-bit mask st.groups and an index into groups_, hence 0 to
// 31.
bool knownGroup(double g) { return WholeIn(g, 0, 31).has_value(); }
}  // namespace

World::World(HostCore& core) : core_(core) {
    // The frame's working lists, sized for a busy battle before it starts.
    reports_.reserve(256);
    spheres_.reserve(kMaxTriggers);
    actors_.reserve(256);
    struck_.reserve(16);
    near_.reserve(256);
    tickers_.reserve(256);
    fighters_.reserve(256);
    // The first id goes to the player, who stands at all_[0]. It is put into live_ by hand here,
    // because AddEntityRef leaves host-placed entities out of that list.
    auto p = std::make_unique<HPlayer>(*this, core_, nextId_++);
    player_ = p.get();
    live_.push_back(player_);
    ++liveChanges_;
    all_.push_back(std::move(p));
}

EntityCore* World::core(Entity* e, const char* call) {
    if (!e) {
        core_.journal.error(std::string(call) + " of nothing");
        return nullptr;
    }
    EntityCore* c = own(e);
    if (!c) core_.journal.error(std::string(call) + " of an object that is not an entity of this host");
    return c;
}

// An entity takes part in the scene from its first registration; registering again
// in a group it is in changes nothing.
void World::AddEntityRef(Entity* e, double group) {
    EntityCore* c = core(e, "AddEntityRef");
    if (!c) return;
    if (!knownGroup(group)) {
        core_.journal.error("AddEntityRef in no group: " + FormatNumber(group));
        return;
    }
    auto& st = c->st;
    // Removal is final: what the entity held is reclaimed at the next scene load, so it must not
    // come back into a group.
    if (st.removed) {
        core_.journal.add("entity", "AddEntityRef of removed ", st.kind, "#", st.id);
        return;
    }
    // Stands before the membership test, so an enemy is told of repeated registrations as well.
    if (c->type == Kind::Enemy) static_cast<HEnemy*>(c->self)->noteGroup(group);
    int g = static_cast<int>(group);
    if (st.groups >> g & 1u) return;
    // Read before the new bit is set; afterwards a first registration could not be told from a
    // later one, and live_ would miss the entity or hold it twice.
    bool wasIn = st.inScene();
    st.groups |= 1u << g;
    groups_[g].push_back(c);
    ++groupCount_[g];
    if (!wasIn && !st.hostPlaced) {
        live_.push_back(c);
        ++liveChanges_;
    }
}

// Out of its last group an entity has left the scene for good; a second removal is harmless.
void World::RemoveEntityRef(Entity* e, double group, bool) {
    EntityCore* c = core(e, "RemoveEntityRef");
    if (!c || !knownGroup(group)) return;
    auto& st = c->st;
    int g = static_cast<int>(group);
    if (!(st.groups >> g & 1u)) return;
    st.groups &= ~(1u << g);
    // The count is right at once, while the list keeps the pointer until compact(). GetEnemyCount
    // can therefore answer without pruning, and a walk under way does not have its members shifted
    // here.
    --groupCount_[g];
    dirty_ = true;
    if (st.groups == 0 && !st.hostPlaced) retire(*c);
}

void World::retire(EntityCore& c) {
    auto& st = c.st;
    // Lets an entity into retired_ once only, however many paths retire it.
    if (st.removed) return;
    for (int g = 0; g < 32; ++g)
        if (st.groups >> g & 1u) --groupCount_[g];
    st.groups = 0;
    st.removed = true;
    st.dyingLeft = -1;
    st.hasGoal = false;
    dirty_ = true;
    retired_.push_back(&c);
}

// Drops what left the scene from the walk and the group lists.
void World::compact() {
    if (!dirty_) return;
    dirty_ = false;
    // liveChanges_ rises only if something was really dropped, which spares walkLists() a rebuild
    // when an entity merely left one of its groups.
    if (std::erase_if(live_, [](EntityCore* c) { return !c->st.inScene(); }) > 0) ++liveChanges_;
    // A list longer than its count holds members that left: 5 listed against a count of 4 means
    // pruning, equal numbers mean the group is skipped.
    for (int g = 0; g < 32; ++g)
        if (groups_[g].size() != groupCount_[g])
            std::erase_if(groups_[g], [g](EntityCore* c) { return !c->st.inGroup(g); });
}

Entity* World::GetEnemy(double index) {
    // Pruned first, so that the index runs over present enemies only, in registration order.
    compact();
    auto& enemies = groups_[group::kEnemy];
    // Written as a negation so that NaN is turned away too. With 2 enemies, index 1.7 gives the
    // second and index 2 gives nullptr.
    if (!(index >= 0) || index >= static_cast<double>(enemies.size())) return nullptr;
    return enemies[static_cast<size_t>(index)]->self;
}

void World::DeActiveDefenseTower() {
    core_.journal.add("tower", "every tower off");
    // live_ may still hold entities removed since the last compaction, hence the test for removed.
    for (EntityCore* c : live_)
        if (c->type == Kind::Tower && !c->st.removed) static_cast<HDefenseTower*>(c->self)->active = false;
}

bool World::inGroup(Entity* e, int g) const {
    EntityCore* c = own(e);
    return c && c->st.inGroup(g);
}

std::vector<Entity*> World::group(int g) const {
    std::vector<Entity*> out;
    if (g < 0 || g >= 32) return out;
    for (EntityCore* c : groups_[g])
        if (c->st.inGroup(g)) out.push_back(c->self);
    return out;
}

Entity* World::find(double id) const {
    if (id >= 1 && id < nextId_) {
        // Ids are given in creation order, one apart.
        size_t i = static_cast<size_t>(id) - 1;
        // Id 5 sits at all_[4]. Comparing the id again refuses a fraction such as 5.5, which would
        // otherwise land on the same place. A removed entity is still found, as its shell stays.
        if (i < all_.size() && all_[i]->st.id == id) return all_[i]->self;
    }
    return nullptr;
}

void World::PlayEffect(std::string_view path, const Vector3& pos, double flag) {
    core_.journal.add("effect", path, " at ", pos, flag == -1 ? " loop" : "");
}

void World::LoadProperty(std::string_view path) {
    core_.journal.add("property", path);
    if (onLoadProperty) onLoadProperty(path);
}

void World::OnItemUse(double code) { core_.journal.add("itemuse", code); }

void World::BulletTime(double factor, double seconds) {
    // The negated comparisons also refuse NaN. Zero seconds are accepted and leave the game at
    // normal speed, as timeScale() needs time left.
    if (!(factor > 0 && factor <= 1) || !(seconds >= 0)) {
        core_.journal.error("BulletTime(" + FormatNumber(factor) + ", " + FormatNumber(seconds) +
                            "): the factor is above 0 and at most 1, the seconds not negative");
        return;
    }
    // A new call replaces the running bullet time; the seconds do not add up.
    bulletFactor_ = factor;
    bulletLeft_ = seconds;
    core_.journal.add("bullettime", FormatNumber(factor) + " for " + FormatNumber(seconds) + " s");
}

void World::realTimePassed(double dt) {
    if (bulletLeft_ <= 0) return;
    bulletLeft_ -= dt;
    // A small tolerance, so that a time of whole frames ends on its last frame.
    if (bulletLeft_ <= 1e-9) {
        bulletLeft_ = 0;
        core_.journal.add("bullettime", "over");
    }
}

// An entity made here is in no group yet; it joins the scene when the logic registers it through
// AddEntityRef.
Enemy& World::NewEnemy(EnemyClass kind) {
    auto& e = make<HEnemy>(kind);
    e.world = this;
    return e;
}
CrystalTower& World::NewCrystalTower() { return make<HCrystal>(); }
DefenseTower& World::NewDefenseTower() { return make<HDefenseTower>(); }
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
GameTrigger& World::NewGameTrigger() {
    // Does by hand what make() does, because a trigger's constructor also takes the world. The id
    // and the place in all_ must still go together, or lookups by id would miss.
    auto t = std::make_unique<HGameTrigger>(*this, core_, nextId_++);
    HGameTrigger& r = *t;
    all_.push_back(std::move(t));
    return r;
}
Water& World::NewWater() { return make<HWater>(); }
SplineCameraSpot& World::NewSplineCameraSpot() {
    // Camera spots, teaching prompts and vectors go to objects_ without an id, so find() and the
    // group walks do not know them. Each is held by its own pointer, so the returned reference
    // survives the list's growth.
    objects_.push_back(std::make_unique<HSplineSpot>(*this, core_));
    return static_cast<HSplineSpot&>(*objects_.back());
}
PlayerTeaching& World::NewPlayerTeaching() {
    objects_.push_back(std::make_unique<HPlayerTeaching>(core_));
    return static_cast<HPlayerTeaching&>(*objects_.back());
}
HostVector3& World::NewHostVector3(const Vector3& v) {
    objects_.push_back(std::make_unique<HHostVector3>(v));
    return static_cast<HHostVector3&>(*objects_.back());
}

Value World::raise(Entity* e, std::string_view event, std::initializer_list<Value> extra) {
    if (!e) return {};
    EntityCore* c = own(e);
    if (!c) {
        core_.journal.error("event " + std::string(event) + " raised on an object that is not an entity of this host");
        return {};
    }
    auto& st = c->st;
    // The logic may keep handles to removed entities, so an event for one is an ordinary case: it
    // is noted in the journal, not reported as an error.
    if (st.removed) {
        core_.journal.add("event", event, " to removed ", st.kind, "#", st.id, " dropped");
        return {};
    }
    if (!st.callback || !core_.logic) return {};
    LogicTable& table = *st.callback;  // kept to the frame's end if the handler replaces it
    Value args[8];
    size_t n = 0;
    // The entity itself is the handler's first argument; up to seven extra values follow in the
    // fixed array.
    args[n++] = ref(e);
    for (const Value& v : extra)
        if (n < std::size(args)) args[n++] = v;
    return core_.logic->RaiseEvent(table, event, Args(args, n));
}

Value World::raise(Entity* e, std::string_view event, const std::vector<Value>& extra) {
    // An initializer list cannot be built with a length known only at run time, so each length has
    // its own call. Values past the third are not passed on.
    switch (extra.size()) {
        case 0: return raise(e, event, {});
        case 1: return raise(e, event, {extra[0]});
        case 2: return raise(e, event, {extra[0], extra[1]});
        default: return raise(e, event, {extra[0], extra[1], extra[2]});
    }
}

void World::fire(EntityCore& c, const char* event, std::initializer_list<Value> extra) {
    if (c.st.removed || !c.st.callback || !core_.logic) return;
    // Refreshed before the lookup, so that the handler comes from the callback table the entity
    // has now.
    c.refreshHandlers();
    HandlerRef h = c.eventHandler(event);
    if (!h) return;
    LogicTable& table = *c.st.callback;  // kept to the frame's end if the handler replaces it
    Value args[4];
    size_t n = 0;
    args[n++] = ref(c.self);
    for (const Value& v : extra)
        if (n < std::size(args)) args[n++] = v;
    core_.logic->CallHandler(table, h, Args(args, n));
}

void World::tickActors() {
    if (!core_.logic) return;
    compact();
    walkLists();
    // Entities made during this pass start on the next frame: the list is the one made before.
    const size_t n = tickers_.size();
    for (size_t i = 0; i < n; ++i) {
        EntityCore* c = tickers_[i];
        // A handler earlier in this pass may have taken this entity out of the scene, so it is
        // asked again here.
        if (!c->st.inScene()) continue;
        c->refreshHandlers();
        HandlerRef h = c->handlers.update;
        if (!h) continue;
        Value a[] = {ref(c->self)};
        core_.logic->CallHandler(*c->st.callback, h, a);
    }
    if (combo_ > 0) {
        // With frames of 0.5 s a combo left idle from 0 ends on the fourth frame, when 2 s are
        // reached.
        comboIdle_ += core_.elapsed;
        if (comboIdle_ >= kComboWindow) EndCombo();
    }
}

// A kind never changes, so the lists hold while the walk is unchanged since they were made.
void World::walkLists() {
    // Relies on liveChanges_ rising with every change to live_; a change made without it would
    // leave both lists stale. The start value of listedAt_ matches no real count, so the first
    // call builds them.
    if (listedAt_ == liveChanges_) return;
    listedAt_ = liveChanges_;
    tickers_.clear();
    fighters_.clear();
    for (EntityCore* c : live_) {
        // Trigger volumes and level scripts have no frame handler here: their tables are
        // read by the trigger pass and the level scripts' own walk.
        if (c->type != Kind::Trigger && c->type != Kind::Script) tickers_.push_back(c);
        if (c->type == Kind::Player || c->type == Kind::Pet || c->type == Kind::Enemy || c->type == Kind::Tower)
            fighters_.push_back(c);
    }
}

void World::initLevelScripts() {
    if (!core_.logic) return;
    // The size is read again at each turn, so a script that another script's Init registers is
    // started in the same call.
    for (size_t i = 0; i < groups_[group::kLevelScript].size(); ++i) {
        EntityCore* c = groups_[group::kLevelScript][i];
        if (c->type != Kind::Script || !c->st.inGroup(group::kLevelScript)) continue;
        auto* s = static_cast<HScriptEntity*>(c->self);
        if (s->initialised) continue;
        // Set before Init runs, so that a path from Init back into this function does not start
        // the script twice.
        s->initialised = true;
        s->initFrame = core_.frame;
        core_.journal.add("level", "Init ", s->module);
        core_.logic->CallTable(s->module, "Init", {});
    }
}

void World::tickLevelScripts() {
    if (!core_.logic) return;
    size_t n = groups_[group::kLevelScript].size();
    for (size_t i = 0; i < n; ++i) {
        EntityCore* c = groups_[group::kLevelScript][i];
        if (c->type != Kind::Script || !c->st.inGroup(group::kLevelScript)) continue;
        auto* s = static_cast<HScriptEntity*>(c->self);
        // A script started on frame 10 gets its first Update on frame 11, even if both passes run
        // in one frame.
        if (!s->initialised || s->initFrame >= core_.frame) continue;
        Entry& logic = *core_.logic;
        // Table and method are looked up again only when the logic's table count has moved, not on
        // every frame.
        if (s->tablesSeen != logic.TablesChangeCount()) {
            s->tablesSeen = logic.TablesChangeCount();
            s->table = logic.FindTable(s->module);
            s->update = s->table ? logic.ResolveMethod(*s->table, "Update") : nullptr;
        }
        // Without a table or its Update the call by name tells the logic's own line.
        if (s->update) logic.CallHandler(*s->table, s->update, {});
        else logic.CallTable(s->module, "Update", {});
    }
}

void World::sceneLoaded(std::string_view file) {
    // The previous scene's entities leave it, and what those that left during it held
    // is released; their shells stay, so no handle the logic keeps reaches freed memory.
    // The pet goes with the scene without a dismissal: the logic keeps its summoned
    // pet's name and calls it out again in the next level.
    pets_.sceneLoaded();
    for (auto& e : all_)
        if (e.get() != player_) retire(*e);
    // Comes after the loop above, so it covers both what left during the scene and what the load
    // itself just retired.
    for (EntityCore* c : retired_) c->reclaim();
    retired_.clear();
    compact();
    for (auto& g : groups_) g.clear();
    // The player outlives the scene, so whatever points into the old one is cleared by hand: the
    // attack order, the walk goal and the triggers it stood in.
    player_->attackOrder = nullptr;
    player_->st.hasGoal = false;
    player_->st.leaveTriggers();
    triggers_.clear();
    goal_ = nullptr;
    combo_ = comboIdle_ = 0;
    bulletLeft_ = 0;
    // An empty name keeps the present scene data. A name without data sets scene_ to null, and
    // offMap() then answers false everywhere.
    if (!file.empty()) {
        scene_ = FindScene(file);
        if (!scene_) core_.journal.add("scene", "no scene data for ", file);
    }
}

void World::simulate(double dt) {
    compact();
    steer(dt);
    pets_.move(dt);
    fight(dt);
    pets_.fight(dt);
    // Combat may have retired entities, so the lists are pruned again before the trigger pass
    // walks them.
    compact();
    detectTriggers();
}

EntityCore* World::nearestEnemy(const Vector3& from, double range, bool living) {
    EntityCore* best = nullptr;
    // Starting at the squared range with <= below makes the range inclusive: at range 10 an enemy
    // exactly 10 away counts. Of two equally near, the later registered wins.
    double bestD2 = range * range;
    for (EntityCore* c : groups_[group::kEnemy]) {
        auto& st = c->st;
        if (!st.inGroup(group::kEnemy) || (living && (st.dead || st.dying()))) continue;
        // An enemy that its carrier covers cannot be picked, however near it is.
        if (st.carrier && c->type == Kind::Enemy && static_cast<HEnemy*>(c->self)->covered) continue;
        double d2 = from.Distance2(st.pos);
        if (d2 <= bestD2) {
            bestD2 = d2;
            best = c;
        }
    }
    return best;
}

// The character data of a difficulty: the enemies' records read it as they load, the
// player takes its health from it at once.
void World::setDifficulty(double d) {
    core_.difficulty = d;
    player_->fitDifficulty(d);
}

void World::maxHpBonusChanged() {
    // Walks all_ rather than live_, so a crystal that is made but not yet registered gets its new
    // maximum too.
    for (auto& e : all_) {
        EntityState& st = e->st;
        if (st.removed || (e->type != Kind::Player && e->type != Kind::Crystal)) continue;
        const double bonus = MaxHpBonus(e->type, core_);
        // hpBonus is the share already inside maxHp, so it comes off before the new one goes on. A
        // maximum of 110 with bonus 10 becomes 130 at bonus 30, and 100 at bonus 0, where an HP of
        // 105 drops to 100.
        st.maxHp = std::max(0.0, st.maxHp - st.hpBonus + bonus);
        st.hpBonus = bonus;
        st.hp = std::min(st.hp, st.maxHp);
    }
}

bool World::touch(Entity* e) {
    // The cast gives nullptr for a null entity and for one of another kind, so both end as a
    // refused touch.
    auto* c = dynamic_cast<HInteractive*>(e);
    if (!c || !c->st.inScene() || !c->shown || !c->enabled || !core_.logic) {
        core_.journal.add("touch", "refused");
        return false;
    }
    core_.journal.add("touch", c->func);
    Value a[] = {ref(e), c->owner};
    core_.logic->CallFunction(c->func, a);
    // True says that the function was called, not what it did.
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
    // Each value is taken only if it is a number, so a partial state leaves the other at what the
    // player has.
    if (auto v = state.asTable()->get("grade"); v.isNumber()) player_->grade = v.asNumber();
    if (auto v = state.asTable()->get("exp"); v.isNumber()) player_->exp = v.asNumber();
}

HPlayer::HPlayer(World& world, HostCore& core, double id) : HEntity(core, id, "Player", Kind::Player), world_(world) {
    // Keeps the player in the scene whatever its groups: AddEntityRef does not list it a second
    // time, and leaving its last group does not retire it.
    st.hostPlaced = true;
    FightValues f = PlayerFight();
    st.speed = f.speed;
    st.damage = f.damage;
    st.attackRange = f.attackRange;
    st.attackInterval = f.attackInterval;
    apply(PlayerAttribute(core.difficulty));
}

// Experience counts towards the next grade; each grade reached takes its
// requirement off (the rest carries over) and raises msg_levelup.
void HPlayer::AddExp(double e) {
    // Refuses zero, negative amounts and NaN, so experience cannot fall through this call.
    if (!(e > 0)) return;
    exp += e;
    while (grade < kMaxGrade && core_.logic) {
        Value a[] = {grade};
        Value need = core_.logic->CallFunction("GetPlayerExpRequired", a);
        // A requirement of 0 or less would be met at once and carry the player straight to the
        // highest grade, so it ends the loop like a missing one.
        if (!need.isNumber() || !(need.asNumber() > 0)) break;
        if (exp < need.asNumber()) break;
        // If grades 1 and 2 ask 100 and 120, a gain of 250 at grade 1 leaves 150, then 30, and the
        // player stands at grade 3.
        exp -= need.asNumber();
        grade += 1;
        core_.journal.add("grade", "player " + FormatNumber(grade));
        // Grade and experience are already settled for this step, so the hook and then the event's
        // handler read the new values.
        if (world_.onLevelUp) world_.onLevelUp();
        world_.raise(this, "msg_levelup");
    }
}

std::string HPlayer::GetCurPetName() { return world_.pets().key(); }
void HPlayer::SummonPet(std::string_view key) { world_.pets().summon(key); }
void HPlayer::DismissPet() { world_.pets().dismiss(); }

}  // namespace ck::headless
