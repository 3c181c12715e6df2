/*
 * Sets the music and builds three water loops from the day town's table, two frog bursts and a
 * list of eight insect bursts.
 */
#include "logic/scripts/audio/audio_town_night.h"

#include "logic/scripts/audio/audio_town_day.h"

namespace ck::scripts::audio {

void audio_town_night::init(LevelScriptTable& level) {
    initMusicAndPlayer(level, "audio/msc_scene2.ogg");
    // The entries are taken by index, so the order in kWater decides which member gets which
    // water.
    m_WaterSound = Loop(audio_town_day::kWater[0].centre, 40, 45, audio_town_day::kWater[0].sound);
    m_WaterSound1 = Loop(audio_town_day::kWater[1].centre, 40, 45, audio_town_day::kWater[1].sound);
    m_WaterSound2 = Loop(audio_town_day::kWater[2].centre, 40, 45, audio_town_day::kWater[2].sound);
    // Places, sounds and odds of the bursts are ours: none of them is ever driven.
    m_frogSound = Burst({-8, 3, -66}, 20, "amb_frog.ogg", 0.3, 4);
    m_frogSound1 = Burst({58, 1.5, 6}, 20, "amb_frog.ogg", 0.3, 4);
    const Vector3 bugs[] = {{20, 4, 10}, {-28, 1, 4}, {4, 6, -26}, {-3, 5, 42},
                            {35, 3, -20}, {-45, 3, -30}, {10, 3, 60}, {-60, 2, 20}};
    // Emptied first, so a second init leaves eight bursts in the list, not sixteen.
    m_bugsSoundList.clear();
    for (const Vector3& c : bugs) m_bugsSoundList.push_back(Burst(c, 15, "amb_bugs.ogg", 0.2, 3));
}

}  // namespace ck::scripts::audio
