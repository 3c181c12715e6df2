/*
 * Gives an ambience set its music tracks and builds its positional sound emitters. A set's init
 * calls initMusicAndPlayer first, because Loop and Burst copy m_player into the emitters they
 * return.
 */
#include "logic/scripts/levels/ambience.h"

#include "logic/core/game.h"
#include "logic/scripts/levels/level_table.h"

namespace ck::scripts {

namespace {
// A name with either kind of slash counts as a whole path and is kept; a bare "a.ogg" becomes
// "audio\a.ogg".
std::string InFolder(std::string_view sound) {
    if (sound.find_first_of("/\\") != std::string_view::npos) return std::string(sound);
    return std::string(kAmbienceFolder) + std::string(sound);
}
}  // namespace

void AmbienceSet::initMusicAndPlayer(LevelScriptTable& level, std::string_view bgm) {
    m_music.m_mscList = {{"bgm", std::string(bgm)},
                         {"boss", "audio/msc_sceneboss.ogg"},
                         {"lose", "audio/event_lose.ogg"},
                         {"win", "audio/event_win.ogg"}};
    // The level gets a pointer into this set, so the set must live as long as the level uses its
    // music.
    level.m_music = &m_music;
    m_entMgr = &game().host().global().GetEntityManager();
    m_player = &m_entMgr->GetPlayer();
}

GameMusic AmbienceSet::sharedMusicCopy() const { return game().module<library>().GameMusic; }

SoundTrigger AmbienceSet::Loop(const Vector3& centre, double radius, double radiusOff, std::string_view sound) const {
    SoundTrigger t;
    t.m_vCenter = centre;
    t.m_fRadius = radius;
    t.m_fRadiusOff = radiusOff;
    t.m_player = m_player;
    t.m_strSound = InFolder(sound);
    return t;
}

SoundTriggerBugs AmbienceSet::Burst(const Vector3& centre, double radius, std::string_view sound, double chance,
                                    double times) const {
    SoundTriggerBugs b;
    b.m_vCenter = centre;
    b.m_fRadius = radius;
    b.m_player = m_player;
    b.m_strSound = InFolder(sound);
    b.m_chance = chance;
    b.m_times = times;
    return b;
}

}  // namespace ck::scripts
