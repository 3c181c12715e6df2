/*
 * Checks the managers behind the bag, the pets and the shared entity data, and how they persist
 * together. Most tests call a manager directly and read the result back from it, from the world or
 * from the script logic that depends on it. Rejected calls must leave the values alone and be
 * reported, which expectHostErrors counts. The last test runs two games on one record folder to
 * show that only saved changes reach the second.
 */
#include <gtest/gtest.h>

#include <functional>

#include "logic/SaveData.h"
#include "logic/scripts/global.h"
#include "tests/headless/recorder.h"
#include "tests/support/headless_game.h"
#include "tests/support/record_folder.h"

namespace ck {
namespace {

TEST(UserItemMgr, ItemsGradesAndTheLogicsAmounts) {
    testing::HeadlessGame g;
    testing::Log log;
    // These recorders answer for the logic with fixed amounts, so the checks below show that the
    // bag asks the logic for them.
    testing::RecordFunction(g.logic(), log, "GetGold", 150);
    testing::RecordFunction(g.logic(), log, "GetDiamond", 7);
    testing::RecordFunction(g.logic(), log, "GetScore", 2.5);
    testing::RecordFunction(g.logic(), log, "ChangeGold");
    testing::RecordFunction(g.logic(), log, "ChangeDiamond");
    auto& items = g.host().items();

    // An item never added counts as 0.
    EXPECT_EQ(items.GetItemNum("drug", "item_fire_stone"), 0);
    items.AddItem("drug", "item_fire_stone");  // created with one piece
    EXPECT_EQ(items.GetItemNum("drug", "item_fire_stone"), 1);
    items.AddItem("drug", "item_fire_stone");
    items.SetItemNum("wand", "FireBall_lv1", 5);
    EXPECT_EQ(items.GetItemNum("drug", "item_fire_stone"), 2);
    EXPECT_EQ(items.GetItemNum("wand", "FireBall_lv1"), 5);
    EXPECT_EQ(items.GetItemNum("wand", "item_fire_stone"), 0);  // categories apart

    EXPECT_EQ(items.GetGold(), 150);
    EXPECT_EQ(items.GetDiamond(), 7);
    EXPECT_EQ(items.GetScore(), 2.5);
    // The setters hand over the new amount itself, not the difference: going from 150 to 90 sends
    // 90, not -60.
    items.SetGold(90);
    items.SetDiamond(3);
    EXPECT_EQ(log, (testing::Log{"GetGold()", "GetDiamond()", "GetScore()", "ChangeGold(90)", "ChangeDiamond(3)"}));

    // The first three numbers select the entry and the last is the grade, so 2 followed by 1
    // leaves 2.
    items.SetLevleGrade(1, 3, 2, 2);
    items.SetLevleGrade(1, 3, 2, 1);  // a worse grade keeps the best
    EXPECT_EQ(items.GetLevleGrade(1, 3, 2), 2);
    EXPECT_EQ(items.GetLevleGrade(0, 3, 2), 0);

    items.InitPlayerGrade(22);
    EXPECT_EQ(g.host().world().player().GetCurGrade(), 22);

    EXPECT_FALSE(items.IsStartGame());
    items.HasStartGame();
    EXPECT_TRUE(items.IsStartGame());

    // An award is first only waiting; AchieveAward marks it as taken, and from then on inserting
    // it again must not put it back among the waiting ones.
    items.InserAchieveAward(4);
    EXPECT_FALSE(items.IsGetAchieveAward(4));
    items.AchieveAward(4);
    EXPECT_TRUE(items.IsGetAchieveAward(4));
    items.InserAchieveAward(4);  // taken already: not waiting again
    EXPECT_TRUE(items.pendingAwards().empty());
}

// The logic keeps its answer on the greedy item while the bag's change count stays:
// every way a count changes must move it.
TEST(UserItemMgr, EveryChangeOfACountReachesAnAnswerKeptFromTheBag) {
    testing::HeadlessGame g;
    auto& items = g.host().items();
    const auto& global = g.logic().global();
    // Restores a bag through loadState, whose item keys join category and name with a slash.
    auto restored = [&](double n) {
        auto counts = std::make_shared<Table>();
        counts->set("drug/item_greedy", n);
        auto state = std::make_shared<Table>();
        state->set("items", Value(counts));
        items.loadState(Value(state));
    };
    // The steps run in order and each starts from the count the last one left: 0, 1, 0, 2, 0, 3,
    // 0. The expected answer therefore flips at every step, and an outdated one cannot pass by
    // chance.
    struct Step {
        const char* name;
        std::function<void()> change;
        bool greedy;
    } steps[] = {
        {"added", [&] { items.AddItem("drug", "item_greedy"); }, true},
        {"set to none", [&] { items.SetItemNum("drug", "item_greedy", 0); }, false},
        {"added by a number", [&] { items.AddItemNum("drug", "item_greedy", 2); }, true},
        {"taken by a number", [&] { items.AddItemNum("drug", "item_greedy", -2); }, false},
        {"restored", [&] { restored(3); }, true},
        {"restored as none", [&] { restored(0); }, false},
    };
    // Also makes the logic form its answer before the first change, so that there is a kept one to
    // go stale.
    EXPECT_FALSE(global.IsBuyPickGoldItem());
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        // Read anew for each step, since the change count has to grow with every single change,
        // including those that lower the item's own count.
        const double before = items.GetChangeCount();
        step.change();
        EXPECT_GT(items.GetChangeCount(), before);
        EXPECT_EQ(global.IsBuyPickGoldItem(), step.greedy);
    }
    items.AddItem("drug", "bullet1");  // another item's change leaves the answer as it is
    EXPECT_FALSE(global.IsBuyPickGoldItem());
}

TEST(UserItemMgr, CountsStaffSlotsAndStaffGrades) {
    testing::HeadlessGame g;
    g.Boot();  // the catalogue loads with the game
    auto& items = g.host().items();
    // Measured rather than assumed, so the test holds whatever the starting bag contains.
    const double bag = items.GetItemNum("drug", "bullet1");  // the starting bag's
    items.AddItemNum("drug", "bullet1", 12);
    items.AddItemNum("drug", "bullet1", 3);
    EXPECT_EQ(items.GetItemNum("drug", "bullet1"), bag + 15);
    EXPECT_EQ(items.GetPlayerOwnStaff(1), "");
    items.SetPlayerOwnStaff("FireBall_lv1", 0);
    EXPECT_EQ(items.GetPlayerOwnStaff(0), "FireBall_lv1");
    // A fractional slot is no slot: 0.5 is not rounded down to the staff in slot 0.
    EXPECT_EQ(items.GetPlayerOwnStaff(0.5), "");
    items.UpgradeItem("wand", "FireBall_lv1", 2);
    EXPECT_EQ(g.host().property().GetPropertyTable("wand", "FireBall_lv1")->GetCurGrade(), 2);
    items.UpgradeItem("wand", "no_such_staff", 2);
    items.AddItemNum("", "bullet1", 1);
    // One error for the unknown staff and one for the empty category.
    g.expectHostErrors(2);
}

TEST(PetManager, EggsByLevelAndThePetsLevelBoosterAndRolls) {
    testing::HeadlessGame g;
    g.Boot();
    auto& pets = g.host().pets();
    pets.AddEgg(2, 3);
    pets.UpdateEggNum(2, -1);
    EXPECT_EQ(pets.GetEggNum(2), 2);
    // 2 - 5 would give -3, so the whole change is refused and the count stays at 2 instead of
    // stopping at 0.
    pets.UpdateEggNum(2, -5);  // would leave fewer than none
    pets.UpdateEggNum(4, 1);   // no such level
    EXPECT_EQ(pets.GetEggNum(2), 2);
    g.expectHostErrors(2);

    g.host().items().AddItem("pet", "pet1");
    Pet* pet = pets.GetPetTable("pet1");
    // Stops the test here, as the pointer is used in every check that follows.
    ASSERT_NE(pet, nullptr);
    pet->SetCurGrade(9);
    // The level is the grade plus one, so grade 9 reads as level 10.
    EXPECT_EQ(pet->GetCurLevel(), 10);
    EXPECT_EQ(pet->GetExpType(), 1);
    pet->SetExpType(4, 1800);
    EXPECT_EQ(pet->GetExpType(), 4);
    EXPECT_FALSE(pet->IsSummon());
    // Summoning goes through the player, yet the pet's own table must show it.
    g.host().world().player().SummonPet("pet1");
    EXPECT_TRUE(pet->IsSummon());
    pet->SetBaseAbility(1, 5, 10);
    pet->AddRanAbilityToDataBase(2, 1, 3, 0);
    pet->AddRanAbilityToDataBase(3, 1, 3, 0);
    pet->RandomPetAbility(2);
    EXPECT_EQ(pet->GetRanAbilityNum(), 2);
    pet->ClearRanAbility();  // the roll is dropped, the abilities stay
    EXPECT_EQ(pet->GetRanAbilityNum(), 0);
    EXPECT_EQ(pet->GetMyAbilityNum(), 0);
    pet->RandomPetAbility(2);
    // Turns the second roll into lasting abilities: the two rolled ones are counted as hidden, and
    // the total goes from 0 to 3.
    pet->AppendRanHideAbility();
    EXPECT_EQ(pet->GetMyAbilityNum(), 3);
    EXPECT_EQ(pet->GetHideAbilityNum(), 2);
}

TEST(GameDataMgr, IdsInTheirOrderAndTheirData) {
    testing::HeadlessGame g;
    auto& data = g.host().gameData();
    data.AddModifierEntity("dt_fire");
    data.AddModifierEntity("crystal");
    data.AddModifierEntity("dt_fire");  // once
    // Ids are indexed from 0 in the order of their first registration. The repeated dt_fire takes
    // no new place, so index 1 is crystal and index 2 is empty.
    EXPECT_EQ(data.GetEntityID(1), "crystal");
    EXPECT_EQ(data.GetEntityID(2), "");
    data.ModifierData("dt_fire", 3, 0.25);
    EXPECT_EQ(data.data["dt_fire"][3], 0.25);
    // Data for an id that was not registered is refused with one error.
    data.ModifierData("ksr", 3, 1);  // never registered
    g.expectHostErrors(1);
}

// The managers reach the store only with the record, in one document: a run that ends
// before its next save leaves the last save whole.
// The player's and every crystal's maximum is the record's plus the bonus last handed
// over: a living actor keeps its HP, below its maximum, and a crystal made later starts full.
TEST(GameDataMgr, MaximumHpBonusMovesThePlayersAndTheCrystalsMaximum) {
    testing::HeadlessGame g;
    auto& data = g.host().gameData();
    Player& player = g.host().world().GetPlayer();
    CrystalTower& early = g.host().world().NewCrystalTower();
    early.LoadAttribute("crystal");
    // Puts this crystal below its maximum, to tell keeping its HP from refilling it.
    early.SetCurHP(1000);
    // Both maxima are taken before any bonus, as the base for every sum below.
    const double base = player.GetMaxHP(), crystalBase = early.GetMaxHP();
    data.SetPlayerMaxHP(300);
    data.SetCrystalMaxHP(500);
    EXPECT_EQ(player.GetMaxHP(), base + 300);
    // The maximum rises by 300 but the player is not healed by it.
    EXPECT_EQ(player.GetCurHP(), base);
    EXPECT_EQ(early.GetMaxHP(), crystalBase + 500);
    EXPECT_EQ(early.GetCurHP(), 1000);
    EXPECT_EQ(data.GetMaxHP("ksr"), base + 300);
    EXPECT_EQ(data.GetMaxHP("crystal"), crystalBase + 500);
    CrystalTower& later = g.host().world().NewCrystalTower();
    later.LoadAttribute("crystal");
    EXPECT_EQ(later.GetCurHP(), crystalBase + 500);
    // A smaller bonus lowers the maximum, and an HP above it with it.
    data.SetCrystalMaxHP(100);
    // The new bonus replaces the old one: 500 and then 100 give the base plus 100, not plus 600.
    EXPECT_EQ(later.GetMaxHP(), crystalBase + 100);
    EXPECT_EQ(later.GetCurHP(), crystalBase + 100);
    // 1000 is still under the lowered maximum, so this crystal is not touched.
    EXPECT_EQ(early.GetCurHP(), 1000);
    EXPECT_EQ(data.GetMaxHP("no_such_id"), 0);
    // An unknown id answers 0 and leaves exactly one line in the journal.
    EXPECT_EQ(g.journal().count("gamedata", "no attribute record no_such_id for its maximum HP"), 1u);
}

TEST(Managers, ARunDroppedBeforeItsSaveLeavesTheLastSaveWhole) {
    const testing::RecordFolder folder;
    double bag = 0;  // the starting bag's
    headless::HeadlessOptions o;
    o.savePath = folder.path();
    o.frameTime = 0.25;
    {
        testing::HeadlessGame g(o);
        g.Boot();
        g.Frames(18);  // the start menu has loaded and saved
        // Read after the start menu's own load and save, so the later sums rest on a settled bag.
        bag = g.host().items().GetItemNum("drug", "bullet1");
        g.host().items().AddItemNum("drug", "bullet1", 4);
        g.host().pets().AddEgg(1, 2);
        g.logic().global().setGold(500);
        // Everything before this call must be found again; everything after it, up to the end of
        // the block, must be lost.
        g.logic().module<SaveData>().Save();
        g.host().items().AddItemNum("drug", "bullet1", 10);
        g.host().items().UpgradeItem("wand", "FireBall_lv1", 3);
        g.host().pets().UpdateEggNum(1, -2);
        g.host().talents().AddCommonPoint(5);
        g.logic().global().setGold(900);
    }  // dropped without a save
    // Opened only once the first game is gone, so its destruction is covered too: it must not
    // write the late changes.
    testing::HeadlessGame g(o);
    g.Boot();
    // 4 and not 14, because the 10 bullets were added after the save.
    EXPECT_EQ(g.host().items().GetItemNum("drug", "bullet1"), bag + 4);
    EXPECT_EQ(g.host().pets().GetEggNum(1), 2);
    EXPECT_EQ(g.host().property().GetPropertyTable("wand", "FireBall_lv1")->GetCurGrade(), 0);
    // The five points were added only after the save, so none of them remain.
    EXPECT_EQ(g.host().talents().GetCommonPoint(), 0);
    EXPECT_EQ(g.logic().global().GetGold(), 500);
}

}  // namespace
}  // namespace ck
