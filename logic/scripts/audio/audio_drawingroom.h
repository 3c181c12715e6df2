// scripts/audio/audio_drawingroom: the drawing room's set, Audio_Drawingroom: one loop
// emitter, driven.
#pragma once

#include "logic/scripts/levels/ambience.h"

namespace ck::scripts::audio {

class audio_drawingroom : public AmbienceSetOf<audio_drawingroom> {
public:
    explicit audio_drawingroom(Game& game) : AmbienceSetOf(game) { m_music = sharedMusicCopy(); }
    void init(LevelScriptTable& level) override;
    void update() override { m_abyssSound.update(game()); }

    SoundTrigger m_abyssSound;
};

}  // namespace ck::scripts::audio
