// An ambience set: a level's music player and the scene's positional sounds. A set is
// a prototype that each level copies (`new`), fills with init(level) and drives with
// update() every frame.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/entity_manager.h"
#include "host/vector3.h"
#include "logic/core/game.h"
#include "logic/scripts/levels/level_table.h"
#include "logic/scripts/library.h"

namespace ck::scripts {

class LevelScriptTable;

// The folder of the emitters' sound files, written with one backslash.
inline constexpr std::string_view kAmbienceFolder = "audio\\";

class AmbienceSet {
public:
    explicit AmbienceSet(Game& game) : game_(&game) {}
    virtual ~AmbienceSet() = default;

    virtual std::unique_ptr<AmbienceSet> clone() const = 0;
    // Gives the music player its tracks and the level that player, takes the entity
    // manager and the player, and makes the emitters.
    virtual void init(LevelScriptTable& level) = 0;
    virtual void update() {}

    EntityManager* m_entMgr = nullptr;
    Player* m_player = nullptr;
    GameMusic m_music;

protected:
    Game& game() const { return *game_; }
    // The first two steps of every set's init: the four tracks (only the menu's own
    // track differs between sets) into the level's m_music, then the entity manager and the player.
    void initMusicAndPlayer(LevelScriptTable& level, std::string_view bgm);
    // A copy of the shared music player, for a set that makes its own.
    GameMusic sharedMusicCopy() const;
    // A loop emitter (its sound in the emitters' folder unless given whole).
    SoundTrigger Loop(const Vector3& centre, double radius, double radiusOff, std::string_view sound) const;
    SoundTriggerBugs Burst(const Vector3& centre, double radius, std::string_view sound, double chance,
                           double times) const;

private:
    Game* game_;
};

template <class T>
class AmbienceSetOf : public AmbienceSet {
public:
    using AmbienceSet::AmbienceSet;
    std::unique_ptr<AmbienceSet> clone() const override { return std::make_unique<T>(static_cast<const T&>(*this)); }
};

// What an ambience module does when a level module loads it: its set becomes Audio.
template <class T>
void LoadAmbience(Game& game) {
    game.module<LevelTables>().Audio = std::make_unique<T>(game);
}

}  // namespace ck::scripts
