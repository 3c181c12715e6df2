// The first academy map's story levels: the three tutorials played through by the tutor on
// one record, the later plain runs, and the lessons' corners.
#include "logic/scripts/levels/acdemy_1r_1.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/play.h"
#include "headless/sim/entities.h"
#include "logic/core/game.h"
#include "host/managers.h"
#include "headless/sim/pets.h"
#include "logic/scripts/actor_callback_enemy.h"
#include "logic/scripts/defencetower.h"
#include "logic/scripts/drop.h"
#include "logic/scripts/global.h"
#include "logic/scripts/levels/acdemy_1r_2.h"
#include "logic/scripts/levels/acdemy_1r_3.h"
#include "tests/support/headless_game.h"
#include "tests/support/record_folder.h"

namespace ck {
namespace {

using play::Outcome;
using scripts::levels::acdemy_1r_1;
using scripts::levels::acdemy_1r_2;
using scripts::levels::acdemy_1r_3;

headless::HeadlessOptions On(const std::string& path) {
    headless::HeadlessOptions h;
    h.seed = 1;
    h.savePath = path;
    return h;
}

// What the lessons showed and asked, in order: the tips, the calls to the tutorial driver,
// the market and the HUD, and the analytics steps (a tip shown again at once counts once).
std::vector<std::string> Lessons(testing::HeadlessGame& g) {
    std::vector<std::string> out;
    for (const auto& l : g.journal().lines()) {
        std::string item;
        if (l.kind == "text" && l.text.starts_with("prompt.BackGround")) item = "tip " + l.text.substr(21, l.text.size() - 22);
        else if (l.kind == "analytics" && l.text.starts_with("tutorial_step")) item = l.text;
        else if (l.kind == "route" &&
                 (l.text.starts_with("playerteach_ui.OnPlayArrow") || l.text.starts_with("playerteach_ui.OnStopTeachArrow(") ||
                  l.text.starts_with("market.") || l.text.starts_with("map.") || l.text.starts_with("playerteach_ui.Start") ||
                  l.text.starts_with("fight.IsShowTalentBt") || l.text.starts_with("fight.OnLightPetBt")))
            item = l.text;
        if (item.empty() || (!out.empty() && out.back() == item)) continue;
        out.push_back(item);
    }
    return out;
}

nlohmann::json Record(const std::string& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in)["record"];
}

struct MapRun {
    MapRun(const std::string& path, double level, const char* agent)
        : g(On(path)), run(g.host(), g.logic(), {.scene = 2, .level = level, .agent = agent}) {}
    play::PlayResult Play() {
        result = run.Run();
        return result;
    }
    testing::HeadlessGame g;
    play::LevelPlay run;
    play::PlayResult result;
};

TEST(FirstAcademy, TheTutorPlaysTheThreeLessonsOnOneRecordThenTheDefenderPlainRuns) {
    testing::RecordFolder folder;
    const std::string f = folder.path();
    const std::vector<std::vector<std::string>> lessons = {
        {
            "fight.IsShowTalentBt(lp,wp,0)",
            "tip {teach_protection}",
            "tip {teach_protection2}",
            "tip {teach_protection3}",
            "tip {teach_move}",
            "tip {teach_move_2}",
            "tutorial_step step_move",
            "tip {teach_attack_auto}",
            "tutorial_step step_atk",
            "playerteach_ui.OnPlayArrow(crystaladd,AddHp,1)",
            "tip {teach_crystal_hp2}",
            "playerteach_ui.OnStopTeachArrow(crystaladd,AddHp,3)",
            "tutorial_step step_pot",
            "playerteach_ui.OnPlayArrow(fight,Head,2)",
            "tip {teach_pt_open_common}",
            "market.OnFirstOpenGoTeachIndex(lp,wp,49)",
            "playerteach_ui.OnStopTeachArrow(lp,wp,0)",
            "playerteach_ui.StartTalentTeach(lp,wp,0)",
            "playerteach_ui.StartPlayerAndCrystalTalentTeach(lp,wp,0)",
            "playerteach_ui.OnStopTeachArrow(fight,Head,3)",
            "tip {teach_pt_close_common}",
            "tutorial_step step_upgrade",
            "tip {teach_pet_pickegg}",
            "playerteach_ui.OnPlayArrow(fight,IceBt,2)",
            "tip {teach_element_ice}",
            "tip {teach_element_ice_2}",
            "playerteach_ui.OnStopTeachArrow(fight,IceBt,3)",
            "tip {Tips_1_3}",
            "tutorial_step step_ice_staff",
        },
        {
            "fight.IsShowTalentBt(lp,wp,0)",
            "tip {Tips_r_2}",
            "map.PlayMapTeachAnimation(lp,wp,0)",
            "map.StopapTeachAnimation(lp,wp,0)",
            "tip {teach_weapon_enchant}",
            "playerteach_ui.OnPlayArrow(fight,Head,2)",
            "market.OnFirstOpenGoTeachIndex(lp,wp,39)",
            "playerteach_ui.OnStopTeachArrow(lp,wp,0)",
            "playerteach_ui.StartStaffUpgradeTeach(lp,wp,0)",
            "playerteach_ui.OnStopTeachArrow(fight,Head,3)",
            "tip {teach_openstore_staff_enchant_over}",
            "tutorial_step step_staff_upgrade",
            "tip {teach_pet_pickegg}",
            "playerteach_ui.OnPlayArrow(fight,ThunderBt,2)",
            "tip {teach_element_th_2}",
            "playerteach_ui.OnStopTeachArrow(fight,IceBt,3)",
            "tip {Tips_1_4}",
            "tutorial_step step_lightning_staff",
        },
        {
            "fight.IsShowTalentBt(lp,wp,0)",
            "tip {teach_pt_open}",
            "playerteach_ui.OnPlayArrow(fight,Head,2)",
            "market.OnFirstOpenGoTeachIndex(lp,wp,50)",
            "fight.IsShowTalentBt(lp,wp,1)",
            "playerteach_ui.OnStopTeachArrow(lp,wp,0)",
            "playerteach_ui.StartTowerTalentTeach(lp,wp,0)",
            "playerteach_ui.StartTalentTreeTeach(lp,wp,0)",
            "playerteach_ui.OnStopTeachArrow(lp,wp,0)",
            "playerteach_ui.OnStopTeachArrow(fight,Head,3)",
            "tip {teach_dt_2}",
            "tip {teach_dt_3}",
            "tip {teach_dt_4}",
            "tip {teach_dt_5}",
            "tutorial_step step_dt",
            "tip {teach_pet_feed_begin}",
            "tip {teach_pet_feed_begin2}",
            "market.OnFirstOpenGoTeachIndex(lp,wp,44)",
            "playerteach_ui.OnPlayArrow(fight,PetState_Bt,2)",
            "fight.OnLightPetBt(lp,wp,0)",
            "playerteach_ui.OnStopTeachArrow(lp,wp,0)",
            "playerteach_ui.StartPetFeedTeach(lp,wp,0)",
            "playerteach_ui.OnStopTeachArrow(fight,PetState_Bt,3)",
            "tip {teach_pet_feed_over}",
            "tip {teach_pet_feed_over2}",
            "tutorial_step step_feed",
        },
    };
    for (double level = 1; level <= 3; ++level) {
        SCOPED_TRACE("level " + FormatNumber(level));
        MapRun r(f, level, "tutor");
        const play::PlayResult res = r.Play();
        ASSERT_EQ(res.outcome, Outcome::Victory) << play::FormatResult(res);
        EXPECT_EQ(res.record, play::StartRecord::File);
        EXPECT_EQ(Lessons(r.g), lessons[static_cast<size_t>(level) - 1]);
        const nlohmann::json rec = Record(f);
        EXPECT_EQ(rec["m_unlockNum"], level + 1);
        // No victory countdown after a staff lesson.
        if (level < 3) {
            EXPECT_EQ(r.g.journal().count("window", "show timecount"), 0u);
        }
        if (level == 1) {
            EXPECT_EQ(rec["m_data2"], 1);  // the ice element
        }
        if (level == 2) {
            EXPECT_EQ(rec["m_data3"], 1);  // the thunder element
            EXPECT_EQ(rec["m_data100"], 1);
            EXPECT_EQ(r.g.journal().count("text", "prompt.BackGround = \"{Tips_r_2}\""), 1u);
        }
        if (level == 3) {
            EXPECT_EQ(rec["m_data102"], 1);
            EXPECT_EQ(rec["m_data101"], 1);
            // The tower lesson's three first-grade nodes: each takes its point only where its
            // requirement is met, so the run notes which did; the fire tower's is the one the
            // charge lesson needs.
            // A tower opens to build at the grade of its highest node with a point.
            const scripts::global& gl = r.g.logic().global();
            const struct {
                const char* tower;
                double unlocked;
            } towers[] = {{"FireTower", gl.g_dt_fire_level}, {"IceTower", gl.g_dt_ice_level}, {"ThunderTower", gl.g_dt_lightning_level}};
            std::string taken, unlocked;
            for (const auto& t : towers) {
                const bool point = r.g.host().talents().GetCurPoint(t.tower, "Grade1") > 0;
                if (point) taken += std::string(taken.empty() ? "" : " ") + t.tower;
                if (t.unlocked > 0) unlocked += std::string(unlocked.empty() ? "" : " ") + t.tower + " " + FormatNumber(t.unlocked);
                EXPECT_EQ(t.unlocked > 0, point) << t.tower;
            }
            ::testing::Test::RecordProperty("grade1_taken", taken);
            ::testing::Test::RecordProperty("towers_unlocked", unlocked);
            EXPECT_TRUE(taken.starts_with("FireTower")) << taken;
        }
    }
    for (double level = 1; level <= 3; ++level) {
        SCOPED_TRACE("defender, level " + FormatNumber(level));
        MapRun r(f, level, "defender");
        const play::PlayResult res = r.Play();
        EXPECT_EQ(res.outcome, Outcome::Victory) << play::FormatResult(res);
        for (const auto& a : r.g.journal().of("analytics")) EXPECT_FALSE(a.starts_with("tutorial_step")) << a;
        if (level == 1) {
            EXPECT_GE(r.g.journal().count("window", "show timecount"), 1u);
        }
        if (level == 3) {
            // No lesson's 100 gold, and the witch doctor with its own drops.
            auto& t = dynamic_cast<acdemy_1r_3&>(*r.g.logic().module<scripts::LevelTables>().current());
            EXPECT_FALSE(t.m_bDtPrompt);
            ASSERT_TRUE(t.m_cb_troll);
            EXPECT_NE(t.m_cb_troll->m_dropItems, scripts::Kinds({"coin_500"}));
        }
    }
}

// A level of the map started on a fresh record, after `prepare` has set what the record would hold.
template <class Table>
struct MapLevel {
    explicit MapLevel(double level, const std::function<void(scripts::global&)>& prepare = {}, const char* agent = "idle")
        : run(g.host(), g.logic(), {.scene = 2, .level = level, .agent = agent, .record = play::StartRecord::Fresh}) {
        EXPECT_TRUE(run.Boot()) << run.error();
        if (prepare) prepare(gl());
        run.Enter();
        EXPECT_TRUE(run.WaitForStart()) << run.error();
    }
    Table& table() { return dynamic_cast<Table&>(*g.logic().module<scripts::LevelTables>().current()); }
    scripts::global& gl() { return g.logic().global(); }
    double enemies() { return g.host().world().GetEnemyCount(); }
    static bool Shown(InteractiveEntity* e) { return e && dynamic_cast<headless::HInteractive&>(*e).shown; }

    testing::HeadlessGame g;
    play::LevelPlay run;
};

// The thunder staff's message on a field that is already empty: the staff lies at the crystal.
TEST(FirstAcademy, AStaffForAnEmptyFieldDropsAtTheCrystal) {
    MapLevel<acdemy_1r_2> m(2, [](scripts::global& g) { g.g_unlockNum = 2; });
    m.table().WaveSwitch(false);
    ASSERT_EQ(m.enemies(), 0);
    m.table().m_msg = Value("msg_drop_wand");
    m.g.Seconds(1);
    ASSERT_TRUE(m.table().m_staff);
    EXPECT_EQ(m.table().m_staff->m_pos.x, m.table().m_crystalPos.x);
    EXPECT_EQ(m.table().m_staff->m_pos.z, m.table().m_crystalPos.z);
    EXPECT_FALSE(m.table().m_staff->m_bPickable);
    EXPECT_FALSE(m.table().m_bWaveOn);
}

// The tower lesson with the towers already open to level 3 still has its pointers, and only
// a charging tower moves it on: the element buttons and their folding switch tip and pointers.
TEST(FirstAcademy, TheTowerLessonWithTowersOpenToThreeEndsOnlyOnACharge) {
    MapLevel<acdemy_1r_3> m(3, [](scripts::global& g) {
        g.g_unlockNum = 3;
        g.g_dtUnlockLv = 3;
    });
    acdemy_1r_3& t = m.table();
    ASSERT_NE(t.m_pointer1, nullptr);
    ASSERT_NE(t.m_pointer2, nullptr);
    EXPECT_TRUE(t.m_bDtPrompt);
    EXPECT_FALSE(t.m_bWaveOn);
    t.m_step = 7;
    t.m_timer = 2;
    m.g.Frames(1);
    EXPECT_EQ(t.m_step, 8);
    EXPECT_TRUE(m.Shown(t.m_pointer1) && m.Shown(t.m_pointer2));
    auto& towers = m.g.logic().module<scripts::defencetower>();
    m.g.Seconds(1.1);
    towers.SetDtMsg("msg_element");
    m.g.Frames(1);
    EXPECT_FALSE(m.Shown(t.m_pointer1) || m.Shown(t.m_pointer2));
    EXPECT_TRUE(m.g.journal().contains("text", "prompt.BackGround = \"{teach_dt_3}\""));
    towers.SetDtMsg("dt_main");
    m.g.Seconds(5);
    EXPECT_EQ(t.m_step, 8);
    EXPECT_TRUE(m.Shown(t.m_pointer1) && m.Shown(t.m_pointer2));
    towers.SetDtMsg("dt_charging");
    m.g.Frames(2);
    EXPECT_EQ(t.m_step, 10);
    EXPECT_FALSE(m.Shown(t.m_pointer1) || m.Shown(t.m_pointer2));
}

// "msg_gbl_ft" on a plain run makes its goblin and keeps it nowhere.
TEST(FirstAcademy, AGoblinMessageOnAPlainRunMakesItsGoblin) {
    MapLevel<acdemy_1r_1> m(1, [](scripts::global& g) { g.g_bIceUnlocked = true; });
    acdemy_1r_1& t = m.table();
    EXPECT_FALSE(t.m_bTeach);
    EXPECT_FALSE(t.m_scenario);
    t.WaveSwitch(false);
    const double before = m.enemies();
    t.m_msg = Value("msg_gbl_ft");
    m.g.Frames(1);
    EXPECT_EQ(m.enemies(), before + 1);
    EXPECT_EQ(t.m_gbl3, nullptr);
    EXPECT_TRUE(t.m_msg.isNil());
}

// Goblins 2 and 4 attack while the opening holds the waves: a death with the revive turned
// down reaches the defeat screen.
TEST(FirstAcademy, ADeathWhileTheOpeningHoldsTheWavesIsADefeat) {
    MapLevel<acdemy_1r_1> m(1);
    acdemy_1r_1& t = m.table();
    ASSERT_TRUE(t.m_scenario);
    m.g.Frames(2);
    t.m_scenario->m_step = 17;
    t.m_scenario->m_timer = 0;
    m.g.Seconds(1.5);
    ASSERT_NE(t.m_gbl2, nullptr);
    ASSERT_NE(t.m_gbl4, nullptr);
    EXPECT_FALSE(t.m_bWaveOn);
    m.g.RaiseOnPlayer("msg_die");
    m.g.RaiseOnPlayer("msg_revive");
    m.g.Frames(1);
    ASSERT_TRUE(m.g.Click("revive", "QuitBt"));
    m.g.Seconds(10);
    EXPECT_TRUE(m.g.Visible("losemenu"));
    EXPECT_TRUE(t.m_waveMgr.m_bLoseDie);
    EXPECT_EQ(m.run.outcome(), Outcome::DeathDefeat);
}

// The pet-feed lesson starts on the frame in which the field's one counted enemy is dying,
// never while two are counted.
TEST(FirstAcademy, ThePetFeedLessonStartsOnTheLastDyingEnemy) {
    MapLevel<acdemy_1r_3> m(3, [](scripts::global& g) {
        g.g_unlockNum = 3;
        g.g_numIsTeachDt = 1;
    });
    acdemy_1r_3& t = m.table();
    t.WaveSwitch(false);
    t.m_msg = Value("msg_pet_feed");
    m.g.Seconds(1.1);
    ASSERT_TRUE(t.m_scenario && t.m_scenario->m_bSwitchOn);
    auto& lib = m.g.logic().module<scripts::library>();
    t.WaveSwitch(true);
    Enemy* a = lib.createEnemy(Value("gbl_ft"), {0, -17, 0}).enemy;
    Enemy* b = lib.createEnemy(Value("gbl_ft"), {0, -17, 0}).enemy;
    ASSERT_TRUE(a && b);
    a->SetCurHP(0);
    m.g.Frames(1);
    EXPECT_EQ(t.m_scenario->m_step, 1);  // one dying, one alive: two counted
    b->SetCurHP(0);
    while (m.enemies() > 0) m.g.Frames(1);
    EXPECT_EQ(t.m_scenario->m_step, 1);
    Enemy* c = lib.createEnemy(Value("gbl_ft"), {0, -17, 0}).enemy;
    ASSERT_TRUE(c);
    m.g.Frames(1);
    EXPECT_EQ(t.m_scenario->m_step, 1);  // the last one, alive
    ASSERT_EQ(m.enemies(), 1);
    c->SetCurHP(0);
    m.g.Frames(1);
    EXPECT_EQ(t.m_scenario->m_step, 2);
    EXPECT_EQ(m.gl().GetGlobalMsg().first, Value("msg_pet_feed"));
    EXPECT_FALSE(t.m_bWaveOn);
}

// The tutor taps the lesson's first tip away on the frame after the message went out: the
// holy pet has read it by then and is hungry.
TEST(FirstAcademy, TheHolyPetIsHungryThoughTheTipIsTappedAtOnce) {
    MapLevel<acdemy_1r_3> m(
        3,
        [](scripts::global& g) {
            g.g_unlockNum = 3;
            g.g_numIsTeachDt = 1;
            g.g_CurSummonPetName = "pet4";
        },
        "tutor");
    m.g.host().host().items().AddItem("pet", "pet4");
    acdemy_1r_3& t = m.table();
    while (!m.g.host().world().pets().actor() && m.g.host().core().time < 60) m.g.Frames(1);
    auto* pet = m.g.host().world().pets().actor();
    ASSERT_NE(pet, nullptr);
    t.WaveSwitch(false);
    t.m_msg = Value("msg_pet_feed");
    m.g.Seconds(1.1);
    Enemy* last = m.g.logic().module<scripts::library>().createEnemy(Value("gbl_ft"), {0, -17, 0}).enemy;
    ASSERT_NE(last, nullptr);
    last->SetCurHP(0);
    m.g.Frames(1);
    ASSERT_EQ(t.m_scenario->m_step, 2);
    m.g.Frames(1);
    EXPECT_TRUE(m.g.journal().contains("click", "prompt.btn_ClickToSkip"));
    EXPECT_EQ(t.m_scenario->m_step, 3);
    EXPECT_LT(pet->GetCurLP(), 0.08 * pet->GetMaxLP());
    EXPECT_EQ(m.gl().g_numIsTeachFeed, 1);
}

// The witch doctor comes 0.1 s after "msg_troll" and drops a 500-gold coin while the level
// is the newest; afterwards it keeps its own drops.
TEST(FirstAcademy, TheWitchDoctorDropsACoinWhileTheLevelIsNew) {
    for (double unlocked : {3.0, 4.0}) {
        SCOPED_TRACE(unlocked);
        MapLevel<acdemy_1r_3> m(3, [unlocked](scripts::global& g) {
            g.g_unlockNum = unlocked;
            g.g_numIsTeachDt = 1;
        });
        acdemy_1r_3& t = m.table();
        t.WaveSwitch(false);
        t.m_msg = Value("msg_troll");
        m.g.Frames(5);
        ASSERT_NE(t.m_troll, nullptr);
        ASSERT_TRUE(t.m_cb_troll);
        EXPECT_EQ(t.m_cb_troll->m_dropItems == scripts::Kinds({"coin_500"}), unlocked < 4);
        m.g.Seconds(6);
        EXPECT_EQ(t.m_step, 6);
    }
}

}  // namespace
}  // namespace ck
