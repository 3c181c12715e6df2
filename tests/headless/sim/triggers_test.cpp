/*
 * Checks when trigger spheres report actors entering and leaving them, by running short scenarios
 * in a headless game and comparing the complete event log. A fixture loads a scene, places two
 * spheres and gives each a callback table that appends to a log, which spawned enemies also write
 * to through their recorders. Moving an actor or a sphere logs nothing by itself; the report comes
 * when a later frame runs, so scenarios change positions first and then advance frames. Plain
 * marker words pushed between those steps pin down which frame produced an event.
 */
#include <gtest/gtest.h>

#include <functional>

#include "headless/sim/attributes.h"
#include "logic/core/trigger_table.h"
#include "tests/headless/recorder.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

using testing::Log;
using testing::Recorder;

constexpr const char* kFixture = "scene/levels/fixture/fixture.lv";

// A trigger's table as the routing tables have it: Enter and Exit named in its fields.
class SphereLog : public TriggerTable {
public:
    SphereLog(Log& log, std::string name) : log_(log), name_(std::move(name)) {
        // These strings must match keys in Methods(), since the handlers are reached by name and
        // not by a virtual call.
        OnEnter = "Enter";
        OnExit = "Exit";
    }
    void Enter(Entity* actor) { log_.push_back("enter " + name_ + " " + who(actor)); }
    void Exit(Entity* actor) { log_.push_back("exit " + name_ + " " + who(actor)); }
    static const MethodTable& Methods() {
        static const MethodTable t{{"Enter", &SphereLog::Enter}, {"Exit", &SphereLog::Exit}};
        return t;
    }
    const MethodTable& methods() const override { return Methods(); }

private:
    // A null actor is logged as "none", so the handlers can be called without one.
    static std::string who(Entity* a) { return a ? a->GetID() : "none"; }
    Log& log_;
    std::string name_;
};

// The fixture scene without a crystal: nothing draws the enemies, so they stand where put.
struct Field {
    Field() {
        world().sceneLoaded(kFixture);
        // The scene is loaded first because CreateSphere looks its sphere up by name. This order
        // also fixes the indices used by the cases: triggers[0] is AIPoints3 and triggers[1] is
        // AIPoints4.
        for (const char* name : {"AIPoints3", "AIPoints4"}) {
            GameTrigger& t = world().NewGameTrigger();
            t.CreateSphere(name);
            world().AddEntityRef(&t, group::kTrap);
            auto table = std::make_shared<SphereLog>(log, name);
            t.SetScriptCallback(table);
            triggers.push_back(&t);
        }
    }
    headless::World& world() { return game.host().world(); }
    Vector3 centre(int i) { return triggers[i]->GetPos(); }
    Enemy& enemy(const Vector3& at, std::string_view id = "gbl_ac_crb") {
        Enemy& e = world().NewEnemy(EnemyClass::GoblinArcher);
        e.LoadAttribute(id);
        e.SetPos(at);
        world().AddEntityRef(&e, group::kEnemy);
        e.SetScriptCallback(std::make_shared<Recorder>(log));
        return e;
    }
    testing::HeadlessGame game;
    // Shared by spheres and enemies, so one comparison checks the order of events across both.
    Log log;
    std::vector<GameTrigger*> triggers;
};

// Has to lie outside both spheres: cases move an enemy here to cause an exit, or spawn one here
// expecting no entry.
const Vector3 kAway{0, 0, 60};

TEST(Triggers, EntryExitAndDeathRules) {
    struct Case {
        const char* name;
        std::function<void(Field&)> run;
        Log expected;
    } cases[] = {
        {"an enemy made inside is reported by the next pass, once per stay",
         [](Field& f) {
             f.enemy(f.centre(0));
             // Logged before any frame runs, so an entry reported during creation would come ahead
             // of it and fail the case.
             f.log.push_back("made");
             f.game.Frames(4);
         },
         {"made", "enter AIPoints3 gbl_ac_crb"}},
        {"leaving reports an exit, coming back a new entry",
         [](Field& f) {
             Enemy& e = f.enemy(f.centre(0));
             f.game.Frames(1);
             e.SetPos(kAway);
             f.game.Frames(2);
             e.SetPos(f.centre(0));
             f.log.push_back("moved");
             f.game.Frames(2);
         },
         {"enter AIPoints3 gbl_ac_crb", "exit AIPoints3 gbl_ac_crb", "moved", "enter AIPoints3 gbl_ac_crb"}},
        {"the player put inside by SetPos is reported too",
         [](Field& f) {
             f.game.Frames(1);
             f.world().GetPlayer().SetPos(f.centre(1));
             f.game.Frames(2);
         },
         {"enter AIPoints4 ksr"}},
        {"a dying enemy raises no entry; msg_die at HP 0, msg_drop as it leaves",
         [](Field& f) {
             Enemy& e = f.enemy(kAway);
             f.game.Frames(1);
             f.world().Damage(&e, 1e6, nullptr);
             // The move inside comes after the fatal damage, so a sphere that still accepted dying
             // actors would add an "enter" line.
             e.SetPos(f.centre(0));
             f.game.Frames(1);
             EXPECT_EQ(f.world().GetEnemyCount(), 1);
             EXPECT_LE(e.GetCurHP(), 0);
             EXPECT_EQ(f.world().GetEnemy(0), &e);
             f.game.Seconds(headless::World::kDyingTime + 0.1);
             EXPECT_EQ(f.world().GetEnemyCount(), 0);
             EXPECT_EQ(f.world().GetEnemy(0), nullptr);
         },
         {"FlyHit", "msg_die", "msg_drop"}},
        {"DieOver ends it in the same frame, without events, and it leaves the sphere unreported",
         [](Field& f) {
             Enemy& e = f.enemy(f.centre(0));
             f.game.Frames(1);
             EXPECT_EQ(f.world().GetEnemyCount(), 1);
             e.DieOver();
             // No frame has run since DieOver, so the count must drop within the call itself.
             // Neither msg_die nor an exit is expected in the log.
             EXPECT_EQ(f.world().GetEnemyCount(), 0);
             EXPECT_EQ(e.GetMaxHP(), headless::FindAttribute("gbl_ac_crb", 0)->maxHp);  // its handle still answers
             f.game.Frames(2);
         },
         {"enter AIPoints3 gbl_ac_crb"}},
        // An actor far from every boundary is not tested again until it has come some way:
        // small steps still report the crossing in the pass after the step that makes it.
        {"an enemy stepping in and out is reported in the pass after each crossing",
         [](Field& f) {
             Enemy& e = f.enemy(f.centre(0).Add({9, 0, 0}));
             f.game.Frames(1);
             for (double x : {7.0, 5.5, 4.5, 3.8, 3.3, 3.05, 2.99, 2.5, 2.9, 2.999, 3.001, 4.0}) {
                 e.SetPos(f.centre(0).Add({x, 0, 0}));
                 // An odd log size means the enemy is inside. At 2.99 the log is empty, so this is
                 // a crossing; "crossed", the entry and "passed" make the size 3. At 2.5 the size
                 // is still odd and nothing is marked. At 3.001 the enemy is outside with an odd
                 // size, the second crossing, which brings the size to 6.
                 const bool crosses = (x <= 3) != (f.log.size() % 2 == 1);
                 if (crosses) f.log.push_back("crossed");
                 f.game.Frames(1);
                 if (crosses) f.log.push_back("passed");
             }
         },
         {"crossed", "enter AIPoints3 gbl_ac_crb", "passed", "crossed", "exit AIPoints3 gbl_ac_crb", "passed"}},
        {"a sphere moved onto an enemy that stands still reports its entry",
         [](Field& f) {
             f.enemy(f.centre(0));
             f.game.Frames(2);
             // The sphere takes the other one's place but its callback table keeps the name it was
             // built with, so the entry is logged as AIPoints4.
             f.triggers[1]->CreateSphere("AIPoints3");
             f.log.push_back("moved");
             f.game.Frames(2);
         },
         {"enter AIPoints3 gbl_ac_crb", "moved", "enter AIPoints4 gbl_ac_crb"}},
        {"a sphere moved by SetPos, and back, reports the entry and the exit of an enemy standing still",
         [](Field& f) {
             f.enemy(f.centre(0));
             f.game.Frames(2);
             // Saved before the move, because centre() reads the trigger's current position.
             const Vector3 home = f.centre(1);
             f.triggers[1]->SetPos(f.centre(0));
             f.game.Frames(2);
             f.triggers[1]->SetPos(home);
             f.game.Frames(2);
         },
         {"enter AIPoints3 gbl_ac_crb", "enter AIPoints4 gbl_ac_crb", "exit AIPoints4 gbl_ac_crb"}},
        {"a sphere taken out of its group reports nothing more",
         [](Field& f) {
             f.world().RemoveEntityRef(f.triggers[0], group::kTrap, false);
             f.enemy(f.centre(0));
             f.game.Frames(2);
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new game and log for each case, so no actor, sphere position or event carries over.
        Field f;
        c.run(f);
        EXPECT_EQ(f.log, c.expected);
    }
}

TEST(Triggers, AnUnknownSphereNameIsMisuseAndPlacesNothing) {
    Field f;
    GameTrigger& t = f.world().NewGameTrigger();
    t.CreateSphere("AIPoints99");
    EXPECT_EQ(f.game.host().global().GetSpherePos("nowhere").Length(), 0);
    // Accounts for the two lookups of unknown names above, one through CreateSphere and one
    // through GetSpherePos, which answers with a zero vector.
    f.game.expectHostErrors(2);
}

}  // namespace
}  // namespace ck
