// The level table of scripts/levels/acdemy_1r_tro: the first academy map's escape level,
// one point and ten waves, on the shared music player.
#pragma once

#include "logic/scripts/levels/escape_level.h"
#include "logic/scripts/levels/level_table.h"

namespace ck::scripts::levels {

class acdemy_1r_tro : public EscapeLevel {
public:
    static constexpr const char* kPath = "scripts/levels/acdemy_1r_tro";
    explicit acdemy_1r_tro(Game& game);
    static void Load(Game& game) { LoadBattleModule(game); }
    static const EscapePlan& Plan();

    // A player fresh from the first story level meets its first wave without the countdown.
    void Init() override;
    void Update() override;
};

}  // namespace ck::scripts::levels
