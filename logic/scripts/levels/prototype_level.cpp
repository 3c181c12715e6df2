/*
 * Holds the helpers that a prototype level calls from its own Init and Update. MakeAudio has to
 * run before UpdateAudio has anything to play.
 */
#include "logic/scripts/levels/prototype_level.h"

#include <cmath>

#include "host/host.h"
#include "logic/core/game.h"
#include "logic/scripts/levels/ambience.h"
#include "logic/scripts/library.h"

namespace ck::scripts::levels {

PrototypeLevel::PrototypeLevel(Game& game, std::string modulePath) : LevelScriptTable(game, std::move(modulePath)) {}

PrototypeLevel::~PrototypeLevel() = default;

void PrototypeLevel::CountWholeSeconds() {
    m_tick += host().global().ElapsedTime();
    // With frames of 0.6 s the second brings the tick to 1.2: the timer goes from 0 to floor(1.2)
    // = 1 and the tick restarts at 0.
    if (m_tick > 1) {
        m_levelTimer = std::floor(m_levelTimer + m_tick);
        m_tick = 0;
    }
}

void PrototypeLevel::MakeAudio() {
    audio = game().module<LevelTables>().NewAudio();
    if (audio) audio->init(*this);
}

void PrototypeLevel::UpdateAudio() {
    if (audio) audio->update();
}

void PrototypeLevel::TakePlayer(const Vector3& pos, bool gameInput) {
    m_player = game().module<library>().setPlayer(pos);
    if (gameInput) host().ui().EnableGameInput(true);
    m_player->ResetState();
    m_player->PauseLogic(false);
}

}  // namespace ck::scripts::levels
