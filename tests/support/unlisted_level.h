// Runs a level module that no scene lists (the hubs) as the host runs any level: the
// running level's script entity goes, the module's table is made, and the host calls
// its Init on the next frame and its Update every frame after.
#pragma once

#include <string_view>

#include "logic/GameEntry.h"
#include "logic/core/game.h"
#include "logic/scripts/levels/level_table.h"
#include "tests/support/headless_game.h"

namespace ck::testing {

inline scripts::LevelScriptTable* EnterUnlistedLevel(HeadlessGame& g, std::string_view path) {
    Host& host = g.logic().host();
    auto& entry = g.logic().module<GameEntry>();
    if (entry.levelScript) host.entities().RemoveEntityRef(entry.levelScript, group::kLevelScript, false);
    entry.levelScript = nullptr;
    scripts::LevelScriptTable* table = g.logic().module<scripts::LevelTables>().Make(path);
    ScriptEntity& script = host.classes().NewScriptEntity(path, "unlisted");
    host.entities().AddEntityRef(&script, group::kLevelScript);
    entry.levelScript = &script;
    g.Frames(1);
    return table;
}

}  // namespace ck::testing
