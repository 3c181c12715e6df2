// scripts/uiscene/mmn_startmenu: the start menu's scene (scene 1, level 1). The module's
// globals and click functions live in mmn_startmenu_module, made once at start-up, so
// OnTouch stands before the first marker that names it and outlives every visit; the
// level table is made per visit.
#pragma once

#include <optional>
#include <set>

#include "host/vector3.h"
#include "logic/scripts/levels/level_table.h"

namespace ck {
class InteractiveEntity;
}

namespace ck::scripts::uiscene {

// A proximity menu button: its 3D start button shows while the player is within 40.
// Copies share the button, as `new` shares host objects.
class MenuTrigger : public LogicTable {
public:
    explicit MenuTrigger(Game& game);
    MenuTrigger(const MenuTrigger& other);
    MenuTrigger& operator=(const MenuTrigger&) = delete;
    ~MenuTrigger() override;

    void init();
    void Update();

    Vector3 m_vPos;
    Entity* m_Player = nullptr;
    InteractiveEntity* m_startButton = nullptr;
    std::optional<bool> bShowButton;  // absent until the first change

private:
    Game* game_;
};

class mmn_startmenu_module : public Module {
public:
    explicit mmn_startmenu_module(Game& game) : Module(game) {}

    // The scene's own crystal prop; the pointer stands 5 above it.
    Vector3 pos_crystal{0.42, 9.99, -2.99};

    // The decorative pointers' touch: nothing happens.
    void OnTouch(const Value& button, const Value& owner);
    // A MenuTrigger's start button: into the scene select.
    void OnStartClicked(const Value& button, const Value& owner);

    // The player set below or in the scene, still and deaf to game input.
    Player* ParkPlayer(const Vector3& pos);
    // A shown pointer marker 5 above a place, whose touch calls OnTouch.
    InteractiveEntity* AddPointer(const Vector3& below, LogicTable& owner);

    // The menu music on the shared player itself, bgm started: the shared player keeps the
    // menu track as its current one, so a level's copy stops it at its first track.
    GameMusic* PlayMenuMusic();

    // The triggers that exist now: a touch names its owner, which may be gone.
    void adopt(const MenuTrigger& t) { triggers_.insert(&t); }
    void drop(const MenuTrigger& t) { triggers_.erase(&t); }
    MenuTrigger* live(const Value& owner) const;

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

private:
    std::set<const LogicTable*> triggers_;  // compared by address: a gone owner is never read
};

class mmn_startmenu : public LevelScriptTable {
public:
    static constexpr const char* kPath = "scripts/uiscene/mmn_startmenu";
    explicit mmn_startmenu(Game& game) : LevelScriptTable(game, kPath) {}
    // Each run of the module puts its click functions back under their names.
    static void Load(Game& game);

    void Init() override;
    void Update() override { LevelScriptTable::Update(); }

    Vector3 m_playerPos{5.08, -40000.09, -48.04};   // far below the scene
    Vector3 m_crystalPos{5.08, -40000.09, -80.04};  // there for the talents that read its hit points
    InteractiveEntity* m_touchIcon = nullptr;
};

}  // namespace ck::scripts::uiscene
