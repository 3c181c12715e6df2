#include "logic/scripts/audio/audio_town_2r_1.h"

namespace ck::scripts::audio {

// This set makes its player when a level fills it, not when the module loads.
void audio_town_2r_1::init(LevelScriptTable& level) {
    m_music = sharedMusicCopy();
    initMusicAndPlayer(level, "audio/msc_scene2.ogg");
}

}  // namespace ck::scripts::audio
