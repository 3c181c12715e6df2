/*
 * Keeps a level table in the game's registry under its module path from construction to
 * destruction.
 */
#include "logic/core/level_table.h"

#include "logic/core/game.h"

namespace ck::scripts {

LevelScriptTable::LevelScriptTable(Game& game, std::string modulePath) : Module(game), path_(std::move(modulePath)) {
    game.registerTable(path_, *this);
}

LevelScriptTable::~LevelScriptTable() { game().unregisterTable(path_, this); }

const MethodTable& LevelScriptTable::Methods() {
    // Both are virtual, so a call by name through these base pointers runs a derived level's
    // override.
    static const MethodTable t{{"Init", &LevelScriptTable::Init}, {"Update", &LevelScriptTable::Update}};
    return t;
}

}  // namespace ck::scripts
