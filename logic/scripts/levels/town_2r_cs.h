// The level table of scripts/levels/town_2r_cs.
#pragma once

#include "logic/scripts/levels/level_table.h"
#include "logic/scripts/audio/audio_town_2r_1.h"

namespace ck::scripts::levels {

class town_2r_cs : public LevelScriptTable {
public:
    static constexpr const char* kPath = "scripts/levels/town_2r_cs";
    explicit town_2r_cs(Game& game) : LevelScriptTable(game, kPath) {}
    // The map's ambience module runs with it: its set becomes Audio.
    static void Load(Game& game) {
        audio::audio_town_2r_1::Load(game);
        LoadBattleModule(game);
    }
};

}  // namespace ck::scripts::levels
