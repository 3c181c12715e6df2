// scripts/audio/audio_town_2r_1: the day town's set, defined under the global name Audio.
// Music only: it has no emitters.
#pragma once

#include "logic/scripts/levels/ambience.h"

namespace ck::scripts::audio {

class audio_town_2r_1 : public AmbienceSetOf<audio_town_2r_1> {
public:
    using AmbienceSetOf::AmbienceSetOf;
    static void Load(Game& game) { LoadAmbience<audio_town_2r_1>(game); }
    void init(LevelScriptTable& level) override;
};

}  // namespace ck::scripts::audio
