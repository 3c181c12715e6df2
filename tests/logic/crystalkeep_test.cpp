#include "logic/crystalkeep.h"

#include <gtest/gtest.h>

#include "headless/headless_host.h"

namespace ck {
namespace {

// The game a host makes through the public header is the whole game, with its options.
TEST(MakeGame, BootsToTheMainMenuWithItsOptions) {
    for (bool developer : {false, true}) {
        SCOPED_TRACE(developer);
        headless::HeadlessHost host;
        std::unique_ptr<Entry> game = MakeGame(host.host(), {.developer = developer});
        host.attach(*game);
        host.Boot();
        host.Frames(300);
        EXPECT_TRUE(host.windows().isVisible("mainmenu"));
        EXPECT_EQ(game->HasMethod("GameEntry", "TestLevel"), developer);
        EXPECT_TRUE(host.journal().errors().empty());
    }
}

}  // namespace
}  // namespace ck
