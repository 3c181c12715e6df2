/*
 * Opens the notice for a missing diamond and closes it with the back key, which has to free the
 * chests, resume the level and play the closing sound. The chests are disabled and the level
 * paused beforehand, so a skipped step would show.
 */
#include "logic/ui/chestnomoneytip.h"

#include <gtest/gtest.h>

#include "logic/ui/chest.h"
#include "tests/logic/ui/uikit_fixture.h"

namespace ck {
namespace {

TEST(ChestNoMoneyTip, ShowsItsTextsAndTheBackKeyCancelsLikeItsButton) {
    testing::UiKit g;
    g.logic().module<ui::chest>().SetEnable(false);
    g.ws().DoModule("chestnomoneytip");
    EXPECT_EQ(g.text("chestnomoneytip", "Title"), "store_tip");
    EXPECT_EQ(g.text("chestnomoneytip", "dialoguefont"), "nomoney");
    g.host().level().Pause();
    EXPECT_TRUE(g.PressKey(ui::KEY_ESC));
    EXPECT_FALSE(g.shown("chestnomoneytip"));
    EXPECT_TRUE(g.logic().module<ui::chest>().m_bEnable);
    EXPECT_FALSE(g.host().level().IsPause());
    EXPECT_EQ(g.sounds("audio/ui_guanbicd.ogg"), 1u);
}

}  // namespace
}  // namespace ck
