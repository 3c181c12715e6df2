// The ledger's table tests and its random runs.
#include "tests/logic/economy_ledger.h"

#include <gtest/gtest.h>

#include "headless/ui/layout_data.h"

namespace ck {
namespace {

using namespace ledger;

TEST(Ledger, TheMoneyCoreKeepsTheOneTimeFreeRuleAndTheLifetimeTotals) {
    struct Case {
        const char* name;
        std::function<void(scripts::global&, ui::uiglobal&)> act;
        std::function<void(Purse&)> model;
    } cases[] = {
        {"a purchase while the flag is set is skipped and clears it",
         [](auto& gl, auto&) { gl.ChangeGold(gl.GetGold() - 500); },
         [](Purse& p) { p.set(false, p.gold - 500); }},
        {"a plain refresh consumes the flag", [](auto&, auto& kit) { kit.UpDataMoney(0, 0); },
         [](Purse& p) { p.add(0, 0); }},
        {"a rise made under the flag still counts into the total",
         [](auto& gl, auto&) { gl.ChangeDiamond(gl.GetDiamond() + 40); },
         [](Purse& p) { p.set(true, p.diamond + 40); }},
        {"the flag skips only the first of two writes",
         [](auto& gl, auto&) {
             gl.ChangeGold(gl.GetGold() + 10);
             gl.ChangeGold(gl.GetGold() + 20);
         },
         [](Purse& p) {
             p.set(false, p.gold + 10);
             p.set(false, p.gold + 20);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessGame g;
        g.Boot();
        auto& gl = g.logic().global();
        auto& kit = g.logic().module<ui::uiglobal>();
        gl.setGold(1000);
        gl.setDiamond(50);
        gl.SetOneTimeFree(true);
        Purse p{gl.GetGold(), gl.GetDiamond(), gl.g_goldTotal, gl.g_diamondTotal, true, {}};
        c.act(gl, kit);
        c.model(p);
        EXPECT_EQ(gl.GetGold(), p.gold);
        EXPECT_EQ(gl.GetDiamond(), p.diamond);
        EXPECT_EQ(gl.g_goldTotal, p.goldTotal);
        EXPECT_EQ(gl.g_diamondTotal, p.diamondTotal);
        EXPECT_EQ(gl.IfOneTimeFree(), p.free);
    }
}

// The gifts outside the market, each twice, with and without the one-time-free flag
// armed before: each pays once, in one write and a refresh, and the flag takes the first
// money call whatever it is.
TEST(Ledger, GiftsPayOnceByTheModel) {
    struct Case {
        const char* name;
        std::function<void(testing::UiKit&)> act;
        double diamonds;  // the first gift's
    } cases[] = {
        {"the pause menu's rating",
         [](testing::UiKit& g) {
             g.ws().DoModule("pausemenu");
             g.Seconds(1);
             ASSERT_TRUE(g.Click("pausemenu", "Grade"));
         },
         3},
        {"the photo-share gift",
         [](testing::UiKit& g) { g.logic().module<ui::uiglobal>().OnSharePhotoSuc("lp", "wp", 0); }, 30},
    };
    for (const auto& c : cases)
        for (bool armed : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (armed ? ", the flag armed" : ""));
            testing::UiKit g;
            g.logic().module<ui::channel>().SetCurChannel("ios_formal");
            g.gl().g_curScene = 3;
            g.gl().setDiamond(5);
            g.gl().SetOneTimeFree(armed);
            Purse p{g.gl().GetGold(), g.gl().GetDiamond(), g.gl().g_goldTotal, g.gl().g_diamondTotal, armed, {}};
            for (int time = 0; time < 2; ++time) {
                c.act(g);
                if (time == 0) {
                    p.set(true, p.diamond + c.diamonds);
                    p.add(0, 0);
                }
                EXPECT_EQ(g.gl().GetDiamond(), p.diamond) << time;
                EXPECT_EQ(g.gl().g_diamondTotal, p.diamondTotal) << time;
                EXPECT_EQ(g.gl().IfOneTimeFree(), p.free) << time;
            }
        }
}

// A paid chest's diamond prize and its one-diamond fee are one write: under the flag
// both are skipped together, never one of them.
TEST(Ledger, APaidChestsPrizeAndFeeAreOneWrite) {
    for (bool armed : {false, true}) {
        SCOPED_TRACE(armed);
        testing::VictoryScreen g;
        g.host().items().SetDiamond(4);
        g.gl().g_chest = {{{1, "bullet1", "drug"}, {7, "diamond", "diamond"}, {100, "coin", "coin"}}};
        g.win(2, 1);
        g.rollUp();
        g.gl().SetOneTimeFree(armed);
        Purse p{g.gl().GetGold(), g.gl().GetDiamond(), g.gl().g_goldTotal, g.gl().g_diamondTotal, armed, {}};
        ASSERT_TRUE(g.TapRow("chest", "ChestAni", 1));
        p.set(true, p.diamond + 7 - 1);
        p.add(0, 0);
        EXPECT_EQ(g.gl().GetDiamond(), p.diamond);
        EXPECT_EQ(g.gl().g_diamondTotal, p.diamondTotal);
        EXPECT_EQ(g.gl().IfOneTimeFree(), p.free);
    }
}

// Talent resets one after the other, of both kinds, by the model's own price table: the
// counter's price (a saved 0 read as 1), the pools set back to their level's totals on a
// paid reset, nothing but the save on a shortage.
TEST(Ledger, TalentResetsByTheirCounter) {
    constexpr double kTable[] = {0, 5, 10, 20, 30};
    const auto price = [&](double counter) { return kTable[static_cast<size_t>(std::min(std::max(counter, 1.0), 5.0)) - 1]; };
    testing::UiKit g;
    auto& talents = g.host().talents();
    g.host().world().GetPlayer().SetCurGrade(5);
    g.host().items().InitPlayerGrade(5);
    talents.SetCommonPoint(8);
    talents.SetPlayerPoint(4);
    g.gl().g_resetTimes = 0;
    g.host().items().SetDiamond(50);
    Purse p{g.gl().GetGold(), g.gl().GetDiamond(), g.gl().g_goldTotal, g.gl().g_diamondTotal, false, {}};
    double counter = 0;
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const bool towers = i % 2 == 1;
        if (towers) talents.AddTalent("FireTower", "Grade1", 2);
        else talents.AddCommonTalent("PlayerMaxHpAdd", "PlayerHpAdd", 2);
        g.ws().ShowWindow(towers ? "talenttree" : "market", true);
        ASSERT_TRUE(g.Click(towers ? "talenttree" : "market", towers ? "ResetPlayerPt_Bt" : "ResetCommonTalent"));
        const size_t saves = g.journal().count("save", "record saved");
        ASSERT_TRUE(g.Click("resettalent", "DiaBt"));
        const double cost = price(counter);
        if (cost <= p.diamond) {
            p.set(true, p.diamond - cost);
            p.add(0, 0);
            counter = std::max(counter, 1.0) + 1;
            EXPECT_EQ(towers ? talents.GetPlayerCurRemainPoint() : talents.GetCommonCurRemainPoint(), towers ? 4 : 8);
            EXPECT_EQ(towers ? talents.GetPlayerCurPoint() : talents.GetCommonCurPoint(), 0);
        } else {
            EXPECT_TRUE(g.shown("nomoneytip"));
            ASSERT_TRUE(g.PressKey(27));
        }
        EXPECT_EQ(g.journal().count("save", "record saved"), saves + 1);
        EXPECT_EQ(g.gl().GetDiamond(), p.diamond);
        EXPECT_EQ(g.gl().GetResetTalentTimes(), counter);
        g.ws().ShowWindow(towers ? "talenttree" : "market", false);
    }
    EXPECT_EQ(p.diamond, 50 - 0 - 5 - 10 - 20);  // the fifth reset's 30 is short
}

// The developer grants are called by name only: no window's control, tap or key frame
// binds them, so no player reaches them.
TEST(Ledger, TheDeveloperGrantsAreBoundToNoWindow) {
    for (const auto& w : headless::LayoutWindows()) {
        std::vector<std::string_view> bound{w.tapHandler};
        for (const auto& c : w.controls) bound.push_back(c.handler);
        for (const auto& frames : {w.showFrames, w.hideFrames})
            for (const auto& f : frames) bound.push_back(f.name);
        for (std::string_view h : bound) EXPECT_TRUE(h != "GiveItem" && h != "TestLevel") << w.name << " binds " << h;
    }
}

// Random runs against the model after every line, and the shrunk walk of a failing one.
LedgerRun::Reached RandomRuns(Start start, const std::vector<uint32_t>& seeds, int steps = kSteps) {
    LedgerRun::Reached all;
    for (uint32_t seed : seeds) {
        SCOPED_TRACE(seed);
        Outcome o = RandomRun(Prices{}, seed, steps, start);
        all.revivesPaid += o.reached.revivesPaid;
        all.reviveShortages += o.reached.reviveShortages;
        all.barTakes += o.reached.barTakes;
        if (o.failure.empty()) continue;
        // A refused step is the harness's own gap: the run as it went.
        const bool refused = o.failure.starts_with("the step did not hold");
        ADD_FAILURE() << "seed " << seed << " failed: " << o.failure << "\nThe run" << (refused ? "" : " shrunk")
                      << " as a walk:\n" << WalkScript(refused ? o : Shrink(Prices{}, o));
    }
    return all;
}

TEST(Ledger, RandomRunsKeepEveryBalanceToTheModel) { RandomRuns(Start::Market, Seeds(8)); }

// In the battle under the market: towers, pickups, traps, potions, the awards, the host's events.
TEST(Ledger, RandomBattleRunsKeepEveryBalanceToTheModel) { RandomRuns(Start::Waves, Seeds(5)); }

// A player one blow from death: the revive offer, paid, refused for want of diamonds, given up.
TEST(Ledger, RandomReviveRunsKeepEveryBalanceToTheModel) {
    EXPECT_GT(RandomRuns(Start::Dying, Seeds(3)).revivesPaid, 0);
    EXPECT_GT(RandomRuns(Start::DyingPoor, Seeds(3)).reviveShortages, 0);
}

// The first seed whose run the model with a price off fails, shrunk.
std::optional<Outcome> CaughtAndShrunk(const Prices& off, Start start, int steps) {
    for (uint32_t seed = 1; seed <= 100; ++seed) {
        Outcome o = RandomRun(off, seed, steps, start);
        if (!o.failure.empty() && !o.failure.starts_with("the step did not hold")) return Shrink(off, o);
    }
    return std::nullopt;
}

// A model with one price off must be caught, and shrunk to the purchase that shows it.
TEST(Ledger, OnePriceOffIsCaughtAndShrunkToAShortWalk) {
    Prices off;
    off.off["drug/crystal1"] = {Prices::Chosen("drug", "crystal1").first + 1, Prices::Chosen("drug", "crystal1").second};
    const auto caught = CaughtAndShrunk(off, Start::Market, kSteps);
    ASSERT_TRUE(caught) << "no run bought the mispriced item";
    // The potion page (or the notice that opens it) and the purchase.
    EXPECT_LE(caught->lines.size(), 4u) << WalkScript(*caught);
    EXPECT_NE(caught->failure.find("gold"), std::string::npos) << caught->failure;
    EXPECT_NE(caught->lines.back().find("goldpay"), std::string::npos) << WalkScript(*caught);
}

// The same for a tower: a build priced one gold off is caught at the tick that pays it,
// after the walk to the site and the two touches.
TEST(Ledger, OneTowerPriceOffIsCaughtAndShrunkToAShortWalk) {
    Prices off;
    off.towerPrice[0] += 1;
    const auto caught = CaughtAndShrunk(off, Start::Hud, 40);
    ASSERT_TRUE(caught) << "no run built a tower";
    EXPECT_LE(caught->lines.size(), 6u) << WalkScript(*caught);
    EXPECT_NE(caught->failure.find("gold"), std::string::npos) << caught->failure;
    EXPECT_TRUE(caught->lines.back().starts_with("tick")) << WalkScript(*caught);
    EXPECT_TRUE(std::any_of(caught->lines.begin(), caught->lines.end(), [](const std::string& l) {
        return l == "touch OnFireClicked" || l == "touch OnIceClicked" || l == "touch OnThunderClicked";
    })) << WalkScript(*caught);
}

// The free-diamond bar full after two levels in one game: its take, and the diamond after it.
TEST(Ledger, RandomBarRunsKeepEveryBalanceToTheModel) {
    EXPECT_GT(RandomRuns(Start::BarFull, Seeds(1), 12).barTakes, 0);
}

// And for the revive: the first death's price one diamond off, caught at the press.
TEST(Ledger, OneRevivePriceOffIsCaughtAndShrunkToAShortWalk) {
    Prices off;
    off.revivePrice[0] += 1;
    const auto caught = CaughtAndShrunk(off, Start::Dying, 30);
    ASSERT_TRUE(caught) << "no run paid a revive";
    EXPECT_LE(caught->lines.size(), 4u) << WalkScript(*caught);
    EXPECT_NE(caught->failure.find("diamonds"), std::string::npos) << caught->failure;
    EXPECT_EQ(caught->lines.back(), "click revive DrugBt") << WalkScript(*caught);
}

}  // namespace
}  // namespace ck
