#include "logic/ui/revive.h"

#include <gtest/gtest.h>

#include "headless/ui/controls.h"
#include "logic/scripts/actor_callback.h"
#include "logic/scripts/actor_callback_carriers.h"
#include "logic/scripts/library.h"
#include "logic/ui/market.h"
#include "logic/ui/noitemtip.h"
#include "tests/logic/ui/uikit_fixture.h"

namespace ck {
namespace {

// The offer after a death, with the layout loaded and the player's shared table
// attached as a level load leaves it; no waves run.
struct Offer : testing::UiKit {
    Offer() : UiKit(testing::WithFrameTime(0.25)) {
        player().SetScriptCallback(logic().module<scripts::actor_callback>().PlayerCallback());
        logic().module<scripts::library>().setPlayer({0, 0, 0});
        ws().ShowWindow("fight", true);
    }
    Player& player() { return host().world().GetPlayer(); }
    scripts::PlayerCallback& pc() { return *logic().module<scripts::actor_callback>().PlayerCallback(); }
    // Deaths before this one, then this one and its first frame (the offer shows).
    void die(double before) {
        gl().g_deathCount = before;
        RaiseOnPlayer("msg_die");
        RaiseOnPlayer("msg_revive");
        Frames(1);
    }
    double drugState() { return testing::ControlOf<headless::HButton>(*this, "revive", "DrugBt").state; }
    Value mailbox() { return gl().GetGlobalMsg().first; }
};

TEST(ReviveOffer, PriceByDeathCount) {
    struct Case {
        double deathsBefore, diamonds, price, after;
        bool revived;
    } cases[] = {
        {0, 10, 1, 9, true}, {1, 10, 2, 8, true}, {2, 10, 3, 7, true}, {3, 10, 5, 5, true},
        {6, 10, 5, 5, true}, {2, 3, 3, 0, true},  // the exact price leaves nothing
        {-1, 10, 1, 9, true},                      // a count of 0 is priced as the first death
        {1, 1, 2, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deathsBefore);
        Offer g;
        g.gl().setDiamond(c.diamonds);
        g.die(c.deathsBefore);
        ASSERT_TRUE(g.shown("revive"));
        EXPECT_EQ(g.text("revive", "Count"), "x" + FormatNumber(c.price));
        EXPECT_EQ(g.text("revive", "ReviveFont"), "bt_revive");
        EXPECT_EQ(g.text("revive", "QuitFont"), "bt_giveup");
        EXPECT_FALSE(g.ws().gameInput());
        EXPECT_TRUE(g.logic().module<ui::market>().m_bShowRevive);
        ASSERT_TRUE(g.Click("revive", "DrugBt"));
        EXPECT_EQ(g.gl().GetDiamond(), c.after);
        g.Frames(1);
        EXPECT_EQ(!g.pc().m_bDead, c.revived);
        EXPECT_EQ(g.shown("revive"), !c.revived);
        EXPECT_EQ(g.shown("nomoneytip"), !c.revived);
        if (c.revived) {
            EXPECT_FALSE(g.logic().module<ui::market>().m_bShowRevive);
            EXPECT_TRUE(g.ws().gameInput());
        }
    }
}

// Short of diamonds: the notice over the offer with the level paused; a minute later
// nothing has been paid or revived, and Cancel brings the offer back unpressed.
TEST(ReviveOffer, ShortOfDiamondsFreezesTheOfferUntilCancel) {
    Offer g;
    g.gl().setDiamond(1);
    g.die(1);
    g.Seconds(3);
    const std::string shown = g.text("revive", "TimeCount");
    ASSERT_TRUE(g.Click("revive", "DrugBt"));
    EXPECT_EQ(g.drugState(), 0);
    EXPECT_TRUE(g.shown("nomoneytip"));
    EXPECT_TRUE(g.host().level().IsPause());
    EXPECT_FALSE(g.logic().module<ui::noitemtip>().m_bResume);
    g.Seconds(60);
    EXPECT_TRUE(g.pc().m_bDead);
    EXPECT_EQ(g.gl().GetDiamond(), 1);
    EXPECT_EQ(g.text("revive", "TimeCount"), shown);
    EXPECT_NE(g.mailbox(), Value("msg_dielose"));
    ASSERT_TRUE(g.Click("nomoneytip", "Cancel"));
    EXPECT_FALSE(g.host().level().IsPause());
    EXPECT_TRUE(g.shown("revive"));
    EXPECT_EQ(g.drugState(), 0);
    g.Frames(1);
    EXPECT_TRUE(g.pc().m_bDead);
    EXPECT_EQ(g.gl().GetDiamond(), 1);
}

TEST(ReviveOffer, OnePaymentPerOfferAndNoneAfterTheGiveUp) {
    {  // a double press pays once
        Offer g;
        g.gl().setDiamond(10);
        g.die(0);
        g.Click("revive", "DrugBt");
        g.Click("revive", "DrugBt");
        EXPECT_EQ(g.gl().GetDiamond(), 9);
        g.Frames(1);
        EXPECT_FALSE(g.pc().m_bDead);
    }
    {  // a press in the give-up's frame charges nothing, and the defeat follows
        Offer g;
        g.gl().setDiamond(10);
        g.die(0);
        ASSERT_TRUE(g.Click("revive", "QuitBt"));
        EXPECT_FALSE(g.logic().module<ui::market>().m_bShowRevive);
        g.Click("revive", "DrugBt");
        EXPECT_EQ(g.gl().GetDiamond(), 10);
        EXPECT_EQ(g.drugState(), 0);
        g.Frames(1);
        EXPECT_EQ(g.mailbox(), Value("msg_dielose"));
        EXPECT_TRUE(g.pc().m_bDead);
        EXPECT_EQ(g.gl().GetDiamond(), 10);
    }
    {  // paid, given up in the same frame, pressed again: the price still comes back
        Offer g;
        g.gl().setDiamond(10);
        g.die(0);
        g.Click("revive", "DrugBt");
        ASSERT_TRUE(g.Click("revive", "QuitBt"));
        g.Click("revive", "DrugBt");
        EXPECT_EQ(g.gl().GetDiamond(), 9);
        g.Frames(1);
        EXPECT_TRUE(g.pc().m_bDead);
        EXPECT_EQ(g.gl().GetDiamond(), 10);
    }
}

// The defeat follows two counted seconds after "1" shows; a second counts once more
// than 1 s has built up.
TEST(ReviveOffer, CountsThirtyDownToOneThenLoses) {
    Offer g;  // quarter-second frames: five make a counted second
    g.die(0);
    std::vector<std::string> shown{g.text("revive", "TimeCount")};
    long frame = 0, oneAt = 0;
    while (frame < 5 * 35 && g.mailbox() != Value("msg_dielose")) {
        g.Frames(1);
        ++frame;
        const std::string t = g.text("revive", "TimeCount");
        if (t == shown.back()) continue;
        shown.push_back(t);
        if (t == "1") oneAt = frame;
    }
    ASSERT_EQ(shown.size(), 30u);
    EXPECT_EQ(shown.front(), "30");
    EXPECT_EQ(shown.back(), "1");
    EXPECT_EQ(g.mailbox(), Value("msg_dielose"));
    EXPECT_EQ(frame - oneAt, 2 * 5);
    EXPECT_FALSE(g.shown("revive"));
}

TEST(ReviveOffer, CrystalDefeatTakesOverWithNothingCharged) {
    Offer g;
    g.gl().setDiamond(10);
    g.die(0);
    g.gl().SendGlobalMsg("msg_lose");
    g.Click("revive", "DrugBt");  // pressed in the frame the crystal falls
    g.Frames(1);
    EXPECT_FALSE(g.shown("revive"));
    EXPECT_EQ(g.gl().GetDiamond(), 10);
    EXPECT_TRUE(g.pc().m_bDead);
}

// The offer takes every key: no give-up, and nothing reaches the HUD beneath.
TEST(ReviveOffer, BackKeyDoesNothing) {
    Offer g;
    g.ws().ShowWindow("pause", true);
    g.die(0);
    EXPECT_TRUE(g.PressKey(27));
    EXPECT_TRUE(g.shown("revive"));
    EXPECT_FALSE(g.shown("pausemenu"));
    EXPECT_FALSE(g.host().level().IsPause());
    g.Frames(1);
    EXPECT_NE(g.mailbox(), Value("msg_dielose"));
    EXPECT_TRUE(g.journal().contains("key", "27 to revive"));
}

}  // namespace
}  // namespace ck
