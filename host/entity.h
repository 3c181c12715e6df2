// Scene actors. Every actor answers the shared calls; kinds add their own.
// The host owns every entity; the logic holds non-owning pointers.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/value.h"
#include "host/vector3.h"

namespace ck {

class Entity : public HostObject {
public:
    static constexpr unsigned kFamily = 1;
    using FamilyClass = Entity;
    Entity() { joinFamily(kFamily); }

    virtual double GetEntityId() = 0;  // host-wide unique id

    virtual Vector3 GetPos() = 0;
    virtual void SetPos(const Vector3& pos) = 0;
    virtual double GetCurHP() = 0;
    virtual double GetMaxHP() = 0;
    virtual void SetCurHP(double hp) = 0;
    virtual void SetMaxHP(double hp) = 0;
    virtual void PlaySound(std::string_view path) = 0;
    virtual void BindEffect(std::string_view path, std::string_view bone, double loop) = 0;  // 0 once, -1 kept
    virtual void BindFixEffect(std::string_view path, std::string_view bone, double loop) = 0;
    // From now on mapped events and the frame call reach the table; later writes to it count at once.
    // The host shares ownership of the table while the entity exists.
    virtual void SetScriptCallback(std::shared_ptr<LogicTable> table) = 0;
    virtual std::shared_ptr<LogicTable> GetScriptCallback() = 0;
    virtual void LoadAttribute(std::string_view id) = 0;  // afterwards GetMaxHP reports the record's
    virtual void SetDetectRange(double range) = 0;
    virtual void SetAttackAI(double mode) = 0;  // 0 crystal, 1 boss, 2 trolls/dark wizards, 3 colour trend
    virtual void SetMoveAI(double mode) = 0;    // 0 boss, 1 trend
    virtual void SetMass(double m) = 0;
    virtual void SetMaxForce(double f) = 0;
    virtual void SetFollowPathForce(double f) = 0;
    virtual void SetNeightborAvoidForce(double f) = 0;
    virtual void SetPushingForce(double f) = 0;
    virtual void SetColliderBox(double x, double y, double z) = 0;
    virtual void EnableStateBar(bool on) = 0;
    // Attribute / kind id; asked on every blow, so it is held, not built.
    virtual const std::string& GetID() = 0;
    virtual double GetExp() = 0;
    virtual void SetColor(double r, double g, double b, double a) = 0;
    virtual void SetRotateY(double degrees) = 0;  // turn about the vertical axis
};

class Player : public Entity {
public:
    static constexpr unsigned kFamily = 2;
    using FamilyClass = Player;
    Player() { joinFamily(kFamily); }

    virtual void EnableAutoAttack(bool on) = 0;
    virtual void SetCurGrade(double grade) = 0;
    virtual double GetCurGrade() = 0;
    virtual void AddExp(double exp) = 0;  // a new grade raises msg_levelup on the player's table
    virtual std::string GetCurPetName() = 0;  // "" when none
    virtual void SummonPet(std::string_view key) = 0;
    virtual void DismissPet() = 0;
    virtual void LoadWand(std::string_view name, double slot) = 0;
    virtual std::string GetWand() = 0;  // the staff of the element it attacks with, "nowand" when none
    virtual void SetAttackState(double slot) = 0;
    virtual double GetGoldFind() = 0;
    virtual bool IsLifeOver() = 0;
    virtual void ResetState() = 0;           // drops the current action
    virtual void PauseLogic(bool pause) = 0;  // true: the player stands still and takes no orders
    virtual void SetLightDir(const Vector3& direction) = 0;
};

// The summoned pet in the scene.
class PetActor : public Entity {
public:
    static constexpr unsigned kFamily = 8;
    using FamilyClass = PetActor;
    PetActor() { joinFamily(kFamily); }

    virtual void SetMaxGrade(double grade) = 0;
    virtual double GetCurGrade() = 0;
    virtual double GetCurLP() = 0;
    virtual double GetMaxLP() = 0;
    virtual void SetCurLP(double lp) = 0;
};

}  // namespace ck
