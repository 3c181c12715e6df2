/*
 * Sets the fire map's music and places one magma, six bonfire and two windfire loops, then drives
 * all nine on each update. The emitters are assigned in init, so it has to run before update has
 * anything to drive.
 */
#include "logic/scripts/audio/audio_fireland_01.h"

namespace ck::scripts::audio {

void audio_fireland_01::init(LevelScriptTable& level) {
    initMusicAndPlayer(level, "audio/msc_scene.ogg");
    m_magmaSound = Loop({-27.67, 11.01, -57.95}, 45, 50, "amb_magma.ogg");
    m_bonfireSound = Loop({5.79, 9.88, 42.42}, 24, 28, "amb_bonfire.ogg");
    m_bonfireSound1 = Loop({11.56, 8.67, 8.17}, 18, 23, "amb_bonfire.ogg");
    m_bonfireSound2 = Loop({39.19, 13.02, 13.58}, 18, 24, "amb_bonfire.ogg");
    m_bonfireSound3 = Loop({68.21, 10.45, -26.8}, 23, 29, "amb_bonfire.ogg");
    m_bonfireSound4 = Loop({39.4, 12.28, -18.92}, 23, 28, "amb_bonfire.ogg");
    m_bonfireSound5 = Loop({-128.38, 8.11, 21.54}, 22, 26, "amb_bonfire.ogg");
    m_windfireSound = Loop({103.73, 7.92, -18.37}, 27, 35, "amb_windfire.ogg");
    m_windfireSound1 = Loop({-77.81, 17.53, -3.29}, 44, 48, "amb_windfire.ogg");
}

void audio_fireland_01::update() {
    // The list holds pointers, so the members themselves are updated, not copies. A new emitter
    // must be added here as well as in init, or it is never driven.
    for (SoundTrigger* t : {&m_magmaSound, &m_bonfireSound, &m_bonfireSound1, &m_bonfireSound2, &m_bonfireSound3,
                            &m_bonfireSound4, &m_windfireSound, &m_windfireSound1, &m_bonfireSound5})
        t->update(game());
}

}  // namespace ck::scripts::audio
