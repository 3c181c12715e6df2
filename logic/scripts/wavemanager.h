// The wave manager of a level: defeat, wave-break messages and the free-diamond bar.
#pragma once

namespace ck {

class Entity;
class Game;

namespace scripts {

class WaveMgr {
public:
    explicit WaveMgr(Game& game) : game_(&game) {}

    Entity* m_crystal = nullptr;  // the level's crystal, none in a level without one
    bool m_bLose = false;         // the defeat has been recorded
    bool m_bCrystalDown = false;  // the crystal's defeat has been posted

    void SetCrystalAdding(bool b);
    void SendRecover();    // 4 s into a rest
    void SendNextWave();   // when the next wave starts
    void update();         // every frame of the level

private:
    void FillCrystalBar();
    Game* game_;
};

}  // namespace scripts
}  // namespace ck
