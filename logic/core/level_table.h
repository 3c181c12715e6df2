// The level table every level module defines: the host calls its Init once after
// the scene has loaded and its Update every frame, by the module's path.
#pragma once

#include <string>

#include "host/entity.h"
#include "host/entity_manager.h"
#include "logic/core/module.h"

namespace ck::scripts {

class LevelScriptTable : public Module {
public:
    LevelScriptTable(Game& game, std::string modulePath);
    ~LevelScriptTable() override;
    LevelScriptTable(const LevelScriptTable&) = delete;
    LevelScriptTable& operator=(const LevelScriptTable&) = delete;

    const std::string& modulePath() const { return path_; }

    virtual void Init() { ++m_initCount; }
    virtual void Update() { ++m_updateCount; }

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

    // How often the host ran the table (a level that does nothing more records this).
    double m_initCount = 0;
    double m_updateCount = 0;

    // What the shared machines read of the running level.
    Player* m_player = nullptr;
    Entity* m_crystal = nullptr;  // none in a level without a crystal
    EntityManager* m_entMgr = nullptr;
    Value m_msg;  // the one-slot message field

private:
    std::string path_;
};

// Every level table of the scene lists, made once with the game.
void CreateLevelTables(Game& game);

}  // namespace ck::scripts
