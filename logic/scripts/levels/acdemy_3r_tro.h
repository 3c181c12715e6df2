// The level table of scripts/levels/acdemy_3r_tro: the second academy map's escape level,
// three points and eight waves, with the map's portals.
#pragma once

#include "logic/scripts/levels/escape_level.h"
#include "logic/scripts/levels/level_table.h"

namespace ck::scripts::levels {

class acdemy_3r_tro : public EscapeLevel {
public:
    static constexpr const char* kPath = "scripts/levels/acdemy_3r_tro";
    explicit acdemy_3r_tro(Game& game);
    static void Load(Game& game) { LoadBattleModule(game); }
    static const EscapePlan& Plan();

    // Its towers come after the reset and the music.
    void Init() override;
    void Update() override;
    // "msg_dw": the map's dark wizard at the first route point. No list of the level sends it.
    void OnLevelMessage(const Value& msg) override;
};

}  // namespace ck::scripts::levels
