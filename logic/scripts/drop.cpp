#include "logic/scripts/drop.h"

#include <cmath>

#include "host/entity_manager.h"
#include "host/host.h"
#include "logic/GameEntry.h"
#include "logic/core/game.h"
#include "logic/core/routes.h"
#include "logic/scripts/global.h"
#include "logic/scripts/moneycontrol.h"

namespace ck::scripts {

namespace {

using C = PickupKindRow::Condition;

constexpr const char* kCoinLook = "scene/effects/characters/drop_coin.fxp";
constexpr const char* kCoin2Look = "scene/effects/characters/drop_coin_2.fxp";

struct Stones {
    const char* first;
    const char* second;
};

}  // namespace

const std::vector<PickupKindRow>& PickupKinds() {
    static const std::vector<PickupKindRow> rows{
        {"health", "scene/effects/characters/drop_health.fxp", 60, 0, C::None},
        {"coin", kCoinLook, 60, 0, C::None},
        {"coin2", kCoin2Look, 60, 0, C::None},
        {"coin_500", kCoin2Look, 60, 0, C::None},
        {"coin_2000", kCoin2Look, 60, 0, C::None},
        {"coin_3000", kCoin2Look, 60, 0, C::None},
        {"drug_curedebuff", "scene/effects/props/item_curedebuff.fxp", 40, 300, C::PotionTutorial},
        {"drug_defup", "scene/effects/props/item_cry_ invulnerability.fxp", 40, 500, C::PotionTutorial},
        {"drug_speedup", "scene/effects/props/item_speedup.fxp", 40, 1000, C::PotionTutorial},
        {"drug_crycure", "scene/effects/scene/pingzi.fxp", 40, 2000, C::PotionTutorial},
        {"drug_sandglass", "scene/effects/scene/shalou.fxp", 40, 3000, C::None},
        {"pet_food", "scene/effects/pet/item_pet_food.fxp", 40, 500, C::None},
        {"pet_food_greater", "scene/effects/pet/item_pet_food_greater.fxp", 40, 3000, C::None},
        {"item_fire_stone", "scene/effects/props/item_fire_stone.fxp", 40, 3000, C::None},
        {"item_fire_stone_2", "scene/effects/props/item_fire_stone_2.fxp", 40, 3000, C::None},
        {"item_ice_stone", "scene/effects/props/item_ice_stone.fxp", 40, 3000, C::None},
        {"item_ice_stone_2", "scene/effects/props/item_ice_stone_2.fxp", 40, 3000, C::None},
        {"item_lightning_stone", "scene/effects/props/item_lightning_stone.fxp", 40, 3000, C::None},
        {"item_lightning_stone_2", "scene/effects/props/item_lightning_stone_2.fxp", 40, 3000, C::None},
        {"pet_egg_1", "scene/effects/pet/pet_egg_1.fxp", 40, 3000, C::PetLesson},
        {"pet_egg_2", "scene/effects/pet/pet_egg_2.fxp", 40, 3000, C::PetLesson},
        {"pet_egg_3", "scene/effects/pet/pet_egg_3.fxp", 40, 3000, C::PetLesson},
        {"pet_egg_teach", "scene/effects/pet/pet_egg_1.fxp", 40, 3000, C::None},
        {"dtp", "", 60, 0, C::None},
        {"staff_th_2", "scene/effects/characters/wand_lightning_2.fxp", 0, 0, C::None},
        {"staff_fire_2", "scene/effects/characters/wand_fire2.fxp", 0, 0, C::None},
        {"staff_ice_1", "scene/effects/characters/wand_ice1_drop.fxp", 0, 0, C::None},
        {"staff_lightning_1", "scene/effects/characters/wand_lightning1_drop.fxp", 0, 0, C::None},
        {"pet_lightning_1", "scene/effects/pet/pet_egg_1.fxp", 0, 0, C::None},
    };
    return rows;
}

const PickupKindRow* FindPickupKind(const std::string& kind) {
    for (const auto& r : PickupKinds())
        if (kind == r.kind) return &r;
    return nullptr;
}

double drop::Draw() { return host().global().RandUniform(); }

void drop::EnemyDrop(EnemyCallback& e, const Vector3& pos, Entity* actor) {
    if (e.m_bDroped) return;
    auto& money = game().module<MoneyControl>();
    money.AddDropPoint(e.m_level);
    const double difficulty = game().module<GameEntry>().GetGameDifficulty();
    if (e.m_dropNum) {
        const double n = std::ceil(*e.m_dropNum * Draw());
        if (*e.m_dropNum > 1) {
            const DropItems* pack = &e.m_dropItems;
            if (difficulty == 1 && e.m_dropItems2) pack = &*e.m_dropItems2;
            if (difficulty == 2 && e.m_dropItems3) pack = &*e.m_dropItems3;
            DropPack(n, pos, *pack);
        }
    } else if (money.IsDropMoney() && e.m_bAutoDrop) {
        const double amount = money.CalcDropMoney(e.m_level);
        money.AddDropMoney(amount);
        DropItem(pos, "coin", amount * host().global().GetEntityManager().GetPlayer().GetGoldFind());
    } else {
        // The tables are this enemy's own copies, so the stones stay with it.
        DropItems items = e.m_dropItems;
        DropRates rates = e.m_dropRates;
        if (difficulty == 1 && e.m_dropItems2 && e.m_dropRates2) items = *e.m_dropItems2, rates = *e.m_dropRates2;
        if (difficulty == 2 && e.m_dropItems3 && e.m_dropRates3) items = *e.m_dropItems3, rates = *e.m_dropRates3;
        if (!e.m_bDropList && e.m_element) {
            const std::string& el = *e.m_element;
            auto place = [&](size_t i, const char* kind, double rate) {
                if (items.size() <= i) items.resize(i + 1);
                if (rates.size() <= i) rates.resize(i + 1, 0);
                items[i] = scripts::DropItem{kind, std::nullopt, 0};
                rates[i] = rate;
            };
            const double second = difficulty >= 2 ? 0.2 : 0.18;
            auto stones = [&](Stones s) {
                if (difficulty == 0) {
                    place(0, s.first, 0.1);
                } else {
                    place(0, s.first, 0.15);
                    place(1, s.second, second);
                }
            };
            if (el == "red" || el == "fire") {
                stones({"item_fire_stone", "item_fire_stone_2"});
            } else if (el == "blue" || el == "ice") {
                stones({"item_ice_stone", "item_ice_stone_2"});
            } else if (el == "lightning" && Draw() < 0.5) {
                if (difficulty == 0) {
                    items = {{"item_lightning_stone", std::nullopt, 0}};
                    rates = {0.2};
                } else {
                    items = {{"item_lightning_stone", std::nullopt, 0}, {"item_lightning_stone_2", std::nullopt, 0}};
                    rates = {0.3, difficulty >= 2 ? 0.4 : 0.36};
                }
            }
        }
        const double u = Draw();
        for (size_t i = 0; i < items.size() && i < rates.size(); ++i) {
            if (rates[i] > u) {
                DropItem(pos, items[i]);
                break;
            }
        }
    }
    e.m_bDroped = true;
    enemyDrops.push_back({std::static_pointer_cast<const EnemyCallback>(e.clone()), pos, actor});
}

void drop::DropPack(double count, const Vector3& pos, const DropItems& pack) {
    packDrops.push_back({count, pos, pack});
    // Counts come from scripts; a huge or odd one is held to what a scene can show.
    const long long n = ClampWhole(count, 0, 1000);
    const double spread = std::sqrt(static_cast<double>(n));
    std::vector<Vector3> points;
    for (long long i = 0; i < n; ++i) {
        const double x = (2 * Draw() - 1) * spread;
        const double z = (2 * Draw() - 1) * spread;
        points.push_back(pos.Add({x, 0, z}));
    }
    double total = 0;
    for (const auto& row : pack) total += row.weight > 0 ? row.weight : 1;  // a plain entry weighs 1
    for (const auto& point : points) {
        const double u = Draw();
        double sum = 0;
        for (const auto& row : pack) {
            sum += row.weight > 0 ? row.weight : 1;
            if (u < sum / total) {
                DropItem(point, row);
                break;
            }
        }
    }
}

std::shared_ptr<pickable_item> drop::DropItem(const Vector3& pos, const scripts::DropItem& kind,
                                              std::optional<double> value) {
    const bool pair = kind.kind == "coin" && kind.coin.has_value();
    const std::string name = kind.kind == "drug_pot" ? "pet_food" : kind.kind;
    if (kind.kind == "drug_pot") Print("drug teach not over,drop pet_food instead");
    const PickupKindRow* row = FindPickupKind(name);
    if (!row) {
        Print("unknown item can't drop");
        return nullptr;
    }
    auto& g = game().global();
    if (row->condition == C::PotionTutorial && !g.IsDrugTeached()) {
        Print("drug teach not over,drop nothing");
        return nullptr;
    }
    if (row->condition == C::PetLesson && !g.g_bRewardPet1) {
        Print("teach not over, can not drop egg");
        return nullptr;
    }
    auto item = std::make_shared<pickable_item>();
    item->m_entMgr = &host().global().GetEntityManager();
    item->m_player = &item->m_entMgr->GetPlayer();
    item->m_func = pair ? kind : scripts::DropItem{name, std::nullopt, 0};
    item->m_duration = row->life;
    item->m_money = row->budget;
    const bool coinLook = name == "coin";
    item->m_pos = pos.Add({0, coinLook ? 1.5 : 1.0, 0});

    std::optional<double> amount = value;
    bool counted = false;
    if (pair) {
        const double n = *kind.coin;
        amount = n + std::ceil((0.4 * Draw() - 0.2) * n);
    } else if (name == "coin") {
        if (!amount) amount = 30;
        counted = true;
    } else if (name == "coin2") {
        amount = amount ? *amount + std::ceil((Draw() - 0.5) * 0.1 * *amount) : 500;
        counted = true;
    } else if (name == "coin_500") {
        if (!amount) amount = 500;
        counted = true;
    } else if (name == "coin_2000" || name == "coin_3000") {
        if (!amount) amount = (name == "coin_2000" ? 1800 : 2800) + std::ceil(400 * Draw());
        counted = true;
    }
    item->m_value = amount;
    if (counted) g.g_levelGoldDrop += *amount;

    InteractiveEntity& ent =
        host().classes().NewInteractiveEntity(touch::OnItemClicked.name, Value(static_cast<LogicTable*>(item.get())));
    item->m_entity = &ent;
    ent.SetPos(item->m_pos);
    ent.LoadEffect(row->look);
    if (name == "staff_th_2") {
        InteractiveEntity& icon =
            host().classes().NewInteractiveEntity(touch::OnItemClicked.name, Value(static_cast<LogicTable*>(item.get())));
        icon.SetPos(item->m_pos.Add({0, 2, 0}));
        icon.LoadEffect("scene/effects/ui/ui_pointer.fxp");
        icon.Show(true);
        icon.Enable(false);
        item->m_entity2 = &icon;
    }
    game().module<MoneyControl>().AddDropItem(item->m_money);
    item->m_entMgr->AddEntityRef(&ent, group::kClickable);
    if (item->m_entity2) item->m_entMgr->AddEntityRef(item->m_entity2, group::kClickable);
    ent.SetScriptCallback(item);
    ent.Show(true);
    ent.FadeIn(3);
    return item;
}

}  // namespace ck::scripts
