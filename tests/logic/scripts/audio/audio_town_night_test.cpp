/*
 * Checks the night town's ambience from two sides: the set's own update must start no sound at any
 * emitter, while a frog emitter updated directly must burst inside its radius and fall silent
 * outside it. Sounds are read back as journal lines, and the seed given to the game makes two runs
 * comparable.
 */
#include "logic/scripts/audio/audio_town_night.h"

#include <gtest/gtest.h>

#include "logic/core/game.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

using scripts::audio::audio_town_night;

// The base is built before the members, so the game already runs when level asks for logic().
struct NightTown : testing::HeadlessGame {
    explicit NightTown(std::uint64_t seed = 7) : HeadlessGame(Seeded(seed)), level(logic(), "test/level") {
        audio_town_night::Load(logic());
        auto made = logic().module<scripts::LevelTables>().NewAudio();
        // The cast is unchecked, so it holds only while NewAudio hands out the class loaded just
        // above. release() gives up ownership first, which leaves set as the only owner.
        set.reset(static_cast<audio_town_night*>(made.release()));
        set->init(level);
    }
    static headless::HeadlessOptions Seeded(std::uint64_t seed) {
        headless::HeadlessOptions o;
        o.seed = seed;
        return o;
    }
    scripts::LevelScriptTable level;
    std::unique_ptr<audio_town_night> set;
};

// Thirteen emitters are built and none is driven: standing on each, nothing sounds.
TEST(NightTownAmbience, BuildsItsEmittersAndDrivesNone) {
    NightTown n;
    EXPECT_EQ(n.set->m_bugsSoundList.size(), 8u);
    EXPECT_EQ(n.set->m_WaterSound.m_strSound, "audio\\amb_stream_slow.ogg");
    std::vector<Vector3> centres = {n.set->m_WaterSound.m_vCenter, n.set->m_WaterSound1.m_vCenter,
                                    n.set->m_WaterSound2.m_vCenter, n.set->m_frogSound.m_vCenter,
                                    n.set->m_frogSound1.m_vCenter};
    for (const auto& b : n.set->m_bugsSoundList) centres.push_back(b.m_vCenter);
    for (const auto& c : centres) {
        n.host().world().GetPlayer().SetPos(c);
        for (int i = 0; i < 90; ++i) {
            n.set->update();
            n.Frames(1);
        }
    }
    EXPECT_TRUE(n.journal().of("sound3d").empty());
}

// Driven by hand, a frog emitter bursts once a second while idle inside its radius, n
// times in a row with n from half its repeat count up, the same under the same seed.
TEST(NightTownAmbience, BurstCountsFollowTheSeedAndStopOutsideTheRadius) {
    auto bursts = [](std::uint64_t seed) {
        NightTown n(seed);
        SoundTriggerBugs& frog = n.set->m_frogSound;
        frog.m_chance = 1;
        // The offset lies along one axis, so the distance to the centre is exactly the radius less
        // one.
        n.host().world().GetPlayer().SetPos(frog.m_vCenter.Add({frog.m_fRadius - 1, 0, 0}));
        for (int i = 0; i < 30 * 60; ++i) {
            n.Frames(1);
            frog.update(n.logic());
        }
        size_t inside = n.journal().of("sound3d").size();
        n.host().world().GetPlayer().SetPos(frog.m_vCenter.Add({frog.m_fRadius + 1, 0, 0}));
        for (int i = 0; i < 30 * 10; ++i) {
            n.Frames(1);
            frog.update(n.logic());
        }
        EXPECT_EQ(n.journal().of("sound3d").size(), inside);
        std::vector<std::string> out = n.journal().of("sound3d");
        return out;
    };
    auto a = bursts(7);
    // The loop below would pass on an empty list, so some bursts are demanded first.
    EXPECT_GT(a.size(), 5u);
    for (const auto& line : a) {
        // Takes what follows the last " x ", so a line ending in " x 3" gives "3".
        std::string reps = line.substr(line.rfind(" x ") + 3);
        EXPECT_TRUE(reps == "2" || reps == "3" || reps == "4") << line;
        EXPECT_TRUE(line.starts_with("audio/amb_frog.ogg at ")) << line;
    }
    EXPECT_EQ(bursts(7), a);
}

}  // namespace
}  // namespace ck
