// scripts/levels/drawingroom: a walk-around hub that no scene loads: the player walks
// between 3D start, store and challenge buttons. The module's places, button kind and
// click functions live in drawingroom_module; its click functions take their names
// (over the start menu's) only when the module runs.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "host/vector3.h"
#include "logic/scripts/levels/level_table.h"
#include "logic/core/routes.h"

namespace ck {
class InteractiveEntity;
}

namespace ck::scripts::levels {

// This module's MenuTrigger: it takes its click function and look, acts only while
// switched on and leaves the player's action alone.
class DrawingroomTrigger : public LogicTable {
public:
    explicit DrawingroomTrigger(Game& game);
    DrawingroomTrigger(const DrawingroomTrigger& other);
    DrawingroomTrigger& operator=(const DrawingroomTrigger&) = delete;
    ~DrawingroomTrigger() override;

    void init(const TouchFunction& func, std::string_view effect);
    void Update();

    Vector3 m_vPos;
    Entity* m_Player = nullptr;
    InteractiveEntity* m_startButton = nullptr;
    bool m_switch = false;
    std::optional<bool> bShowButton;

private:
    Game* game_;
};

class drawingroom_module : public Module {
public:
    explicit drawingroom_module(Game& game) : Module(game) {}

    Vector3 pos_crystal{0.13, 3.92, -23.07};
    Vector3 pos_store{46.65, 8, -8.96};
    Vector3 pos_challenge{-45.66, 8.71, -11.38};
    Vector3 pos_fistWand{0.66, 5.27, 10.67};
    std::string crystalEffect_ch = "scene/effects/characters/xiaoshuijing.fxp";      // challenge opened
    std::string crystalEffect_ch_un = "scene/effects/characters/xiaoshuijing01.fxp";  // closed

    void OnStartClicked(const Value& button, const Value& owner);
    void OnStoreClicked(const Value& button, const Value& owner);
    void OnChallengeClicked(const Value& button, const Value& owner);
    void OnTouch(const Value& button, const Value& owner);

    void adopt(const DrawingroomTrigger& t) { triggers_.insert(&t); }
    void drop(const DrawingroomTrigger& t) { triggers_.erase(&t); }
    DrawingroomTrigger* live(const Value& owner) const;

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

private:
    std::set<const LogicTable*> triggers_;  // compared by address: a gone owner is never read
};

class drawingroom : public LevelScriptTable {
public:
    static constexpr const char* kPath = "scripts/levels/drawingroom";
    explicit drawingroom(Game& game);
    ~drawingroom() override;
    // Running the module defines its four click functions.
    static void Load(Game& game);

    void Init() override;
    void Update() override;

    double m_step = 0;
    double m_timer = 0;
    Vector3 m_crystalPos;
    InteractiveEntity* m_touchIcon = nullptr;
    InteractiveEntity* m_challengeCrystal = nullptr;
    std::unique_ptr<DrawingroomTrigger> m_startTrigger, m_storeTrigger, m_challengeTrigger;
    std::unique_ptr<AmbienceSet> m_audio;

private:
    void FirstRun(double dt);
    void RevealChallenge();
    bool m_bBgmAgain = false;  // the menu track started again near the crystal
    int m_revealStep = 0;
};

}  // namespace ck::scripts::levels
