// The day town's story levels: their data, the introduction of the first, the trap lesson
// of the second and the potion lessons of the third, driven as a player drives them.
#include "logic/scripts/levels/town_2r_1.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "cli/play.h"
#include "headless/ui/controls_tables.h"
#include "logic/core/game.h"
#include "logic/scripts/global.h"
#include "logic/scripts/levels/town_2r_2.h"
#include "logic/scripts/levels/town_2r_3.h"
#include "logic/ui/playerteach_ui.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

using scripts::levels::TownDayPlan;
using scripts::levels::TownDayStory;

struct Figures {
    const TownDayPlan& (*plan)();
    double entries, trends, trendSum, pacing;
    std::map<std::string, double> kinds;
    const char* message;
};

// A point's list: enemy entries by id, trend entries and what they add, the level messages.
struct Counted {
    std::map<std::string, double> kinds;
    double entries = 0, trends = 0, trendSum = 0;
    std::vector<std::string> messages;
};

void Count(const SpawnList& list, Counted& c) {
    for (const SpawnSlot& slot : list)
        for (const SpawnEntry& e : slot.group) {
            if (e.isTrend()) {
                c.trends += 1;
                c.trendSum += e.value().asTable()->get(4).asNumber();
                continue;
            }
            const std::string id = e.value().toString();
            if (id.empty() || id == "warning") continue;
            if (id.starts_with("msg_")) {
                c.messages.push_back(id);
                continue;
            }
            c.entries += 1;
            c.kinds[id] += 1;
        }
}

TEST(DayTownData, ListsHoldTheirFiguresAndRestTogether) {
    using namespace scripts::levels;
    const Figures levels[] = {
        {&town_2r_1::Plan, 120, 19, 89, 25,
         {{"gbl_ac_crb", 52}, {"gbl_ft", 24}, {"gbl_ft_lv2", 24}, {"cc_weak", 13}, {"gbl_ac_poison", 5},
          {"gbl_ft_blue", 1}, {"gbl_ft_red", 1}},
         "msg_dtUpgrade"},
        {&town_2r_2::Plan, 86, 18, 74, 25,
         {{"gbl_ac_crb", 39}, {"gbl_ft_lv2", 16}, {"gbl_ft", 13}, {"gbl_ac", 9}, {"cc_weak", 8}, {"gbl_wd", 1}},
         "msg_dropStaff"},
        {&town_2r_3::Plan, 145, 15, 57, 28,
         {{"gbl_ac_crb", 60}, {"gbl_ft_lv2", 44}, {"gbl_ft", 17}, {"cc_weak", 14}, {"gbl_wd", 9}, {"troll", 1}},
         "msg_dropPet"},
    };
    int n = 0;
    for (const Figures& f : levels) {
        SCOPED_TRACE(++n);
        const WaveRows& rows = f.plan().waves;
        Counted c;
        const SpawnList north = ListOf(rows, 0), south = ListOf(rows, 1);
        Count(north, c);
        Count(south, c);
        EXPECT_EQ(c.entries, f.entries);
        EXPECT_EQ(c.kinds, f.kinds);
        EXPECT_EQ(c.trends, f.trends);
        EXPECT_EQ(c.trendSum, f.trendSum);
        EXPECT_EQ(c.messages, std::vector<std::string>{f.message});
        EXPECT_EQ(OverCount(north), 4);
        ASSERT_EQ(north.size(), south.size());
        for (size_t i = 0; i < north.size(); ++i) EXPECT_EQ(north[i].isOver(), south[i].isOver()) << "slot " << i + 1;
        EXPECT_TRUE(north.back().isOver());
        EXPECT_EQ(LimitsOf(rows).size(), f.pacing);
        EXPECT_EQ(IntervalsOf(rows).size(), f.pacing);
    }
    // The second level's lists are two slots shorter than its pacing, whose rests stand one off.
    const SpawnList second = ListOf(town_2r_2::Plan().waves, 0);
    EXPECT_EQ(second.size(), 23u);
    const std::vector<double> limits = LimitsOf(town_2r_2::Plan().waves);
    for (size_t slot : {4, 11, 18, 25}) EXPECT_EQ(limits[slot - 1], 99) << slot;
    for (size_t slot : {4, 10, 16, 23}) EXPECT_TRUE(second[slot - 1].isOver()) << slot;
}

// A story level of the day town, entered as the front end enters it, on a fresh record set by `before`.
struct DayLevel {
    DayLevel(double level, const std::function<void(scripts::global&)>& before)
        : run(g.host(), g.logic(), {.scene = 3, .level = level, .agent = "idle", .record = play::StartRecord::Fresh}) {
        EXPECT_TRUE(run.Boot()) << run.error();
        before(gl());
        run.Enter();
        EXPECT_TRUE(run.WaitForStart()) << run.error();
        // The idle agent taps the loading screen away once it offers the tap.
        for (int i = 0; i < 300 && (g.Visible("loading") || g.host().level().IsPause()); ++i) g.Frames(1);
    }
    scripts::global& gl() { return g.logic().global(); }
    template <class T>
    T& table() {
        return dynamic_cast<T&>(*g.logic().module<scripts::LevelTables>().current());
    }
    std::string tip() {
        return g.Visible("prompt") ? g.host().windows().findControl("prompt", "BackGround")->st.text : "";
    }
    double enemies() { return g.host().world().GetEnemyCount(); }
    headless::HTable& rows(const char* window, const char* table) {
        return static_cast<headless::HTable&>(*g.host().windows().findControl(window, table));
    }
    testing::HeadlessGame g;
    play::LevelPlay run;
};

TEST(DayTownIntroduction, HoldsTheWavesUntilItsTipIsTapped) {
    DayLevel d(1, [](scripts::global& gl) { gl.SetUnlockNum(4, 0); });
    auto& t = d.table<scripts::levels::town_2r_1>();
    EXPECT_TRUE(t.m_bCameraOn);
    d.g.Seconds(12);
    EXPECT_EQ(d.tip(), "teach_waveinterval");
    EXPECT_TRUE(d.g.Visible("fight"));
    // Any other message in the mailbox leaves the tip waiting.
    d.gl().SendGlobalMsg("msg_usetrap");
    d.g.Seconds(120);
    EXPECT_EQ(d.tip(), "teach_waveinterval");
    EXPECT_EQ(d.enemies(), 0);
    EXPECT_FALSE(d.g.Visible("timecount"));
    EXPECT_FALSE(t.m_bWaveOn);

    ASSERT_TRUE(d.g.Click("prompt", "btn_ClickToSkip"));
    const long tapped = d.g.host().core().frame;
    d.g.Frames(2);
    EXPECT_TRUE(t.m_bWaveOn);
    EXPECT_FALSE(d.g.Visible("prompt"));
    // The start sequence from its beginning: the banner, then the minute's count-down.
    d.g.Seconds(6);
    long banner = -1, count = -1;
    for (const auto& l : d.g.journal().lines()) {
        if (l.frame < tapped || l.kind != "window") continue;
        if (banner < 0 && l.text == "show leveltip") banner = l.frame;
        if (count < 0 && l.text == "show timecount") count = l.frame;
    }
    EXPECT_NEAR((banner - tapped) / 30.0, 1, 0.2);
    EXPECT_GT(count, banner);
    EXPECT_TRUE(d.g.Visible("timecount"));
    EXPECT_EQ(d.enemies(), 0);
    d.g.Seconds(64);
    EXPECT_GT(d.enemies(), 0);
}

TEST(DayTownIntroduction, IsGoneOnceTheLevelHasBeenWon) {
    DayLevel d(1, [](scripts::global& gl) { gl.SetUnlockNum(5, 0); });
    auto& t = d.table<scripts::levels::town_2r_1>();
    EXPECT_FALSE(t.m_bCameraOn);
    EXPECT_TRUE(t.m_bWaveOn);
    d.g.Seconds(5);
    EXPECT_FALSE(d.g.Visible("prompt"));
    EXPECT_TRUE(d.g.Visible("timecount"));
}

// The trap is laid free; closing the drawer before it sends the lesson back to its button.
TEST(DayTownTrapLesson, TheFreeTrapAndTheStepBack) {
    DayLevel d(2, [](scripts::global& gl) { gl.SetUnlockNum(5, 0); });
    auto& t = d.table<scripts::levels::town_2r_2>();
    EXPECT_TRUE(t.m_bTrapTeach);
    EXPECT_FALSE(t.m_bWaveOn);
    EXPECT_EQ(d.g.host().world().player().GetPos(), scripts::levels::town_2r_2::kTrapSpot);
    d.g.Seconds(2);
    EXPECT_EQ(d.tip(), "teach_usetrap2");
    ASSERT_TRUE(d.g.Click("fight", "TrapListBt"));
    d.g.Frames(2);
    EXPECT_EQ(d.tip(), "teach_usetrap3");
    // Only the trap's row takes a tap; the others are greyed.
    EXPECT_TRUE(d.rows("traplist", "TrapItemList").rows[0].enabled);
    EXPECT_FALSE(d.rows("traplist", "TrapItemList").rows[1].enabled);
    EXPECT_FALSE(d.g.TapRow("traplist", "TrapItemList", 1));
    d.g.expectHostErrors(0);
    ASSERT_TRUE(d.g.Click("fight", "TrapListBt"));  // closed again
    d.g.Frames(2);
    EXPECT_EQ(d.tip(), "teach_usetrap2");

    ASSERT_TRUE(d.g.Click("fight", "TrapListBt"));
    d.g.Frames(2);
    const double gold = d.g.host().items().GetGold();
    const size_t laid = d.g.host().world().group(group::kTrap).size();
    // The lesson's drawer lets the first tap pass; the second lays the trap.
    ASSERT_TRUE(d.g.TapRow("traplist", "TrapItemList", 0));
    EXPECT_EQ(d.g.host().world().group(group::kTrap).size(), laid);
    ASSERT_TRUE(d.g.TapRow("traplist", "TrapItemList", 0));
    EXPECT_EQ(d.g.host().world().group(group::kTrap).size(), laid + 1);
    EXPECT_EQ(d.g.host().items().GetGold(), gold);
    d.g.Seconds(5);
    EXPECT_EQ(d.tip(), "teach_usetrap4");
    EXPECT_EQ(d.enemies(), 2);
}

// A death without a revive during a lesson's fight still reaches the death defeat, the
// lesson left where it was.
TEST(DayTownTrapLesson, ADeathInTheLessonReachesItsDefeat) {
    DayLevel d(2, [](scripts::global& gl) { gl.SetUnlockNum(5, 0); });
    auto& t = d.table<scripts::levels::town_2r_2>();
    d.g.Seconds(2);
    EXPECT_FALSE(t.m_bWaveOn);
    d.gl().SendGlobalMsg("msg_dielose");
    d.g.Seconds(1);
    EXPECT_TRUE(t.m_waveMgr.m_bLoseDie);
    d.g.Seconds(12);
    EXPECT_TRUE(d.g.Visible("losemenu"));
    EXPECT_FALSE(d.gl().g_bTrapTeach);
}

// Each potion lesson holds the game still until its potion is used from the drawer.
TEST(DayTownPotionLesson, TheGameStandsStillUntilThePotionIsUsed) {
    DayLevel d(3, [](scripts::global& gl) { gl.SetUnlockNum(6, 0); });
    auto& t = d.table<scripts::levels::town_2r_3>();
    EXPECT_TRUE(t.m_bDrugTeach);
    d.g.Seconds(9);
    ASSERT_TRUE(d.g.host().level().IsPause());
    EXPECT_EQ(d.tip(), "teach_useitem");
    EXPECT_EQ(d.gl().g_drugTeachNum, 1);
    EXPECT_EQ(d.enemies(), 8);
    const Vector3 goblin = d.g.host().world().group(group::kEnemy).front()->GetPos();
    d.g.Seconds(5);
    EXPECT_EQ(d.g.host().world().group(group::kEnemy).front()->GetPos(), goblin);

    const double held = d.g.host().items().GetItemNum("drug", "nodamage");
    ASSERT_TRUE(d.g.Click("fight", "ItemShow"));
    auto& rows = d.rows("itemlist", "Item");
    int usable = -1;
    for (size_t i = 0; i < rows.rows.size(); ++i)
        if (rows.rows[i].enabled) usable = usable < 0 ? static_cast<int>(i) : 100;
    ASSERT_GE(usable, 0);
    ASSERT_LT(usable, 100);
    EXPECT_EQ(rows.rows[usable].name, "nodamage");
    EXPECT_EQ(d.g.host().items().GetItemNum("drug", "nodamage"), held + 1);
    ASSERT_TRUE(d.g.TapRow("itemlist", "Item", usable));  // the lesson's drawer lets it pass
    EXPECT_TRUE(d.g.host().level().IsPause());
    ASSERT_TRUE(d.g.TapRow("itemlist", "Item", usable));
    EXPECT_FALSE(d.g.host().level().IsPause());
    EXPECT_EQ(d.g.host().items().GetItemNum("drug", "nodamage"), held);
    EXPECT_EQ(d.g.journal().count("itemuse", "2"), 1u);
}

// The cure lesson comes from the player's callbacks; it too ends when its potion is used.
TEST(DayTownPotionLesson, TheCureLessonResumesTheGameWhenTheCureIsUsed) {
    DayLevel d(3, [](scripts::global& gl) {
        gl.SetUnlockNum(6, 0);
        gl.g_bDrugTeach = true;
        gl.g_drugTeachNum = 4;
    });
    EXPECT_FALSE(d.table<scripts::levels::town_2r_3>().m_bDrugTeach);
    // The loading screen's tap opens the drawer of a player taught the potions: closed
    // again, the lesson has to point at its button first.
    if (d.g.Visible("itemlist")) {
        ASSERT_TRUE(d.g.Click("fight", "ItemShow"));
    }
    Player& player = d.g.host().world().GetPlayer();
    player.SetCurHP(player.GetMaxHP() * 0.3);
    d.g.RaiseOnPlayer("AddBuff", {Value(4.0)});
    EXPECT_EQ(d.gl().g_drugTeachNum, 5);
    ASSERT_TRUE(d.g.host().level().IsPause());
    d.g.RaiseOnPlayer("AddBuff", {Value(4.0)});  // once only
    EXPECT_EQ(d.g.journal().count("route", "playerteach_ui.DrugTeach(wp,lp,9)"), 1u);
    d.g.Frames(1);
    EXPECT_EQ(d.tip(), "teach_useitem");
    ASSERT_TRUE(d.g.Click("fight", "ItemShow"));
    auto& rows = d.rows("itemlist", "Item");
    const double cure = rows.OnSelectByName("rdcpoison");
    ASSERT_GE(cure, 0);
    EXPECT_FALSE(d.g.TapRow("itemlist", "Item", cure == 0 ? 1 : 0));  // greyed
    d.g.expectHostErrors(0);
    ASSERT_TRUE(d.g.TapRow("itemlist", "Item", cure));
    ASSERT_TRUE(d.g.TapRow("itemlist", "Item", cure));
    EXPECT_FALSE(d.g.host().level().IsPause());
    for (const auto& row : rows.rows) EXPECT_TRUE(row.enabled) << row.name;  // the cure frees the drawer
}

}  // namespace
}  // namespace ck

#include "logic/scripts/moneycontrol.h"

namespace ck {
namespace {

// Each level stands on the map's places with its own presets and budget.
TEST(DayTownLevels, InitSetsUpTheMap) {
    struct Row {
        double level;
        int first, firstLv, second;  // preset sites: the first set, then the second
        const char* firstElement;
        const char* secondElement;
    } rows[] = {{1, 5, 1, 3, "ice", "lightning"}, {2, 2, 1, 1, "fire", "lightning"}, {3, 2, 1, 3, "fire", "ice"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.level);
        DayLevel d(r.level, [](scripts::global& gl) {
            gl.SetUnlockNum(7, 0);
            gl.g_bTrapTeach = gl.g_bDrugTeach = true;
        });
        auto& t = d.table<TownDayStory>();
        EXPECT_EQ(d.g.host().world().player().GetPos(), scripts::levels::TownDay::kPlayerPos);
        ASSERT_NE(t.m_crystal, nullptr);
        EXPECT_EQ(t.m_crystal->GetPos(), scripts::levels::TownDay::kCrystalPos);
        EXPECT_EQ(d.gl().g_dtPoint, 9);
        ASSERT_EQ(t.m_dts.size(), 6u);
        for (size_t k = 0; k < 6; ++k) {
            EXPECT_EQ(t.m_dts[k]->m_position, scripts::levels::TownDay::TowerSites()[k].Add({0, 2.13, 0}));
            EXPECT_EQ(t.m_dts[k]->m_curLv > 0, k + 1 == size_t(r.first) || k + 1 == size_t(r.second)) << k;
        }
        EXPECT_EQ(t.m_dts[r.first - 1]->m_element, r.firstElement);
        EXPECT_EQ(t.m_dts[r.first - 1]->m_curLv, r.firstLv);
        EXPECT_EQ(t.m_dts[r.second - 1]->m_element, r.secondElement);
        const WaveMgr& w = t.m_waveMgr;
        ASSERT_EQ(w.m_respList.size(), 2u);
        EXPECT_EQ(w.m_respList[0].m_position, d.g.host().global().GetSpherePos("AIPoints1"));
        EXPECT_EQ(w.m_respList[1].m_position, d.g.host().global().GetSpherePos("AIPoints5"));
        EXPECT_EQ(w.m_waveInterval, 60);
        EXPECT_EQ(d.g.host().global().music(), "audio/msc_scene2.ogg");
        EXPECT_EQ(d.g.logic().module<scripts::MoneyControl>().m_TotalPoint, w.GetEnemyPoints());
        EXPECT_FALSE(d.g.Visible("prompt"));
    }
}

}  // namespace
}  // namespace ck
