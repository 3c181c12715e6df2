/*
 * Sets the town's music and places three water and four bird loops, all driven by update.
 */
#include "logic/scripts/audio/audio_town_day.h"

namespace ck::scripts::audio {

void audio_town_day::init(LevelScriptTable& level) {
    initMusicAndPlayer(level, "audio/msc_scene2.ogg");
    // The water places and sounds come from kWater, so a change there alters the night town's
    // loops too.
    m_WaterSound = Loop(kWater[0].centre, 40, 45, kWater[0].sound);
    m_WaterSound1 = Loop(kWater[1].centre, 40, 45, kWater[1].sound);
    m_WaterSound2 = Loop(kWater[2].centre, 40, 45, kWater[2].sound);
    m_birdSound1 = Loop({21.09, 5.5, 9.44}, 26, 30, "amb_bird1.ogg");
    m_birdSound2 = Loop({-28.92, 0, 3.17}, 15, 18, "amb_bird1.ogg");
    m_birdSound3 = Loop({3.41, 7.19, -26.62}, 20, 20, "amb_bird2.ogg");
    m_birdSound4 = Loop({-3.09, 5.55, 43.02}, 17, 17, "amb_bird2.ogg");
}

void audio_town_day::update() {
    // An emitter left out of this list would be built but never driven.
    for (SoundTrigger* t : {&m_WaterSound, &m_WaterSound1, &m_WaterSound2, &m_birdSound1, &m_birdSound2,
                            &m_birdSound3, &m_birdSound4})
        t->update(game());
}

}  // namespace ck::scripts::audio
