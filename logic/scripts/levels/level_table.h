// What every level table holds that the shared machines read: the level's player,
// crystal and entity manager, and its one-slot message field.
#pragma once

#include "../../../host/entity.h"
#include "../../../host/entity_manager.h"
#include "../../core/module.h"

namespace ck {

class LevelScriptTable : public Module {
public:
    using Module::Module;
    virtual void Init() {}
    virtual void Update() {}

    Player* m_player = nullptr;
    Entity* m_crystal = nullptr;  // none in a level without a crystal
    EntityManager* m_entMgr = nullptr;
    Value m_msg;
};

}  // namespace ck
