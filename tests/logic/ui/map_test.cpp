#include "logic/ui/map.h"

#include <gtest/gtest.h>

#include "headless/ui/controls.h"
#include "tests/logic/ui/uikit_fixture.h"

namespace ck {
namespace {

using testing::ControlOf;
using testing::UiKit;

TEST(MiniMap, MarkersRegisteredAtInit) {
    UiKit g;
    auto& m = ControlOf<headless::HMiniMap>(g, "map", "smallmap");
    EXPECT_EQ(m.animations["mapcrystal"].path, "ui/crystal.uim");
    EXPECT_EQ(m.animations["crystalattack"].path, "ui/attack.uim");
    EXPECT_EQ(m.animations.count("newenemy"), 1u);
}

}  // namespace
}  // namespace ck
