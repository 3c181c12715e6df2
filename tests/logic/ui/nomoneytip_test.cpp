#include "logic/ui/nomoneytip.h"

#include <gtest/gtest.h>

#include "tests/logic/ui/uikit_fixture.h"

namespace ck {
namespace {

using testing::UiKit;

TEST(NoMoneyDialogs, CancelResumesOnlyWhenAskedAndLeavesARunningReviveOffer) {
    struct Case {
        bool resume, reviveUp;
    } cases[] = {{true, false}, {false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resume);
        UiKit g;
        g.logic().module<ui::nomoneytip>().b_IsResume = c.resume;
        g.ws().ShowWindow("revive", true);  // showing it raises the flag; the case sets it after
        g.kit().g_bShowRevive = c.reviveUp;
        g.ws().ShowWindow("nomoneytip", true);
        g.host().level().Pause();
        EXPECT_TRUE(g.Click("nomoneytip", "Cancel"));
        EXPECT_FALSE(g.shown("nomoneytip"));
        EXPECT_EQ(g.shown("revive"), c.reviveUp);
        EXPECT_EQ(g.host().level().IsPause(), !c.resume);
        EXPECT_TRUE(g.logic().module<ui::nomoneytip>().b_IsResume);
    }
    UiKit g;
    g.call("nogoldtip", "SetResumeGame", {true});
    g.ws().ShowWindow("nogoldtip", true);
    g.host().level().Pause();
    g.PressKey(ui::KEY_ESC);
    EXPECT_FALSE(g.shown("nogoldtip"));
    EXPECT_TRUE(g.host().level().IsPause());
}

}  // namespace
}  // namespace ck
