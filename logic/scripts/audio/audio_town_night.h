// scripts/audio/audio_town_night: the night town's set, defined under the global name
// Audio. It builds the water loops and the frog and insect bursts, but its update drives
// none of them: the night town plays only its music.
#pragma once

#include <vector>

#include "logic/scripts/levels/ambience.h"

namespace ck::scripts::audio {

class audio_town_night : public AmbienceSetOf<audio_town_night> {
public:
    // The prototype carries its own player, a copy of the shared one as the module loads.
    explicit audio_town_night(Game& game) : AmbienceSetOf(game) { m_music = sharedMusicCopy(); }
    static void Load(Game& game) { LoadAmbience<audio_town_night>(game); }
    void init(LevelScriptTable& level) override;

    SoundTrigger m_WaterSound, m_WaterSound1, m_WaterSound2;
    SoundTriggerBugs m_frogSound, m_frogSound1;
    std::vector<SoundTriggerBugs> m_bugsSoundList;
};

}  // namespace ck::scripts::audio
