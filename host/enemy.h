#pragma once

#include "host/entity.h"

namespace ck {

enum class EnemyClass {
    GoblinWarrior, GoblinArcher, GoblinWitchDoctor, Troll, TrollMine, DarkWizard, Summoner,
    VoidWalker, SelfMurder, Carrier, Cannon, Clay, ClayRange,
};

const char* EnemyClassName(EnemyClass c);

// Calls that only some kinds answer are on every enemy; other kinds ignore them.
class Enemy : public Entity {
public:
    static constexpr unsigned kFamily = 4;
    using FamilyClass = Enemy;
    Enemy() { joinFamily(kFamily); }

    virtual EnemyClass Class() = 0;
    virtual void SetModel(std::string_view path) = 0;
    virtual void SetAnimSys(std::string_view path) = 0;
    virtual void SetArrow(std::string_view path) = 0;
    virtual void SetBuffImmune(double buff, bool immune) = 0;  // 0 burning, 1 cold, 2 frozen, 3 stun
    virtual void SetElement(double element) = 0;               // 0 fire, 1 ice
    virtual void SetScale(double s) = 0;
    virtual void SetAnimSpeed(double s) = 0;
    virtual void SetTriggerLevel(double stage) = 0;  // marks a routing stage; marks only grow
    virtual void LoadPedestal(std::string_view path) = 0;                       // Cannon
    virtual void SetWhirlwindParams(double a, double damage, double b) = 0;    // TrollMine
    virtual void SetWaveParams(double a, double damage) = 0;                   // TrollMine
    virtual void SetPathLine(std::string_view rail) = 0;                        // Carrier
    virtual void AddShipment(Entity* passenger, std::string_view seat, bool gun) = 0;  // Carrier
    virtual void RemoveShipment(Entity* passenger, bool flag) = 0;             // Carrier
    virtual double GetMaxSpeed() = 0;                                           // Carrier
    virtual void SetMaxSpeed(double v) = 0;                                     // Carrier
    virtual void EnableCollision(bool on) = 0;                                  // Carrier
    virtual void SetAttack(double damage) = 0;                                  // Troll
    virtual Vector3 GetRefreshPoint() = 0;                                      // DarkWizard, Summoner
    virtual void SetMirrorElement(double colour) = 0;                           // Summoner: 1 red, 2 blue

    // Steering and routing
    virtual bool IsTriggerLevel(double stage) = 0;  // stage marked by SetTriggerLevel
    // Move mode 1 walks to the last road point given; it is kept until the next call.
    virtual void SetRoadPoint(const Vector3& pos) = 0;
    // Ends the enemy at once without a death: no event, no drop; it stops counting as live.
    virtual void DieOver() = 0;
    virtual void EnterBlindage(bool covered) = 0;  // Carrier: under cover takes no hits
};

inline const char* EnemyClassName(EnemyClass c) {
    static const char* const names[] = {
        "GoblinWarrior", "GoblinArcher", "GoblinWitchDoctor", "Troll", "TrollMine", "DarkWizard", "Summoner",
        "VoidWalker", "SelfMurder", "Carrier", "Cannon", "Clay", "ClayRange",
    };
    return names[static_cast<int>(c)];
}

}  // namespace ck
