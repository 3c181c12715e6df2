// The level table of scripts/levels/underground_mine_2, on the map it shares with
// underground_mine_1: its first evil tank takes one of the two rails by a draw and is
// shown on a first run.
#pragma once

#include "logic/scripts/levels/underground_mine_1.h"

namespace ck::scripts::levels {

class underground_mine_2 : public MineStory {
public:
    static constexpr const char* kPath = "scripts/levels/underground_mine_2";
    explicit underground_mine_2(Game& game);
    static void Load(Game& game) { LoadBattleModule(game); }
    static const MinePlan& Plan();

    // Only "msg_evil_tank" is known; its list's "msg_boss" brings nothing here.
    void OnLevelMessage(const Value& msg) override;
    void OnEvilTankMsg();

    Enemy* m_fistEvil = nullptr;
    bool m_bShowEvil = false;

protected:
    void UpdateStory() override;
};

}  // namespace ck::scripts::levels
