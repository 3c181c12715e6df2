#include "logic/scripts/pet_callback.h"

#include <gtest/gtest.h>

#include "headless/managers/pet_manager.h"
#include "headless/sim/pets.h"
#include "logic/core/game.h"
#include "logic/scripts/actor_callback.h"
#include "logic/scripts/global.h"
#include "logic/ui/fight.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

using scripts::pet;

// The tables, and a pet actor of the host's to hand their handlers.
struct PetTables {
    pet& table(const char* name) {
        pet* t = g.logic().module<scripts::pet_callback>().Find(name);
        if (!t) throw std::runtime_error(std::string("no pet table ") + name);
        return *t;
    }
    headless::HPetActor& newActor() { return g.host().world().make<headless::HPetActor>("pet1", nullptr); }
    scripts::PlayerCallback& pc() { return *g.logic().module<scripts::actor_callback>().PlayerCallback(); }
    size_t sounds(const std::string& file) { return count("sound", file + " at " + actor.tag()); }
    size_t count(const char* kind, const std::string& text) { return g.journal().count(kind, text); }

    testing::HeadlessGame g;
    headless::HPetActor& actor = newActor();
};

TEST(PetTables, GradeBonusRunsFromGradeZeroToTheTopGrade) {
    struct Case {
        const char* name;
        double atZero, atTop;
    } cases[] = {
        {"pet_fire_1", 1.1, 1.6},    {"pet_ice_1", 1.1, 1.6},    {"pet_lightning_1", 1.1, 1.6},
        {"pet_holy_1", 2, 8},        {"pet_snake", 0.03, 0.12},  {"pet_chicken", -0.05, -0.15},
        {"pet_turtle", 0.03, 0.12},  {"pet_monkey", 0.03, 0.12}, {"pet_baishu", 0.03, 0.12},
        {"pet_squirrel", 0.03, 0.12}, {"pet_penguin", 0.03, 0.12}, {"pet_horse", 0.03, 0.12},
        {"pet_train", 0.03, 0.12},   {"pet_frog", 0.03, 0.12},   {"pet_straw", 0.03, 0.12},
        {"pet_rabbit", 0.03, 0.12},
    };
    PetTables p;
    EXPECT_EQ(p.g.logic().module<scripts::pet_callback>().Tables().size(), std::size(cases));
    p.actor.maxLp = p.actor.lp = 100;  // the holy pet's lesson rule leaves it alone
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pet& t = p.table(c.name);
        p.actor.grade = 0;
        t.OnUpdate(&p.actor);
        EXPECT_DOUBLE_EQ(t.m_bonus_cur, c.atZero);
        p.actor.grade = 99;
        t.OnUpdate(&p.actor);
        EXPECT_DOUBLE_EQ(t.m_bonus_cur, c.atTop);
    }
    // The chicken's bonus falls in a straight line as its grade rises.
    p.actor.grade = 33;
    p.table("pet_chicken").OnUpdate(&p.actor);
    EXPECT_DOUBLE_EQ(p.table("pet_chicken").m_bonus_cur, -0.05 - 0.1 / 3);
}

TEST(PetTables, SummonHandsTheKindsSteeringToTheActor) {
    struct Case {
        const char* name;
        double mass, force, path, avoid, push;
    } cases[] = {
        {"pet_fire_1", 1, 20, 10, 8, 2.5}, {"pet_turtle", 1, 0.5, 10, 8, 2.5}, {"pet_horse", 1, 5, 1, 1, 2.5},
        {"pet_train", 1, 5, 1, 1, 2.5},    {"pet_frog", 1, 100, 20, 1, 0},     {"pet_straw", 1, 1000, 100, 20, 0},
        {"pet_rabbit", 1, 1000, 100, 20, 0}, {"pet_snake", 1, 20, 10, 8, 2.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PetTables p;
        p.table(c.name).OnSummon(&p.actor);
        const auto& st = p.actor.st;
        EXPECT_EQ(st.mass, c.mass);
        EXPECT_EQ(st.maxForce, c.force);
        EXPECT_EQ(st.followPathForce, c.path);
        EXPECT_EQ(st.avoidForce, c.avoid);
        EXPECT_EQ(st.pushingForce, c.push);
        EXPECT_EQ(p.actor.maxGrade, 99);
        EXPECT_EQ(p.sounds("audio/event_summon.ogg"), 1u);
    }
}

// The summon effect plays once, the bound effects stay, in list order.
TEST(PetTables, SummonBindsItsEffectsAndLeavesTheCurrentPetWhenNoneIsNamed) {
    PetTables p;
    p.pc().reset();  // the player's table knows the player, which has no pet out
    Pet* before = &p.g.host().pets().pet("pet2");
    p.pc().m_curpet = before;
    p.table("pet_fire_1").OnSummon(&p.actor);
    EXPECT_EQ(p.pc().m_curpet, before);
    const std::string on = " on " + p.actor.tag() + ":";
    std::vector<std::string> effects;
    for (const auto& e : p.g.journal().of("effect"))
        if (e.find(on) != std::string::npos) effects.push_back(e);
    EXPECT_EQ(effects, (std::vector<std::string>{"scene/effects/pet/dec_pet_called_fire_1.fxp" + on + "body",
                                                 "scene/effects/pet/maud01.fxp" + on + "Head kept",
                                                 "scene/effects/pet/maud02.fxp" + on + "Tail kept"}));
    p.table("pet_fire_1").OnDismiss(&p.actor);
    EXPECT_EQ(p.pc().m_curpet, nullptr);
    EXPECT_EQ(p.sounds("audio/event_dismiss.ogg"), 1u);
}

TEST(PetTables, HolyPetKeptFedUntilTheFeedingLesson) {
    struct Case {
        const char* name;
        double lp, lesson;
        bool feedMsg;
        double lpAfter, lessonAfter;
    } cases[] = {
        {"pet_holy_1", 10, 0, false, 10, 0},   // exactly 5 %: kept
        {"pet_holy_1", 9.9, 0, false, 16, 0},  // below: raised to 8 %
        {"pet_holy_1", 9.9, -1, false, 16, -1},
        {"pet_holy_1", 2, 0, true, 12, 1},     // the lesson's message: 6 %, and the rule ends
        {"pet_holy_1", 150, 0, true, 12, 1},
        {"pet_holy_1", 2, 1, true, 2, 1},      // after the lesson: never touched
        {"pet_fire_1", 2, 0, true, 2, 0},      // the other kinds ignore the lesson
        {"pet_snake", 2, 0, true, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + FormatNumber(c.lp) + " " + FormatNumber(c.lesson));
        PetTables p;
        auto& gl = p.g.logic().global();
        p.actor.maxLp = 200;
        p.actor.lp = c.lp;
        gl.g_numIsTeachFeed = c.lesson;
        if (c.feedMsg) gl.SendGlobalMsg("msg_pet_feed");
        p.g.logic().UpdateCallback(p.table(c.name), std::vector<Value>{&p.actor});
        EXPECT_DOUBLE_EQ(p.actor.lp, c.lpAfter);
        EXPECT_EQ(gl.g_numIsTeachFeed, c.lessonAfter);
        if (c.feedMsg) {
            EXPECT_EQ(gl.GetGlobalMsg().first, Value("msg_pet_feed"));  // read, not cleared
        }
    }
}

Value Raise(PetTables& p, const char* table, const char* event) {
    return p.g.logic().RaiseEvent(p.table(table), event, std::vector<Value>{&p.actor});
}

// Every fire event plays the fire sound, after the chant effect where the kind has one.
TEST(PetTables, FireSoundOnEveryFireEvent) {
    PetTables p;
    for (int i = 0; i < 3; ++i) {
        Raise(p, "pet_ice_1", "msg_fire");
        Raise(p, "pet_fire_1", "msg_fire");
    }
    EXPECT_EQ(p.sounds("audio/after_pet_ice_attack1.ogg"), 3u);
    EXPECT_EQ(p.sounds("audio/after_pet_fire_attack1.ogg"), 3u);
    EXPECT_EQ(p.count("effect", "scene/effects/pet/spell_pet_ice1.fxp on " + p.actor.tag() + ":chant"), 3u);
    EXPECT_EQ(p.g.journal().of("effect").size(), 3u);  // no chant effect for the fire pet
}

// The idle and chatter turns play nothing but take their draws; an extra event takes
// one draw and plays below 0.3.
TEST(PetTables, DrawsOfIdleChatterAndExtraEvents) {
    PetTables p;
    pet& chicken = p.table("pet_chicken");
    chicken.m_timer = 15.5;  // past its pause: a chatter turn on the next frame call
    p.g.host().random().script({0.5, 0.9, 0.1, 0.29, 0.3, 0.01});
    chicken.OnUpdate(&p.actor);                  // the new pause (0.5) and the chatter draw (0.9)
    EXPECT_EQ(chicken.m_interval, 15);
    EXPECT_EQ(chicken.m_timer, 0);
    Raise(p, "pet_chicken", "msg_act");          // 0.1: the idle list has no entry above it
    Raise(p, "pet_chicken", "msg_gongjijiao");   // 0.29: plays
    Raise(p, "pet_chicken", "msg_gongjijiao");   // 0.3: silent
    Raise(p, "pet_snake", "msg_gongjijiao");     // not the snake's event: no draw
    Raise(p, "pet_horse", "msg_fatiaoma");       // 0.01: plays
    EXPECT_EQ(p.sounds("audio/gongjijiao.ogg"), 1u);
    EXPECT_EQ(p.sounds("audio/fatiaoma.ogg"), 1u);
    EXPECT_EQ(p.g.journal().of("sound").size(), 2u);
    EXPECT_TRUE(p.table("pet_frog").hasMethod("Onqingwajiao"));
    EXPECT_FALSE(p.table("pet_snake").hasMethod("Onqingwajiao"));
}

TEST(PetTables, StepSoundsOnlyWhereTheKindHasOne) {
    PetTables p;
    for (const char* kind : {"pet_straw", "pet_rabbit", "pet_snake", "pet_fire_1"}) {
        Raise(p, kind, "msg_step1");
        Raise(p, kind, "msg_step2");
    }
    EXPECT_EQ(p.g.journal().of("sound"), (std::vector<std::string>{"audio/daocaopaobu.ogg at " + p.actor.tag(),
                                                                  "audio/tuzitiao.ogg at " + p.actor.tag()}));
}

// In a level: the saved pet comes out with the loading tap, follows the player, fires at
// an enemy near it, grows hungry, and is sent away; every summon of its kind gets the
// same table, whose state carries over.
TEST(PetInLevel, FollowsFiresGetsHungryAndIsDismissed) {
    testing::HeadlessGame g;
    g.Boot();
    g.Frames(150);
    auto& gl = g.logic().global();
    g.host().items().AddItem("pet", "pet1");
    g.host().pets().pet("pet1").lp = 100;
    gl.g_CurSummonPetName = "pet1";
    gl.g_bIceUnlocked = true;  // the level's plain run, past its opening tutorial
    g.EnterLevel(2, 1);
    g.Seconds(2);
    ASSERT_TRUE(g.Click("loading", "ClickBt"));

    auto& world = g.host().world();
    headless::HPetActor* pet = world.pets().actor();
    ASSERT_NE(pet, nullptr);
    auto& table = *g.logic().module<scripts::pet_callback>().Find("pet_lightning_1");
    EXPECT_EQ(pet->GetScriptCallback().get(), &table);
    auto& pc = *g.logic().module<scripts::actor_callback>().PlayerCallback();
    EXPECT_EQ(pc.m_curpet, &g.host().pets().pet("pet1"));

    Player& player = world.GetPlayer();
    player.SetPos(player.GetPos().Add({40, 0, 0}));
    g.Seconds(10);
    EXPECT_LE(pet->GetPos().Distance(player.GetPos()), 10);  // the record's follow range

    Enemy& goblin = world.NewEnemy(EnemyClass::GoblinArcher);
    world.AddEntityRef(&goblin, group::kEnemy);
    goblin.SetMaxHP(1e6);
    goblin.SetCurHP(1e6);
    goblin.SetPos(player.GetPos());
    // Only the pet strikes it: the player holds fire, and the goblin stays by the player.
    player.EnableAutoAttack(false);
    goblin.SetAttackAI(1);
    g.Seconds(4 * headless::Pets::kAttackInterval);
    const std::string fire = "audio/after_pet_lightning_attack2.ogg at " + pet->tag();
    size_t hits = static_cast<size_t>((1e6 - goblin.GetCurHP()) / headless::Pets::kDamage);
    EXPECT_GE(hits, 3u);
    EXPECT_EQ(g.journal().count("sound", fire), hits);

    pet->SetCurLP(0.001);
    g.Frames(2);
    EXPECT_EQ(g.logic().module<ui::fight>().m_curHungryPetName, "pet1");
    double timer = table.m_timer;
    EXPECT_GT(timer, 0);

    player.DismissPet();
    EXPECT_EQ(pc.m_curpet, nullptr);
    EXPECT_EQ(gl.g_CurSummonPetName, "none");
    EXPECT_EQ(g.journal().count("sound", "audio/event_dismiss.ogg at " + pet->tag()), 1u);

    player.SummonPet("pet1");
    ASSERT_NE(world.pets().actor(), pet);
    EXPECT_EQ(world.pets().actor()->GetScriptCallback().get(), &table);
    EXPECT_EQ(table.m_timer, timer);
    EXPECT_EQ(pc.m_curpet, &g.host().pets().pet("pet1"));
}

}  // namespace
}  // namespace ck
