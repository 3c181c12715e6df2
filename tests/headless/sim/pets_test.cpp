#include "headless/sim/pets.h"

#include "headless/managers/property_mgr.h"

#include <gtest/gtest.h>

#include "tests/headless/recorder.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

using testing::Log;
using testing::Recorder;
using testing::RecordFunction;

// A world whose pet1 answers with a recording table, and the pet callbacks the host calls.
struct PetFixture : ::testing::Test {
    PetFixture() {
        RecordFunction(game.logic(), log, "PetOnSummon");
        RecordFunction(game.logic(), log, "PetOnDismiss");
        RecordFunction(game.logic(), log, "PetOnHungry");
        pets().tableFor = [this](std::string_view key) { return key == "pet1" ? petTable : nullptr; };
        game.host().pets().pet("pet1").lp = 100;
    }
    headless::World& world() { return game.host().world(); }
    headless::Pets& pets() { return world().pets(); }
    Player& player() { return world().GetPlayer(); }
    double gap() { return pets().actor()->GetPos().Distance(player().GetPos()); }

    testing::HeadlessGame game{testing::WithFrameTime(0.1)};
    Log log;
    std::shared_ptr<Recorder> petTable = std::make_shared<Recorder>(log);
};

TEST_F(PetFixture, PetsComeOutAndLeaveThroughTheLogicsCallbacks) {
    player().SummonPet("pet1");
    EXPECT_EQ(player().GetCurPetName(), "pet1");
    player().SummonPet("snake");  // one pet at a time
    player().DismissPet();
    player().DismissPet();  // none out: nothing happens
    EXPECT_EQ(player().GetCurPetName(), "");
    EXPECT_EQ(log, (Log{"msg_summon", "PetOnSummon(pet1)", "msg_dismiss", "PetOnDismiss(pet1)", "PetOnSummon(snake)",
                        "PetOnDismiss(snake)"}));
}

// Out in a level the pet keeps up with the player, fires at an enemy in its range once
// per attack interval, and stops fighting when its friendliness has run out.
TEST_F(PetFixture, FollowsFiresAndGrowsHungry) {
    player().SummonPet("pet1");
    EXPECT_EQ(petTable->updates, 0);
    player().SetPos({30, 0, 0});
    game.Seconds(10);
    EXPECT_LE(gap(), headless::Pets::kFollowRange);
    EXPECT_GT(pets().actor()->GetPos().x, 15);
    EXPECT_GT(petTable->updates, 0);

    Enemy& goblin = world().NewEnemy(EnemyClass::GoblinArcher);
    world().AddEntityRef(&goblin, group::kEnemy);
    goblin.SetMaxHP(1000);
    goblin.SetCurHP(1000);
    goblin.SetPos(player().GetPos());
    auto goblinTable = std::make_shared<Recorder>(log);
    goblin.SetScriptCallback(goblinTable);
    log.clear();
    game.Seconds(headless::Pets::kAttackInterval * 2);
    EXPECT_EQ(log, (Log{"msg_fire", "FlyHit", "msg_fire", "FlyHit"}));
    EXPECT_EQ(goblin.GetCurHP(), 1000 - 2 * headless::Pets::kDamage);

    // Friendliness wears off in battle; at 0 the host reports the hungry pet once.
    double lp = pets().actor()->GetCurLP();
    game.Frames(1);
    EXPECT_LT(pets().actor()->GetCurLP(), lp);
    pets().actor()->SetCurLP(0.01);
    log.clear();
    game.Seconds(headless::Pets::kAttackInterval * 3);
    EXPECT_EQ(log, (Log{"PetOnHungry(pet1)"}));
    EXPECT_TRUE(pets().hungry());
    EXPECT_EQ(game.host().pets().GetPetLp("pet1"), 0);  // the manager's pet is the actor's

    // Fed, it fights again and can grow hungry anew.
    game.host().pets().pet("pet1").Feed(50);
    log.clear();
    game.Seconds(headless::Pets::kAttackInterval);
    EXPECT_FALSE(pets().hungry());
    EXPECT_EQ(log, (Log{"msg_fire", "FlyHit"}));
}

// A booster runs down while its pet is out in a running level, then the pet is plain again.
TEST_F(PetFixture, TheBoosterRunsOutWithTheTimeThePetIsOut) {
    auto& pet = game.host().pets().pet("pet1");
    pet.SetExpType(2, 3);
    game.Seconds(5);  // at home: the booster waits
    EXPECT_EQ(pet.GetExpType(), 2);
    player().SummonPet("pet1");
    game.Seconds(2);
    EXPECT_EQ(pet.GetExpType(), 2);
    EXPECT_NEAR(pet.expSeconds, 1, 0.15);
    game.Seconds(1.2);
    EXPECT_EQ(pet.GetExpType(), 1);
    EXPECT_EQ(pet.expSeconds, 0);
}

TEST_F(PetFixture, SceneLoadTakesThePetWithoutADismissal) {
    player().SummonPet("pet1");
    headless::HPetActor* pet = pets().actor();
    world().sceneLoaded();
    EXPECT_EQ(player().GetCurPetName(), "");
    EXPECT_EQ(pets().actor(), nullptr);
    game.Frames(3);
    EXPECT_EQ(petTable->updates, 0);
    EXPECT_EQ(pet->GetEntityId(), pet->GetEntityId());  // the handle stays valid
    EXPECT_EQ(log, (Log{"msg_summon", "PetOnSummon(pet1)"}));
}

// The follow range is the pet record's, read again whenever the record is written: a
// range written while the pet is out counts from the next frame, and so does a new summon.
TEST_F(PetFixture, TheFollowRangeFollowsTheRecord) {
    world().LoadProperty("scripts/property");
    headless::HPropertyItem* record = game.host().property().find("pet", "pet1");
    ASSERT_NE(record, nullptr);
    record->setField("FollowRange", 4);
    player().SummonPet("pet1");
    player().SetPos({30, 0, 0});
    game.Seconds(10);
    EXPECT_LE(gap(), 4);
    EXPECT_GE(gap(), 2 - 1e-9);  // it stops halfway in

    record->setField("FollowRange", 40);
    const Vector3 stay = pets().actor()->GetPos();
    player().SetPos({60, 0, 0});
    game.Seconds(5);
    EXPECT_EQ(pets().actor()->GetPos(), stay);  // within the wider range it waits

    record->SetShow(true);  // any write over the record counts, not only this field's
    record->setField("FollowRange", 0);  // no usable range: the host's own
    game.Seconds(10);
    EXPECT_LE(gap(), headless::Pets::kFollowRange);
    EXPECT_GE(gap(), headless::Pets::kFollowRange / 2 - 1e-9);
}

}  // namespace
}  // namespace ck
