#include "logic/ui/pettable.h"

#include <gtest/gtest.h>

#include "tests/logic/ui/uikit_fixture.h"

namespace ck {
namespace {

// The older pet page lists the pets held and shows the first on "frame3d" with its bars
// and feeding buttons, the staff level hidden.
TEST(OlderPetPage, ShowsTheFirstPetOnTheFrame) {
    testing::UiKit g({}, true);
    g.host().items().AddItem("pet", "pet1");
    g.ws().ShowWindow("frame3d", true);
    g.ws().ShowWindow("pettable", true);
    EXPECT_EQ(g.text("frame3d", "WandName"), "pet1");
    EXPECT_EQ(g.text("frame3d", "WandIntro"), "pet1info");
    EXPECT_FALSE(g.control("frame3d", "WandLevel").visible);
    EXPECT_TRUE(g.control("frame3d", "PetFriendly").visible);
    EXPECT_TRUE(g.control("frame3d", "FeedPet1").visible);
}

}  // namespace
}  // namespace ck
