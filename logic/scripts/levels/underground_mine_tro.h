// The level table of scripts/levels/underground_mine_tro: the mine's escape level, three
// points and seven waves; its third point stands at the rail head and joins from the
// fourth wave. Its towers stand on the sites of the route graph.
#pragma once

#include "logic/scripts/levels/escape_level.h"
#include "logic/scripts/levels/level_table.h"

namespace ck::scripts::levels {

class underground_mine_tro : public EscapeLevel {
public:
    static constexpr const char* kPath = "scripts/levels/underground_mine_tro";
    explicit underground_mine_tro(Game& game);
    static void Load(Game& game) { LoadBattleModule(game); }
    static const EscapePlan& Plan();

    // Its towers come after the reset and the music.
    void Init() override;
    void Update() override;
};

}  // namespace ck::scripts::levels
