#include "logic/scripts/audio/audio_town_day.h"

#include <gtest/gtest.h>

#include "logic/core/game.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

using scripts::audio::audio_town_day;

struct DayTown : testing::HeadlessGame {
    DayTown() : level(logic(), "test/level") {
        audio_town_day::Load(logic());
        set = logic().module<scripts::LevelTables>().NewAudio();
    }
    void at(const Vector3& p) {
        host().world().GetPlayer().SetPos(p);
        set->update();
    }
    std::vector<std::string> sounds() const { return hostImpl->journal().of("sound3d"); }
    scripts::LevelScriptTable level;
    std::unique_ptr<scripts::AmbienceSet> set;
};

// Already within the radius at the first update: the loop starts there, at its centre
// and with its radius as its range, its name in the folder with a forward slash.
TEST(DayTownAmbience, ALoopStartsAtTheFirstUpdateInsideItsRadius) {
    DayTown d;
    d.host().world().GetPlayer().SetPos({-5, 5, -60});  // 13 from the slow stream
    d.set->init(d.level);
    d.set->update();
    EXPECT_EQ(d.sounds(), (std::vector<std::string>{"audio/amb_stream_slow.ogg at (-5,5,-73) r 40 x -1"}));
}

TEST(DayTownAmbience, LoopsArmAgainOnlyBeyondTheirOffRadius) {
    struct Case {
        const char* field;
        Vector3 centre;
        double radius, off;
    } cases[] = {
        {"m_birdSound1", {21.09, 5.5, 9.44}, 26, 30},
        {"m_birdSound3", {3.41, 7.19, -26.62}, 20, 20},  // off radius equal to the radius
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        DayTown d;
        d.set->init(d.level);
        auto& set = static_cast<audio_town_day&>(*d.set);
        SoundTrigger& t = std::string(c.field) == "m_birdSound1" ? set.m_birdSound1 : set.m_birdSound3;
        EXPECT_EQ(t.m_fRadius, c.radius);
        EXPECT_EQ(t.m_fRadiusOff, c.off);
        auto away = [&](double d2) {
            d.host().world().GetPlayer().SetPos(c.centre.Add({d2, 0, 0}));
            t.update(d.logic());
        };
        away(c.radius);  // at the radius itself: not inside
        EXPECT_FALSE(t.m_bPlaying);
        away(c.radius - 0.5);
        EXPECT_TRUE(t.m_bPlaying);
        away(c.off - 0.01);  // just inside the off radius: still on
        EXPECT_TRUE(t.m_bPlaying);
        away(c.off + 0.5);
        EXPECT_FALSE(t.m_bPlaying);
        // It never stops its sound itself.
        EXPECT_TRUE(d.journal().of("stopsound").empty());
    }
}

}  // namespace
}  // namespace ck
