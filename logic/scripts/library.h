// The shared script library: the enemy factory, the crystal and player placement,
// scripted sequences, timers and sound objects.
#pragma once

#include <memory>
#include <string>

#include "../core/module.h"
#include "actor_callback.h"

namespace ck {

class CrystalTower;
class InteractiveEntity;
class Player;

namespace scripts {

// ---- Crystal and player placement ------------------------------------------

// The crystal's callback table; each crystal gets its own copy of the prototype.
class cb_crystal : public CallbackTableOf<cb_crystal, ActorCallback> {
public:
    explicit cb_crystal(Game& game);

    bool m_bRecover = false;
    double m_recoverRate = 0.6;
    double m_recoverDur = 3;
    double m_maxHP = 0, m_curHP = 0;
    double m_hpToAdd = 0, m_hpAdded = 0;
    bool m_bShowWarning = false;
    double m_timer = 0;
    double m_step = 1;  // 1 waiting for the map marker, 2 marker shown

    void OnMeleeHurt(Entity* crystal, Entity* attacker);
    void OnFlyHit(Entity* crystal);
    void OnRecover(Entity* crystal);
    void OnNextWave(Entity*) {}
    void OnUpdate(Entity* crystal);

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

private:
    void Hit(Entity* crystal);
};

// ---- end of crystal and player placement -------------------------------------

class library : public Module {
public:
    explicit library(Game& game);

    // ---- Crystal and player placement ----------------------------------------
    double tick = 0;  // read by no script

    std::string crystalEffect = "scene/effects/characters/dec_crystal.fxp";
    std::string crystalDying = "scene/effects/characters/dec_crystal_pre.fxp";
    std::string crystalCrash = "scene/effects/characters/dec_crystal_die.fxp";
    std::string startIcon = "scene/effects/ui/ui_startmission_chs.fxp";
    std::string challengeIcon = "scene/effects/ui/ui_challenge_chs.fxp";
    std::string storeIcon = "scene/effects/ui/ui_store_chs.fxp";
    std::string g_language = "chs";  // the icon set, not the UI language

    // Collider sizes that a level module may replace for every later level.
    Vector3 PlayerSize{0.8, 2, 0.8};
    Vector3 CrystalSize{1.5, 5, 1.5};

    // The prototype of every crystal's table.
    scripts::cb_crystal& cb_crystal() const { return *cb_crystal_; }

    Player* setPlayer(const Vector3& pos);
    CrystalTower* addCrystal(const Vector3& pos);
    InteractiveEntity* add3dButton(const Vector3& pos, std::string_view effect, std::string_view func,
                                   const Value& level);
    void fadeOut();
    void fadeIn();
    void MovieScreen(bool b);
    void loadData();
    void cb_RefreshComboData(double maxcombo);
    void RefreshGoldData();
    void RefreshCrystalData();
    // ---- end of crystal and player placement ---------------------------------

private:
    void initPlacement();
    std::unique_ptr<scripts::cb_crystal> cb_crystal_;
};

}  // namespace scripts
}  // namespace ck
