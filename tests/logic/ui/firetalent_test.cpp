#include "logic/ui/firetalent.h"

#include <gtest/gtest.h>

#include "headless/headless_host.h"
#include "headless/ui/controls.h"
#include "logic/scripts/talent_tree.h"
#include "logic/ui/icetalent.h"
#include "logic/ui/talenttree.h"
#include "logic/ui/thundertalent.h"
#include "tests/logic/ui/uikit_fixture.h"
#include "tests/support/record_folder.h"

namespace ck {
namespace {

using namespace scripts;

struct PageCase {
    const char* page;
    const char* category;
    const char* prefix;  // of the buttons
    bool countsPassive;
};
const PageCase kPages[] = {
    {"firetalent", "FireTower", "Fire", false},
    {"icetalent", "IceTower", "Ice", true},
    {"thundertalent", "ThunderTower", "Thunder", false},
};

struct Pages : testing::UiKit {
    explicit Pages(double level = 30) {
        host().items().InitPlayerGrade(level);
        talents().SetPlayerPoint(level - 1);
    }
    headless::HTalentTreeMgr& talents() { return host().talents(); }
    std::string panel() { return testing::ControlOf<headless::HTextTableBox>(*this, "talenttree", "NodeInfos").describe(); }
    headless::HButton& button(const char* page, const std::string& name) {
        return testing::ControlOf<headless::HButton>(*this, page, name);
    }
    headless::HMaskBar& bar(const char* page, const char* name) {
        return testing::ControlOf<headless::HMaskBar>(*this, page, name);
    }
    void showTree(double tab) {
        ws().ShowWindow("talenttree", true);
        TapRow("talenttree", "TabControl", tab);
    }
};

// 2 spent and 1 passive point: the counter shows 3; the info panel the values at 2 and 3
// points, on the ice page at 3 and 4.
TEST(TalentPages, PassivePointsInCountersAndIceInfo) {
    double tab = 0;
    for (const auto& c : kPages) {
        SCOPED_TRACE(c.page);
        Pages g;
        g.talents().AddTalent(c.category, "Grade1", 1);
        g.talents().AddTalent(c.category, "Atk_Speed", 1);
        g.talents().AddTalent(c.category, "Atk_Speed", 1);
        g.talents().setPassive(c.category, "Atk_Speed", 1);
        g.showTree(tab++);
        ASSERT_TRUE(g.Click(c.page, std::string(c.prefix) + "_Speed"));
        EXPECT_EQ(g.text(c.page, "Speed_Cur"), "3");
        EXPECT_EQ(g.text(c.page, "Speed_Max"), "5");
        EXPECT_EQ(g.panel(), c.countsPassive ? "Atk_Speed | 15% | [EquipUpArrow] | 20%"
                                             : "Atk_Speed | 10% | [EquipUpArrow] | 15%");
        // The tip counts spent points only: the third point needs level 12.
        EXPECT_EQ(g.text("talenttree", "TalentTips"), "POINT_NEED_PLAYER_LEVEL Lv12");
        // A node at its maximum hides the tip and still shows its info.
        ASSERT_TRUE(g.Click(c.page, std::string(c.prefix) + "_Grade1"));
        EXPECT_FALSE(g.control("talenttree", "TalentTips").visible);
        EXPECT_EQ(g.panel(), "Grade1");
        EXPECT_EQ(g.button(c.page, std::string(c.prefix) + "_Grade2").gray, false);
        EXPECT_EQ(g.button(c.page, std::string(c.prefix) + "_Grade3").gray, true);
    }
}

// "Grade1" has no bar: its point plays its button only; any other node fills its bar.
TEST(TalentPages, PointAnimations) {
    Pages g;
    auto& fire = g.logic().module<ui::firetalent>();
    g.ws().ShowWindow("talenttree", true);
    fire.OnPlayStartBar(TT_Tower_Fire_Grade1);
    EXPECT_EQ(g.button("firetalent", "Fire_Grade1").animationPath, "ui/tar.uim");
    EXPECT_EQ(g.button("firetalent", "Fire_Grade1").st.animation, 1);
    for (const char* b : {"Arrow_Speed_Ct", "Arrow_Burning_Ct", "Arrow_Grade2_Ct"})
        EXPECT_FALSE(g.bar("firetalent", b).started) << b;
    fire.OnPlayStartBar(TT_Tower_Fire_Buff_DPS);
    EXPECT_TRUE(g.bar("firetalent", "Arrow_Burning_Ct").started);
    EXPECT_EQ(g.button("firetalent", "Fire_Burning").animationPath, "ui/tar.uim");
    fire.OnPlayStartBar(TT_Tower_Ice_Grade1);  // not a node of this page
    EXPECT_EQ(g.bar("firetalent", "Arrow_Speed_Ct").started, false);
}

// Points added in an earlier run show full bars at the first showing, the thunder split
// bar following "Ejection_Times"; the thunder page shows its element counters from the start.
TEST(TalentPages, BarsFullAfterARestart) {
    const testing::RecordFolder folder;
    headless::HeadlessOptions o;
    o.savePath = folder.path();
    {
        testing::HeadlessGame g(o);
        g.host().items().InitPlayerGrade(30);
        auto& t = g.host().talents();
        t.SetPlayerPoint(29);
        for (const char* n : {"Grade1", "Grade2", "Ejection_Times"}) t.AddTalent("ThunderTower", n, 1);
        t.AddTalent("FireTower", "Grade1", 1);
        t.AddTalent("FireTower", "Flame_Burning", 1);
        g.Boot();
        g.Frames(18);  // the start menu has loaded and saved
    }
    testing::HeadlessGame g(o);
    g.Boot();
    g.Frames(18);
    EXPECT_EQ(g.host().talents().GetCurPoint("ThunderTower", "Ejection_Times"), 1);
    EXPECT_EQ(g.logic().global().g_dt_lightning_level, 2);
    auto bar = [&](const char* page, const char* name) {
        return testing::ControlOf<headless::HMaskBar>(g, page, name).ended;
    };
    g.host().windows().ShowWindow("thundertalent", true);
    EXPECT_TRUE(bar("thundertalent", "Arrow_Split_Ct"));
    EXPECT_TRUE(bar("thundertalent", "Arrow_Grade2_Ct"));
    EXPECT_FALSE(bar("thundertalent", "Arrow_Grade3_Ct"));
    EXPECT_TRUE(testing::ControlOf<headless::HStatic>(g, "thundertalent", "Critical_Cur").st.visible);
    g.host().windows().ShowWindow("firetalent", true);
    EXPECT_TRUE(bar("firetalent", "Arrow_Burning_Ct"));
    EXPECT_FALSE(bar("firetalent", "Arrow_Speed_Ct"));
    EXPECT_EQ(testing::ControlOf<headless::HMaskBar>(g, "firetalent", "Arrow_Burning_Ct").type, 3);  // bottom corner
}

// The tutorial's locks: SetDisable(true) is usable.
TEST(TalentPages, TutorialLocks) {
    Pages g;
    auto& ice = g.logic().module<ui::icetalent>();
    const char* buttons[] = {"Ice_Grade1", "Ice_Grade2", "Ice_Grade3", "Ice_Freeze",
                             "Ice_Speed",  "Ice_Atk",    "Ice_Range",  "Ice_Split"};
    ice.DisAbleBtExipt(0);
    for (const char* b : buttons) EXPECT_FALSE(g.control("icetalent", b).usable) << b;
    ice.DisAbleBtExipt(1);
    for (const char* b : buttons) EXPECT_EQ(g.control("icetalent", b).usable, b == std::string("Ice_Grade1")) << b;
    ice.EnabelAll();
    for (const char* b : buttons) EXPECT_TRUE(g.control("icetalent", b).usable) << b;
    // An armed "Grade1" press reports once, the page's showing included.
    ice.DisAbleBtExipt(0);
    EXPECT_EQ(ice.OnTeachAddGrade1({}, {}, {}), 1);
    EXPECT_TRUE(g.control("icetalent", "Ice_Grade1").usable);
    g.showTree(1);
    g.Click("icetalent", "Ice_Grade1");
    EXPECT_EQ(g.journal().count("route", "playerteach_ui.HandleClickEvent(lp,wp,28)"), 1u);
}

// The extra handlers select "Atk_Speed" without the highlight; the ice one shows
// "Split_Number"'s info, the thunder one leaves the panel.
TEST(TalentPages, ExtraHandlers) {
    Pages g;
    g.showTree(0);
    g.call("firetalent", "OnFire_ExAtk", {Value()});
    EXPECT_EQ(g.logic().module<ui::talenttree>().m_bCurTalentType, TT_Tower_Fire_Speed);
    EXPECT_EQ(g.panel(), "Atk_Speed | 0% | [EquipUpArrow] | 5%");
    g.call("icetalent", "OnIce_ExAtk", {Value()});
    EXPECT_EQ(g.logic().module<ui::talenttree>().m_bCurTalentType, TT_Tower_Ice_Speed);
    EXPECT_EQ(g.panel(), "Split_Number | 0 | [EquipUpArrow] | 1");
    g.call("thundertalent", "OnThunder_ExAtk", {Value()});
    EXPECT_EQ(g.logic().module<ui::talenttree>().m_talentCategory, "ThunderTower");
    EXPECT_EQ(g.panel(), "Split_Number | 0 | [EquipUpArrow] | 1");
}

}  // namespace
}  // namespace ck
