/*
 * Drives each kind of enemy through its own attack cycle and checks the events it raises, the hits
 * it lands and what its script table does in answer. There are two set-ups. Field gives the enemy
 * an EventLog in place of its real table, which shows what the host raises and in what order.
 * EnemyBattle and Standing make enemies with their real script tables, so summons, caps, damage
 * and speed come from the logic. Most tests advance the game in frames or seconds and then read
 * the logs, the enemy group or the table's counters.
 */
#include <gtest/gtest.h>

#include <map>

#include "logic/scripts/ac_summoner.h"
#include "logic/scripts/actor_callback_carriers.h"
#include "logic/scripts/actor_callback_darkwizard.h"
#include "logic/scripts/actor_callback_demons.h"
#include "tests/support/enemy_battle.h"

namespace ck {
namespace {

constexpr const char* kFixture = "scene/levels/fixture/fixture.lv";

// Gives -1 for an argument that is missing or not a number, so a bad report shows in the log as an
// odd point instead of breaking the test.
double ArgNumber(Args a, size_t i) { return i < a.size() && a[i].isNumber() ? a[i].asNumber() : -1; }

// A table that logs, in order, every event of `events` that reaches it, and the
// points reported to its OnAfterPhase; decision events answer what the test set.
class EventLog : public CallbackTableOf<EventLog> {
public:
    // An event reaches a method only through Triggers, which maps its name to a method name. The
    // names set here have to match those Make builds, \"On\" plus the event, or the event would be
    // lost without a trace.
    EventLog(std::vector<std::string>& log, std::vector<std::string> events) : log_(&log), methods_(Make(events)) {
        for (const auto& e : events) Triggers[e] = "On" + e;
    }
    const MethodTable& methods() const override { return methods_; }
    // Keyed by the event name without \"On\". An event with no entry is answered with an empty
    // Value, which leaves the choice to the host.
    std::map<std::string, Value> answers;

private:
    static MethodTable Make(const std::vector<std::string>& events) {
        MethodTable t{{"OnAfterPhase", MethodFn([](ScriptTable& s, Args a) {
                           auto& self = static_cast<EventLog&>(s);
                           self.log_->push_back("OnAfterPhase " + Vector3(ArgNumber(a, 0), ArgNumber(a, 1), ArgNumber(a, 2)).ToString());
                           return Value();
                       })}};
        // Each pass builds a new table from the old one plus a single method. The lambda keeps its
        // own copy of the event name, because it is called long after this loop has ended.
        for (const auto& e : events)
            t = MethodTable(t, {{"On" + e, MethodFn([e](ScriptTable& s, Args) {
                                    auto& self = static_cast<EventLog&>(s);
                                    self.log_->push_back(e);
                                    auto it = self.answers.find(e);
                                    return it == self.answers.end() ? Value() : it->second;
                                })}});
        return t;
    }
    std::vector<std::string>* log_;
    MethodTable methods_;
};

const std::vector<std::string> kEvents{
    "msg_atk",       "msg_hit1",         "msg_hit2",       "msg_hit3",       "msg_hitground", "msg_getskill",
    "msg_getattackid", "msg_effect_blackball", "msg_effect_blackblade", "msg_heiqiu", "msg_heiren", "msg_zibao",
    "msg_die",       "msg_siwang",       "msg_drop",       "msg_gongji",     "msg_atk_sound", "msg_die_sound",
    "msg_decide",    "msg_summoning",    "msg_summon_begin", "msg_action",   "msg_born_sound", "MeleeHurt", "FlyHit",
};

// The fixture scene, the player far off; a crystal whose table logs what reaches it.
struct Field {
    Field() {
        world().sceneLoaded(kFixture);
        crystal = &world().NewCrystalTower();
        crystal->SetPos({0, 0, 0});
        crystal->LoadAttribute("crystal");
        world().AddEntityRef(crystal, group::kCrystal);
        // Hits on the crystal go to a list of their own, apart from the enemy's events, so a test
        // can check what was announced and what landed separately.
        crystal->SetScriptCallback(std::make_shared<EventLog>(hits, kEvents));
        world().GetPlayer().SetPos({0, 0, 500});
    }
    headless::World& world() { return game.host().world(); }
    // An enemy of the class standing within reach of the crystal.
    Enemy& enemy(EnemyClass cls, std::shared_ptr<EventLog>* table = nullptr) {
        // The enemy stands 2 from the crystal, so its cycle starts without a walk. Passing a table
        // pointer hands the log table back to the test, which can then set answers on it.
        Enemy& e = world().NewEnemy(cls);
        e.SetPos({0, 0, 2});
        world().AddEntityRef(&e, group::kEnemy);
        auto t = std::make_shared<EventLog>(log, kEvents);
        e.SetScriptCallback(t);
        if (table) *table = t;
        return e;
    }
    // The first n events that reached the enemy, decisions left out.
    std::vector<std::string> first(size_t n) {
        std::vector<std::string> out;
        // msg_decide is dropped so that the lists compared in the tests hold only the steps of an
        // attack, wherever a decision falls between them.
        for (const auto& l : log)
            if (l != "msg_decide" && out.size() < n) out.push_back(l);
        return out;
    }
    testing::HeadlessGame game;
    CrystalTower* crystal = nullptr;
    std::vector<std::string> log, hits;
};

TEST(EnemyKinds, EachBlowIsAnnouncedWithTheClassEventsAndLandsAsItsHit) {
    struct Case {
        EnemyClass cls;
        std::vector<std::string> events;
        const char* hit;  // what reached the crystal's table first
    };
    // Each list is the start of what 12 s bring, not the whole of it. Where a cycle is short the
    // list runs into the next one, as with the troll, whose msg_hit1 comes round again after the
    // third blow.
    const Case cases[] = {
        {EnemyClass::GoblinWarrior, {"msg_atk", "msg_atk"}, "MeleeHurt"},
        {EnemyClass::GoblinArcher, {"msg_atk", "msg_atk"}, "FlyHit"},
        {EnemyClass::Troll,
         {"msg_hit1", "msg_atk", "msg_hit2", "msg_atk", "msg_hit3", "msg_hitground", "msg_atk", "msg_hit1"},
         "MeleeHurt"},
        {EnemyClass::DarkWizard, {"msg_getskill", "msg_getattackid", "msg_effect_blackblade", "msg_heiren", "msg_atk"},
         "FlyHit"},
        {EnemyClass::Summoner, {"msg_born_sound", "msg_atk_sound", "msg_atk"}, "FlyHit"},
        {EnemyClass::VoidWalker, {"msg_gongji", "msg_atk"}, "MeleeHurt"},
        // The shell's landing point is reported after each blow.
        {EnemyClass::Cannon, {"msg_atk", "OnAfterPhase (0,0,0)", "msg_atk"}, "FlyHit"},
        // Its blow is its blast: it dies of it, and lies until its drop.
        {EnemyClass::SelfMurder, {"msg_atk", "msg_zibao", "msg_die", "msg_siwang", "msg_drop"}, "MeleeHurt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnemyClassName(c.cls));
        Field f;
        f.enemy(c.cls);
        f.game.Seconds(12);
        EXPECT_EQ(f.first(c.events.size()), c.events);
        // Stops here when nothing landed, since front() on an empty list is undefined.
        ASSERT_FALSE(f.hits.empty());
        EXPECT_EQ(f.hits.front(), c.hit);
    }
}

TEST(EnemyKinds, TheWizardsSpellChoiceNamesItsEffect) {
    Field f;
    std::shared_ptr<EventLog> t;
    f.enemy(EnemyClass::DarkWizard, &t);
    // Unanswered, the same event leads to msg_effect_blackblade and msg_heiren, as the case list
    // above shows; this answer has to switch both the effect and the event after it.
    t->answers["msg_getskill"] = Value("chant_blackball");
    f.game.Seconds(4);
    EXPECT_EQ(f.first(5),
              (std::vector<std::string>{"msg_getskill", "msg_getattackid", "msg_effect_blackball", "msg_heiqiu", "msg_atk"}));
}

TEST(EnemyKinds, ATrollBlowLandsWithTheAmountItsHandlerSet) {
    testing::EnemyBattle b;
    auto& world = b.g.host().world();
    world.sceneLoaded(kFixture);
    Player& p = b.player();
    p.SetPos({0, 0, 0});
    auto troll = b.make("troll", {0, 0, 2});
    troll.enemy->SetAttackAI(1);
    const double before = p.GetCurHP();
    double hit = 0;
    // Stepping by single frames and stopping at the first loss isolates one blow; a longer step
    // could add a second to it. After 200 frames without a hit, the range check below fails on 0.
    for (int i = 0; i < 200 && hit == 0; ++i) {
        b.g.Frames(1);
        hit = before - p.GetCurHP();
    }
    // The first blow at difficulty 0 is 200 + r, r in [-3, 3).
    EXPECT_GE(hit, 197);
    EXPECT_LT(hit, 203);
}

TEST(EnemyKinds, ASelfDestructorDiesOfItsBlastAndOnlyOneKilledFirstIsCredited) {
    for (bool explodes : {true, false}) {
        SCOPED_TRACE(explodes);
        testing::EnemyBattle b;
        auto& world = b.g.host().world();
        world.sceneLoaded(kFixture);
        // In the first run the player stands 2 from the enemy and takes the blast. In the second
        // the player is 500 away and kills it with a blow far above its health before it can act.
        b.player().SetPos({0, 0, explodes ? 0.0 : 500.0});
        auto sm = b.make("sm", {0, 0, 2});
        ASSERT_NE(sm.enemy, nullptr);
        sm.enemy->SetAttackAI(1);
        if (!explodes) world.Damage(sm.enemy, 1e6, &b.player());
        // Read after the kill and before the wait, so a loss during these 5 s can only come from
        // what the enemy does.
        const double hp = b.player().GetCurHP();
        b.g.Seconds(5);
        EXPECT_LE(sm.enemy->GetCurHP(), 0);
        EXPECT_FALSE(world.inGroup(sm.enemy, group::kEnemy));  // dead and gone
        EXPECT_EQ(b.player().GetCurHP() < hp, explodes);
        // The kill counter moves only for the player's own kill; a death by its own blast leaves
        // it at 0.
        EXPECT_EQ(b.global().g_totalKill, explodes ? 0 : 1);
        size_t blasts = 0;
        for (const auto& l : b.lines("sound")) blasts += l.starts_with("audio/sm_zibao.ogg");
        EXPECT_EQ(blasts, explodes ? 1u : 0u);
    }
}

// A battle on the fixture scene with no crystal: an enemy going for the crystal stands
// where it was made, so only its own cycles act.
struct Standing : testing::EnemyBattle {
    Standing() {
        g.host().world().sceneLoaded(kFixture);
        player().SetPos({0, 0, 400});
    }
    // Returned by value, so a test can kill enemies while it walks the list without upsetting its
    // own loop.
    std::vector<Entity*> enemies() { return g.host().world().group(group::kEnemy); }
    // Works only for enemies whose table is a scripts::EnemyCallback; with another table the cast
    // gives null, which is then dereferenced.
    std::string name(Entity* e) { return std::dynamic_pointer_cast<scripts::EnemyCallback>(e->GetScriptCallback())->m_name; }
};

TEST(EnemyKinds, AWizardAskedEveryFrameSummonsAroundItselfAndStopsAfterTwentyOne) {
    Standing b;
    auto dw = b.make("dw", {10, 0, 10});
    auto& t = b.table<scripts::cb_dw>(dw);
    double summoned = 0;
    for (int s = 0; s < 400; ++s) {
        b.g.Seconds(1);
        // Its summons are swept away, so that the count never holds it back.
        for (Entity* e : b.enemies()) {
            if (e == dw.enemy) continue;
            // The check runs once a second, so a summon must still be within 3 of the wizard up to
            // a second after it appeared.
            EXPECT_LT(e->GetPos().Distance(dw.enemy->GetPos()), 3);
            static_cast<Enemy*>(e)->DieOver();
            ++summoned;
        }
    }
    EXPECT_EQ(t.m_summonTimes, 21);
    // The table counts 21 summonings; the enemies swept away may be more, since one summoning can
    // bring several.
    EXPECT_GE(summoned, 21);
}

TEST(EnemyKinds, ASummonerBeginsASummonAndMakesItAMomentLater) {
    Standing b;
    auto boss = b.make("summoner", {20, 0, 20});
    b.player().SetPos({0, 0, 60});
    // This stops half a second short of the summon's beginning, so the boss must still be alone.
    b.g.Seconds(7.5);
    EXPECT_EQ(b.enemies().size(), 1u);
    b.g.Seconds(2);  // begun at 8 s, made at 9 s: a demon where the player stood
    auto all = b.enemies();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(b.name(all[1]), "demon");
    EXPECT_LT(all[1]->GetPos().Distance({0, 0.5, 60}), 1.5);
    // Wounded below its first threshold, the next summon is a split into two copies apart.
    boss.enemy->SetCurHP(boss.enemy->GetMaxHP() * 0.7);
    b.g.Seconds(9);
    all = b.enemies();
    // The group keeps the order of arrival: boss, first demon, then the copies at 2 and 3. At
    // least four are asked for because more may have joined in these 9 s.
    ASSERT_GE(all.size(), 4u);
    EXPECT_EQ(b.name(all[2]), "summoner_red");
    EXPECT_EQ(b.name(all[3]), "summoner_blue");
    EXPECT_NE(all[2]->GetPos().ToString(), all[3]->GetPos().ToString());
    EXPECT_DOUBLE_EQ(b.table<scripts::cb_summoner>(boss).m_fMirrorRatio, 0.15);
}

TEST(EnemyKinds, AnElementalCannonCallsItsDemonsWhereItsShellsLandAndKeepsSixAtMost) {
    testing::EnemyBattle b;
    auto& world = b.g.host().world();
    world.sceneLoaded(kFixture);
    b.player().SetPos({0, 0, 400});
    CrystalTower& crystal = world.NewCrystalTower();
    crystal.SetPos({0, 0, 0});
    crystal.LoadAttribute("crystal");
    world.AddEntityRef(&crystal, group::kCrystal);
    auto cannon = b.make("evil_cannon_ice", {0, 0, 15});
    auto& t = b.table<scripts::cb_evil_cannon>(cannon);
    // Stops on the frame of the first summon, so the landing point checked below belongs to the
    // shell that brought it.
    for (int i = 0; i < 300 && t.m_curSummoned == 0; ++i) b.g.Frames(1);
    ASSERT_EQ(t.m_curSummoned, 1);
    EXPECT_EQ(t.m_afterPos.ToString(), crystal.GetPos().ToString());
    // The crystal holds out long enough to see the cap: never a seventh demon alive.
    crystal.SetMaxHP(1e9);
    crystal.SetCurHP(1e9);
    for (int s = 0; s < 40; ++s) {
        b.g.Seconds(1);
        EXPECT_LE(t.m_curSummoned, 6);
        // Seven is the cannon itself plus its six demons. Checking the world as well as the
        // table's counter would catch demons the counter had missed.
        EXPECT_LE(world.GetEnemyCount(), 7);
    }
    // The cap must also be reached by the end; without this line a cannon that stopped at one
    // demon would pass.
    EXPECT_EQ(t.m_curSummoned, 6);
}

TEST(EnemyKinds, AWagonRunsAtTheLimitItsTableSets) {
    testing::EnemyBattle b;
    auto& world = b.g.host().world();
    world.sceneLoaded("scene/levels/underground_mine/underground_mine.lv");
    auto tank = b.make(Value::List({"tank", "RailTrack1"}), b.g.host().global().GetSpherePos("AIPoints14"));
    auto& w = b.table<scripts::cb_wagon>(tank);
    auto step = [&] {
        Vector3 from = tank.enemy->GetPos();
        b.g.Frames(1);
        return tank.enemy->GetPos().Distance(from);
    };
    // This step is thrown away; the pace is taken from the next one. At 30 frames a second a frame
    // covers a thirtieth of the top speed.
    step();
    const double full = step();
    EXPECT_NEAR(full, w.m_maxSpeed / 30, 1e-9);
    b.raise(tank, "msg_slowdown");
    b.raise(tank, "msg_slowdown");
    // Each slowdown cuts the pace to a third, so two leave 1/3 * 1/3 = 1/9. A single speed-up must
    // undo both at once, not just the last.
    EXPECT_NEAR(step(), full / 9, 1e-9);
    b.raise(tank, "msg_speedUp");
    EXPECT_NEAR(step(), full, 1e-9);
}

}  // namespace
}  // namespace ck
