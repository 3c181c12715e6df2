/*
 * Places pickups in a headless game, either by a direct DropItem or DropPack call or by settling
 * an enemy through EnemyDrop, then checks what lies on the ground and what the player gets from
 * it. Random draws are scripted through one queue shared by the whole game, so a case must queue
 * them in the order the code asks for them. Where a case ends with left() at 0, it also pins how
 * many draws were made. The pickup tests advance time in frames of a quarter second and take
 * pickups by standing the player near or by a touch. Cases mostly build a new fixture each, so
 * that counters, bags and queued draws do not leak from one to the next.
 */
#include "logic/scripts/drop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "headless/sim/entities.h"
#include "headless/ui/controls_basic.h"
#include "headless/ui/controls_tables.h"
#include "logic/GameEntry.h"
#include "logic/scripts/actor_callback.h"
#include "logic/scripts/actor_callback_carriers.h"
#include "logic/scripts/global.h"
#include "logic/scripts/moneycontrol.h"
#include "tests/support/enemy_battle.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

using scripts::DropItems;
using scripts::pickable_item;

// Fixture shared by the tests. The members depend on their order: g must come first, because the
// references below it and the enemy table e are all initialised from its logic.
struct Loot {
    testing::HeadlessGame g{testing::WithFrameTime(0.25)};  // exact sums of frame times
    scripts::drop& d = g.logic().module<scripts::drop>();
    scripts::MoneyControl& money = g.logic().module<scripts::MoneyControl>();
    scripts::global& global = g.logic().global();
    scripts::cb_cannon e{g.logic()};  // any enemy table; its loot is set per case
    Vector3 pos{10, 0, -4};

    Loot() {
        // With both flags set DropItem places the kinds that are tied to the tutorials.
        // ConditionsAndUnknownKinds clears them to see the refusals.
        global.g_bDrugTeach = true;
        global.g_bRewardPet1 = true;
        global.g_levelGoldDrop = 0;
        global.g_levelGold = 0;  // as a level's start sets it
        e.m_bAutoDrop = false;  // roll mode unless a case asks for money
        e.m_level = 1;
        // Clears whatever loot the table starts with, so that a case sees only what it sets: no
        // drop number means no pack, no element means no stones, and empty lists mean nothing to
        // roll for.
        e.m_dropNum.reset();
        e.m_element.reset();
        e.m_dropItems.clear();
        e.m_dropRates.clear();
        e.m_dropItems2.reset(), e.m_dropItems3.reset(), e.m_dropRates2.reset(), e.m_dropRates3.reset();
        e.m_bDropList = false;
    }
    void difficulty(double d) { g.logic().module<GameEntry>().m_GameDifficulty = d; }
    // Adds to the end of the queue; draws already waiting are kept. RollMode relies on this when
    // it queues the money chance first and the case's own draws after it.
    void draws(std::initializer_list<double> u) { g.host().random().script(u); }
    // Counts the draws not yet used. The cast is only there to reach the host from a const method;
    // nothing is changed.
    size_t left() const { return const_cast<Loot*>(this)->g.host().random().scriptedLeft(); }
    // The pickups placed since the start, in order.
    std::vector<pickable_item*> placed() {
        // Only pickups still in the clickable group are found, so one that was taken or has
        // expired is missing from the result. The pointers are borrowed: they hold only as long as
        // something else keeps the pickups alive.
        std::vector<pickable_item*> out;
        for (Entity* ent : g.host().world().group(group::kClickable))
            if (auto* p = dynamic_cast<pickable_item*>(ent->GetScriptCallback().get())) out.push_back(p);
        return out;
    }
    headless::HPlayer& player() { return g.host().world().player(); }
    // The player stands dx from the pickup's entity along x, on the ground.
    void playerBeside(pickable_item& p, double dx) {
        // Measures from the entity, not from m_pos, since the two can differ in height. The player
        // goes to y 0, so the entity's height still counts towards the distance.
        const Vector3 at = p.m_entity->GetPos();
        player().SetPos({at.x + dx, 0, at.z});
    }
    // Far outside the walk-over reach, so that only a touch or the passing of time can act on a
    // pickup.
    void playerAway() { player().SetPos({500, 0, 500}); }
    bool lying(pickable_item& p) { return g.host().world().inGroup(p.m_entity, group::kClickable); }
    std::vector<std::string> kinds() {
        std::vector<std::string> out;
        for (auto* p : placed()) out.push_back(p->m_func.kind);
        return out;
    }
};

// The cast is to a reference, so an entity of another type throws and fails the test at once
// instead of giving a null pointer.
headless::HInteractive& Entity_(pickable_item* p) { return dynamic_cast<headless::HInteractive&>(*p->m_entity); }

// Drops each kind once in a fresh game and compares the placed entity, the stored values and the
// charge to the item budget with the table.
TEST(Drop, KindsTable) {
    struct Case {
        const char* kind;
        const char* look;
        std::optional<double> amount;  // with no value given and draws of 0.5
        // The life is in seconds, and 0 marks a pickup that does not expire. The budget is what
        // the drop adds to m_DropItem; health, coins, dtp and the tutorial pickups add nothing.
        double life, budget;
        // Height of the stored position m_pos above the drop point. The entity itself stands 1
        // above it for every kind, so for a plain coin the two differ by half a unit.
        double raise;
    } cases[] = {
        {"health", "scene/effects/characters/drop_health.fxp", std::nullopt, 60, 0, 1},
        {"coin", "scene/effects/characters/drop_coin.fxp", 30, 60, 0, 1.5},
        {"coin2", "scene/effects/characters/drop_coin_2.fxp", 500, 60, 0, 1},
        {"coin_500", "scene/effects/characters/drop_coin_2.fxp", 500, 60, 0, 1},
        {"coin_2000", "scene/effects/characters/drop_coin_2.fxp", 2000, 60, 0, 1},
        {"coin_3000", "scene/effects/characters/drop_coin_2.fxp", 3000, 60, 0, 1},
        {"drug_curedebuff", "scene/effects/props/item_curedebuff.fxp", std::nullopt, 40, 300, 1},
        {"drug_defup", "scene/effects/props/item_cry_ invulnerability.fxp", std::nullopt, 40, 500, 1},
        {"drug_speedup", "scene/effects/props/item_speedup.fxp", std::nullopt, 40, 1000, 1},
        {"drug_crycure", "scene/effects/scene/pingzi.fxp", std::nullopt, 40, 2000, 1},
        {"drug_sandglass", "scene/effects/scene/shalou.fxp", std::nullopt, 40, 3000, 1},
        {"pet_food", "scene/effects/pet/item_pet_food.fxp", std::nullopt, 40, 500, 1},
        {"pet_food_greater", "scene/effects/pet/item_pet_food_greater.fxp", std::nullopt, 40, 3000, 1},
        {"item_fire_stone", "scene/effects/props/item_fire_stone.fxp", std::nullopt, 40, 3000, 1},
        {"item_ice_stone_2", "scene/effects/props/item_ice_stone_2.fxp", std::nullopt, 40, 3000, 1},
        {"item_lightning_stone", "scene/effects/props/item_lightning_stone.fxp", std::nullopt, 40, 3000, 1},
        {"pet_egg_2", "scene/effects/pet/pet_egg_2.fxp", std::nullopt, 40, 3000, 1},
        {"pet_egg_teach", "scene/effects/pet/pet_egg_1.fxp", std::nullopt, 40, 3000, 1},
        {"dtp", "", std::nullopt, 60, 0, 1},
        {"staff_th_2", "scene/effects/characters/wand_lightning_2.fxp", std::nullopt, 0, 0, 1},
        {"staff_fire_2", "scene/effects/characters/wand_fire2.fxp", std::nullopt, 0, 0, 1},
        {"staff_ice_1", "scene/effects/characters/wand_ice1_drop.fxp", std::nullopt, 0, 0, 1},
        {"staff_lightning_1", "scene/effects/characters/wand_lightning1_drop.fxp", std::nullopt, 0, 0, 1},
        {"pet_lightning_1", "scene/effects/pet/pet_egg_1.fxp", std::nullopt, 0, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        Loot l;
        // A draw of 0.5 is the middle of the spread, so coin2 comes out at exactly 500. Kinds
        // without a spread use no draw, which is why left() is not checked here.
        l.draws({0.5, 0.5});
        auto p = l.d.DropItem(l.pos, c.kind);
        ASSERT_TRUE(p);
        auto& ent = Entity_(p.get());
        EXPECT_EQ(ent.effect, c.look);
        EXPECT_EQ(p->m_value, c.amount);
        EXPECT_EQ(p->m_duration, c.life);
        EXPECT_EQ(l.money.m_DropItem, c.budget);
        EXPECT_EQ(p->m_pos, l.pos.Add({0, c.raise, 0}));
        EXPECT_EQ(ent.GetPos(), l.pos.Add({0, 1, 0}));
        EXPECT_EQ(ent.GetFuncName(), "OnItemClicked");
        EXPECT_TRUE(ent.shown);
        EXPECT_EQ(ent.fade, 3);
        // The entity's callback is the very object DropItem returned. Finding pickups through the
        // clickable group, as placed() does, depends on this.
        EXPECT_EQ(ent.GetScriptCallback().get(), p.get());
        EXPECT_EQ(p->missingHandler(), "");
        EXPECT_TRUE(l.g.host().world().inGroup(&ent, group::kClickable));
        EXPECT_EQ(p->m_entity2 != nullptr, std::string(c.kind) == "staff_th_2");
    }
}

// The conditions go by kind, not by prefix: drug_sandglass is placed while drug_speedup is refused
// under the same flags, and pet_egg_teach is placed where pet_egg_1 is not.
TEST(Drop, ConditionsAndUnknownKinds) {
    struct Case {
        const char* kind;
        bool potionDone, petDone;
        // A printed line does not by itself mean that nothing was placed. The drug_pot rows have
        // both a line and a pickup, and give pet_food whatever the potion flag says.
        const char* line;  // nullptr: placed
        const char* placedAs;
    } cases[] = {
        {"drug_speedup", false, true, "drug teach not over,drop nothing", nullptr},
        {"drug_sandglass", false, true, nullptr, "drug_sandglass"},
        {"drug_pot", false, true, "drug teach not over,drop pet_food instead", "pet_food"},
        {"drug_pot", true, true, "drug teach not over,drop pet_food instead", "pet_food"},
        {"pet_egg_1", true, false, "teach not over, can not drop egg", nullptr},
        {"pet_egg_teach", true, false, nullptr, "pet_egg_teach"},
        {"drug_immu", true, true, "unknown item can't drop", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        Loot l;
        l.global.g_bDrugTeach = c.potionDone;
        l.global.g_bRewardPet1 = c.petDone;
        auto p = l.d.DropItem(l.pos, c.kind);
        if (c.line) {
            EXPECT_TRUE(l.g.journal().contains("print", c.line));
        }
        if (c.placedAs) {
            ASSERT_TRUE(p);
            EXPECT_EQ(p->m_func.kind, c.placedAs);
        } else {
            EXPECT_FALSE(p);
            EXPECT_TRUE(l.placed().empty());
            // A refused drop must leave the item budget uncharged, otherwise kinds that never
            // reach the ground would use it up.
            EXPECT_EQ(l.money.m_DropItem, 0);
        }
    }
}

TEST(Drop, CoinAmountsAndDroppedGold) {
    struct Case {
        // A DropItem entry holds the kind, an optional amount and a weight. The separate value
        // below is the one handed to DropItem as an argument.
        scripts::DropItem kind;
        std::optional<double> value;
        // u is the scripted draw, amount the coin's value, and counted what is added to
        // g_levelGoldDrop. A plain coin ignores the draw, with or without a value. For coin_2000
        // the draw 0.001 fits a spread of 200 either way: -200 + 0.4 rounds up to -199, giving
        // 1801.
        double u, amount, counted;
    } cases[] = {
        {{"coin", std::nullopt, 0}, std::nullopt, 0.9, 30, 30},
        {{"coin", std::nullopt, 0}, 45.5, 0.9, 45.5, 45.5},
        {{"coin", 100, 3}, std::nullopt, 0.0, 80, 0},   // 100 + ceil(-0.2 x 100); pairs are not counted
        {{"coin", 100, 3}, std::nullopt, 0.99, 120, 0},  // 100 + ceil(0.196 x 100)
        {{"coin2", std::nullopt, 0}, 1000, 0.0, 950, 950},
        {{"coin2", std::nullopt, 0}, 1000, 0.99, 1049, 1049},
        {{"coin_2000", std::nullopt, 0}, std::nullopt, 0.001, 1801, 1801},
        {{"coin_3000", std::nullopt, 0}, std::nullopt, 0.5, 3000, 3000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind.kind + " " + std::to_string(c.amount));
        Loot l;
        l.draws({c.u});
        auto p = l.d.DropItem(l.pos, c.kind, c.value);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->m_value, c.amount);
        EXPECT_EQ(l.global.g_levelGoldDrop, c.counted);
        EXPECT_EQ(p->m_pos.y, c.kind.kind == "coin" ? 1.5 : 1);
    }
}

// Money mode keeps two sums: m_DropMoney holds the amount before gold find, while the coin and
// g_levelGoldDrop hold it after. With a gold find of 1.25, an amount of 100 would become a coin of
// 125.
TEST(Drop, MoneyModePaysTheBudgetAmountTimesGoldFind) {
    Loot l;
    l.money.m_DropRate = 1;  // always drops
    l.e.m_bAutoDrop = true;
    l.e.m_level = 2;
    l.g.host().world().player().goldFind = 1.25;
    l.draws({0.0, 0.77});  // the chance, then nothing more
    l.d.EnemyDrop(l.e, l.pos, nullptr);
    ASSERT_EQ(l.kinds(), std::vector<std::string>{"coin"});
    EXPECT_GT(l.money.m_DropMoney, 0);
    EXPECT_DOUBLE_EQ(*l.placed()[0]->m_value, l.money.m_DropMoney * 1.25);  // not rounded
    EXPECT_DOUBLE_EQ(l.global.g_levelGoldDrop, l.money.m_DropMoney * 1.25);
    EXPECT_EQ(l.left(), 0u);
    // Points go up by the enemy's level, not by one per kill, so this single level 2 enemy adds 2.
    EXPECT_EQ(l.money.m_DropPoint, 2);
    EXPECT_TRUE(l.e.m_bDroped);
}

TEST(Drop, RollMode) {
    const DropItems list = scripts::Kinds({"health", "drug_speedup", "drug_defup"});
    // The rates are thresholds for one shared draw, tested in list order, and not separate
    // chances. Here a draw below 0.05 gives health, from 0.05 up to 0.075 drug_speedup, from 0.075
    // up to 0.1 drug_defup, and anything higher nothing.
    const std::vector<double> rates{0.05, 0.075, 0.1};
    struct Case {
        const char* name;
        double difficulty;
        const char* element;
        // When set, the enemy's own list is left as it is and no stones are written into it, even
        // if it has an element that would bring them.
        bool dropList;
        // An initializer_list does not own its numbers. They live as long as the cases array they
        // are written in, so a Case must not be copied into something that outlives it.
        std::initializer_list<double> draws;
        std::vector<std::string> placed;
        // The enemy's own lists after the settling: the stones stay with this enemy.
        std::vector<std::string> kept;
        std::vector<double> keptRates;
    } cases[] = {
        {"first threshold above the draw", 0, nullptr, false, {0.06}, {"drug_speedup"}, {"health", "drug_speedup", "drug_defup"}, {0.05, 0.075, 0.1}},
        {"a draw on a threshold passes it", 0, nullptr, false, {0.05}, {"drug_speedup"}, {"health", "drug_speedup", "drug_defup"}, {0.05, 0.075, 0.1}},
        {"above every threshold", 0, nullptr, false, {0.1}, {}, {"health", "drug_speedup", "drug_defup"}, {0.05, 0.075, 0.1}},
        {"fire stone shadows the list", 0, "red", false, {0.09}, {"item_fire_stone"}, {"item_fire_stone", "drug_speedup", "drug_defup"}, {0.1, 0.075, 0.1}},
        {"fire stone: nothing above 0.1", 0, "fire", false, {0.1}, {}, {"item_fire_stone", "drug_speedup", "drug_defup"}, {0.1, 0.075, 0.1}},
        {"ice at nightmare: second place", 1, "ice", false, {0.16}, {"item_ice_stone_2"}, {"item_ice_stone", "item_ice_stone_2", "drug_defup"}, {0.15, 0.18, 0.1}},
        {"hell: second place to 0.2", 2, "blue", false, {0.19}, {"item_ice_stone_2"}, {"item_ice_stone", "item_ice_stone_2", "drug_defup"}, {0.15, 0.2, 0.1}},
        {"hell: the list's third entry", 2, "blue", false, {0.2}, {}, {"item_ice_stone", "item_ice_stone_2", "drug_defup"}, {0.15, 0.2, 0.1}},
        {"lightning, first half", 0, "lightning", false, {0.49, 0.19}, {"item_lightning_stone"}, {"item_lightning_stone"}, {0.2}},
        {"lightning, first half, no stone", 0, "lightning", false, {0.3, 0.2}, {}, {"item_lightning_stone"}, {0.2}},
        {"lightning, second half", 0, "lightning", false, {0.5, 0.01}, {"health"}, {"health", "drug_speedup", "drug_defup"}, {0.05, 0.075, 0.1}},
        {"lightning at hell", 2, "lightning", false, {0.0, 0.39}, {"item_lightning_stone_2"}, {"item_lightning_stone", "item_lightning_stone_2"}, {0.3, 0.4}},
        {"a drop list is kept", 0, "red", true, {0.01}, {"health"}, {"health", "drug_speedup", "drug_defup"}, {0.05, 0.075, 0.1}},
        {"poison gives no stones", 0, "poison", false, {0.01}, {"health"}, {"health", "drug_speedup", "drug_defup"}, {0.05, 0.075, 0.1}},
    };
    // Stones overwrite places from the front of the list, and the later entries stay. With fire
    // the first threshold is 0.1, so the entries behind it at 0.075 and 0.1 can no longer be
    // reached. Lightning first spends a draw: below 0.5 the whole list is replaced by its stones,
    // otherwise it is kept, and the next draw is the roll itself.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Loot l;
        l.difficulty(c.difficulty);
        l.money.m_DropRate = 0;  // no money
        l.e.m_dropItems = list;
        l.e.m_dropRates = rates;
        if (c.element) l.e.m_element = c.element;
        l.e.m_bDropList = c.dropList;
        // The chance is drawn even at a rate of 0, and before the roll. Without this entry the
        // roll's first draw would be taken as the money chance and every case would shift by one.
        l.draws({0.99});  // the money chance
        l.draws(c.draws);
        l.d.EnemyDrop(l.e, l.pos, nullptr);
        EXPECT_EQ(l.kinds(), c.placed);
        EXPECT_EQ(l.left(), 0u);
        std::vector<std::string> kept;
        for (const auto& item : l.e.m_dropItems) kept.push_back(item.kind);
        EXPECT_EQ(kept, c.kept);
        EXPECT_EQ(l.e.m_dropRates, c.keptRates);
        EXPECT_TRUE(l.e.m_bDroped);
        // Settled once: a second call draws and places nothing.
        l.draws({0.0, 0.0, 0.0});
        l.d.EnemyDrop(l.e, l.pos, nullptr);
        EXPECT_EQ(l.kinds(), c.placed);
        EXPECT_EQ(l.left(), 3u);
        // m_bDroped stops the second call before it counts anything. Had it gone through, the
        // points would be twice the level.
        EXPECT_EQ(l.money.m_DropPoint, l.e.m_level);
    }
}

TEST(Drop, PackModeScatterAndKinds) {
    Loot l;
    // Setting a drop number selects pack mode. No money chance is drawn in this mode: the first
    // queued draw already decides the count.
    l.e.m_dropNum = 5;
    l.e.m_dropItems = DropItems{{"coin", 100, 3}, {"health", std::nullopt, 1}};
    // n = ceil(5 x 0.7) = 4; four points (x, z); then one kind draw per point, a coin
    // pair drawing its amount right after its kind.
    l.draws({0.7, 0.0, 0.99, 1.0 - 1e-9, 0.5, 0.25, 0.75, 0.5, 0.5, /*kinds*/ 0.5, 0.74, 0.75, 0.1, 0.99, 0.8});
    l.d.EnemyDrop(l.e, l.pos, nullptr);
    EXPECT_EQ(l.left(), 0u);
    // The weights are 3 and 1, so draws below 0.75 give the coin. 0.5 is a coin, with 0.74 for its
    // amount; 0.75 lies on the boundary and goes to health; 0.1 is a coin, with 0.99 for its
    // amount; 0.8 is health.
    EXPECT_EQ(l.kinds(), (std::vector<std::string>{"coin", "health", "coin", "health"}));
    const auto items = l.placed();
    ASSERT_EQ(items.size(), 4u);
    const double r = 2;  // sqrt(4)
    // A draw u maps to an offset of (2u - 1) x r on its axis. The first point has u = 0 for x, so
    // it lies at 10 - 2 = 8, and u = 0.99 for z, so it lies at -4 + 1.96 = -2.04.
    EXPECT_NEAR(items[0]->m_pos.x, l.pos.x - r, 1e-9);
    EXPECT_NEAR(items[0]->m_pos.z, l.pos.z + 0.98 * r, 1e-9);
    for (auto* p : items) {
        // The bound holds for each axis on its own: the points fill a square around the enemy, not
        // a circle.
        EXPECT_LE(std::abs(p->m_pos.x - l.pos.x), r);
        EXPECT_LE(std::abs(p->m_pos.z - l.pos.z), r);
    }
    EXPECT_EQ(l.global.g_levelGoldDrop, 0);  // coin pairs are not counted
}

// A drop number has to be above 1 to place anything. One draw is used all the same, and the kill
// still counts as settled.
TEST(Drop, PackCountOfOneOrLessDropsNothing) {
    for (double num : {1.0, 0.5}) {
        Loot l;
        l.e.m_dropNum = num;
        l.e.m_dropItems = DropItems{{"health", std::nullopt, 1}};
        l.draws({0.9});
        l.d.EnemyDrop(l.e, l.pos, nullptr);
        EXPECT_EQ(l.left(), 0u);
        EXPECT_TRUE(l.placed().empty());
        EXPECT_TRUE(l.e.m_bDroped);
    }
}

// The pack count is ceil(m_dropNum x u) held to at least one: the host's draws lie in
// [0, 1), so a draw of 0 would otherwise drop nothing.
TEST(Drop, PackCountRunsFromOneToTheDropNumber) {
    struct Case {
        // The rows around 0.2 pin the rounding: 5 x 0.2 is exactly 1 and gives one pickup, while 5
        // x 0.2000001 is just above 1 and gives two. A draw of 0 gives a product of 0, which is
        // raised to one.
        double num, u;
        size_t placed;
    } cases[] = {{5, 0.0, 1}, {5, 1e-9, 1}, {5, 0.2, 1}, {5, 0.2000001, 2}, {5, 1.0 - 1e-9, 5}, {2, 0.0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.num << " x " << c.u);
        Loot l;
        l.e.m_dropNum = c.num;
        l.e.m_dropItems = DropItems{{"health", std::nullopt, 1}};
        l.draws({c.u});
        // After the count each pickup costs three draws, two for its point and one for its kind,
        // so five pickups use 1 + 15. Health in a pack has no amount to draw.
        for (size_t i = 0; i < c.placed; ++i) l.draws({0.5, 0.5});  // the points
        for (size_t i = 0; i < c.placed; ++i) l.draws({0.5});       // the kinds
        l.d.EnemyDrop(l.e, l.pos, nullptr);
        EXPECT_EQ(l.left(), 0u);
        EXPECT_EQ(l.placed().size(), c.placed);
    }
}

// A red self-destructer's roll writes its stones into its own lists; another of its kind
// made by the factory, and the kind's prototype, keep theirs.
TEST(Drop, RolledStonesStayWithTheirEnemy) {
    testing::EnemyBattle b;
    b.g.logic().module<scripts::MoneyControl>().m_DropRate = 0;  // roll mode
    auto first = b.make("sm");
    // The second enemy exists before the roll and would show lists shared between enemies. The
    // third, made after it, would show a change to the prototype.
    auto second = b.make("sm");
    auto& e1 = b.table<scripts::EnemyCallback>(first);
    auto& e2 = b.table<scripts::EnemyCallback>(second);
    ASSERT_EQ(e1.m_element, std::optional<std::string>("red"));
    // These must be copies. References into e2 would change along with it and the comparison below
    // could not fail.
    const scripts::DropItems before = e2.m_dropItems;
    const scripts::DropRates beforeRates = e2.m_dropRates;
    ASSERT_FALSE(before.empty());
    // Without this the check on e1 could pass although the roll had written nothing.
    ASSERT_NE(before[0].kind, "item_fire_stone");
    // The roll of 0.99 is above every stone threshold, so it is not the drop that writes the
    // stone: the lists are settled before the draw is compared with them.
    b.draws({0.99, 0.99});  // the money chance, then the roll
    b.drops().EnemyDrop(e1, {0, 0, 0}, first.enemy);
    ASSERT_FALSE(e1.m_dropItems.empty());
    EXPECT_EQ(e1.m_dropItems[0].kind, "item_fire_stone");
    EXPECT_EQ(e1.m_dropRates[0], 0.1);
    EXPECT_EQ(e2.m_dropItems, before);
    EXPECT_EQ(e2.m_dropRates, beforeRates);
    auto third = b.make("sm");
    EXPECT_EQ(b.table<scripts::EnemyCallback>(third).m_dropItems, before);
}

TEST(Drop, PackTakesPlainEntriesAtWeightOne) {
    Loot l;
    l.draws({0.5, 0.5, 0.6});
    // Called directly, DropPack is given its count and draws none. The first two draws are the
    // point; the third, 0.6, times a total weight of 2 is 1.2, which is past the first entry's 1
    // and lands on health.
    l.d.DropPack(1, l.pos, scripts::Kinds({"dtp", "health"}));
    EXPECT_EQ(l.kinds(), std::vector<std::string>{"health"});
}

// ---- The pickups ----

TEST(Pickup, WalkOverTakesWithinThreeUnits) {
    // The entity lies 1 above the ground, so the ground distance d gives d^2 + 1.
    struct Case {
        const char* name;
        double dx;
        bool pickable, taken;
    } cases[] = {
        {"just inside", 2.8, true, true},     // 8.84
        {"just outside", 2.85, true, false},  // 9.1225
        {"far", 10, true, false},
        {"not pickable: walking over leaves it", 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Loot l;
        auto p = l.d.DropItem(l.pos, "pet_food");
        // This flag only governs walking over a pickup. A touch takes it even when the flag is
        // off, as the next test shows.
        p->m_bPickable = c.pickable;
        l.playerBeside(*p, c.dx);
        l.g.Frames(1);
        EXPECT_EQ(p->m_bPicked, c.taken);
        EXPECT_EQ(l.g.host().items().GetItemNum("drug", "petfood1"), c.taken ? 1 : 0);
    }
}

TEST(Pickup, ATouchAlwaysTakesAndOnlyOnce) {
    Loot l;
    auto p = l.d.DropItem(l.pos, "coin");
    // With walk-over switched off and the player far away, the touch is the only thing that can
    // take this coin.
    p->m_bPickable = false;
    l.playerAway();
    ASSERT_TRUE(l.g.host().world().touch(p->m_entity));
    EXPECT_TRUE(p->m_bPicked);
    // A second call for the same pickup, as a touch racing the walk-over would make.
    l.d.OnItemClicked(Value(static_cast<HostObject*>(p->m_entity)), p.get());
    l.g.Frames(1);
    // One coin at its default amount. A second payment for the same pickup would show here as 60.
    EXPECT_EQ(l.global.g_levelGold, 30);
    EXPECT_EQ(l.g.host().battle().goldPicks, 1);
    EXPECT_TRUE(l.g.journal().contains("print", "OnItemClicked: the pickup is taken already"));
    // Anything else handed over as a pickup changes nothing.
    l.d.OnItemClicked({}, Value("coin"));
    EXPECT_EQ(l.global.g_levelGold, 30);
}

// Takes each kind by walking over it, checks its sound and its gift after one frame, and then
// follows how long the entity stays in the world.
TEST(Pickup, WhatEachKindGives) {
    struct Case {
        const char* kind;
        std::optional<double> value;
        const char* sound;
        bool goneAtOnce;    // out of the clickable group in the frame it is taken
        double clearAfter;  // else: seconds after the pickup it leaves
        std::function<void(Loot&)> check;
    } cases[] = {
        {"coin", std::nullopt, "audio/ui_pick_coin.ogg", true, 0,
         [](Loot& l) {
             EXPECT_EQ(l.global.g_levelGold, 30);
             EXPECT_EQ(l.global.GetGold(), 30);
             EXPECT_EQ(l.g.host().battle().pickedGold, 30);
             // The effect plays at the stored position, which for a plain coin is 1.5 up, not at
             // the entity's height of 1. The larger coins below play theirs at 1.
             EXPECT_TRUE(l.g.journal().contains("effect", "scene/effects/characters/drop_coin_pick.fxp at (10,1.5,-4)"));
         }},
        {"coin_500", std::nullopt, "audio/ui_pick_coin_2.ogg", true, 0,
         [](Loot& l) {
             EXPECT_EQ(l.global.g_levelGold, 500);
             EXPECT_TRUE(l.g.journal().contains("effect", "scene/effects/characters/drop_coin_pick2.fxp at (10,1,-4)"));
         }},
        {"dtp", std::nullopt, "audio/fangyudiaoluo.ogg", true, 0,
         [](Loot& l) {
             EXPECT_EQ(l.global.g_dtPoint, 1);
             EXPECT_EQ(l.g.host().functions().towerNumber, 1);
         }},
        {"drug_speedup", std::nullopt, "audio/event_itempicked.ogg", false, 0.5,
         [](Loot& l) { EXPECT_EQ(l.g.host().items().GetItemNum("drug", "addspeed"), 1); }},
        {"item_ice_stone_2", std::nullopt, "audio/event_itempicked.ogg", false, 0.5,
         [](Loot& l) { EXPECT_EQ(l.g.host().items().GetItemNum("drug", "item_ice_stone_2"), 1); }},
        {"pet_egg_2", std::nullopt, "audio/event_itempicked.ogg", false, 0.5,
         [](Loot& l) { EXPECT_EQ(l.g.host().pets().GetEggNum(2), 1); }},
        {"pet_egg_teach", std::nullopt, "audio/event_itempicked.ogg", false, 0.5,
         [](Loot& l) { EXPECT_EQ(l.g.host().pets().GetEggNum(1), 1); }},
        {"health", 0.25, "audio/ui_pick_heal.ogg", false, 2,
         [](Loot& l) {
             // The orb's value is a share of the maximum, not a number of points: from half
             // health, 0.25 brings the player to three quarters.
             const double max = l.player().GetMaxHP();
             EXPECT_DOUBLE_EQ(l.player().GetCurHP(), std::min(max, 0.5 * max + 0.25 * max));
             EXPECT_DOUBLE_EQ(l.g.host().battle().pickedBlood, 0.25 * max);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        Loot l;
        // Half health leaves room for the heal, which would otherwise be hidden by the cap at the
        // maximum.
        l.player().SetCurHP(l.player().GetMaxHP() / 2);
        l.draws({0.5});
        auto p = l.d.DropItem(l.pos, c.kind, c.value);
        ASSERT_TRUE(p);
        l.playerBeside(*p, 0);
        l.g.Frames(1);
        ASSERT_TRUE(p->m_bPicked);
        EXPECT_TRUE(l.g.journal().contains("sound", c.sound));
        c.check(l);
        EXPECT_EQ(l.lying(*p), !c.goneAtOnce);
        if (c.goneAtOnce) continue;
        l.playerAway();
        const double y = p->m_entity->GetPos().y;
        // For an item with 0.5 seconds this leaves one more frame, after which exactly 0.5 have
        // passed and it still lies there. It goes in the next frame, once the time is exceeded and
        // not merely reached.
        const double left = c.clearAfter - 0.25;  // the frame of the pickup counts
        l.g.Seconds(left);
        EXPECT_TRUE(l.lying(*p));
        if (p->m_bInPack) {
            // The rise is 10 units a second, so 2.5 over the single frame left to an item. y was
            // read after the pickup frame, so any movement in that frame is already in it.
            EXPECT_DOUBLE_EQ(p->m_entity->GetPos().y, y + 10 * left);  // rises into the bag
        }
        l.g.Frames(1);
        EXPECT_FALSE(l.lying(*p));
    }
}

TEST(Pickup, AHealthOrbHealsNoDeadPlayerAndIsUsedUp) {
    Loot l;
    l.player().SetCurHP(10);
    // The flag on the player's callback is what counts as dead here, not the health, which is
    // still 10.
    l.g.logic().module<scripts::actor_callback>().PlayerCallback()->m_bDead = true;
    auto p = l.d.DropItem(l.pos, "health");
    l.playerBeside(*p, 0);
    l.g.Frames(1);
    EXPECT_TRUE(p->m_bPicked);
    EXPECT_EQ(l.player().GetCurHP(), 10);
    EXPECT_EQ(l.g.host().battle().bloodPicks, 0);
    // Together with the pickup frame this makes 2.5 seconds, past the 2 that a taken orb stays, so
    // even an orb that healed nobody is cleared away.
    l.g.Seconds(2.25);
    EXPECT_FALSE(l.lying(*p));
}

TEST(Pickup, TheMagnetPullsCoinsOnly) {
    Loot l;
    // Having this item in the bag is what switches the pull on.
    l.g.host().items().AddItem("drug", "item_greedy");
    auto coin = l.d.DropItem(l.pos, scripts::DropItem{"coin", 100, 1});
    auto orb = l.d.DropItem(l.pos.Add({0, 0, 4}), "health");
    l.player().SetPos(l.pos.Add({60, 0, 0}));
    l.g.Frames(1);
    EXPECT_TRUE(coin->m_bMagnet);
    EXPECT_FALSE(orb->m_bMagnet);
    // The first step flies from the stored position, 1.5 above the drop point, toward the player.
    const Vector3 from = l.pos.Add({0, 1, 0});
    Vector3 dir = l.player().GetPos().Sub(from);
    dir.Normalize();
    // One frame at 30 units a second is a step of 7.5 units.
    dir.Scale(30 * 0.25);
    const Vector3 expect = l.pos.Add({0, 1.5, 0}).Add(dir);
    EXPECT_NEAR(coin->m_entity->GetPos().x, expect.x, 1e-9);
    EXPECT_NEAR(coin->m_entity->GetPos().y, expect.y, 1e-9);
    l.g.Seconds(2);  // 60 units at 30 a second
    EXPECT_TRUE(coin->m_bPicked);
    EXPECT_EQ(l.g.host().battle().goldPicks, 1);
    EXPECT_FALSE(orb->m_bPicked);
    // Items still need the player within 3 units.
    l.playerBeside(*orb, 2.8);
    l.g.Frames(1);
    EXPECT_TRUE(orb->m_bPicked);
}

TEST(Pickup, ExpiresAtItsLifeAndStaffsNever) {
    struct Case {
        const char* kind;
        double life;
    } cases[] = {{"drug_sandglass", 40}, {"health", 60}, {"coin", 60}, {"dtp", 60}, {"staff_fire_2", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        Loot l;
        l.playerAway();
        auto p = l.d.DropItem(l.pos, c.kind);
        // A life of 0 has no end to wait for, so staffs are watched for 1000 seconds instead, far
        // longer than any life in the table.
        const double life = c.life > 0 ? c.life : 1000;
        // Whether the age equals the life exactly depends on the frame time: quarter seconds add
        // up without rounding, so 160 frames make exactly 40. A frame time such as 0.1 could drift
        // past it and break the next check.
        l.g.Seconds(life);  // the age reaches the life, not past it
        EXPECT_TRUE(l.lying(*p));
        l.g.Frames(1);
        EXPECT_EQ(p->m_bTimeUp, c.life > 0);
        EXPECT_EQ(l.lying(*p), c.life == 0);
        if (c.life > 0) {
            auto& ent = Entity_(p.get());
            // Expiry does three things: it hides the entity, disables it and takes it out of the
            // clickable group.
            EXPECT_FALSE(ent.shown);
            EXPECT_FALSE(ent.enabled);
            // Gone before the player came: walking there now takes nothing.
            l.playerBeside(*p, 0);
            l.g.Frames(1);
            EXPECT_FALSE(p->m_bPicked);
        }
    }
}


TEST(Drop, TestPacksPlaceWhatTheyName) {
    Loot l;
    for (const auto* pack : {&l.d.TestPack, &l.d.TestPack2, &l.d.TestPack3, &l.d.TestPack4})
        for (const auto& entry : *pack) {
            SCOPED_TRACE(entry.kind);
            EXPECT_GT(entry.weight, 0);
            // Each entry must name a kind that DropItem knows, and one it allows with both
            // tutorial flags set, or nothing comes back.
            EXPECT_TRUE(l.d.DropItem(l.pos, entry));
        }
    EXPECT_EQ(l.d.TestPack4.size(), l.d.TestPack3.size() + l.d.TestPack2.size() + 6);
}

// A level's worth of kills under the budget, with the host's seeded draws.
TEST(Drop, TheBudgetPaysOutCloseToItsTotal) {
    Loot l;
    l.e.m_bAutoDrop = true;
    l.playerAway();
    l.money.Init(3000, 200, 0.3);
    // The total and the average are read back from the module after Init, so the bounds below
    // follow its own figures.
    const double budget = l.money.m_TotalMoney;
    const double average = l.money.m_AverageMoney;
    auto kill = [&] {
        // EnemyDrop settles an enemy only once. Clearing the flag lets the one table serve for
        // every kill.
        l.e.m_bDroped = false;
        const double before = l.money.m_DropMoney;
        l.d.EnemyDrop(l.e, l.pos, nullptr);
        // Tells whether this kill paid out, judged by the growth of m_DropMoney. Added to an int
        // below, it counts as 0 or 1.
        return l.money.m_DropMoney > before;
    };
    // Each kill of this level 1 enemy adds one point, so 200 kills use up the 200 handed to Init.
    for (int i = 0; i < 200; ++i) kill();
    // The chance follows what is left, so the points' end settles the budget to within
    // a drop or so: one that overshoots at the last point, or a last one that did not
    // fall; a drop is at most 1.15 averages.
    EXPECT_NEAR(l.money.m_DropMoney, budget, 2 * 1.15 * average);
    EXPECT_DOUBLE_EQ(l.global.g_levelGoldDrop, l.money.m_DropMoney);  // gold find 1
    // This must stop the test, since the counts below only hold for an overspent budget. It
    // depends on the seed: a change in the number or order of draws can turn it, even if the
    // payout still stays within its bounds.
    ASSERT_GT(l.money.m_DropMoney, budget) << "the seed is to overspend the budget for the next part";
    // Overspent: about one kill in a hundred still drops. Over 3000 kills that is 30
    // with a standard deviation of about 5.5; the bounds are three of them.
    int drops = 0;
    for (int i = 0; i < 3000; ++i) drops += kill();
    EXPECT_GE(drops, 14);
    EXPECT_LE(drops, 46);
}

// The staff pickups give staffs from the catalogue, which the start-up hands the host.
struct BootedLoot : Loot {
    // The Loot part is built first, so its flags and cleared lists are set before the start-up
    // runs.
    BootedLoot() {
        g.Boot();
        g.Seconds(2);  // the start menu is in
        playerAway();
    }
    headless::HUserItemMgr& items() { return g.host().items(); }
    // Places the kind and touches it, with no frame in between. A failed ASSERT leaves only this
    // method, not the calling test, so the checks after a take still run.
    void take(const char* kind) {
        auto p = d.DropItem(pos, kind);
        ASSERT_TRUE(p);
        ASSERT_TRUE(g.host().world().touch(p->m_entity));
        EXPECT_EQ(global.g_msg, Value("msg_staffpicked"));
    }
};

TEST(Pickup, TheThunderStaffIsGivenEquippedAndCounted) {
    BootedLoot l;
    // A marker value: the pickup message must appear in g_msg without overwriting what g_lastMsg
    // holds.
    l.global.g_lastMsg = "kept";
    l.take("staff_th_2");
    EXPECT_EQ(l.global.g_lastMsg, Value("kept"));
    EXPECT_EQ(l.items().GetItemNum("wand", "LightningSpirl_lv1"), 1);
    EXPECT_EQ(l.player().wands[2], "LightningSpirl_lv1");
    EXPECT_EQ(l.player().attackSlot, 2);
    // The fight screen's buttons have to follow the new attack slot, so the lightning one is
    // checked and the fire one is cleared.
    EXPECT_TRUE(testing::ControlOf<headless::HCheckButton>(l.g, "fight", "ThunderBt").checked);
    EXPECT_FALSE(testing::ControlOf<headless::HCheckButton>(l.g, "fight", "FireBt").checked);
    auto& list = testing::ControlOf<headless::HList>(l.g, "equip", "ThunList");
    EXPECT_TRUE(static_cast<headless::HListItem&>(list.GetItemByName("LightningSpirl_lv1")).equipped);
    const double grade = l.g.host().property().GetPropertyTable("wand", "LightningSpirl_lv1")->GetGrade();
    // The counter checks below apply to a staff of this grade, so the test stops here if the
    // catalogue holds another.
    ASSERT_EQ(grade, 3);
    EXPECT_EQ(l.global.STAFF_LV2, 1);
    // The progress is the counter divided by 3, so the first staff gives a third.
    EXPECT_DOUBLE_EQ(l.global.PROG_STAFF_LV2, 1.0 / 3);
    EXPECT_EQ(l.global.STAFF_LV1 + l.global.STAFF_LV3, 0);
}

TEST(Pickup, StaffCountersStopAtFour) {
    struct Case {
        // The achievement is there from a count of 3 on. The counter itself still moves from 3 to
        // 4 and then stays, and a pickup at 4 leaves the progress alone but still has the
        // achievement set.
        double before, after;
        bool achieved;
    } cases[] = {{2, 3, true}, {3, 4, true}, {4, 4, true}, {0, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        BootedLoot l;
        l.global.STAFF_LV2 = c.before;
        l.take("staff_th_2");
        EXPECT_EQ(l.global.STAFF_LV2, c.after);
        // The progress is not held to 1: going from 3 to 4 stores 4 / 3.
        EXPECT_DOUBLE_EQ(l.global.PROG_STAFF_LV2, c.before > 3 ? 0 : c.after / 3);  // untouched once stopped
        EXPECT_EQ(l.global.g_achvInfo[ACHV_STAFF_LV2], c.achieved);
    }
}

TEST(Pickup, TutorialPickupsGoThroughTheTutorialDriver) {
    struct Case {
        const char* kind;
        const char* category;
        const char* key;
        int slot;  // -1: not equipped
    } cases[] = {
        {"staff_fire_2", "wand", "FireBall_lv2", -1},
        {"staff_ice_1", "wand", "IceBlade_lv1", 1},
        {"staff_lightning_1", "wand", "ThunderBall_lv1", 2},
        {"pet_lightning_1", "pet", "pet1", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        BootedLoot l;
        l.take(c.kind);
        EXPECT_EQ(l.items().GetItemNum(c.category, c.key), 1);
        // Checks all three slots, so a staff must be in its own slot and in no other. The fire
        // staff and the pet are given but must appear in none.
        for (int slot : {0, 1, 2}) EXPECT_EQ(l.player().wands[slot] == c.key, slot == c.slot) << slot;
    }
}

TEST(Pickup, TheOlderStaffPickupOpensNearThePlayer) {
    BootedLoot l;
    auto wand = l.d.AddPickableWand();
    auto& ent = dynamic_cast<headless::HInteractive&>(*wand->m_entity);
    EXPECT_EQ(ent.GetFuncName(), "OnWandClicked");
    EXPECT_EQ(wand->missingHandler(), "");
    EXPECT_EQ(ent.effect, "scene/effects/characters/wand_fire_1.fxp");
    // Where AddPickableWand puts the staff. It takes no position, so this constant has to match
    // its own.
    const Vector3 at{0, 11.33, 22.58};
    l.g.Frames(1);
    EXPECT_FALSE(ent.enabled);
    EXPECT_FALSE(l.global.g_bFetchWand);  // never near: nothing to walk away from
    // The staff opens within 8 units. The player stands at the staff's own height, so the offset
    // along x is the whole distance: 7.9 is inside and 8.1 outside.
    l.player().SetPos(at.Add({7.9, 0, 0}));
    l.g.Frames(1);
    EXPECT_TRUE(ent.enabled);
    l.player().SetPos(at.Add({8.1, 0, 0}));
    l.g.Frames(1);
    EXPECT_FALSE(ent.enabled);
    // Set by walking away after having been near. The first frame, with the player far off from
    // the start, left it false.
    EXPECT_TRUE(l.global.g_bFetchWand);
    l.player().SetPos(at);
    l.g.Frames(1);
    ASSERT_TRUE(l.g.host().world().touch(&ent));
    EXPECT_FALSE(ent.shown);
    EXPECT_EQ(l.player().wands[0], "Fire1");
}

}  // namespace
}  // namespace ck
