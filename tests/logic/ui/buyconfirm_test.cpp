/*
 * Runs the same checks over three confirmation dialogs, opened by name: Ok must leave gold,
 * diamonds and items alone, and Cancel or the back key must close the dialog. A new game for each
 * case keeps balances, pause state and sound counts separate.
 */
#include "logic/ui/buyconfirm.h"

#include <gtest/gtest.h>

#include "logic/ui/uisound.h"
#include "tests/logic/ui/uikit_fixture.h"

namespace ck {
namespace {

using testing::UiKit;

// None of the older dialogs moves money or items; the diamond one stays open after Ok.
TEST(OlderConfirms, OkMovesNothing) {
    struct Case {
        const char* dialog;
        bool staysOpen;
    } cases[] = {{"buygoldconfirm", false}, {"buydiaconfirm", true}, {"buyconfirm", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        UiKit g;
        g.host().items().SetGold(5000);
        g.host().items().SetDiamond(50);
        g.host().items().SetItemNum("wand", "FireBall_lv2", 1);
        // Paused beforehand so that the check after Ok can tell a dialog that resumes the level
        // from one that leaves it paused.
        g.host().level().Pause();
        g.ws().DoModule(c.dialog);
        EXPECT_EQ(g.text(c.dialog, "dialoguefont"), "store_content");
        ASSERT_TRUE(g.Click(c.dialog, "Ok"));
        EXPECT_EQ(g.shown(c.dialog), c.staysOpen);
        EXPECT_EQ(g.gl().GetGold(), 5000);
        EXPECT_EQ(g.gl().GetDiamond(), 50);
        EXPECT_EQ(g.host().items().GetItemNum("wand", "FireBall_lv2"), 1);
        EXPECT_FALSE(g.shown("tiphasbuy"));
        // Only the store's confirmation gives the level back.
        EXPECT_EQ(g.host().level().IsPause(), c.dialog != std::string("buyconfirm"));
        g.ignoreUnknownNames();
    }
}

TEST(OlderConfirms, CancelAndTheBackKeyCloseEachAndEveryKeyIsTaken) {
    for (const char* dialog : {"buygoldconfirm", "buydiaconfirm", "buyconfirm"}) {
        for (bool key : {false, true}) {
            SCOPED_TRACE(std::string(dialog) + (key ? " key" : " Cancel"));
            UiKit g;
            g.ws().DoModule(dialog);
            EXPECT_TRUE(g.PressKey(13));  // taken, and the dialog stays
            EXPECT_TRUE(g.shown(dialog));
            if (key) EXPECT_TRUE(g.PressKey(ui::KEY_ESC));
            else ASSERT_TRUE(g.Click(dialog, "Cancel"));
            EXPECT_FALSE(g.shown(dialog));
            // Exactly one close sound, so the key press that left the dialog open played none.
            EXPECT_EQ(g.sounds(ui::uisound.bt_close), 1u);
        }
    }
}

}  // namespace
}  // namespace ck
