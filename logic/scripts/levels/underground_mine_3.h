// The level table of scripts/levels/underground_mine_3, on the map it shares with
// underground_mine_1. It never reads its message field. Its table keeps the fields of a
// two-boss show and gate that nothing in the level sets, so neither ever runs: its mine
// trolls come as plain enemies of its lists.
#pragma once

#include "logic/scripts/levels/underground_mine_1.h"

namespace ck::scripts::levels {

class underground_mine_3 : public MineStory {
public:
    static constexpr const char* kPath = "scripts/levels/underground_mine_3";
    explicit underground_mine_3(Game& game);
    static void Load(Game& game) { LoadBattleModule(game); }
    static const MinePlan& Plan();

    // The six boss fields back to their defaults, then the mine's usual start.
    void Init() override;

    Enemy* m_boss1 = nullptr;
    Enemy* m_boss2 = nullptr;
    bool m_bShowBoss = false;
    bool m_bTestBlood = false;

protected:
    bool ReadsMessages() const override { return false; }
};

}  // namespace ck::scripts::levels
