// The market's and the talents' lessons: what each step leaves answering, and how they end.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "headless/ui/controls.h"
#include "logic/ui/market.h"
#include "logic/ui/playerteach_ui.h"
#include "tests/logic/ui/battle_hud.h"
#include "tests/logic/ui/uikit_fixture.h"

namespace ck {
namespace {

using testing::ControlOf;
using testing::UiKit;

struct Lesson : UiKit {
    explicit Lesson(bool iceStaff = true) {
        host().world().LoadProperty("scripts/property");
        gl().setGold(100000);
        gl().setDiamond(100);
        for (const char* key : {"FireBall_lv1", "FireBall_lv2", "IceBlade_lv1"})
            if (iceStaff || std::string_view(key) != "IceBlade_lv1") host().items().AddItem("wand", key);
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

// In a level, the feed lesson's hunger and friendliness bubbles show their OK 2 s after their
// step, while the level stands paused under the market.
TEST(MarketLessons, FeedLessonOkShowsTwoSecondsLaterWithTheLevelPaused) {
    testing::BattleHud g;
    ASSERT_FALSE(g.host().level().IsPause());
    const std::vector<Value> mark{"lp", "wp", ui::TE_FIRST_OPEN_MARKET_GO_PET_FEED};
    g.logic().CallTable("market", "OnFirstOpenGoTeachIndex", mark);
    ASSERT_TRUE(g.Click("fight", "Head"));
    g.Seconds(1);
    ASSERT_TRUE(g.TapRow("market", "TabControl", 5));
    const double row = ControlOf<headless::HTable>(g, "tabpetframe", "pettable").OnSelectByName("pet4");
    ASSERT_TRUE(g.Click("pettableitem" + FormatNumber(row), "diamondpay"));
    for (const char* bubble : {"teach_pet_hunger", "teach_pet_exp"}) {
        SCOPED_TRACE(bubble);
        if (std::string_view(bubble) == "teach_pet_exp") {
            ASSERT_TRUE(g.Click("frameof3d", "DiaBt"));
        }
        EXPECT_EQ(g.text("talkdialog", "TalkFont"), bubble);
        g.Seconds(1.9);
        EXPECT_FALSE(g.control("talkdialog", "OK").visible);
        g.Seconds(0.2);
        EXPECT_TRUE(g.control("talkdialog", "OK").visible);
        EXPECT_TRUE(g.host().level().IsPause());
        EXPECT_TRUE(g.shown("market"));
        ASSERT_TRUE(g.Click("talkdialog", "OK"));
    }
    EXPECT_EQ(g.text("talkdialog", "TalkFont"), "teach_pet_exp_x2");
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

// The ice and thunder rounds of the tower lesson: the taught tab's choice arms the page's
// first node but does not report it, and an add press without a point still moves on.
TEST(TalentLessons, ChoosingTheTaughtTabReportsNoNodeAndAnEmptyAddMovesOn) {
    Lesson g;
    ASSERT_EQ(g.host().talents().GetCommonPoint(), 0);
    g.mark(ui::TE_FIRST_OPEN_MARKET_GO_DFSTOWER_TALENT);
    ASSERT_TRUE(g.TapRow("market", "TabControl", 1));
    ASSERT_TRUE(g.Click("firetalent", "Fire_Grade1"));
    const struct {
        double tab;
        const char* page;
        const char* node;
        const char* tower;
        double nodeEvent;
        const char* addBubble;
    } rounds[] = {
        {1, "icetalent", "Ice_Grade1", "IceTower", ui::TE_TALNET_Ice_GRADE1_Click, "teach_pt_ice_3"},
        {2, "thundertalent", "Thunder_Grade1", "ThunderTower", ui::TE_TALNET_Thunder_GRADE1_Click, "teach_pt_lightning_3"},
    };
    for (const auto& r : rounds) {
        SCOPED_TRACE(r.page);
        ASSERT_TRUE(g.Click("talenttree", "AddTalentBt"));
        g.Seconds(0.6);
        EXPECT_EQ(g.usableTabs("talenttree"), (std::vector<double>{r.tab}));
        ASSERT_TRUE(g.TapRow("talenttree", "TabControl", r.tab));
        EXPECT_EQ(g.routed(r.nodeEvent), 0u);
        EXPECT_TRUE(g.usable(r.page, r.node));
        ASSERT_TRUE(g.Click(r.page, r.node));
        EXPECT_EQ(g.routed(r.nodeEvent), 1u);
        EXPECT_EQ(g.text("talkdialog", "TalkFont"), r.addBubble);
    }
    ASSERT_TRUE(g.Click("talenttree", "AddTalentBt"));
    g.Seconds(0.6);
    EXPECT_EQ(g.text("talkdialog", "TalkFont"), "teach_pt_closepanal");
    for (const char* tower : {"FireTower", "IceTower", "ThunderTower"})
        EXPECT_EQ(g.host().talents().GetCurPoint(tower, "Grade1"), 0) << tower;
}

// Event 34 runs the player HP step alone: the same step as the lesson's start, but the
// talent buttons keep answering; its press then moves on to the crystal's step, with no
// common point to spend.
TEST(TalentLessons, EventThirtyFourRunsThePlayerHpStepWithoutGreyingTheTalentButtons) {
    const struct {
        const char* name;
        std::function<void(Lesson&)> start;
        bool talentButtons;  // the tree's buttons and the market's close still answer
    } cases[] = {
        {"event 34",
         [](Lesson& g) { g.call("playerteach_ui", "HandleClickEvent", {"lp", "wp", ui::TE_TALENT_Lab_Player_Cry_Click}); },
         true},
        {"the lesson's start", [](Lesson& g) { g.call("playerteach_ui", "StartPlayerAndCrystalTalentTeach", {}); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Lesson g;
        g.ws().ShowWindow("market", true);
        for (const char* button : {"AddTalentBt", "ResetPlayerPt_Bt", "Close"}) ASSERT_TRUE(g.usable("talenttree", button));
        ASSERT_EQ(g.host().talents().GetCommonPoint(), 0);
        c.start(g);
        EXPECT_EQ(g.text("talkdialog", "TalkFont"), "teach_pt_pl_hp");
        EXPECT_NE(g.Screen().find("pointing at player_crystal_talent.AddPlayerHPteach"), std::string::npos) << g.Screen();
        EXPECT_TRUE(g.usable("player_crystal_talent", "AddPlayerHPTalent"));
        for (const char* add : {"AddPlayerRPS", "AddCrystalHPTalent", "AddCrystalRPS"})
            EXPECT_FALSE(g.usable("player_crystal_talent", add)) << add;
        EXPECT_FALSE(g.usable("market", "ResetCommonTalent"));
        for (const char* button : {"AddTalentBt", "ResetPlayerPt_Bt", "Close"})
            EXPECT_EQ(g.usable("talenttree", button), c.talentButtons) << button;
        EXPECT_EQ(g.usable("market", "Close"), c.talentButtons);
        ASSERT_TRUE(g.Click("player_crystal_talent", "AddPlayerHPTalent"));
        EXPECT_EQ(g.routed(ui::TE_TALENT_ADD_PLAYER_HP), 1u);
        EXPECT_EQ(g.text("talkdialog", "TalkFont"), "teach_pt_cry_hp");
        EXPECT_TRUE(g.usable("player_crystal_talent", "AddCrystalHPTalent"));
        EXPECT_FALSE(g.usable("player_crystal_talent", "AddPlayerHPTalent"));
    }
}

}  // namespace
}  // namespace ck

namespace ck {
namespace {

// Every button and check button of the shown windows, as (its window or row, its name).
std::vector<std::pair<std::string, std::string>> AllButtons(headless::WindowSystem& ws) {
    std::vector<std::pair<std::string, std::string>> out;
    std::function<void(headless::HNode&, const std::string&)> walk = [&](headless::HNode& n, const std::string& owner) {
        if (auto* kids = n.children())
            for (auto& k : *kids) {
                headless::HNode& c = *k.node;
                if (c.kind() == UiKind::Button || c.kind() == UiKind::CheckButton) out.emplace_back(owner, c.st.name);
                walk(c, owner);
            }
        if (n.kind() == UiKind::Table)
            for (auto& r : static_cast<headless::HTable&>(n).rows) walk(*r.item, r.item->st.name);
    };
    for (const auto& name : ws.visibleWindows())
        if (headless::HNode* w = ws.findFrame(name)) walk(*w, name);
    return out;
}

// Taps in random order on every control that does not answer, and Escape among them, at
// each step of the staff equip lesson: the market stays up, no money moves, the lesson
// does not end, and the same controls answer afterwards, the taught one among them.
TEST(MarketLessons, TapsOffTheTaughtControlAndEscapeChangeNothing) {
    Lesson g;
    std::mt19937 rng(7);
    auto poke = [&](const char* step) {
        SCOPED_TRACE(step);
        const auto answering = g.ws().answeringControls();
        const double gold = g.gl().GetGold(), diamonds = g.gl().GetDiamond();
        for (int round = 0; round < 3; ++round) {
            auto buttons = AllButtons(g.ws());
            std::shuffle(buttons.begin(), buttons.end(), rng);
            for (const auto& [window, name] : buttons) {
                const std::string full = window + "." + name;
                if (std::find(answering.begin(), answering.end(), full) != answering.end()) continue;
                g.Click(window.c_str(), name.c_str());
                if (rng() % 4 == 0) g.PressKey(ui::KEY_ESC);
            }
        }
        EXPECT_TRUE(g.shown("market"));
        EXPECT_NE(g.gl().g_msg.toString(), "msg_storeclosed");
        EXPECT_EQ(g.gl().GetGold(), gold);
        EXPECT_EQ(g.gl().GetDiamond(), diamonds);
        EXPECT_EQ(g.ws().answeringControls(), answering);
    };
    g.mark(ui::TE_FIRST_OPEN_MARKET_GO_STAFF);
    poke("tab");
    ASSERT_TRUE(g.TapRow("market", "TabControl", 2));
    poke("equip");
    const std::string row = g.staffRow("FireBall_lv2");
    ASSERT_TRUE(g.Click(row.c_str(), "goldpay"));
    poke("exit");
    ASSERT_TRUE(g.Click("market", "Close"));
    EXPECT_EQ(g.gl().g_msg.toString(), "msg_storeclosed");
}

}  // namespace
}  // namespace ck

namespace ck {
namespace {

// One taught action of a lesson: a tap on a control, or on a tab when `tab` is set. A window
// "@staff:KEY", "@pet:KEY" or "@egg:KEY" is the row of that item.
struct TaughtStep {
    const char* window;
    const char* control;
    double tab = -1;
    double seconds = 0;
};

struct LessonCase {
    const char* name;
    double mark;
    std::vector<TaughtStep> steps;
};

std::string RowOf(Lesson& g, const std::string& window) {
    auto byName = [&](const char* table, const std::string& key) {
        const char* owner = std::string_view(table) == "stafftable" ? "tabstaffframe" : "tabpetframe";
        return FormatNumber(ControlOf<headless::HTable>(g, owner, table).OnSelectByName(key));
    };
    if (window.rfind("@staff:", 0) == 0) return "stafftableitem" + byName("stafftable", window.substr(7));
    if (window.rfind("@pet:", 0) == 0) return "pettableitem" + byName("pettable", window.substr(5));
    if (window.rfind("@egg:", 0) == 0) return "peteggframe" + byName("pettable", window.substr(5));
    return window;
}

// At every step of every market and talent lesson, taps in random order on every other button
// (answering ones included) with Escape among them: the lesson never ends early, no money moves
// but by the taught taps, and the taught control answers from every state the taps reach.
TEST(MarketLessons, RandomTapsAndEscapeNeverEndALessonEarlyNorMoveMoney) {
    const LessonCase cases[] = {
        {"staff", ui::TE_FIRST_OPEN_MARKET_GO_STAFF,
         {{"market", "TabControl", 2}, {"@staff:FireBall_lv2", "goldpay"}, {"market", "Close"}}},
        {"enchant", ui::TE_FIRST_OPEN_MARKET_GO_STAFF_UPGRADE,
         {{"market", "TabControl", 2},
          {"@staff:FireBall_lv1", "diamondpay"},
          {"equipupgrade", "GoldBt", -1, 5},
          {"equipupgrade", "Close"},
          {"@staff:IceBlade_lv1", "diamondpay"},
          {"equipupgrade", "GoldBt", -1, 5},
          {"equipupgrade", "Close"},
          {"market", "Close"}}},
        {"pet", ui::TE_FIRST_OPEN_MARKET_GO_PET,
         {{"market", "TabControl", 5},
          {"@egg:egglv0", "goldpayegg", -1, 3},
          {"@pet:pet1", "goldpay"},
          {"market", "Close"}}},
        {"feed", ui::TE_FIRST_OPEN_MARKET_GO_PET_FEED,
         {{"market", "TabControl", 5},
          {"@pet:pet4", "diamondpay", -1, 3},
          {"talkdialog", "OK"},
          {"frameof3d", "DiaBt", -1, 3},
          {"talkdialog", "OK"},
          {"frameof3d", "Exp2"},
          {"frameof3d", "Close"},
          {"market", "Close"}}},
        {"player talent", ui::TE_FIRST_OPEN_MARKET_GO_PLAYER_TALENT,
         {{"player_crystal_talent", "AddPlayerHPTalent"},
          {"player_crystal_talent", "AddCrystalHPTalent"},
          {"market", "Close"}}},
        {"tower talent", ui::TE_FIRST_OPEN_MARKET_GO_DFSTOWER_TALENT,
         {{"market", "TabControl", 1},
          {"firetalent", "Fire_Grade1"},
          {"talenttree", "AddTalentBt", -1, 1},
          {"talenttree", "TabControl", 1},
          {"icetalent", "Ice_Grade1"},
          {"talenttree", "AddTalentBt", -1, 1},
          {"talenttree", "TabControl", 2},
          {"thundertalent", "Thunder_Grade1"},
          {"talenttree", "AddTalentBt", -1, 1},
          {"talenttree", "Close"},
          {"market", "Close"}}},
    };
    for (const LessonCase& c : cases) {
        SCOPED_TRACE(c.name);
        Lesson g;
        std::mt19937 rng(11);
        g.mark(c.mark);
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const TaughtStep& s = c.steps[i];
            const std::string window = RowOf(g, s.window);
            const std::string taught = s.tab < 0 ? window + "." + s.control : std::string();
            SCOPED_TRACE("step " + std::to_string(i) + " " + window + "." + s.control);
            const double gold = g.gl().GetGold(), diamonds = g.gl().GetDiamond();
            auto answers = [&] {
                const auto now = g.ws().answeringControls();
                return taught.empty() || std::find(now.begin(), now.end(), taught) != now.end();
            };
            ASSERT_TRUE(answers());
            std::string lost;
            for (int round = 0; round < 2 && lost.empty(); ++round) {
                auto buttons = AllButtons(g.ws());
                std::shuffle(buttons.begin(), buttons.end(), rng);
                for (const auto& [w, name] : buttons) {
                    if (w + "." + name == taught) continue;
                    g.Click(w.c_str(), name.c_str());
                    if (rng() % 4 == 0) g.PressKey(ui::KEY_ESC);
                    if (!answers()) {
                        lost = w + "." + name;
                        break;
                    }
                }
            }
            EXPECT_EQ(lost, "") << "the taught control stops answering after this tap";
            EXPECT_NE(g.gl().g_msg.toString(), "msg_storeclosed");
            EXPECT_EQ(g.gl().GetGold(), gold);
            EXPECT_EQ(g.gl().GetDiamond(), diamonds);
            if (!lost.empty()) break;
            if (s.tab >= 0) ASSERT_TRUE(g.TapRow(window, s.control, s.tab));
            else ASSERT_TRUE(g.Click(window, s.control));
            if (s.seconds > 0) g.Seconds(s.seconds);
        }
        EXPECT_EQ(g.gl().g_msg.toString(), "msg_storeclosed");
    }
}

// A record without the ice staff: the enchant lesson's second round goes straight to the
// market's close, so the lesson still ends, and moves no money on the way.
TEST(MarketLessons, EnchantWithoutTheIceStaffGoesOnToTheClose) {
    Lesson g(false);
    ASSERT_EQ(g.host().items().GetItemNum("wand", "IceBlade_lv1"), 0);
    g.mark(ui::TE_FIRST_OPEN_MARKET_GO_STAFF_UPGRADE);
    const double gold = g.gl().GetGold(), diamonds = g.gl().GetDiamond();
    ASSERT_TRUE(g.TapRow("market", "TabControl", 2));
    ASSERT_TRUE(g.Click(g.staffRow("FireBall_lv1").c_str(), "diamondpay"));
    ASSERT_TRUE(g.Click("equipupgrade", "GoldBt"));
    g.Seconds(5);
    ASSERT_TRUE(g.Click("equipupgrade", "Close"));
    EXPECT_EQ(g.journal().count("print", "the enchant lesson finds no ice staff held: it goes on to the market's close"), 1u);
    EXPECT_NE(g.gl().g_msg.toString(), "msg_storeclosed");
    EXPECT_EQ(g.text("talkdialog", "TalkFont"), "teach_pet_exit");
    EXPECT_EQ(g.gl().GetDiamond(), diamonds);
    ASSERT_TRUE(g.Click("market", "Close"));
    EXPECT_EQ(g.gl().g_msg.toString(), "msg_storeclosed");
    EXPECT_EQ(g.gl().GetGold(), gold);
    EXPECT_EQ(g.gl().GetDiamond(), diamonds);
    g.ws().ShowWindow("market", true);
    ASSERT_TRUE(g.Click("market", "Close"));
    EXPECT_EQ(g.gl().g_msg.toString(), "inventoryClosed");
}

}  // namespace
}  // namespace ck
