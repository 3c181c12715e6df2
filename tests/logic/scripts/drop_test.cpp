#include "logic/scripts/drop.h"

#include <gtest/gtest.h>

#include <cmath>

#include "headless/sim/entities.h"
#include "logic/GameEntry.h"
#include "logic/scripts/actor_callback_carriers.h"
#include "logic/scripts/global.h"
#include "logic/scripts/moneycontrol.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

using scripts::DropItems;
using scripts::pickable_item;

struct Loot {
    testing::HeadlessGame g;
    scripts::drop& d = g.logic().module<scripts::drop>();
    scripts::MoneyControl& money = g.logic().module<scripts::MoneyControl>();
    scripts::global& global = g.logic().global();
    scripts::cb_cannon e{g.logic()};  // any enemy table; its loot is set per case
    Vector3 pos{10, 0, -4};

    Loot() {
        global.g_bDrugTeach = true;
        global.g_bRewardPet1 = true;
        global.g_levelGoldDrop = 0;
        e.m_bAutoDrop = false;  // roll mode unless a case asks for money
        e.m_level = 1;
        e.m_dropNum.reset();
        e.m_element.reset();
        e.m_dropItems.clear();
        e.m_dropRates.clear();
        e.m_dropItems2.reset(), e.m_dropItems3.reset(), e.m_dropRates2.reset(), e.m_dropRates3.reset();
        e.m_bDropList = false;
    }
    void difficulty(double d) { g.logic().module<GameEntry>().m_GameDifficulty = d; }
    void draws(std::initializer_list<double> u) { g.host().random().script(u); }
    size_t left() const { return const_cast<Loot*>(this)->g.host().random().scriptedLeft(); }
    // The pickups placed since the start, in order.
    std::vector<pickable_item*> placed() {
        std::vector<pickable_item*> out;
        for (Entity* ent : g.host().world().group(group::kClickable))
            if (auto* p = dynamic_cast<pickable_item*>(ent->GetScriptCallback().get())) out.push_back(p);
        return out;
    }
    std::vector<std::string> kinds() {
        std::vector<std::string> out;
        for (auto* p : placed()) out.push_back(p->m_func.kind);
        return out;
    }
};

headless::HInteractive& Entity_(pickable_item* p) { return dynamic_cast<headless::HInteractive&>(*p->m_entity); }

TEST(Drop, KindsTable) {
    struct Case {
        const char* kind;
        const char* look;
        std::optional<double> amount;  // with no value given and draws of 0.5
        double life, budget;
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
        l.draws({0.5, 0.5});
        auto p = l.d.DropItem(l.pos, c.kind);
        ASSERT_TRUE(p);
        auto& ent = Entity_(p.get());
        EXPECT_EQ(ent.effect, c.look);
        EXPECT_EQ(p->m_value, c.amount);
        EXPECT_EQ(p->m_duration, c.life);
        EXPECT_EQ(l.money.m_DropItem, c.budget);
        EXPECT_EQ(p->m_pos, l.pos.Add({0, c.raise, 0}));
        EXPECT_EQ(ent.GetPos(), p->m_pos);
        EXPECT_EQ(ent.GetFuncName(), "OnItemClicked");
        EXPECT_TRUE(ent.shown);
        EXPECT_EQ(ent.fade, 3);
        EXPECT_EQ(ent.GetScriptCallback().get(), p.get());
        EXPECT_TRUE(l.g.host().world().inGroup(&ent, group::kClickable));
        EXPECT_EQ(p->m_entity2 != nullptr, std::string(c.kind) == "staff_th_2");
    }
}

TEST(Drop, ConditionsAndUnknownKinds) {
    struct Case {
        const char* kind;
        bool potionDone, petDone;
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
            EXPECT_EQ(l.money.m_DropItem, 0);
        }
    }
}

TEST(Drop, CoinAmountsAndDroppedGold) {
    struct Case {
        scripts::DropItem kind;
        std::optional<double> value;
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
    EXPECT_EQ(l.money.m_DropPoint, 2);
    EXPECT_TRUE(l.e.m_bDroped);
}

TEST(Drop, RollMode) {
    const DropItems list = scripts::Kinds({"health", "drug_speedup", "drug_defup"});
    const std::vector<double> rates{0.05, 0.075, 0.1};
    struct Case {
        const char* name;
        double difficulty;
        const char* element;
        bool dropList;
        std::initializer_list<double> draws;
        std::vector<std::string> placed;
    } cases[] = {
        {"first threshold above the draw", 0, nullptr, false, {0.06}, {"drug_speedup"}},
        {"a draw on a threshold passes it", 0, nullptr, false, {0.05}, {"drug_speedup"}},
        {"above every threshold", 0, nullptr, false, {0.1}, {}},
        {"fire stone shadows the list", 0, "red", false, {0.09}, {"item_fire_stone"}},
        {"fire stone: nothing above 0.1", 0, "fire", false, {0.1}, {}},
        {"ice at nightmare: second place", 1, "ice", false, {0.16}, {"item_ice_stone_2"}},
        {"hell: second place to 0.2", 2, "blue", false, {0.19}, {"item_ice_stone_2"}},
        {"hell: the list's third entry", 2, "blue", false, {0.2}, {}},
        {"lightning, first half", 0, "lightning", false, {0.49, 0.19}, {"item_lightning_stone"}},
        {"lightning, first half, no stone", 0, "lightning", false, {0.3, 0.2}, {}},
        {"lightning, second half", 0, "lightning", false, {0.5, 0.01}, {"health"}},
        {"lightning at hell", 2, "lightning", false, {0.0, 0.39}, {"item_lightning_stone_2"}},
        {"a drop list is kept", 0, "red", true, {0.01}, {"health"}},
        {"poison gives no stones", 0, "poison", false, {0.01}, {"health"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Loot l;
        l.difficulty(c.difficulty);
        l.money.m_DropRate = 0;  // no money
        l.e.m_dropItems = list;
        l.e.m_dropRates = rates;
        if (c.element) l.e.m_element = c.element;
        l.e.m_bDropList = c.dropList;
        l.draws({0.99});  // the money chance
        l.draws(c.draws);
        l.d.EnemyDrop(l.e, l.pos, nullptr);
        EXPECT_EQ(l.kinds(), c.placed);
        EXPECT_EQ(l.left(), 0u);
        EXPECT_EQ(l.e.m_dropItems, list);  // the stones stay with the settling
        EXPECT_TRUE(l.e.m_bDroped);
        // Settled once: a second call draws and places nothing.
        l.draws({0.0, 0.0, 0.0});
        l.d.EnemyDrop(l.e, l.pos, nullptr);
        EXPECT_EQ(l.kinds(), c.placed);
        EXPECT_EQ(l.left(), 3u);
        EXPECT_EQ(l.money.m_DropPoint, l.e.m_level);
    }
}

TEST(Drop, PackModeScatterAndKinds) {
    Loot l;
    l.e.m_dropNum = 5;
    l.e.m_dropItems = DropItems{{"coin", 100, 3}, {"health", std::nullopt, 1}};
    // n = ceil(5 x 0.7) = 4; four points (x, z); then one kind draw per point, a coin
    // pair drawing its amount right after its kind.
    l.draws({0.7, 0.0, 0.99, 1.0 - 1e-9, 0.5, 0.25, 0.75, 0.5, 0.5, /*kinds*/ 0.5, 0.74, 0.75, 0.1, 0.99, 0.8});
    l.d.EnemyDrop(l.e, l.pos, nullptr);
    EXPECT_EQ(l.left(), 0u);
    EXPECT_EQ(l.kinds(), (std::vector<std::string>{"coin", "health", "coin", "health"}));
    const auto items = l.placed();
    ASSERT_EQ(items.size(), 4u);
    const double r = 2;  // sqrt(4)
    EXPECT_NEAR(items[0]->m_pos.x, l.pos.x - r, 1e-9);
    EXPECT_NEAR(items[0]->m_pos.z, l.pos.z + 0.98 * r, 1e-9);
    for (auto* p : items) {
        EXPECT_LE(std::abs(p->m_pos.x - l.pos.x), r);
        EXPECT_LE(std::abs(p->m_pos.z - l.pos.z), r);
    }
    EXPECT_EQ(l.global.g_levelGoldDrop, 0);  // coin pairs are not counted
}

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

TEST(Drop, PackTakesPlainEntriesAtWeightOne) {
    Loot l;
    l.draws({0.5, 0.5, 0.6});
    l.d.DropPack(1, l.pos, scripts::Kinds({"dtp", "health"}));
    EXPECT_EQ(l.kinds(), std::vector<std::string>{"health"});
}

}  // namespace
}  // namespace ck
