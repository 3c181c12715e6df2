// The tutor in the market's lessons taps what the bubble points at, whatever the lesson
// meant: a bubble pointed elsewhere leaves the lesson where it stands.
#include "headless/sim/tutor_market.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "headless/ui/controls.h"
#include "logic/ui/playerteach_ui.h"
#include "tests/logic/ui/uikit_fixture.h"

namespace ck {
namespace {

struct Market : testing::UiKit {
    Market() {
        host().world().LoadProperty("scripts/property");
        gl().setGold(100000);
        gl().setDiamond(100);
        for (const char* key : {"FireBall_lv1", "FireBall_lv2", "IceBlade_lv1"}) host().items().AddItem("wand", key);
    }
    void mark(double code) {
        call("market", "OnFirstOpenGoTeachIndex", {"lp", "wp", code});
        ws().ShowWindow("market", true);
    }
    // The tutor plays these many frames.
    void tutor(long frames) {
        for (long i = 0; i < frames; ++i) {
            agent.play(host());
            Frames(1);
        }
    }
    std::string staffRow(const char* key) {
        const double row = testing::ControlOf<headless::HTable>(*this, "tabstaffframe", "stafftable").OnSelectByName(key);
        return "stafftableitem" + FormatNumber(row);
    }
    size_t routed(double event) {
        return journal().count("route", "playerteach_ui.HandleClickEvent(lp,wp," + FormatNumber(event) + ")");
    }
    size_t clicks(const std::string& what) { return journal().count("click", what); }
    headless::MarketLessons agent;
};

// Pointed as taught, the tutor ends each lesson; with one step's bubble at another control
// it taps that one (again while the tap is refused), and the lesson waits at that step.
TEST(TutorInTheMarket, TapsWhatTheBubblePointsAtAndNothingElse) {
    const struct Case {
        const char* name;
        double mark;
        std::function<void(Market&)> repoint;  // after the lesson's first steps; none: as taught
        std::function<void(Market&)> check;
    } cases[] = {
        {"the staff lesson as taught", ui::TE_FIRST_OPEN_MARKET_GO_STAFF, nullptr,
         [](Market& g) {
             EXPECT_EQ(g.clicks("tap market.TabControl 2"), 1u);
             EXPECT_EQ(g.clicks(g.staffRow("FireBall_lv2") + ".goldpay"), 1u);
             EXPECT_EQ(g.gl().g_msg.toString(), "msg_storeclosed");
             EXPECT_FALSE(g.shown("market"));
         }},
        {"the tower-talent lesson as taught", ui::TE_FIRST_OPEN_MARKET_GO_DFSTOWER_TALENT, nullptr,
         [](Market& g) {
             for (const char* node : {"firetalent.Fire_Grade1", "icetalent.Ice_Grade1", "thundertalent.Thunder_Grade1"})
                 EXPECT_EQ(g.clicks(node), 1u) << node;
             EXPECT_EQ(g.clicks("talenttree.AddTalentBt"), 3u);
             EXPECT_EQ(g.gl().g_msg.toString(), "msg_storeclosed");
         }},
        // The usable tab would end the step; the exchange the bubble points at (and greys) is
        // what is tapped.
        {"the tab step at the gold exchange", ui::TE_FIRST_OPEN_MARKET_GO_STAFF,
         [](Market& g) { g.call("playerteach_ui", "OnShowTalkPanel", {"market", "DiaToGoldBt", ui::Talk_LT}); },
         [](Market& g) {
             EXPECT_GT(g.clicks("refused click market.DiaToGoldBt: greyed"), 1u);
             EXPECT_EQ(g.clicks("tap market.TabControl 2"), 0u);
             EXPECT_EQ(g.routed(ui::TE_Market_Lab_Staff_Click), 0u);
         }},
        // The equip step pointed at the row's greyed enchant: tapped and refused, frame after frame.
        {"the equip step at the enchant", ui::TE_FIRST_OPEN_MARKET_GO_STAFF,
         [](Market& g) {
             ASSERT_TRUE(g.TapRow("market", "TabControl", 2));
             g.call("playerteach_ui", "OnShowTalkPanel", {g.staffRow("FireBall_lv2"), "UpgradeTeach", ui::Talk_RB});
         },
         [](Market& g) {
             EXPECT_GT(g.clicks("refused click " + g.staffRow("FireBall_lv2") + ".diamondpay: greyed"), 1u);
             EXPECT_EQ(g.routed(ui::TE_Staff_Equip), 0u);
         }},
        // The same step pointed at another staff's row, which the lesson keeps greyed.
        {"the equip step at another row", ui::TE_FIRST_OPEN_MARKET_GO_STAFF,
         [](Market& g) {
             ASSERT_TRUE(g.TapRow("market", "TabControl", 2));
             g.call("playerteach_ui", "OnShowTalkPanel", {g.staffRow("FireBall_lv1"), "EquipTeach", ui::Talk_LB});
         },
         [](Market& g) {
             const std::string row = g.staffRow("FireBall_lv1").substr(std::string("stafftableitem").size());
             EXPECT_GT(g.clicks("refused event tabstaffframe.stafftable " + row + " goldpay: greyed"), 1u);
             EXPECT_EQ(g.clicks(g.staffRow("FireBall_lv2") + ".goldpay"), 0u);
             EXPECT_EQ(g.routed(ui::TE_Staff_Equip), 0u);
         }},
        // The fire node step pointed at another node of the page, greyed by the lesson.
        {"the fire node step at the burning node", ui::TE_FIRST_OPEN_MARKET_GO_DFSTOWER_TALENT,
         [](Market& g) {
             ASSERT_TRUE(g.TapRow("market", "TabControl", 1));
             g.call("playerteach_ui", "OnShowTalkPanel", {"firetalent", "Fire_Burning", ui::Talk_LT});
         },
         [](Market& g) {
             EXPECT_GT(g.clicks("refused click firetalent.Fire_Burning: greyed"), 1u);
             EXPECT_EQ(g.clicks("firetalent.Fire_Grade1"), 0u);
             EXPECT_EQ(g.routed(ui::TE_TALNET_Fire_GRADE1_Click), 0u);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Market g;
        g.mark(c.mark);
        if (c.repoint) c.repoint(g);
        g.tutor(30 * 20);
        c.check(g);
        if (c.repoint) {
            EXPECT_NE(g.gl().g_msg.toString(), "msg_storeclosed");
        }
    }
}

}  // namespace
}  // namespace ck
