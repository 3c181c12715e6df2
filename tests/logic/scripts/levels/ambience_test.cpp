#include "logic/scripts/levels/ambience.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "logic/core/game.h"
#include "logic/scripts/levels/level_table.h"
#include "logic/scripts/audio/audio_drawingroom.h"
#include "logic/scripts/audio/audio_fireland_01.h"
#include "logic/scripts/audio/audio_town_2r_1.h"
#include "logic/scripts/audio/audio_town_day.h"
#include "logic/scripts/audio/audio_town_night.h"
#include "logic/scripts/library.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

using namespace scripts;
using namespace scripts::audio;

// A level table to hand the sets, standing in for the levels that use them.
struct Sets : testing::HeadlessGame {
    Sets() : level(logic(), "test/level") {}
    LevelTables& levels() { return logic().module<LevelTables>(); }
    Player& player() { return host().world().GetPlayer(); }
    size_t sounds3d() const { return hostImpl->journal().of("sound3d").size(); }
    LevelScriptTable level;
};

TEST(Ambience, EachSetGivesTheLevelItsFourTracksAndDrivesItsEmitters) {
    struct Case {
        const char* name;
        void (*load)(Game&);
        const char* bgm;
        size_t driven;  // loop emitters that start with the player at every centre in turn
    } cases[] = {
        {"day town", &audio_town_2r_1::Load, "audio/msc_scene2.ogg", 0},
        {"night town", &audio_town_night::Load, "audio/msc_scene2.ogg", 0},
        {"prototype day town", &audio_town_day::Load, "audio/msc_scene2.ogg", 7},
        {"fireland", &audio_fireland_01::Load, "audio/msc_scene.ogg", 9},
        {"drawing room", nullptr, "audio/msc_drawingroom.ogg", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sets s;
        std::unique_ptr<AmbienceSet> set;
        if (c.load) {
            c.load(s.logic());
            set = s.levels().NewAudio();
        } else {
            set = std::make_unique<audio_drawingroom>(s.logic());
        }
        ASSERT_NE(set, nullptr);
        set->init(s.level);
        ASSERT_EQ(s.level.m_music, &set->m_music);
        EXPECT_EQ(set->m_music.m_mscList, (std::map<std::string, std::string, std::less<>>{
                                              {"bgm", c.bgm},
                                              {"boss", "audio/msc_sceneboss.ogg"},
                                              {"lose", "audio/event_lose.ogg"},
                                              {"win", "audio/event_win.ogg"}}));
        EXPECT_EQ(set->m_player, &s.player());
        // Far from everything, nothing sounds.
        s.player().SetPos({0, -5000, 0});
        set->update();
        EXPECT_EQ(s.sounds3d(), 0u);
        // Walking the whole map starts each driven loop once (a loop left running is not started twice).
        for (double x = -200; x <= 200; x += 10)
            for (double z = -200; z <= 200; z += 10) {
                s.player().SetPos({x, 5, z});
                set->update();
            }
        EXPECT_EQ(s.sounds3d(), c.driven);
        // The lose and win music come from the set's player.
        s.level.m_music->playMsc(s.logic(), "lose");
        EXPECT_EQ(s.host().global().music(), "audio/event_lose.ogg");
    }
}

// Several modules define Audio: the one loaded last is the one a level copies.
TEST(Ambience, AudioIsTheSetOfTheModuleLoadedLast) {
    Sets s;
    EXPECT_EQ(s.levels().NewAudio(), nullptr);
    EXPECT_TRUE(s.journal().contains("print", "new(Audio): no ambience module has run"));
    audio_town_day::Load(s.logic());
    audio_town_night::Load(s.logic());
    auto set = s.levels().NewAudio();
    EXPECT_NE(dynamic_cast<audio_town_night*>(set.get()), nullptr);
    audio_fireland_01::Load(s.logic());
    EXPECT_NE(dynamic_cast<audio_fireland_01*>(s.levels().NewAudio().get()), nullptr);
}

// A set's own player starts as a copy of the shared one, so its first track stops the
// menu track the shared one holds; the shared one is not changed by it.
TEST(Ambience, ASetsFirstTrackStopsTheMenuTrack) {
    for (auto load : {&audio_town_2r_1::Load, &audio_town_night::Load}) {
        Sets s;
        auto& shared = s.logic().module<library>().GameMusic;
        shared.m_mscList = {{"bgm", "audio/msc_main.ogg"}};
        shared.playMsc(s.logic(), "bgm");
        load(s.logic());
        auto set = s.levels().NewAudio();
        set->init(s.level);
        s.level.m_music->playMsc(s.logic(), "bgm");
        EXPECT_TRUE(s.journal().contains("stopsound", "audio/msc_main.ogg"));
        EXPECT_EQ(s.host().global().music(), "audio/msc_scene2.ogg");
        EXPECT_EQ(shared.m_curMsc, "audio/msc_main.ogg");
    }
}

}  // namespace
}  // namespace ck
