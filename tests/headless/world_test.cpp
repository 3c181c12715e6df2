#include <gtest/gtest.h>

#include <utility>

#include "headless/sim/attributes.h"
#include "logic/core/callback_table.h"
#include "tests/headless/recorder.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

using testing::Log;
using testing::Recorder;
using testing::RecordFunction;
using Hit = headless::World::Hit;

// A world with a recording player and the logic's named functions the host calls.
struct WorldFixture : ::testing::Test {
    WorldFixture() {
        player()->SetScriptCallback(playerTable);
        game.logic().registerFunction("GetPlayerExpRequired", [](Args a) { return Value(100 * a[0].asNumber()); });
        RecordFunction(game.logic(), log, "IsDeathLose", true);
        RecordFunction(game.logic(), log, "cb_RefreshComboData");
    }
    headless::World& world() { return game.host().world(); }
    headless::HPlayer* player() { return &world().player(); }
    Enemy& enemy(std::shared_ptr<Recorder> table, std::string_view id = "gbl_ac_crb") {
        Enemy& e = world().NewEnemy(EnemyClass::GoblinArcher);
        world().AddEntityRef(&e, group::kEnemy);
        e.LoadAttribute(id);
        e.SetScriptCallback(std::move(table));
        return e;
    }

    testing::HeadlessGame game;
    Log log;
    std::shared_ptr<Recorder> playerTable = std::make_shared<Recorder>(log);
};

TEST_F(WorldFixture, HitsRaiseTheirEventAndAKillDropsAndLeavesTheScene) {
    auto table = std::make_shared<Recorder>(log);
    Enemy& e = enemy(table);
    const double third = e.GetMaxHP() / 3;
    ASSERT_GT(third, 0);
    EXPECT_TRUE(world().Damage(&e, third, player(), Hit::Melee));
    EXPECT_TRUE(world().Damage(&e, third, player(), Hit::Projectile));
    EXPECT_EQ(world().GetEnemyCount(), 1);
    EXPECT_TRUE(world().Damage(&e, 500, nullptr));  // no attacker: a projectile
    EXPECT_EQ(log, (Log{"MeleeHurt 1", "FlyHit", "FlyHit", "msg_die"}));
    EXPECT_EQ(e.GetCurHP(), 0);
    EXPECT_FALSE(world().Damage(&e, 1, player()));  // the dying take no hits
    // It lies for the dying period, still counted, then drops its loot and goes.
    game.Seconds(headless::World::kDyingTime - 0.1);
    EXPECT_EQ(world().GetEnemyCount(), 1);
    EXPECT_EQ(log.size(), 4u);
    game.Seconds(0.2);
    EXPECT_EQ(log.back(), "msg_drop");
    EXPECT_EQ(world().GetEnemyCount(), 0);
    EXPECT_FALSE(world().inGroup(&e, group::kEnemy));
    EXPECT_EQ(log.size(), 5u);
}

// A table whose names are all written after it is attached.
class Ticker : public CallbackTableOf<Ticker> {
public:
    void OnTick(Entity*) { ++ticks; }
    void OnHitA(Entity*) { ++hitsA; }
    void OnHitB(Entity*) { ++hitsB; }
    static const MethodTable& Methods() {
        static const MethodTable t{
            {"OnTick", &Ticker::OnTick}, {"OnHitA", &Ticker::OnHitA}, {"OnHitB", &Ticker::OnHitB}};
        return t;
    }
    const MethodTable& methods() const override { return Methods(); }
    int ticks = 0, hitsA = 0, hitsB = 0;
};

// The world holds the handlers it resolved, yet the table is held by reference: a frame
// handler written after attaching runs from the next frame, once a frame, until it is
// written back to empty; an event mapped, remapped or unmapped after attaching counts.
TEST_F(WorldFixture, NamesWrittenAfterAttachingCount) {
    auto t = std::make_shared<Ticker>();
    Enemy& e = world().NewEnemy(EnemyClass::GoblinArcher);
    world().AddEntityRef(&e, group::kEnemy);
    e.SetMaxHP(1e9);
    e.SetCurHP(1e9);
    e.SetScriptCallback(t);
    game.Frames(3);
    EXPECT_EQ(t->ticks, 0);
    t->Update = "OnTick";
    game.Frames(3);
    EXPECT_EQ(t->ticks, 3);
    t->Update = "";
    game.Frames(3);
    EXPECT_EQ(t->ticks, 3);
    t->Update = "OnTick";
    game.Frames(1);
    EXPECT_EQ(t->ticks, 4);

    auto hit = [&] { world().Damage(&e, 1, player(), Hit::Projectile); };
    hit();
    t->Triggers["FlyHit"] = "OnHitA";
    hit();
    game.Frames(1);
    hit();
    EXPECT_EQ(t->hitsA, 2);
    t->Triggers["FlyHit"] = "OnHitB";
    hit();
    EXPECT_EQ(t->hitsA, 2);
    EXPECT_EQ(t->hitsB, 1);
    t->Triggers.erase("FlyHit");
    hit();
    game.Frames(1);
    hit();
    EXPECT_EQ(t->hitsA + t->hitsB, 3);
    // A whole map written anew counts as well.
    t->Triggers = {{"FlyHit", "OnHitA"}};
    hit();
    EXPECT_EQ(t->hitsA, 3);
    EXPECT_EQ(t->ticks, 6);
}

// A frame handler that hands its entity another table: the running table outlives the
// call (the host holds it to the frame's end, then lets it go), and the new one's
// handler runs from the next frame.
class Handover : public CallbackTableOf<Handover> {
public:
    explicit Handover(std::shared_ptr<CallbackTable> next = nullptr) : next_(std::move(next)) { Update = "OnTick"; }
    void OnTick(Entity* self) {
        ++ticks;
        if (next_) static_cast<Enemy*>(self)->SetScriptCallback(std::exchange(next_, nullptr));
        ticks += 10;  // still its own table here
    }
    static const MethodTable& Methods() {
        static const MethodTable t{{"OnTick", &Handover::OnTick}};
        return t;
    }
    const MethodTable& methods() const override { return Methods(); }
    int ticks = 0;

private:
    std::shared_ptr<CallbackTable> next_;
};

TEST_F(WorldFixture, AFrameHandlerMayReplaceItsOwnTable) {
    auto next = std::make_shared<Handover>();
    auto first = std::make_shared<Handover>(next);
    std::weak_ptr<Handover> watch = first;
    Enemy& e = world().NewEnemy(EnemyClass::GoblinArcher);
    world().AddEntityRef(&e, group::kEnemy);
    e.SetMaxHP(1e9);
    e.SetCurHP(1e9);
    e.SetScriptCallback(first);
    first.reset();
    game.Frames(1);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(e.GetScriptCallback(), next);
    EXPECT_EQ(next->ticks, 0);
    game.Frames(2);
    EXPECT_EQ(next->ticks, 22);
}

// The frame's walks keep their lists of the scene's actors from frame to frame: an actor
// that joins is walked from the next frame, even in the place of one that left (the scene
// as large as before), and one that left is walked no more; its blows come round again,
// and a table given to an actor already in the scene counts.
TEST_F(WorldFixture, TheFrameWalksFollowWhoIsInTheScene) {
    player()->SetMaxHP(1e9);
    player()->SetCurHP(1e9);
    auto made = [&](std::shared_ptr<Ticker> t) -> Enemy& {
        Enemy& e = world().NewEnemy(EnemyClass::GoblinWarrior);
        world().AddEntityRef(&e, group::kEnemy);
        e.SetMaxHP(1e9);
        e.SetCurHP(1e9);
        e.SetPos(player()->GetPos());
        if (t) e.SetScriptCallback(t);
        return e;
    };
    auto ticking = [] {
        auto t = std::make_shared<Ticker>();
        t->Update = "OnTick";
        t->Triggers["msg_atk"] = "OnHitA";
        return t;
    };
    auto first = ticking(), second = ticking(), late = ticking();
    Enemy& a = made(first);
    game.Frames(2);
    world().RemoveEntityRef(&a, group::kEnemy, false);
    made(second);
    game.Seconds(3);
    EXPECT_EQ(first->ticks, 2);
    EXPECT_EQ(second->ticks, 90);
    EXPECT_GE(second->hitsA, 2);  // its wait before the next blow was counted down
    Enemy& c = made(nullptr);
    game.Frames(1);
    c.SetScriptCallback(late);
    game.Frames(2);
    EXPECT_EQ(late->ticks, 2);
}

TEST_F(WorldFixture, RemovedEntityIsInertButSafeToCall) {
    auto table = std::make_shared<Recorder>(log);
    Enemy& e = enemy(table);
    e.SetPos({1, 2, 3});
    world().RemoveEntityRef(&e, group::kEnemy, false);
    world().RemoveEntityRef(&e, group::kEnemy, false);  // a second removal is harmless
    e.SetPos({9, 9, 9});
    e.SetScriptCallback(std::make_shared<Recorder>(log));
    e.SetMaxSpeed(1);
    EXPECT_EQ(e.GetPos().x, 1);  // reads answer the last state
    EXPECT_EQ(e.GetScriptCallback(), table);
    game.host().global().SendMessage(&e, "msg_die");
    world().raise(&e, "FlyHit");
    game.Frames(2);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(table->updates, 0);
    // The three calls that would change it are plain lines, not misuse.
    for (const char* call : {"SetPos", "SetScriptCallback", "SetMaxSpeed"})
        EXPECT_TRUE(game.journal().contains("entity", std::string(call) + " on removed GoblinArcher#" +
                                                          FormatNumber(e.GetEntityId())))
            << call;
}

TEST_F(WorldFixture, SceneLoadTakesEntitiesOutButKeepsThemValid) {
    auto table = std::make_shared<Recorder>(log);
    Enemy& e = enemy(table);
    world().sceneLoaded();
    EXPECT_EQ(world().GetEnemyCount(), 0);
    EXPECT_FALSE(world().Damage(&e, 5, player()));
    EXPECT_EQ(e.GetMaxHP(), headless::FindAttribute("gbl_ac_crb", 0)->maxHp);
    game.Frames(1);
    EXPECT_EQ(table->updates, 0);
    EXPECT_GT(playerTable->updates, 0);  // the player stays in every scene
}

TEST_F(WorldFixture, PlayerDeathAsksWhetherItLosesThenRaisesRevive) {
    EXPECT_TRUE(world().Damage(player(), 1e6, nullptr));
    EXPECT_EQ(log, (Log{"FlyHit", "msg_die", "IsDeathLose()", "msg_revive"}));
    EXPECT_TRUE(player()->IsLifeOver());
    player()->SetCurHP(1);  // the revive offer pins it at 1: still dead
    EXPECT_FALSE(world().Damage(player(), 1, nullptr));
    EXPECT_TRUE(player()->IsLifeOver());
    player()->SetCurHP(player()->GetMaxHP());  // revived
    EXPECT_FALSE(player()->IsLifeOver());
    EXPECT_TRUE(world().Damage(player(), 1, nullptr));
}

TEST_F(WorldFixture, ExperienceRaisesGradesByTheLogicsCurve) {
    // The curve here: grade g needs 100 × g.
    struct Case {
        std::vector<double> gains;
        double grade, exp;
        size_t levelups;
    } cases[] = {
        {{99}, 1, 99, 0},
        {{100}, 2, 0, 1},
        {{60, 40}, 2, 0, 1},
        {{350}, 3, 50, 2},  // two grades in one gain, the rest carried over
        {{0, -5}, 1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grade);
        testing::HeadlessGame g;
        Log l;
        g.host().world().player().SetScriptCallback(std::make_shared<Recorder>(l));
        g.logic().registerFunction("GetPlayerExpRequired", [](Args a) { return Value(100 * a[0].asNumber()); });
        auto& p = g.host().world().player();
        for (double x : c.gains) p.AddExp(x);
        EXPECT_EQ(p.GetCurGrade(), c.grade);
        EXPECT_EQ(p.exp, c.exp);
        EXPECT_EQ(l.size(), c.levelups);
    }
}

TEST_F(WorldFixture, ComboEndsAfterAQuietSpellAndIsReportedOnce) {
    auto table = std::make_shared<Recorder>(log);
    Enemy& e = enemy(table, "gbl_ft_lv4_red_big");
    e.SetPos({0, 0, 50});  // out of the player's way, so that it strikes nothing
    for (int i = 0; i < 3; ++i) world().Damage(&e, 1, player(), Hit::Projectile);
    world().Damage(&e, 1, nullptr);  // not the player's: no combo hit
    log.clear();
    game.Seconds(headless::World::kComboWindow - 0.5);
    EXPECT_TRUE(log.empty());
    game.Seconds(1);
    EXPECT_EQ(log, (Log{"cb_RefreshComboData(3)"}));
    game.Seconds(5);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(WorldFixture, TouchCallsTheNamedFunctionOnlyWhileShownAndEnabled) {
    Log touches;
    game.logic().registerFunction("OnItemClicked", [&](Args a) {
        touches.push_back(FormatNumber(a[0].as<Entity>()->GetEntityId()) + " " + a[1].toString());
        return Value();
    });
    InteractiveEntity& b = world().NewInteractiveEntity("OnItemClicked", "owner");
    world().AddEntityRef(&b, group::kClickable);
    b.Enable(false);
    EXPECT_FALSE(world().touch(&b));
    b.Enable(true);
    b.Show(false);
    EXPECT_FALSE(world().touch(&b));
    b.Show(true);
    EXPECT_TRUE(world().touch(&b));
    world().RemoveEntityRef(&b, group::kClickable, false);
    EXPECT_FALSE(world().touch(&b));
    EXPECT_EQ(touches, (Log{FormatNumber(b.GetEntityId()) + " owner"}));
}

TEST_F(WorldFixture, DismountedPassengerStaysAnEnemyWhereTheCarrierStands) {
    Enemy& wagon = world().NewEnemy(EnemyClass::Carrier);
    Enemy& rider = world().NewEnemy(EnemyClass::GoblinArcher);
    world().AddEntityRef(&wagon, group::kEnemy);
    world().AddEntityRef(&rider, group::kEnemy);
    wagon.AddShipment(&rider, "seat2", false);
    wagon.SetPos({5, 0, 7});
    game.Frames(1);
    EXPECT_EQ(rider.GetPos().x, 5);  // riders ride along
    wagon.RemoveShipment(&rider, true);
    wagon.EnableCollision(false);
    world().RemoveEntityRef(&wagon, group::kEnemy, false);
    EXPECT_TRUE(world().inGroup(&rider, group::kEnemy));
    EXPECT_EQ(world().GetEnemyCount(), 1);
    EXPECT_EQ(rider.GetPos().z, 7);
}

// A gun cannot walk off its carrier: it leaves the field with it, without a death.
TEST_F(WorldFixture, ADismountedGunLeavesWithItsCarrier) {
    Enemy& wagon = world().NewEnemy(EnemyClass::Carrier);
    Enemy& gun = world().NewEnemy(EnemyClass::Cannon);
    world().AddEntityRef(&wagon, group::kEnemy);
    world().AddEntityRef(&gun, group::kEnemy);
    wagon.AddShipment(&gun, "seat1", true);
    wagon.RemoveShipment(&gun, true);
    world().RemoveEntityRef(&wagon, group::kEnemy, false);
    EXPECT_FALSE(world().inGroup(&gun, group::kEnemy));
    EXPECT_EQ(world().GetEnemyCount(), 0);
    EXPECT_FALSE(headless::World::state(&gun).dead);
}

TEST_F(WorldFixture, AttributeRecordsFollowTheLoadedDifficulty) {
    Enemy& normal = world().NewEnemy(EnemyClass::GoblinWarrior);
    normal.LoadAttribute("gbl_ft_blue");
    game.host().global().LoadXml(2, "data/data_character.xml");
    Enemy& hell = world().NewEnemy(EnemyClass::GoblinWarrior);
    hell.LoadAttribute("gbl_ft_blue");
    const double hp = headless::FindAttribute("gbl_ft_blue", 0)->maxHp;
    EXPECT_EQ(normal.GetMaxHP(), hp);
    EXPECT_EQ(normal.GetExp(), 20);
    EXPECT_EQ(hell.GetMaxHP(), hp * headless::Strength(2));
    EXPECT_EQ(hell.GetCurHP(), hp * headless::Strength(2));
    EXPECT_EQ(hell.GetExp(), 600);
    EXPECT_EQ(hell.GetID(), "gbl_ft_blue");
    hell.LoadAttribute("no_such_id");
    EXPECT_EQ(hell.GetID(), "gbl_ft_blue");
    game.expectHostErrors(1);
}

TEST(RandomSource, SameSeedSameDrawsAndScriptedDrawsFirst) {
    headless::RandomSource a(7), b(7), c(8);
    std::vector<double> da, db, dc;
    for (int i = 0; i < 20; ++i) {
        da.push_back(a.uniform());
        db.push_back(b.uniform());
        dc.push_back(c.uniform());
    }
    EXPECT_EQ(da, db);
    EXPECT_NE(da, dc);
    for (double d : da) {
        EXPECT_GE(d, 0);
        EXPECT_LT(d, 1);
    }
    headless::RandomSource s(7);
    s.script({0.25, 0.999999});
    EXPECT_EQ(s.uniform(), 0.25);
    EXPECT_EQ(s.uniform(), 0.999999);
    EXPECT_EQ(s.uniform(), da[0]);  // the generator resumes where it was
}

}  // namespace
}  // namespace ck

namespace ck {
namespace {

// Bullet time slows the game's clock for its seconds of real time; a scene load ends it.
TEST(BulletTime, SlowsTheClockForItsRealSeconds) {
    testing::HeadlessGame g(testing::WithFrameTime(0.25));
    auto& world = g.host().world();
    world.BulletTime(0.2, 1);
    EXPECT_EQ(g.journal().of("bullettime"), std::vector<std::string>{"0.2 for 1 s"});
    std::vector<double> elapsed;
    for (int i = 0; i < 5; ++i) {
        g.Frames(1);
        elapsed.push_back(g.host().core().elapsed);
    }
    EXPECT_EQ(elapsed, (std::vector<double>{0.05, 0.05, 0.05, 0.05, 0.25}));

    world.BulletTime(0.5, 10);
    world.sceneLoaded();
    g.Frames(1);
    EXPECT_EQ(g.host().core().elapsed, 0.25);

    world.BulletTime(0, 3);  // no factor: misuse, the clock keeps its speed
    world.BulletTime(2, 3);
    g.Frames(1);
    EXPECT_EQ(g.host().core().elapsed, 0.25);
    g.expectHostErrors(2);
}

}  // namespace
}  // namespace ck
