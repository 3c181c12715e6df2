// The level table of scripts/levels/underground_mine_cs, the mine's camera show: the
// interface hidden and the player parked far below the map while two spline spots fly
// over a showcase of the mine's waves, with its evil tank introduced on every play.
#pragma once

#include "logic/scripts/levels/underground_mine_1.h"

namespace ck::scripts::levels {

class underground_mine_cs : public MineStory {
public:
    static constexpr const char* kPath = "scripts/levels/underground_mine_cs";
    explicit underground_mine_cs(Game& game);
    static void Load(Game& game) { LoadBattleModule(game); }
    static const MinePlan& Plan();

    // Hidden interface, routes, the player parked, the crystal, waves, music, towers
    // (none preset), then the spots.
    void Init() override;
    void PresetTowers() override {}
    // "msg_movecamera" starts the flight, "msg_evil_tank" makes the evil tank; every
    // value is cleared ("msg_boss" among them: the show brings no boss).
    void OnLevelMessage(const Value& msg) override;

    double m_cameraType = 1;  // 2: the second pair of curves
    bool m_bMoveCarera = false;  // the spots fly
    Enemy* m_fistEvil = nullptr;
    bool m_bShowEvil = false;

protected:
    // The flight, then the evil tank's introduction.
    void UpdateStory() override;

private:
    static void InitShowWaves(WaveMgr& wave, LevelScriptTable* level);
};

}  // namespace ck::scripts::levels
