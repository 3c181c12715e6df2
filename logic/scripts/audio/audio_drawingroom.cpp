/*
 * Starts the drawing room's music and places the one looping abyss sound that update drives.
 */
#include "logic/scripts/audio/audio_drawingroom.h"

namespace ck::scripts::audio {

void audio_drawingroom::init(LevelScriptTable& level) {
    initMusicAndPlayer(level, "audio/msc_drawingroom.ogg");
    m_abyssSound = Loop({-0.71, 9.12, -84.73}, 42, 46, "audio/amb_abyss.ogg");
}

}  // namespace ck::scripts::audio
