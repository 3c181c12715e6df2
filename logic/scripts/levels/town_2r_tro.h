// The level table of scripts/levels/town_2r_tro: the day town's escape level, two points
// and ten waves, with the map's ambience and portals.
#pragma once

#include "logic/scripts/audio/audio_town_2r_1.h"
#include "logic/scripts/levels/escape_level.h"
#include "logic/scripts/levels/level_table.h"

namespace ck::scripts::levels {

class town_2r_tro : public EscapeLevel {
public:
    static constexpr const char* kPath = "scripts/levels/town_2r_tro";
    explicit town_2r_tro(Game& game);
    // The map's ambience module runs with it: its set becomes Audio.
    static void Load(Game& game) {
        audio::audio_town_2r_1::Load(game);
        LoadBattleModule(game);
    }
    static const EscapePlan& Plan();

    void Init() override;
    void Update() override;
    // {enemy id, drop kind, position[, drop rate]}: that enemy there, dropping that kind.
    // No list of the level sends one.
    void OnLevelMessage(const Value& msg) override;
};

}  // namespace ck::scripts::levels
