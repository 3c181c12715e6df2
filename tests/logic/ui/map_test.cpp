/*
 * Checks what the small map holds once the layout is loaded, namely its icons, maps and marker
 * animations, and how its animations are switched on and off. Registration and playing are
 * separate: ResetMap() clears what plays but must keep what was registered.
 */
#include "logic/ui/map.h"

#include <gtest/gtest.h>

#include "headless/ui/controls.h"
#include "tests/logic/ui/uikit_fixture.h"

namespace ck {
namespace {

using testing::ControlOf;
using testing::UiKit;

TEST(MiniMap, KindsMapsAndMarkersRegisteredAtInit) {
    UiKit g;
    auto& m = ControlOf<headless::HMiniMap>(g, "map", "smallmap");
    // The full map is compared, so an added kind fails here too. Kinds 2 and 4 share the same boss
    // icon.
    EXPECT_EQ(m.icons, (std::map<int, std::string>{{0, "PlayerIcon"}, {1, "EnimyIcon"}, {2, "Boss1Icon"},
                                                   {3, "DwIcon"}, {4, "Boss1Icon"}, {5, "CrystalIcon"}}));
    EXPECT_EQ(m.maps.at(0), "sence6");
    EXPECT_EQ(m.maps.at(4), "sence3");
    EXPECT_EQ(m.maps.size(), 7u);
    std::map<std::string, std::string> markers;
    for (const auto& [name, a] : m.animations) markers[name] = a.path;
    EXPECT_EQ(markers, (std::map<std::string, std::string>{{"crystalattack", "ui/attack.uim"},
                                                          {"mapcrystal", "ui/crystal.uim"},
                                                          {"newenemy", "ui/mapsg.uim"},
                                                          {"dt1", "ui/sdj1.uim"},
                                                          {"dt2", "ui/sdj2.uim"},
                                                          {"mission", "ui/misson.uim"},
                                                          {"mission2", "ui/misson.uim"}}));
    // A scene load clears what plays and keeps what the map registered.
    m.PlayAnimation("mission", 0, {});
    // The play count goes from -1 to 0 at the reset while the path stays, so the marker can be
    // played again without registering it anew.
    m.PlayAnimation("mapcrystal", -1, {1, 0, 2});
    m.ResetMap();
    EXPECT_EQ(m.animations.at("mapcrystal").times, 0);
    EXPECT_EQ(m.animations.at("mapcrystal").path, "ui/crystal.uim");
}

TEST(MiniMap, TeachHighlightOnAndOff) {
    UiKit g;
    EXPECT_FALSE(g.control("map", "MapTeachAni").usable);
    EXPECT_EQ(g.call("map", "PlayMapTeachAnimation", {"lp", "wp", 0}), Value(1));
    // -1 marks the highlight as playing and 0 as stopped. Both calls answer 1, so the answer
    // doesn't tell the state.
    EXPECT_EQ(g.control("map", "MapTeachAni").animation, -1);
    EXPECT_EQ(g.call("map", "StopapTeachAnimation", {"lp", "wp", 0}), Value(1));
    EXPECT_EQ(g.control("map", "MapTeachAni").animation, 0);
}

}  // namespace
}  // namespace ck
