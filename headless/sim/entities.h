// Headless actors: the state every call leaves, and the attached callback table.
// A removed entity stays valid and inert: calls on it are recorded and ignored.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "../../host/classes.h"
#include "../../host/entity_manager.h"
#include "../core.h"

namespace ck::headless {

struct EntityState {
    double id = 0;
    std::string kind;
    Vector3 pos;
    double hp = 100, maxHp = 100;
    std::shared_ptr<CallbackTable> callback;
    std::string attribute;
    double detectRange = 0, attackAI = 0, moveAI = 0;
    double mass = 1, maxForce = 0, followPathForce = 0, avoidForce = 0, pushingForce = 0;
    Vector3 collider;
    bool stateBar = false;
    double exp = 0;
    bool removed = false;  // taken out of the scene
    std::map<std::string, int, std::less<>> groups;  // group → registrations
};

// The part of every headless entity that the world reads, whatever its kind.
struct EntityCore {
    virtual ~EntityCore() = default;
    EntityState st;
};

template <class Iface>
class HEntity : public Iface, public EntityCore {
public:
    HEntity(HostCore& core, double id, std::string kind) : core_(core) {
        st.id = id;
        st.kind = std::move(kind);
    }

    double GetEntityId() override { return st.id; }
    Vector3 GetPos() override { return st.pos; }
    void SetPos(const Vector3& p) override { if (live("SetPos")) st.pos = p; }
    double GetCurHP() override { return st.hp; }
    double GetMaxHP() override { return st.maxHp; }
    void SetCurHP(double hp) override { if (live("SetCurHP")) st.hp = hp; }
    void SetMaxHP(double hp) override { if (live("SetMaxHP")) st.maxHp = hp; }
    void PlaySound(std::string_view path) override {
        if (live("PlaySound")) core_.journal.add("sound", std::string(path) + " at " + tag());
    }
    void BindEffect(std::string_view path, std::string_view bone, double loop) override {
        if (live("BindEffect")) core_.journal.add("effect", std::string(path) + " on " + tag() + ":" + std::string(bone) + (loop == -1 ? " kept" : ""));
    }
    void BindFixEffect(std::string_view path, std::string_view bone, double loop) override {
        BindEffect(path, bone, loop);
    }
    void SetScriptCallback(std::shared_ptr<CallbackTable> table) override {
        if (live("SetScriptCallback")) st.callback = std::move(table);
    }
    std::shared_ptr<CallbackTable> GetScriptCallback() override { return st.callback; }
    void LoadAttribute(std::string_view id) override;
    void SetDetectRange(double r) override { if (live("SetDetectRange")) st.detectRange = r; }
    void SetAttackAI(double m) override { if (live("SetAttackAI")) st.attackAI = m; }
    void SetMoveAI(double m) override { if (live("SetMoveAI")) st.moveAI = m; }
    void SetMass(double m) override { st.mass = m; }
    void SetMaxForce(double f) override { st.maxForce = f; }
    void SetFollowPathForce(double f) override { st.followPathForce = f; }
    void SetNeightborAvoidForce(double f) override { st.avoidForce = f; }
    void SetPushingForce(double f) override { st.pushingForce = f; }
    void SetColliderBox(double x, double y, double z) override { st.collider = {x, y, z}; }
    void EnableStateBar(bool on) override { st.stateBar = on; }
    std::string GetID() override { return st.attribute; }
    double GetExp() override { return st.exp; }
    void SetColor(double, double, double, double) override {}

protected:
    bool live(const char* call) {
        if (!st.removed) return true;
        core_.journal.error(std::string("call ") + call + " on removed entity " + tag());
        return false;
    }
    std::string tag() const { return st.kind + "#" + FormatNumber(st.id); }
    HostCore& core_;
};

// Host attribute records: max HP and experience per id (this game's own headless values).
double AttributeMaxHp(std::string_view id);
double AttributeExp(std::string_view id);

template <class Iface>
void HEntity<Iface>::LoadAttribute(std::string_view id) {
    if (!live("LoadAttribute")) return;
    st.attribute = std::string(id);
    st.maxHp = AttributeMaxHp(id);
    st.exp = AttributeExp(id);
}

class HPlayer : public HEntity<Player> {
public:
    using HEntity::HEntity;
    void EnableAutoAttack(bool on) override { autoAttack = on; }
    void SetCurGrade(double g) override { grade = g; }
    double GetCurGrade() override { return grade; }
    void AddExp(double e) override { exp += e; }
    std::string GetCurPetName() override { return pet; }
    void SummonPet(std::string_view key) override { pet = std::string(key); }
    void DismissPet() override { pet.clear(); }
    void LoadWand(std::string_view name, double slot) override { wands[static_cast<int>(slot)] = std::string(name); }
    void SetAttackState(double slot) override { attackSlot = slot; }
    double GetGoldFind() override { return goldFind; }
    bool IsLifeOver() override { return st.hp <= 0; }

    bool autoAttack = false;
    double grade = 1, exp = 0, attackSlot = 0, goldFind = 1;
    std::string pet;
    std::map<int, std::string> wands;
};

class HEnemy : public HEntity<Enemy> {
public:
    HEnemy(HostCore& core, double id, EnemyClass c) : HEntity(core, id, EnemyClassName(c)), cls(c) {}
    EnemyClass Class() override { return cls; }
    void SetModel(std::string_view p) override { model = std::string(p); }
    void SetAnimSys(std::string_view p) override { animSys = std::string(p); }
    void SetArrow(std::string_view p) override { arrow = std::string(p); }
    void SetBuffImmune(double b, bool on) override { immune[static_cast<int>(b)] = on; }
    void SetElement(double e) override { element = e; }
    void SetScale(double s) override { scale = s; }
    void SetAnimSpeed(double s) override { animSpeed = s; }
    void SetTriggerLevel(double s) override { triggerLevel = s; }
    void LoadPedestal(std::string_view p) override { pedestal = std::string(p); }
    void SetWhirlwindParams(double, double d, double) override { whirlwindDamage = d; }
    void SetWaveParams(double, double d) override { waveDamage = d; }
    void SetPathLine(std::string_view r) override { rail = std::string(r); }
    void AddShipment(Entity* p, std::string_view seat, bool) override { seats[std::string(seat)] = p; }
    void RemoveShipment(Entity* p, bool) override {
        for (auto it = seats.begin(); it != seats.end(); ++it)
            if (it->second == p) { seats.erase(it); break; }
    }
    double GetMaxSpeed() override { return maxSpeed; }
    void SetMaxSpeed(double v) override { maxSpeed = v; }
    void EnableCollision(bool on) override { collision = on; }
    void SetAttack(double d) override { attack = d; }
    Vector3 GetRefreshPoint() override { return st.pos.Add({2, 0, 2}); }
    void SetMirrorElement(double c) override { mirror = c; }

    EnemyClass cls;
    std::string model, animSys, arrow, pedestal, rail;
    std::map<int, bool> immune;
    std::map<std::string, Entity*> seats;
    double element = 0, scale = 1, animSpeed = 1, triggerLevel = 0, whirlwindDamage = 0, waveDamage = 0,
           maxSpeed = 5, attack = 0, mirror = 0;
    bool collision = true;
};

class HCrystal : public HEntity<CrystalTower> {
public:
    using HEntity::HEntity;
    void SetEffect(std::string_view p, double) override { effect = std::string(p); }
    std::string effect;
};

class HDefenseTower : public HEntity<DefenseTower> {
public:
    using HEntity::HEntity;
    void SetEffect(std::string_view u, std::string_view t, std::string_view a) override {
        unbuilt = u; transition = t; activeLook = a;
    }
    void SetActiveEffect(std::string_view p) override { activeLook = std::string(p); }
    void SetAttackInterval(double s) override { interval = s; }
    void SetAttributeId(std::string_view id) override { st.attribute = std::string(id); }
    void ActiveTower() override { active = true; }
    void DeactiveTower() override { active = false; }
    bool IsActive() override { return active; }
    double GetAttackRange() override { return range; }
    std::string unbuilt, transition, activeLook;
    double interval = 1, range = 15;
    bool active = false;
};

class HTrap : public HEntity<Trap> {
public:
    HTrap(HostCore& core, double id, TrapLevelRecord r) : HEntity(core, id, "Trap"), record(std::move(r)) {}
    const TrapLevelRecord& Record() override { return record; }
    TrapLevelRecord record;
};

class HWard : public HEntity<Ward> {
public:
    HWard(HostCore& core, double id, WardLevelRecord r) : HEntity(core, id, "Ward"), record(std::move(r)) {}
    const WardLevelRecord& Record() override { return record; }
    WardLevelRecord record;
};

class HInteractive : public HEntity<InteractiveEntity> {
public:
    HInteractive(HostCore& core, double id, std::string fn, Value ownerValue)
        : HEntity(core, id, "InteractiveEntity"), func(std::move(fn)), owner(std::move(ownerValue)) {}
    std::string GetFuncName() override { return func; }
    Value GetOwner() override { return owner; }
    void LoadEffect(std::string_view p) override { effect = std::string(p); }
    void Show(bool s) override { shown = s; }
    void Enable(bool e) override { enabled = e; }
    void FadeIn(double t) override { shown = true; fade = t; }
    void FadeOut(double t) override { fade = -t; }
    void SetScale(double s) override { scale = s; }
    std::string func, effect;
    Value owner;
    bool shown = true, enabled = false;
    double fade = 0, scale = 1;
};

class HScriptEntity : public HEntity<ScriptEntity> {
public:
    HScriptEntity(HostCore& core, double id, std::string path, std::string name)
        : HEntity(core, id, "ScriptEntity"), module(std::move(path)), entityName(std::move(name)) {}
    std::string GetModulePath() override { return module; }
    std::string GetName() override { return entityName; }
    std::string module, entityName;
    bool initialised = false;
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
