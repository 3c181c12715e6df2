// scripts/audio/audio_fireland_01: the fire map's set, defined under the global name
// Audio: nine loop emitters, all driven.
#pragma once

#include "logic/scripts/levels/ambience.h"

namespace ck::scripts::audio {

class audio_fireland_01 : public AmbienceSetOf<audio_fireland_01> {
public:
    explicit audio_fireland_01(Game& game) : AmbienceSetOf(game) { m_music = sharedMusicCopy(); }
    static void Load(Game& game) { LoadAmbience<audio_fireland_01>(game); }
    void init(LevelScriptTable& level) override;
    void update() override;

    SoundTrigger m_magmaSound;
    SoundTrigger m_bonfireSound, m_bonfireSound1, m_bonfireSound2, m_bonfireSound3, m_bonfireSound4,
        m_bonfireSound5;
    SoundTrigger m_windfireSound, m_windfireSound1;
};

}  // namespace ck::scripts::audio
