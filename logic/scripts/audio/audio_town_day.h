// scripts/audio/audio_town_day: the prototype day town's set, defined under the global
// name Audio: seven loop emitters, all driven.
#pragma once

#include <array>
#include <string_view>

#include "logic/scripts/levels/ambience.h"

namespace ck::scripts::audio {

class audio_town_day : public AmbienceSetOf<audio_town_day> {
public:
    explicit audio_town_day(Game& game) : AmbienceSetOf(game) { m_music = sharedMusicCopy(); }
    static void Load(Game& game) { LoadAmbience<audio_town_day>(game); }
    void init(LevelScriptTable& level) override;
    void update() override;

    struct Place {
        Vector3 centre;
        std::string_view sound;
    };
    // The three waters, which the night town's set builds too.
    static constexpr std::array<Place, 3> kWater{{{{-5, 5, -73}, "amb_stream_slow.ogg"},
                                                  {{-79.87, 1.5, 0.57}, "amb_waterfall.ogg"},
                                                  {{62, 1.5, 0}, "amb_stream_fast.ogg"}}};

    SoundTrigger m_WaterSound, m_WaterSound1, m_WaterSound2;
    SoundTrigger m_birdSound1, m_birdSound2, m_birdSound3, m_birdSound4;
};

}  // namespace ck::scripts::audio
