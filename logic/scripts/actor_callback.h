// The protocol every actor's table follows, and the player's own table.
#pragma once

#include <memory>

#include "host/entity_manager.h"
#include "logic/core/callback_table.h"
#include "logic/core/module.h"

namespace ck {

class Global;
class Player;
class Pet;

namespace scripts {

struct PetRecord;

// A callback table that reaches the game. Copies made with `new` share the game,
// as they share the prototype's methods.
class ActorCallback : public CallbackTable {
public:
    explicit ActorCallback(Game& game) : game_(&game) {}

protected:
    Game& game() const { return *game_; }
    Host& host() const;
    Global& global() const;
    double ElapsedTime() const;
    void Print(std::string_view text) const;

private:
    Game* game_;
};

class PlayerCallback : public CallbackTableOf<PlayerCallback, ActorCallback> {
public:
    explicit PlayerCallback(Game& game);

    EntityManager* m_entMgr = nullptr;
    Player* m_actor = nullptr;
    bool m_bDead = false;
    bool m_bWaitPayRevive = false;
    bool m_bShowRevive = false;
    double m_recoverDur = 33;
    double m_revTimeCount = 0;
    double m_iCount = 0;
    bool m_bLose = false;
    bool m_bRecover = false;
    bool m_bInRecoverState = false;
    bool m_bRevive = false;
    double m_timer = 0;
    double m_maxHP = 0, m_curHP = 0;
    double m_hpToAdd = 0, m_hpAdded = 0;
    double m_recoverRate = 1;
    Pet* m_curpet = nullptr;
    // The free-diamond bar: not saved, and left alone by reset, so it carries over.
    bool m_bAddCrystal = false;
    double m_addCrystalFullPoint = 600;
    double m_crystalRate = 0;
    double m_crystalTimer = 0;
    double m_crystalCurPoint = 0;

    void reset();
    // The record of the summoned pet in the catalogue, or none.
    const PetRecord* GetPetProperty();

    void OnLevelUp(Entity* actor);
    void OnAddBuff(Entity* actor, double state);
    void OnNextWave(Entity*) {}
    void OnRevive(Entity* actor);
    void OnRecover(Entity* actor);
    void OnUpdate(Entity* actor);
    void OnMeleeHurt(Entity* player, Entity* enemy);
    void OnFlyHit(Entity* actor);
    void OnSpell(Entity*) {}
    void OnIdle(Entity*) {}
    void OnEnterRun(Entity*) {}
    void OnExitRun(Entity*) {}
    void OnRun(Entity*) {}
    void OnStep1(Entity* actor) { Footstep(actor); }
    void OnStep2(Entity* actor) { Footstep(actor); }
    void OnAtk(Entity* actor);
    void OnDie(Entity* actor);
    // The death's own recovery where a death does not lose the level.
    void StartSelfRecovery(Entity* actor);

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

private:
    void Footstep(Entity* actor);
    void HurtCry(Entity* actor);
    void EndOffer();
    void DropPendingPress();
    void PlayResurrection(Entity* actor);
    void ShowTimeCount();
    void CountSeconds(double dt);
};

class actor_callback : public Module {
public:
    explicit actor_callback(Game& game);
    // The one shared player table, attached at every level load.
    const std::shared_ptr<scripts::PlayerCallback>& PlayerCallback() const { return playerCallback_; }

private:
    std::shared_ptr<scripts::PlayerCallback> playerCallback_;
};

}  // namespace scripts
}  // namespace ck
