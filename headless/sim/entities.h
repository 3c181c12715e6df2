// Headless actors: the state every call leaves, and the attached callback table.
// A removed entity stays valid and inert: the calls that would change it are
// journaled as plain lines and ignored, reads answer its last state, and no
// event reaches its table. At the next scene load its heavy parts (table,
// strings, lists) are released; the small shell stays, so a handle the logic
// still holds never reaches freed memory.
#pragma once

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/classes.h"
#include "host/entity_manager.h"
#include "headless/core.h"
#include "headless/sim/attributes.h"

namespace ck::headless {

class World;
struct Rail;
struct EntityCore;

// What the world needs to know of an entity without asking its C++ type.
enum class Kind : uint8_t { Player, Pet, Enemy, Crystal, Tower, Trap, Ward, Interactive, Script, Trigger, Water };

// Handlers of the attached table, resolved when it is attached and again whenever its
// change count has moved (a name written after attaching counts from then on): the
// frame handler, a trigger table's OnEnter and OnExit, and the handlers of the host's
// own events, each found on its first raising. Events the host raises itself are
// named by strings of static storage, so the slot of an event is found by its address,
// never by comparing names.
struct Handlers {
    HandlerRef update = nullptr, enter = nullptr, exit = nullptr;
    HandlerRef afterPhase = nullptr;  // an enemy's OnAfterPhase, called by name
    unsigned long long seen = 0;      // the table's change count they were resolved at
    struct Event {
        const char* name = nullptr;
        HandlerRef handler = nullptr;
    };
    // Distinct host events of one kind fit (an enemy class raises at most nine); beyond,
    // the oldest slot is taken again.
    static constexpr size_t kEvents = 16;
    Event events[kEvents];
    size_t nextEvent = 0;
};

// Triggers a scene may hold at most (the mine has 33).
inline constexpr size_t kMaxTriggers = 256;

struct EntityState {
    // What the frame's walks read of every actor comes first, on as few lines as it takes.
    Vector3 pos;
    uint32_t groups = 0;      // bit g: registered in group g
    bool removed = false;     // taken out of the scene, for good
    bool hostPlaced = false;  // in the scene without registration (the player, the pet)
    bool dead = false;        // killed; takes no damage until its HP is set back to its maximum
    bool frozen = false;      // PauseLogic(true)
    bool hasGoal = false;
    std::shared_ptr<LogicTable> callback;
    double dyingLeft = -1;            // seconds of the dying period left; -1 when not dying
    double attackWait = 0;            // seconds until it may strike again
    Entity* carrier = nullptr;        // riding on a seat
    double speed = 0;                 // scene units a second
    double damage = 0, attackRange = 0, attackInterval = 1;
    double detectRange = 0, attackAI = 0, moveAI = 0;
    Vector3 goal;                     // where it walks (road point, walk order)
    double burnLeft = 0;              // seconds of a lasting harm left
    // Where the trigger pass last tested it against every sphere, and the squared distance
    // it may move from there before any sphere's boundary can be crossed (negative: test
    // again), for the sphere set of that pass.
    Vector3 triggerAt;
    double triggerSlack2 = -1;
    unsigned long long triggerSpheres = 0;

    double id = 0;
    std::string kind;
    double hp = 100, maxHp = 100;
    double hpBonus = 0;  // the talent bonus within maxHp (the player, crystals)
    std::string attribute;
    double mass = 1, maxForce = 0, followPathForce = 0, avoidForce = 0, pushingForce = 0;
    Vector3 collider;
    bool stateBar = false;
    double exp = 0;
    double rotateY = 0;
    EntityCore* target = nullptr;     // what it fights this frame
    double burnDps = 0;               // the lasting harm's damage a second
    double burnClock = 0, burnOwed = 0;  // seconds since its last tick, and the damage due then
    double blowBuff = -1;             // AddBuff state its blows give the player; -1 none
    std::bitset<kMaxTriggers> inside;  // trigger slots it stands in, as last reported
    // Out of every sphere, as no trigger reports it.
    void leaveTriggers() {
        inside.reset();
        triggerSlack2 = -1;
    }

    bool inScene() const { return !removed && (hostPlaced || groups != 0); }
    bool dying() const { return dyingLeft >= 0; }
    bool inGroup(int g) const { return !removed && g >= 0 && g < 32 && (groups >> g & 1u); }
};

// The part of every headless entity that the world reads, whatever its kind.
struct EntityCore {
    EntityCore(Kind k, HostCore& h) : type(k), host(h) {}
    virtual ~EntityCore() = default;
    // Frees what a removed entity no longer needs once its scene is gone.
    virtual void reclaim() {
        if (st.callback) host.letGo.push_back(std::move(st.callback));
        std::string().swap(st.attribute);
        handlers = {};
    }
    // The kind first, on the line the walks read anyway; the handlers, read only of the
    // entities with a table, after the state.
    Kind type;
    EnemyClass cls{};  // an enemy's class
    Entity* self = nullptr;
    HostCore& host;
    EntityState st;
    Handlers handlers;

    // The handlers again, when the table has changed since they were resolved.
    void refreshHandlers() {
        if (st.callback && st.callback->changeCount() != handlers.seen) resolveHandlers();
    }
    // The handler of a host event (a name of static storage), resolved on its first raising.
    HandlerRef eventHandler(const char* event) {
        for (const Handlers::Event& e : handlers.events)
            if (e.name == event) return e.handler;
        if (!st.callback || !host.logic) return nullptr;
        Handlers::Event& slot = handlers.events[handlers.nextEvent++ % Handlers::kEvents];
        slot = {event, host.logic->ResolveEvent(*st.callback, event)};
        return slot.handler;
    }
    void resolveHandlers() {
        handlers = {};
        if (!st.callback || !host.logic) return;
        Entry& e = *host.logic;
        LogicTable& t = *st.callback;
        handlers.seen = t.changeCount();
        if (type == Kind::Trigger) {
            handlers.enter = e.ResolveField(t, "OnEnter");
            handlers.exit = e.ResolveField(t, "OnExit");
            return;
        }
        if (type != Kind::Script) handlers.update = e.ResolveUpdate(t);
        if (type == Kind::Enemy) handlers.afterPhase = e.ResolveMethod(t, "OnAfterPhase");
    }
};

// The maximum-HP talent bonus an entity of a kind takes (the player's, the crystals').
inline double MaxHpBonus(Kind k, const HostCore& core) {
    return k == Kind::Player ? core.playerMaxHpBonus : k == Kind::Crystal ? core.crystalMaxHpBonus : 0;
}

template <class Iface>
class HEntity : public Iface, public EntityCore {
public:
    HEntity(HostCore& core, double id, std::string kind, Kind type) : EntityCore(type, core), core_(core) {
        self = this;
        st.id = id;
        st.kind = std::move(kind);
    }

    double GetEntityId() override { return st.id; }
    Vector3 GetPos() override { return st.pos; }
    void SetPos(const Vector3& p) override {
        if (!live("SetPos")) return;
        st.pos = p;
        if (type == Kind::Player) st.hasGoal = false;  // a teleport ends the player's walk
    }
    double GetCurHP() override { return st.hp; }
    double GetMaxHP() override { return st.maxHp; }
    // HP stays within 0 and the maximum; only damage kills.
    void SetCurHP(double hp) override {
        if (!live("SetCurHP")) return;
        st.hp = std::clamp(hp, 0.0, st.maxHp);
        if (st.hp >= st.maxHp && !st.dying()) st.dead = false;
    }
    void SetMaxHP(double hp) override {
        if (!live("SetMaxHP")) return;
        st.maxHp = std::max(0.0, hp);
        st.hp = std::min(st.hp, st.maxHp);
    }
    void PlaySound(std::string_view path) override {
        if (live("PlaySound")) core_.journal.add("sound", path, " at ", st.kind, "#", st.id);
    }
    void BindEffect(std::string_view path, std::string_view bone, double loop) override {
        if (live("BindEffect"))
            core_.journal.add("effect", path, " on ", st.kind, "#", st.id, ":", bone, loop == -1 ? " kept" : "");
    }
    void BindFixEffect(std::string_view path, std::string_view bone, double loop) override {
        BindEffect(path, bone, loop);
    }
    void SetScriptCallback(std::shared_ptr<LogicTable> table) override {
        if (!live("SetScriptCallback")) return;
        if (st.callback) core_.letGo.push_back(std::move(st.callback));
        st.callback = std::move(table);
        resolveHandlers();
    }
    std::shared_ptr<LogicTable> GetScriptCallback() override { return st.callback; }
    void LoadAttribute(std::string_view id) override {
        if (!live("LoadAttribute")) return;
        const Attribute* a = FindAttribute(id, core_.difficulty);
        if (!a) {
            core_.journal.error("no attribute record " + std::string(id) + " for " + tag());
            return;
        }
        st.attribute = std::string(id);
        apply(*a);
    }
    void SetDetectRange(double r) override { set("SetDetectRange", st.detectRange, r); }
    void SetAttackAI(double m) override { set("SetAttackAI", st.attackAI, m); }
    void SetMoveAI(double m) override { set("SetMoveAI", st.moveAI, m); }
    void SetMass(double m) override { set("SetMass", st.mass, m); }
    void SetMaxForce(double f) override { set("SetMaxForce", st.maxForce, f); }
    void SetFollowPathForce(double f) override { set("SetFollowPathForce", st.followPathForce, f); }
    void SetNeightborAvoidForce(double f) override { set("SetNeightborAvoidForce", st.avoidForce, f); }
    void SetPushingForce(double f) override { set("SetPushingForce", st.pushingForce, f); }
    void SetColliderBox(double x, double y, double z) override { set("SetColliderBox", st.collider, Vector3{x, y, z}); }
    void EnableStateBar(bool on) override { set("EnableStateBar", st.stateBar, on); }
    const std::string& GetID() override { return st.attribute; }
    double GetExp() override { return st.exp; }
    void SetColor(double, double, double, double) override { live("SetColor"); }
    void SetRotateY(double degrees) override { set("SetRotateY", st.rotateY, degrees); }

    std::string tag() const { return st.kind + "#" + FormatNumber(st.id); }

protected:
    // A record sets the maximum and fills the HP to it, and the fighting values it gives.
    void apply(const Attribute& a) {
        st.hpBonus = MaxHpBonus(type, core_);
        st.maxHp = st.hp = a.maxHp + st.hpBonus;
        st.exp = a.exp;
        if (a.speed > 0) st.speed = a.speed;
        if (a.damage > 0) st.damage = a.damage;
        if (a.attackRange > 0) st.attackRange = a.attackRange;
        if (a.attackInterval > 0) st.attackInterval = a.attackInterval;
        // The ailment its blows put on the player: burning, frozen or poisoned.
        st.blowBuff = a.element == "fire" ? 0 : a.element == "ice" ? 2 : a.element == "poison" ? 4 : -1;
    }
    // A removed entity answers but changes no more; the call is a plain journal line.
    bool live(const char* call) {
        if (!st.removed) return true;
        core_.journal.add("entity", call, " on removed ", st.kind, "#", st.id);
        return false;
    }
    template <class T, class V>
    void set(const char* call, T& field, V&& v) {
        if (live(call)) field = std::forward<V>(v);
    }
    HostCore& core_;
};

class HPlayer : public HEntity<Player> {
public:
    HPlayer(World& world, HostCore& core, double id);
    const std::string& GetID() override {  // the player's kind id
        static const std::string kId = "ksr";
        return kId;
    }
    void EnableAutoAttack(bool on) override { set("EnableAutoAttack", autoAttack, on); }
    void SetCurGrade(double g) override { set("SetCurGrade", grade, g); }
    double GetCurGrade() override { return grade; }
    void AddExp(double e) override;
    std::string GetCurPetName() override;
    void SummonPet(std::string_view key) override;
    void DismissPet() override;
    void LoadWand(std::string_view name, double slot) override { wands[IntKey(slot)] = std::string(name); }
    std::string GetWand() override {
        auto it = wands.find(IntKey(attackSlot));
        return it == wands.end() || it->second.empty() ? "nowand" : it->second;
    }
    // The element the player attacks with, which the player sees.
    void SetAttackState(double slot) override {
        if (!live("SetAttackState")) return;
        attackSlot = slot;
        core_.journal.add("player", "attack state " + FormatNumber(slot));
    }
    double GetGoldFind() override { return goldFind; }
    bool IsLifeOver() override { return st.dead; }
    void ResetState() override;
    void PauseLogic(bool pause) override;
    void SetLightDir(const Vector3& d) override { set("SetLightDir", lightDir, d); }
    void fitDifficulty(double difficulty) { apply(PlayerAttribute(difficulty)); }

    // Grades have experience requirements up to this one.
    static constexpr double kMaxGrade = 100;

    bool autoAttack = false;
    double grade = 1, exp = 0, attackSlot = 0, goldFind = 1;
    Vector3 lightDir;
    Entity* attackOrder = nullptr;  // the enemy a touch told it to fight
    std::map<int, std::string> wands;

private:
    World& world_;
};

// An enemy keeps, besides its state, every call made on it in order ("SetModel path",
// "BindEffect path bone -1"), so that a test can read back how it was built. The calls
// are noted where the journal keeps its lines (tests, --trace), as readings of a run
// alike; a plain run notes none, so that steering an enemy builds no text.
class HEnemy : public HEntity<Enemy> {
public:
    HEnemy(HostCore& core, double id, EnemyClass c);
    EnemyClass Class() override { return cls; }
    // The goblins the factory gives no record still answer their kind's id.
    const std::string& GetID() override {
        static const std::string kWarrior = "gbl_ft", kArcher = "gbl_ac", kWitchDoctor = "gbl_wd", kNone;
        if (!st.attribute.empty()) return st.attribute;
        switch (cls) {
            case EnemyClass::GoblinWarrior: return kWarrior;
            case EnemyClass::GoblinArcher: return kArcher;
            case EnemyClass::GoblinWitchDoctor: return kWitchDoctor;
            default: return kNone;
        }
    }
    void SetModel(std::string_view p) override { note("SetModel", p); set("SetModel", model, std::string(p)); }
    void SetAnimSys(std::string_view p) override { note("SetAnimSys", p); set("SetAnimSys", animSys, std::string(p)); }
    void SetArrow(std::string_view p) override { note("SetArrow", p); set("SetArrow", arrow, std::string(p)); }
    void SetBuffImmune(double b, bool on) override {
        note("SetBuffImmune", b, on);
        std::optional<long long> buff = WholeIn(b, 0, 3);
        if (!buff) {
            core_.journal.error("SetBuffImmune of no buff " + FormatNumber(b) + " on " + tag());
            return;
        }
        set("SetBuffImmune", immune[static_cast<int>(*buff)], on);
    }
    void SetElement(double e) override { note("SetElement", e); set("SetElement", element, e); }
    void SetScale(double s) override { note("SetScale", s); set("SetScale", scale, s); }
    void SetAnimSpeed(double s) override { note("SetAnimSpeed", s); set("SetAnimSpeed", animSpeed, s); }
    void SetTriggerLevel(double s) override;
    void LoadPedestal(std::string_view p) override { note("LoadPedestal", p); set("LoadPedestal", pedestal, std::string(p)); }
    void SetWhirlwindParams(double a, double d, double b) override {
        note("SetWhirlwindParams", a, d, b);
        set("SetWhirlwindParams", whirlwindDamage, d);
    }
    void SetWaveParams(double a, double d) override { note("SetWaveParams", a, d); set("SetWaveParams", waveDamage, d); }
    void SetPathLine(std::string_view r) override { note("SetPathLine", r); set("SetPathLine", rail, std::string(r)); }
    void AddShipment(Entity* p, std::string_view seat, bool gun) override;
    void RemoveShipment(Entity* p, bool flag) override;
    double GetMaxSpeed() override { return maxSpeed; }
    void SetMaxSpeed(double v) override { note("SetMaxSpeed", v); set("SetMaxSpeed", maxSpeed, v); }
    void EnableCollision(bool on) override { note("EnableCollision", on); set("EnableCollision", collision, on); }
    // The amount of the blow about to land: it serves that one blow.
    void SetAttack(double d) override {
        note("SetAttack", d);
        if (live("SetAttack")) attack = d, blowSet = true;
    }
    Vector3 GetRefreshPoint() override;
    void SetMirrorElement(double c) override { note("SetMirrorElement", c); set("SetMirrorElement", mirror, c); }
    bool IsTriggerLevel(double s) override;
    void SetRoadPoint(const Vector3& p) override;
    void DieOver() override;
    void EnterBlindage(bool b) override { note("EnterBlindage", b); set("EnterBlindage", covered, b); }
    void reclaim() override {
        EntityCore::reclaim();
        std::string().swap(model), std::string().swap(animSys), std::string().swap(arrow);
        std::string().swap(pedestal), std::string().swap(rail);
        immune.clear();
        seats.clear();
        seatGun.clear();
        std::vector<std::string>().swap(calls);
    }

    // The shared calls, noted and then served as for every entity.
    void SetPos(const Vector3& p) override { note("SetPos", p); HEntity::SetPos(p); }
    void SetCurHP(double hp) override { note("SetCurHP", hp); HEntity::SetCurHP(hp); }
    void SetMaxHP(double hp) override { note("SetMaxHP", hp); HEntity::SetMaxHP(hp); }
    void BindEffect(std::string_view p, std::string_view bone, double loop) override {
        note("BindEffect", p, bone, loop);
        HEntity::BindEffect(p, bone, loop);
    }
    void BindFixEffect(std::string_view p, std::string_view bone, double loop) override {
        note("BindFixEffect", p, bone, loop);
        HEntity::BindEffect(p, bone, loop);
    }
    void SetScriptCallback(std::shared_ptr<LogicTable> table) override {
        note("SetScriptCallback");
        HEntity::SetScriptCallback(std::move(table));
    }
    void LoadAttribute(std::string_view id) override { note("LoadAttribute", id); HEntity::LoadAttribute(id); }
    void SetDetectRange(double r) override { note("SetDetectRange", r); HEntity::SetDetectRange(r); }
    void SetAttackAI(double m) override { note("SetAttackAI", m); HEntity::SetAttackAI(m); }
    void SetMoveAI(double m) override { note("SetMoveAI", m); HEntity::SetMoveAI(m); }
    void SetMass(double m) override { note("SetMass", m); HEntity::SetMass(m); }
    void SetMaxForce(double f) override { note("SetMaxForce", f); HEntity::SetMaxForce(f); }
    void SetFollowPathForce(double f) override { note("SetFollowPathForce", f); HEntity::SetFollowPathForce(f); }
    void SetNeightborAvoidForce(double f) override {
        note("SetNeightborAvoidForce", f);
        HEntity::SetNeightborAvoidForce(f);
    }
    void SetPushingForce(double f) override { note("SetPushingForce", f); HEntity::SetPushingForce(f); }
    void SetColliderBox(double x, double y, double z) override {
        note("SetColliderBox", x, y, z);
        HEntity::SetColliderBox(x, y, z);
    }
    void EnableStateBar(bool on) override { note("EnableStateBar", on); HEntity::EnableStateBar(on); }

    // Registration, noted by the entity manager.
    void noteGroup(double group) { note("AddEntityRef", group); }

    std::string model, animSys, arrow, pedestal, rail;
    std::map<int, bool> immune;
    std::map<std::string, Entity*> seats;  // seat name → passenger
    std::map<std::string, bool> seatGun;   // seat name → carried as the gun
    std::optional<double> element;         // the host element, once set
    double scale = 1, animSpeed = 1, whirlwindDamage = 0, waveDamage = 0, maxSpeed = 5, attack = 0, mirror = 0;
    bool collision = true;
    bool blowSet = false;          // SetAttack gave the next blow's amount
    long blows = 0;                // blows struck, for the kinds whose blows take turns
    long refreshTurn = 0;          // spawn points handed out so far
    bool born = false;             // its first frame in the fight has passed (the casters)
    double castClock = 0;          // seconds towards its next summon (the summoner)
    double castLeft = -1;          // seconds until a begun summon is made; -1 none
    double rumble = 0;             // seconds of running towards the next rumble (wagons)
    std::bitset<64> stages;        // routing stages marked, 1..63
    bool covered = false;          // EnterBlindage: takes no hits
    const Rail* onRail = nullptr;  // the rail it runs on, once started
    size_t railNext = 0;           // the rail point it runs to
    World* world = nullptr;
    std::vector<std::string> calls;
    // An enemy that keeps being steered stops adding lines here; its building is long noted.
    static constexpr size_t kMaxCalls = 256;

private:
    static std::string Arg(std::string_view s) { return std::string(s); }
    static std::string Arg(double d) { return FormatNumber(d); }
    static std::string Arg(bool b) { return b ? "true" : "false"; }
    static std::string Arg(const Vector3& v) { return v.ToString(); }
    template <class... A>
    void note(const char* call, const A&... args) {
        if (st.removed || calls.size() >= kMaxCalls || !core_.journal.keeping()) return;
        std::string line = call;
        ((line += ' ', line += Arg(args)), ...);
        calls.push_back(std::move(line));
    }
};

class HCrystal : public HEntity<CrystalTower> {
public:
    HCrystal(HostCore& core, double id) : HEntity(core, id, "CrystalTower", Kind::Crystal) {}
    void SetEffect(std::string_view p, double) override { set("SetEffect", effect, std::string(p)); }
    std::string effect;
};

class HTrap : public HEntity<Trap> {
public:
    HTrap(HostCore& core, double id, TrapLevelRecord r) : HEntity(core, id, "Trap", Kind::Trap), record(std::move(r)) {}
    const TrapLevelRecord& Record() override { return record; }
    TrapLevelRecord record;
    double age = 0;    // seconds since it was laid
    double fuse = -1;  // seconds until a set-off trap goes off; -1 when not set off
    double blasts = 0;
};

class HWard : public HEntity<Ward> {
public:
    HWard(HostCore& core, double id, WardLevelRecord r) : HEntity(core, id, "Ward", Kind::Ward), record(std::move(r)) {}
    const WardLevelRecord& Record() override { return record; }
    WardLevelRecord record;
    double age = 0;
};

class HInteractive : public HEntity<InteractiveEntity> {
public:
    HInteractive(HostCore& core, double id, std::string fn, Value ownerValue)
        : HEntity(core, id, "InteractiveEntity", Kind::Interactive), func(std::move(fn)), owner(std::move(ownerValue)) {}
    std::string GetFuncName() override { return func; }
    Value GetOwner() override { return owner; }
    // Into the kept text: a button changes its look often.
    void LoadEffect(std::string_view p) override {
        if (live("LoadEffect")) effect.assign(p);
    }
    void Show(bool s) override { set("Show", shown, s); }
    void Enable(bool e) override { set("Enable", enabled, e); }
    void FadeIn(double t) override {
        if (!live("FadeIn")) return;
        shown = true;
        fade = t;
    }
    // A fade out ends out of sight.
    void FadeOut(double t) override {
        if (!live("FadeOut")) return;
        shown = false;
        fade = -t;
    }
    void SetScale(double s) override { set("SetScale", scale, s); }
    std::string func, effect;
    Value owner;
    // Touchable from the start: the logic turns touches off where it wants none; a
    // hidden entity takes no touch.
    bool shown = true, enabled = true;
    double fade = 0, scale = 1;  // fade: seconds of the last fade, negative for a fade out
};

class HScriptEntity : public HEntity<ScriptEntity> {
public:
    HScriptEntity(HostCore& core, double id, std::string path, std::string name)
        : HEntity(core, id, "ScriptEntity", Kind::Script), module(std::move(path)), entityName(std::move(name)) {}
    std::string GetModulePath() override { return module; }
    std::string GetName() override { return entityName; }
    std::string module, entityName;
    bool initialised = false;
    long initFrame = 0;  // its Update starts on the frame after its Init
    // Its table's Update, found once and again whenever the logic's registry of tables has
    // changed; none while the logic has no such table.
    LogicTable* table = nullptr;
    HandlerRef update = nullptr;
    unsigned long long tablesSeen = ~0ull;
    void reclaim() override {
        EntityCore::reclaim();
        table = nullptr;
        update = nullptr;
        tablesSeen = ~0ull;
    }
};

class HTextTable : public TextTable {
public:
    void SetSize(double r, double c) override { rows = r; columns = c; }
    void SetFontSize(double s) override { fontSize = s; }
    void SetColumRatio(double, double) override {}
    void SetCaption(std::string_view n) override { caption = std::string(n); }
    void SetFontColor(double, double, double, double) override {}
    void AddFontStr(std::string_view key, double, double, double) override { cells.push_back(std::string(key)); }
    void AddFontText(const Value& t, double, double, double) override { cells.push_back(t.toString()); }
    void AddSymbol(std::string_view image, double, double) override { cells.push_back("[" + std::string(image) + "]"); }
    double rows = 0, columns = 0, fontSize = 0;
    std::string caption;
    std::vector<std::string> cells;
};

}  // namespace ck::headless
