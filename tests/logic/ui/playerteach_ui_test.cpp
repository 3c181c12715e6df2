// The tutorial driver: where the bubble and the arrow stand, the locks, the event dispatch,
// the end of a market lesson, the gifts and the battle lessons.
#include "logic/ui/playerteach_ui.h"

#include <gtest/gtest.h>

#include "headless/ui/controls_tables.h"
#include "host/level.h"
#include "logic/ui/market.h"
#include "logic/ui/tabpetframe.h"
#include "logic/ui/tabstaffframe.h"
#include "tests/logic/ui/battle_hud.h"
#include "tests/logic/ui/uikit_fixture.h"

namespace ck {
namespace {

using headless::HTable;
using headless::HWindow;

HWindow& WindowOf(testing::UiKit& g, const char* name) { return dynamic_cast<HWindow&>(*g.ws().findFrame(name)); }

// The arrow stands beside its target on the side opposite to the way it points, its size
// scaled by the frame scale, loops, and stays shown when stopped.
TEST(TeachArrow, StandsBesideItsTargetScaledAndStaysWhenStopped) {
    struct Case {
        double direction;
        const char* image;
        double dx, dy;  // the centre's offset from the target's, in half sizes of target (W) and arrow (w)
        double dw, dh;
    } cases[] = {
        {ui::ARROW_TO_LEFT, "ui/arrow_l.uim", 1, 0, 1, 0},
        {ui::ARROW_TO_TOP, "ui/arrow_up.uim", 0, 1, 0, 1},
        {ui::ARROW_TO_RIGHT, "ui/arrow_r.uim", -1, 0, -1, 0},
        {ui::ARROW_TO_BOTTOM, "ui/arrow_down.uim", 0, -1, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.image);
        testing::UiKit g;
        g.ws().frameScale = 1.5;
        g.call("playerteach_ui", "OnPlayArrow", {"fight", "Head", c.direction});
        const ScreenRect at = g.ws().findControl("fight", "Head")->rect;
        HWindow& arrow = WindowOf(g, "arrowfrm");
        ASSERT_TRUE(g.shown("arrowfrm"));
        EXPECT_EQ(g.control("arrowfrm", "Arrow_St").image, c.image);
        EXPECT_EQ(g.control("arrowfrm", "Arrow_St").animation, -1);
        EXPECT_TRUE(g.control("arrowfrm", "Arrow_St").usable);
        EXPECT_FALSE(arrow.autoUpdate);
        EXPECT_EQ(arrow.priority, 0);
        EXPECT_DOUBLE_EQ(arrow.centerX, at.CenterX() + c.dx * at.w / 2 + c.dw * 64 * 1.5 / 2);
        EXPECT_DOUBLE_EQ(arrow.centerY, at.CenterY() + c.dy * at.h / 2 + c.dh * 64 * 1.5 / 2);
        // The window itself moved there.
        EXPECT_DOUBLE_EQ(arrow.rect.CenterX(), arrow.centerX);
        EXPECT_DOUBLE_EQ(arrow.rect.CenterY(), arrow.centerY);
        g.call("playerteach_ui", "OnStopTeachArrow", {"lp", "wp", 0});
        EXPECT_TRUE(g.shown("arrowfrm"));
        EXPECT_EQ(g.control("arrowfrm", "Arrow_St").animation, 0);
    }
    testing::UiKit g;
    g.call("playerteach_ui", "OnPlayArrow", {"fight", "Head", 7});
    g.call("playerteach_ui", "OnPlayArrow", {"lp", Value(), 1});
    EXPECT_FALSE(g.shown("arrowfrm"));
    EXPECT_GE(g.journal().of("print").size(), 2u);
}

// The bubble by its four placements: T below the target, B above, L its left edge on the
// target's centre line, R its right edge; the frame scale is not applied.
TEST(TeachBubble, FourPlacementsGreyTheTargetAndRaiseTheBubble) {
    struct Case {
        double dir;
        const char* symbol;
        double sx, sy;  // the centre's side: x in bubble half widths, y in half heights of both
    } cases[] = {
        {ui::Talk_LT, "Talk_Dialog_LT", 1, 1},
        {ui::Talk_LB, "Talk_Dialog_LB", 1, -1},
        {ui::Talk_RT, "Talk_Dialog_RT", -1, 1},
        {ui::Talk_RB, "Talk_Dialog_RB", -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.symbol);
        testing::UiKit g;
        g.ws().frameScale = 2;
        g.call("playerteach_ui", "OnShowTalkPanel", {"market", "CloseTeach", c.dir});
        const ScreenRect at = g.ws().findControl("market", "CloseTeach")->rect;
        HWindow& bubble = WindowOf(g, "talkdialog");
        ASSERT_TRUE(g.shown("talkdialog"));
        EXPECT_EQ(g.control("talkdialog", "talksym").image, c.symbol);
        EXPECT_TRUE(g.control("talkdialog", "talksym").usable);
        EXPECT_FALSE(g.control("market", "CloseTeach").usable);
        EXPECT_EQ(g.control("market", "CloseTeach").animation, -1);
        EXPECT_FALSE(bubble.autoUpdate);
        EXPECT_EQ(bubble.priority, 0);
        EXPECT_DOUBLE_EQ(bubble.centerX, at.CenterX() + c.sx * bubble.rect.w / 2);
        EXPECT_DOUBLE_EQ(bubble.centerY, at.CenterY() + c.sy * (at.h / 2 + bubble.rect.h / 2));
        EXPECT_TRUE(g.journal().contains("window", "show talkdialog"));
    }
}

// Pointing at the same control keeps its highlight; at another, the old one's stops.
TEST(TeachBubble, OnlyAnotherTargetStopsTheOldHighlight) {
    testing::UiKit g;
    g.call("playerteach_ui", "OnShowTalkPanel", {"market", "CloseTeach", 0});
    g.call("playerteach_ui", "OnShowTalkPanel", {"market", "CloseTeach", 2});
    EXPECT_EQ(g.control("market", "CloseTeach").animation, -1);
    g.call("playerteach_ui", "OnShowTalkPanel", {"equipupgrade", "UpTeach", 2});
    EXPECT_EQ(g.control("market", "CloseTeach").animation, 0);
    EXPECT_EQ(g.control("equipupgrade", "UpTeach").animation, -1);
}

// The screen dump says where the pointers stand and at what.
TEST(TeachBubble, TheScreenShowsWhereBubbleAndArrowPoint) {
    testing::UiKit g;
    g.ws().ShowWindow("market", true);
    g.ws().ShowWindow("fight", true);
    g.call("playerteach_ui", "OnShowTalkPanel", {"market", "CloseTeach", 2});
    g.call("playerteach_ui", "OnPlayArrow", {"fight", "Head", 2});
    const std::string screen = g.ws().screen();
    EXPECT_NE(screen.find("talkdialog at "), std::string::npos) << screen;
    EXPECT_NE(screen.find("pointing at market.CloseTeach"), std::string::npos) << screen;
    EXPECT_NE(screen.find("arrowfrm at "), std::string::npos) << screen;
    EXPECT_NE(screen.find("pointing at fight.Head"), std::string::npos) << screen;
}

// Events: 2 runs its step and answers 1; 0 and 1 change nothing and answer 1; the marks, the
// codes without an action and the bubble's 10000 change nothing and answer 0.
TEST(TeachEvents, DispatchAndAnswers) {
    struct Case {
        double code;
        double answer;
        const char* line;  // a debug line it must write, "" for none
    } cases[] = {
        // Without the staff's row the equip step locks the tabs and says so.
        {ui::TE_Market_Lab_Staff_Click, 1, "the lesson finds no row of FireBall_lv2: the step shows nothing"},
        {ui::TE_Drug_Click, 1, ""},
        {ui::TE_Trap_Click, 1, ""},
        {ui::TE_FIRST_OPEN_MARKET_GO_STAFF, 0, ""},
        {ui::TE_FIRST_OPEN_MARKET_GO_DFSTOWER_TALENT, 0, ""},
        {ui::TE_PET_FEED_THEN_SOMMON, 0, ""},
        {10000, 0, ""},
        {-1, 0, ""},
        {2.5, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        testing::UiKit g;
        const std::string before = g.ws().screen();
        const size_t journal = g.journal().lines().size();
        EXPECT_EQ(g.call("playerteach_ui", "HandleClickEvent", {"lp", "wp", c.code}).asNumber(), c.answer);
        if (*c.line) {
            EXPECT_TRUE(g.journal().contains("print", c.line));
        } else {
            EXPECT_EQ(g.journal().lines().size(), journal);
            EXPECT_EQ(g.ws().screen(), before);
        }
    }
}

// Tab locks of the market: 100 frees every label, 101 greys every one, a label alone is told
// to the market; a value that is none of them greys every label and tells nobody.
TEST(TeachLocks, TabLock) {
    struct Case {
        double tab;
        std::vector<bool> usable;
        bool told;
    } cases[] = {
        {ui::TabControlIndex::LAB_INDEX_NONE, {1, 1, 1, 1, 1, 1}, false},
        {ui::TabControlIndex::LAB_INDEX_ALL, {0, 0, 0, 0, 0, 0}, false},
        {ui::TabControlIndex::LAB_INDEX_THIRD, {0, 0, 1, 0, 0, 0}, true},
        {7, {0, 0, 0, 0, 0, 0}, false},
        {-1, {0, 0, 0, 0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        testing::UiKit g;
        g.ws().ShowWindow("market", true);
        auto& tabs = testing::ControlOf<headless::HTabControl>(g, "market", "TabControl");
        ASSERT_EQ(tabs.labels.size(), 6u);
        g.call("playerteach_ui", "OnEnableLable", {"lp", "wp", c.tab});
        for (size_t i = 0; i < tabs.labels.size(); ++i) EXPECT_EQ(tabs.labels[i].usable, c.usable[i]) << i;
        EXPECT_EQ(g.logic().module<ui::market>().m_teachLableIndex == c.tab, c.told);
    }
}

// Row locks: one row usable and selected (unless the selection was switched off once), a row
// beyond the table greys every row and keeps the selection and the scrolling, and a lock on a
// shop tab forbids rebuilding even on an empty table.
TEST(TeachLocks, RowLock) {
    testing::UiKit g;
    auto& table = testing::ControlOf<HTable>(g, "itemlist", "Item");
    for (const char* key : {"addspeed", "nodamage", "bullet1", "rdcpoison"}) table.AddItem("druglistFrm", "drug", key, 0);
    auto usable = [&] {
        std::vector<bool> out;
        for (const auto& r : table.rows) out.push_back(r.enabled);
        return out;
    };
    EXPECT_EQ(g.call("playerteach_ui", "OnEnableTableItem", {"itemlist", "Item", 2, true}).asNumber(), 2);
    EXPECT_EQ(usable(), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(table.selected, 2);
    EXPECT_EQ(table.scroll, 2);
    EXPECT_FALSE(table.scrollable);
    g.call("playerteach_ui", "EnableSelectTableItem", {false});
    g.call("playerteach_ui", "OnEnableTableItem", {"itemlist", "Item", 1});
    EXPECT_EQ(table.selected, 2);  // skipped once
    g.call("playerteach_ui", "OnEnableTableItem", {"itemlist", "Item", 3});
    EXPECT_EQ(table.selected, 3);
    EXPECT_EQ(table.scroll, 2);  // no scroll asked
    g.call("playerteach_ui", "OnEnableTableItem", {"itemlist", "Item", 9});
    EXPECT_EQ(usable(), (std::vector<bool>(4, false)));
    EXPECT_EQ(table.selected, 3);
    EXPECT_FALSE(table.scrollable);
    g.call("playerteach_ui", "OnEnableTableItem", {"itemlist", "Item", ui::TableIndex::TABLE_INDEX_ALL});
    EXPECT_EQ(table.selected, -1);
    EXPECT_TRUE(table.scrollable);
    g.call("playerteach_ui", "OnEnableTableItem", {"itemlist", "Item", ui::TableIndex::TABLE_INDEX_NONE});
    EXPECT_EQ(usable(), (std::vector<bool>(4, true)));
    // By name: the row of the item, -1 when the table holds none.
    EXPECT_EQ(g.call("playerteach_ui", "OnEnableTableItemByName", {"itemlist", "Item", 8}).asNumber(), 2);
    EXPECT_EQ(usable(), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(g.call("playerteach_ui", "OnEnableTableItemByName", {"itemlist", "Item", 1}).asNumber(), -1);
    EXPECT_EQ(usable(), (std::vector<bool>(4, false)));
    // The empty shop table: no row to re-allow rebuilding.
    auto& staffs = g.logic().module<ui::tabstaffframe>();
    ASSERT_EQ(testing::ControlOf<HTable>(g, "tabstaffframe", "stafftable").rows.size(), 0u);
    g.call("playerteach_ui", "OnEnableTableItem", {"tabstaffframe", "stafftable", ui::TableIndex::TABLE_INDEX_NONE});
    EXPECT_FALSE(staffs.m_bAddItem);
}

// The button groups: 0 greys them, every other flag makes them usable.
TEST(TeachLocks, StoreAndTalentButtons) {
    for (double flag : {0.0, 1.0, 2.0, -1.0, 0.5}) {
        SCOPED_TRACE(flag);
        testing::UiKit g;
        g.call("playerteach_ui", "EnableStoreBt", {"lp", "wp", flag});
        g.call("playerteach_ui", "EnableTalentBt", {"lp", "wp", flag});
        for (auto [w, c] : {std::pair{"market", "DiaToGoldBt"}, {"market", "Close"}, {"market", "ResetCommonTalent"},
                            {"talenttree", "ResetPlayerPt_Bt"}, {"talenttree", "AddTalentBt"}, {"talenttree", "Close"}})
            EXPECT_EQ(g.control(w, c).usable, flag != 0) << w << "." << c;
    }
}

// A staff granted counts toward its collection only until the counter reaches 4.
TEST(TeachGifts, StaffCountsUpToFour) {
    for (double counter : {0.0, 3.0, 4.0}) {
        SCOPED_TRACE(counter);
        testing::UiKit g;
        g.host().world().LoadProperty("scripts/property");
        g.gl().STAFF_LV1 = counter;
        g.call("playerteach_ui", "OnGetStaffFireLv2", {"lp", "wp", 0});
        EXPECT_EQ(g.gl().STAFF_LV1, std::min(counter + 1, 4.0));
        EXPECT_GE(g.host().items().GetItemNum("wand", "FireBall_lv2"), 1);
        EXPECT_TRUE(g.logic().module<ui::tabstaffframe>().m_bAddItem);
    }
}

// A market lesson's locks, and their release by the end of the lesson: every control it
// touched usable again, "msg_storeclosed" posted once.
TEST(TeachMarketLesson, TheEndFreesWhatTheLessonLockedAndPostsTheCloseOnce) {
    testing::UiKit g;
    g.ws().ShowWindow("market", true);
    auto& tabs = testing::ControlOf<headless::HTabControl>(g, "market", "TabControl");
    auto allTabs = [&](bool usable) {
        for (const auto& l : tabs.labels)
            if (l.usable != usable) return false;
        return true;
    };
    // Before: the market's own predicates lock the tabs of the lessons not yet passed.
    ASSERT_FALSE(allTabs(true));
    // During: only the taught tab, the buttons greyed, then the exit step frees the close.
    g.call("playerteach_ui", "OnEnableLable", {"lp", "wp", 5});
    g.call("playerteach_ui", "EnableStoreBt", {"lp", "wp", 0});
    g.call("playerteach_ui", "EnableTalentBt", {"lp", "wp", 0});
    EXPECT_FALSE(g.control("market", "Close").usable);
    g.call("playerteach_ui", "HandleClickEvent", {"lp", "wp", ui::TE_Staff_Equip});
    EXPECT_TRUE(g.control("market", "Close").usable);
    EXPECT_FALSE(g.control("market", "DiaToGoldBt").usable);
    EXPECT_NE(g.gl().g_msg.toString(), "msg_storeclosed");
    EXPECT_TRUE(g.shown("talkdialog"));
    EXPECT_FALSE(g.logic().module<ui::tabstaffframe>().m_bAddItem);
    EXPECT_FALSE(g.logic().module<ui::tabpetframe>().m_bAddItem);
    // After: the market's close reports 7.
    g.call("playerteach_ui", "HandleClickEvent", {"lp", "wp", ui::TE_Market_OnClose});
    EXPECT_TRUE(allTabs(true));
    for (auto [w, c] : {std::pair{"market", "DiaToGoldBt"}, {"market", "Close"}, {"market", "ResetCommonTalent"},
                        {"talenttree", "AddTalentBt"}, {"equipupgrade", "GoldBt"}, {"frameof3d", "Close"}})
        EXPECT_TRUE(g.control(w, c).usable) << w << "." << c;
    EXPECT_FALSE(g.shown("talkdialog"));
    EXPECT_EQ(g.control("market", "CloseTeach").animation, 0);
    EXPECT_TRUE(g.logic().module<ui::tabstaffframe>().m_bAddItem);
    EXPECT_TRUE(g.logic().module<ui::tabpetframe>().m_bAddItem);
    EXPECT_EQ(g.gl().g_msg.toString(), "msg_storeclosed");
    // The next showing applies the predicates again.
    g.ws().ShowWindow("market", false);
    g.ws().ShowWindow("market", true);
    EXPECT_FALSE(allTabs(true));
}

// The potion lesson in battle: with the drawer closed the arrow at its button and nothing
// given; opened, one unit given (a new item or one more) and the bubble on the row; the level
// stays paused until the use; the cure frees every row, the others keep the taught one.
TEST(TeachBattle, PotionLessons) {
    struct Case {
        const char* item;
        double index;
        double held;
    } cases[] = {
        {"addspeed", ui::TeachItemNameIndex::ITEM_DRUG_SPEED, 0},
        {"nodamage", ui::TeachItemNameIndex::ITEM_DRUG_TOWER_DEFENCE, 2},
        {"bullet1", ui::TeachItemNameIndex::ITEM_DRUG_BULLET_TIME, 1},
        {"rdcpoison", ui::TeachItemNameIndex::ITEM_DRUG_CURE, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        testing::BattleHud g;
        if (g.shown("itemlist")) {
            ASSERT_TRUE(g.Click("fight", "ItemShow"));
        }
        ASSERT_FALSE(g.shown("itemlist"));
        if (c.held > 0) g.hold(c.item, c.held);
        const double before = std::max(0.0, g.held(c.item));
        g.host().level().Pause();
        std::vector<Value> args{Value("lp"), Value("wp"), Value(c.index)};
        g.logic().CallTable("playerteach_ui", "DrugTeach", args);
        EXPECT_EQ(std::max(0.0, g.held(c.item)), before);
        EXPECT_TRUE(g.shown("arrowfrm"));
        EXPECT_EQ(g.control("arrowfrm", "Arrow_St").image, "ui/arrow_r.uim");
        EXPECT_TRUE(g.shown("prompt"));
        EXPECT_TRUE(g.control("fight", "ItemShow").usable);
        EXPECT_FALSE(g.control("fight", "Head").usable);
        g.openDrawer();  // report 19
        EXPECT_EQ(g.control("arrowfrm", "Arrow_St").animation, 0);
        EXPECT_EQ(g.held(c.item), before + 1);
        const double row = g.rowOf(c.item);
        ASSERT_GE(row, 0);
        EXPECT_TRUE(g.shown("talkdialog"));
        EXPECT_EQ(g.control(("druglistFrm" + FormatNumber(row)).c_str(), "DrugTeach").animation, -1);
        ASSERT_TRUE(g.use(c.item));  // the lesson's own tap
        EXPECT_TRUE(g.host().level().IsPause());
        EXPECT_EQ(g.held(c.item), before + 1);
        ASSERT_TRUE(g.use(c.item));
        EXPECT_EQ(g.held(c.item), before);
        EXPECT_FALSE(g.host().level().IsPause());
        EXPECT_FALSE(g.shown("prompt"));
        EXPECT_FALSE(g.shown("talkdialog"));
        EXPECT_TRUE(g.control("fight", "Head").usable);
        const auto& table = testing::ControlOf<HTable>(g, "itemlist", "Item");
        for (size_t i = 0; i < table.rows.size(); ++i)
            EXPECT_EQ(table.rows[i].enabled, c.index == ui::TeachItemNameIndex::ITEM_DRUG_CURE || i == row) << i;
    }
}

// The trap lesson: freed with the drawer closed still shows its prompt and arms the drawer;
// a row given while the drawer is open re-locks it at once; laying the trap (22) ends it.
TEST(TeachBattle, TrapLessons) {
    testing::BattleHud g;
    std::vector<Value> none{Value("lp"), Value("wp"), Value(ui::TableIndex::TABLE_INDEX_NONE)};
    g.logic().CallTable("playerteach_ui", "EnableTrapList", none);
    EXPECT_TRUE(g.shown("prompt"));
    EXPECT_EQ(g.text("prompt", "BackGround"), "teach_usetrap2");
    EXPECT_TRUE(g.control("fight", "Head").usable);
    g.logic().CallTable("playerteach_ui", "OnLightTrapListButton", none);
    ASSERT_TRUE(g.Click("fight", "TrapListBt"));
    ASSERT_TRUE(g.shown("traplist"));
    std::vector<Value> first{Value("lp"), Value("wp"), Value(ui::TableIndex::TABLE_INDEX_SECOND)};
    g.logic().CallTable("playerteach_ui", "EnableTrapList", first);
    const auto& table = testing::ControlOf<HTable>(g, "traplist", "TrapItemList");
    ASSERT_GT(table.rows.size(), 1u);
    for (size_t i = 0; i < table.rows.size(); ++i) EXPECT_EQ(table.rows[i].enabled, i == 1) << i;
    EXPECT_FALSE(g.control("fight", "Head").usable);
    std::vector<Value> dummy{Value("lp"), Value("wp"), Value(ui::TE_TRAP_CLICK)};
    g.logic().CallTable("playerteach_ui", "HandleClickEvent", dummy);
    EXPECT_TRUE(g.control("fight", "Head").usable);
    EXPECT_FALSE(g.shown("prompt"));
}

}  // namespace
}  // namespace ck
