#include "logic/scripts/talentmgr.h"

#include <gtest/gtest.h>

#include "tests/support/headless_game.h"

namespace ck {
namespace {

// The manager answers the HUD's question through one of the two callbacks.
TEST(TalentManager, RemainingPointsAnswerTheHud) {
    struct Case {
        double player, common;
        const char* route;
    } cases[] = {{0, 0, "fight.OnPlayerAndCommonPointOver(lp,wp,0)"},
                 {1, 0, "fight.OnPlayeOrCommonPointRemain(lp,wp,0)"},
                 {0, 2, "fight.OnPlayeOrCommonPointRemain(lp,wp,0)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.route);
        testing::HeadlessGame g;
        auto& talents = g.host().host().talents();
        talents.SetPlayerPoint(c.player);
        talents.SetCommonPoint(c.common);
        talents.IsPlayeOrCommonPointRemain();
        EXPECT_EQ(g.journal().of("route"), std::vector<std::string>{c.route});
    }
}

}  // namespace
}  // namespace ck
