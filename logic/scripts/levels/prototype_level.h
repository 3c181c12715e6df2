// What the two prototype battle levels share, an older level shape than the battle
// frame: no wave switch, towers, level messages or gold budget of their own, and a level
// timer that counts whole seconds. No scene lists either level; only tests load them.
#pragma once

#include <memory>
#include <string>

#include "logic/scripts/levels/level_table.h"

namespace ck::scripts {

class AmbienceSet;

namespace levels {

class PrototypeLevel : public LevelScriptTable {
public:
    PrototypeLevel(Game& game, std::string modulePath);
    ~PrototypeLevel() override;

    // The older shape's name for the wave manager. It is the table's own one, where the
    // HUD, the result screens and the agents read the running level's waves.
    WaveMgr& waveMgr = m_waveMgr;
    std::unique_ptr<AmbienceSet> audio;

protected:
    // Once the tick passes a second, the timer takes the whole seconds and the fraction
    // is dropped.
    void CountWholeSeconds();
    // new(Audio), filled for this level; none, with the debug line, before any ambience.
    void MakeAudio();
    void UpdateAudio();
    // The player taken from the entity manager, reset and placed, with its logic running
    // (game input turned on first where asked): a player left paused by the menu, or dead
    // in the level before, could not play.
    void TakePlayer(const Vector3& pos, bool gameInput);
};

}  // namespace levels
}  // namespace ck::scripts
