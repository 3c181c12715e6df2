// The market's and the talents' lessons: what each step leaves answering, and how they end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless/ui/controls.h"
#include "logic/ui/market.h"
#include "logic/ui/playerteach_ui.h"
#include "tests/logic/ui/uikit_fixture.h"

namespace ck {
namespace {

using testing::ControlOf;
using testing::UiKit;

struct Lesson : UiKit {
    Lesson() {
        host().world().LoadProperty("scripts/property");
        gl().setGold(100000);
        gl().setDiamond(100);
        for (const char* key : {"FireBall_lv1", "FireBall_lv2", "IceBlade_lv1"}) host().items().AddItem("wand", key);
    }
    headless::HTabControl& tabs(const char* window) { return ControlOf<headless::HTabControl>(*this, window, "TabControl"); }
    std::vector<double> usableTabs(const char* window) {
        std::vector<double> out;
        for (size_t i = 0; i < tabs(window).labels.size(); ++i)
            if (tabs(window).labels[i].usable) out.push_back(static_cast<double>(i));
        return out;
    }
    bool usable(const char* window, const std::string& name) { return control(window, name.c_str()).usable; }
    void mark(double code) {
        call("market", "OnFirstOpenGoTeachIndex", {"lp", "wp", code});
        ws().ShowWindow("market", true);
    }
    std::string staffRow(const char* key) {
        const double row = ControlOf<headless::HTable>(*this, "tabstaffframe", "stafftable").OnSelectByName(key);
        return "stafftableitem" + FormatNumber(row);
    }
    size_t routed(double event) {
        return journal().count("route", "playerteach_ui.HandleClickEvent(lp,wp," + FormatNumber(event) + ")");
    }
};

// The staff equip lesson, step by step: the usable controls each step leaves, then the end.
TEST(MarketLessons, StaffEquipLeavesOnlyTheTaughtControlAtEachStep) {
    Lesson g;
    g.mark(ui::TE_FIRST_OPEN_MARKET_GO_STAFF);
    EXPECT_EQ(g.usableTabs("market"), (std::vector<double>{2}));
    EXPECT_FALSE(g.usable("market", "Close"));
    EXPECT_FALSE(g.usable("market", "DiaToGoldBt"));
    EXPECT_EQ(g.text("talkdialog", "TalkFont"), "teach_openstore_staff_tag");
    g.PressKey(ui::KEY_ESC);  // nothing while the close is greyed
    EXPECT_TRUE(g.shown("market"));

    ASSERT_TRUE(g.TapRow("market", "TabControl", 2));
    EXPECT_EQ(g.routed(ui::TE_Market_Lab_Staff_Click), 1u);
    EXPECT_TRUE(g.usableTabs("market").empty());
    const std::string row = g.staffRow("FireBall_lv2");
    EXPECT_TRUE(g.usable(row.c_str(), "goldpay"));
    EXPECT_FALSE(g.usable(row.c_str(), "diamondpay"));
    EXPECT_FALSE(g.usable(row.c_str(), "HandLens"));
    EXPECT_EQ(g.text("talkdialog", "TalkFont"), "teach_openstore_staff_equip");

    ASSERT_TRUE(g.Click(row.c_str(), "goldpay"));
    EXPECT_EQ(g.routed(ui::TE_Staff_Equip), 1u);
    EXPECT_TRUE(g.usable("market", "Close"));
    EXPECT_EQ(g.text("talkdialog", "TalkFont"), "teach_pet_exit");
    EXPECT_NE(g.gl().g_msg.toString(), "msg_storeclosed");

    ASSERT_TRUE(g.Click("market", "Close"));
    EXPECT_EQ(g.gl().g_msg.toString(), "msg_storeclosed");
    EXPECT_FALSE(g.gl().IfOneTimeFree());
    // Every tab answers again until the market's next showing applies the tutorial flags.
    EXPECT_EQ(g.usableTabs("market"), (std::vector<double>{0, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(g.usable("market", "DiaToGoldBt"));
    g.ws().ShowWindow("market", true);
    ASSERT_TRUE(g.Click("market", "Close"));
    EXPECT_EQ(g.routed(ui::TE_Market_OnClose), 1u);
    EXPECT_EQ(g.gl().g_msg.toString(), "inventoryClosed");
}

// With mark 39 only the enchant lesson starts; the equip lesson's start does nothing then.
// Each upgrade of the lesson is free, and the flag is spent or cleared at the end.
TEST(MarketLessons, EnchantRunsOnlyItsOwnStartAndItsFreeRollNeverOutlivesTheLesson) {
    Lesson g;
    g.mark(ui::TE_FIRST_OPEN_MARKET_GO_STAFF_UPGRADE);
    EXPECT_EQ(g.call("playerteach_ui", "StartStoreTeach", {"lp", "wp", 0}).asNumber(), 1);
    EXPECT_EQ(g.text("talkdialog", "TalkFont"), "teach_openstore_staff_tag");
    ASSERT_TRUE(g.TapRow("market", "TabControl", 2));
    EXPECT_EQ(g.routed(ui::TE_Market_Lab_Staff_Click_Upgrade), 1u);
    EXPECT_EQ(g.routed(ui::TE_Market_Lab_Staff_Click), 0u);
    const std::string row = g.staffRow("FireBall_lv1");
    EXPECT_TRUE(g.usable(row.c_str(), "diamondpay"));
    EXPECT_FALSE(g.usable(row.c_str(), "goldpay"));
    ASSERT_TRUE(g.Click(row.c_str(), "diamondpay"));
    ASSERT_TRUE(g.shown("equipupgrade"));
    EXPECT_TRUE(g.gl().IfOneTimeFree());
    EXPECT_TRUE(g.usable("equipupgrade", "GoldBt"));
    EXPECT_FALSE(g.usable("equipupgrade", "DiaBt"));
    EXPECT_FALSE(g.usable("equipupgrade", "Close"));
    // Interrupted before the roll: the end of the lesson clears the flag all the same.
    g.call("playerteach_ui", "HanleExitMarket", {});
    g.ws().ShowWindow("equipupgrade", false);
    const double gold = g.gl().GetGold();
    ASSERT_TRUE(g.Click("market", "Close"));
    EXPECT_FALSE(g.gl().IfOneTimeFree());
    EXPECT_EQ(g.gl().GetGold(), gold);
    EXPECT_EQ(g.gl().g_msg.toString(), "msg_storeclosed");
}

// The feed lesson grants ham: one more for a player who holds some, one for one who holds none.
TEST(MarketLessons, FeedStepGrantsOneHam) {
    for (double held : {0.0, 2.0}) {
        SCOPED_TRACE(held);
        Lesson g;
        if (held > 0) {
            g.host().items().AddItem("drug", "petfood2");
            g.host().items().AddItemNum("drug", "petfood2", held - 1);
        }
        g.mark(ui::TE_FIRST_OPEN_MARKET_GO_PET_FEED);
        EXPECT_EQ(g.usableTabs("market"), (std::vector<double>{5}));
        const double before = g.host().items().GetItemNum("drug", "petfood2");
        ASSERT_TRUE(g.TapRow("market", "TabControl", 5));
        EXPECT_EQ(g.routed(ui::TE_Market_Lab_Pet_Click_Feed), 1u);
        EXPECT_EQ(g.host().items().GetItemNum("drug", "petfood2"), before + 1);
        EXPECT_EQ(g.text("talkdialog", "TalkFont"), "teach_pet_feed");
    }
}

// The tower lesson's add presses: the bubble reports 30, 31 and 32 half a second later,
// without an OK.
TEST(TalentLessons, AddPressesReportHalfASecondLaterWithoutOk) {
    const struct {
        const char* entry;
        double event;
    } cases[] = {{"OnAddFireGrade1Talent", 30}, {"OnAddIceGrade1Talent", 31}, {"OnAddThunderGrade1Talent", 32}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        Lesson g;
        g.ws().ShowWindow("talkdialog", true);
        EXPECT_EQ(g.call("playerteach_ui", c.entry, {"lp", "wp", 0}).asNumber(), 1);
        g.Seconds(0.4);
        EXPECT_EQ(g.routed(c.event), 0u);
        g.Seconds(0.2);
        EXPECT_EQ(g.routed(c.event), 1u);
        EXPECT_FALSE(g.control("talkdialog", "OK").visible);
    }
}

// The talent tree's close ends the tower lesson's locks at once, but the common reset stays
// greyed until the market's close ends the lesson.
TEST(TalentLessons, TreeCloseFreesNodesAndTabsButNotTheCommonReset) {
    Lesson g;
    g.mark(ui::TE_FIRST_OPEN_MARKET_GO_DFSTOWER_TALENT);
    EXPECT_EQ(g.usableTabs("market"), (std::vector<double>{1}));
    g.call("playerteach_ui", "HandleClickEvent", {"lp", "wp", ui::TE_TALENT_Lab_Fire_Click});
    EXPECT_TRUE(g.usableTabs("talenttree").empty());
    EXPECT_TRUE(g.usable("firetalent", "Fire_Grade1"));
    EXPECT_FALSE(g.usable("firetalent", "Fire_Speed"));
    g.call("playerteach_ui", "HandleClickEvent", {"lp", "wp", ui::TE_END_TALENT_TEACH});
    for (const char* node : {"Fire_Grade1", "Fire_Speed", "Fire_Grade3"}) EXPECT_TRUE(g.usable("firetalent", node)) << node;
    for (const char* node : {"Ice_Grade1", "Ice_Range"}) EXPECT_TRUE(g.usable("icetalent", node)) << node;
    EXPECT_TRUE(g.usable("talenttree", "AddTalentBt"));
    EXPECT_FALSE(g.usable("market", "ResetCommonTalent"));
    EXPECT_TRUE(g.usable("market", "Close"));
    g.ws().ShowWindow("market", true);
    ASSERT_TRUE(g.Click("market", "Close"));
    EXPECT_TRUE(g.usable("market", "ResetCommonTalent"));
    EXPECT_EQ(g.gl().g_msg.toString(), "msg_storeclosed");
}

}  // namespace
}  // namespace ck
