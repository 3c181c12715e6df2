#include "headless/walk.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/support/headless_game.h"

namespace ck {
namespace {

TEST(Walk, StepsHoldOrStopTheWalkAtTheirLine) {
    struct Case {
        const char* walk;
        int status;
        const char* says;
    };
    const Case cases[] = {
        {"# the menu\ntick 8\nexpect shown mainmenu\nshow\n", 0, "> show\n"},
        {"tick 8\nexpect hidden mainmenu\n", 1, "walk stopped at line 2: mainmenu is shown"},
        {"tick 8\nclick selectsence Close\n", 1, "walk stopped at line 2: refused click selectsence.Close: hidden"},
        {"tick 8\nexpect loaded 2 1\n", 1, "walk stopped at line 2: scene 2 level 1 has not loaded"},
        {"tick 8\nexpect screen VersionButton (UiButton)\n", 0, ""},
        {"tick 8\nexpect running\nexpect paused\n", 1, "walk stopped at line 3: the level is not paused"},
        {"tick 8\ntap winmenu\n", 1, "walk stopped at line 2: refused click winmenu: hidden"},
        {"dance\n", 1, "walk stopped at line 1: not understood"},
        {"agent defender\n", 1, "walk stopped at line 1: no agent defender plays in this host"},
        {"touch OnStartClicked\n", 1, "walk stopped at line 1: no clickable entity OnStartClicked"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.walk);
        testing::HeadlessGame g;
        g.Boot();
        std::istringstream in(c.walk);
        std::ostringstream out;
        EXPECT_EQ(headless::RunWalk(g.host(), in, out), c.status);
        EXPECT_NE(out.str().find(c.says), std::string::npos) << out.str();
    }
}

}  // namespace
}  // namespace ck
