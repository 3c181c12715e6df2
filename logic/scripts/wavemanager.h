// The wave manager of a level: a prototype that each level copies with `new`.
#pragma once

#include "logic/scripts/base.h"
#include "logic/scripts/global.h"
#include "logic/scripts/library.h"

namespace ck {

class Game;

class WaveMgr {
public:
    explicit WaveMgr(Game& game) : game_(&game) {}

    // Called from the level's Init before the waves start: sets the level and the
    // game mode and sets every per-level global back. It cannot fail.
    void reset(ScriptTable* level);

    TextInfo m_textInfo;      // its banners
    TimerWindow m_timeWindow;  // its count-down

    Entity* m_crystal = nullptr;  // the level's crystal, none in a level without one
    bool m_bLose = false;         // the defeat has been recorded
    bool m_bCrystalDown = false;  // the crystal's defeat has been posted
    GameMusic m_music;            // the level fills its paths

    // The free-diamond bar fills while this is on.
    void SetCrystalAdding(bool b);
    void SendRecover();   // 4 s into a rest, to the crystal and the player
    void SendNextWave();  // when the next wave starts
    // Every frame of the level: the crystal's and the player's defeat, the bar's fill.
    void update();

    // The level result, run by the victory in this order before the save
    // (wavemanager_result.cpp).
    void GameWinScore();
    void GetPassLevelAchieve();
    // The free chest, and chests 2 and 3 (whose argument is not used).
    scripts::ChestPrize getFreeReward(double grade) const;
    scripts::ChestPrize getReward(double grade) const;

    double m_enemyLost = 0;   // enemies escaped (escape levels)
    double m_troLoseSum = 0;  // the escape limit; 0: no escape defeat
    bool m_bFistRun = true;   // the level is the newest unlocked story level
    bool m_bNewRecord = false;
    double m_difficulty = 0;  // the difficulty at the level's start

private:
    void FillCrystalBar();
    void SendToCrystalAndPlayer(std::string_view event);
    Game* game_;  // shared by copies, as `new` shares host and module references
};

}  // namespace ck
