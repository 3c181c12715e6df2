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

class cb_gbl_ft;
class cb_gbl_ac;
class cb_gbl_wd;
class cb_dw;
class cb_trl;
class cb_trl_mine;
class cb_cc;
class cb_sm;
class cb_cannon;
class cb_evil_cannon;
class cb_wagon;
class cb_evil_wagon;
class cb_abyss_demon_m;
class cb_abyss_demon_r;
class cb_demon;
struct EvilWagonPacks;

class actor_callback : public Module {
public:
    explicit actor_callback(Game& game);
    ~actor_callback() override;
    // The kill credit: score, the level player's experience, the lifetime kill count
    // and at most one kill achievement.
    void RefreshTotalKill(double level, Entity* actor);
    // The one shared player table, attached at every level load.
    const std::shared_ptr<scripts::PlayerCallback>& PlayerCallback() const { return playerCallback_; }

    // The prototype of every enemy kind but the summoner; each enemy gets a copy.
    const scripts::cb_gbl_ft& cb_gbl_ft() const { return *cb_gbl_ft_; }
    const scripts::cb_gbl_ac& cb_gbl_ac() const { return *cb_gbl_ac_; }
    const scripts::cb_gbl_wd& cb_gbl_wd() const { return *cb_gbl_wd_; }
    const scripts::cb_dw& cb_dw() const { return *cb_dw_; }
    const scripts::cb_trl& cb_trl() const { return *cb_trl_; }
    const scripts::cb_trl_mine& cb_trl_mine() const { return *cb_trl_mine_; }
    const scripts::cb_cc& cb_cc() const { return *cb_cc_; }
    const scripts::cb_sm& cb_sm() const { return *cb_sm_; }
    const scripts::cb_cannon& cb_cannon() const { return *cb_cannon_; }
    const scripts::cb_evil_cannon& cb_evil_cannon() const { return *cb_evil_cannon_; }
    const scripts::cb_wagon& cb_wagon() const { return *cb_wagon_; }
    const scripts::cb_evil_wagon& cb_evil_wagon() const { return *cb_evil_wagon_; }
    const scripts::cb_abyss_demon_m& cb_abyss_demon_m() const { return *cb_abyss_demon_m_; }
    const scripts::cb_abyss_demon_r& cb_abyss_demon_r() const { return *cb_abyss_demon_r_; }
    const scripts::cb_demon& cb_demon() const { return *cb_demon_; }
    // The elemental wagons' packs, which the enemy factory hands out.
    const scripts::EvilWagonPacks& evilWagonPacks() const { return *evilWagonPacks_; }

private:
    void makeEnemyPrototypes();  // with the enemy kinds' own files

    std::shared_ptr<scripts::PlayerCallback> playerCallback_;
    std::shared_ptr<scripts::cb_gbl_ft> cb_gbl_ft_;
    std::shared_ptr<scripts::cb_gbl_ac> cb_gbl_ac_;
    std::shared_ptr<scripts::cb_gbl_wd> cb_gbl_wd_;
    std::shared_ptr<scripts::cb_dw> cb_dw_;
    std::shared_ptr<scripts::cb_trl> cb_trl_;
    std::shared_ptr<scripts::cb_trl_mine> cb_trl_mine_;
    std::shared_ptr<scripts::cb_cc> cb_cc_;
    std::shared_ptr<scripts::cb_sm> cb_sm_;
    std::shared_ptr<scripts::cb_cannon> cb_cannon_;
    std::shared_ptr<scripts::cb_evil_cannon> cb_evil_cannon_;
    std::shared_ptr<scripts::cb_wagon> cb_wagon_;
    std::shared_ptr<scripts::cb_evil_wagon> cb_evil_wagon_;
    std::shared_ptr<scripts::cb_abyss_demon_m> cb_abyss_demon_m_;
    std::shared_ptr<scripts::cb_abyss_demon_r> cb_abyss_demon_r_;
    std::shared_ptr<scripts::cb_demon> cb_demon_;
    std::shared_ptr<scripts::EvilWagonPacks> evilWagonPacks_;
};

}  // namespace scripts
}  // namespace ck
