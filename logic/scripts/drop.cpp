/*
 * Drops pickups into the scene and gives out what they hold once they are taken. EnemyDrop turns
 * an enemy into gold, a scattered pack or one item; each goes through DropItem, which checks the
 * kind table and the teaching flags and builds a pickable_item with its host entity. The item's
 * OnUpdate ages it, lets the magnet pull coins and hands a walked-over item to
 * drop::OnItemClicked, the same function a touch reaches. m_bPicked guards that meeting point, so
 * a reward is paid once. Staffs made by AddPickableWand go a separate way through pickable_wand
 * and OnWandClicked.
 */
#include "logic/scripts/drop.h"

#include <cmath>

#include "host/entity_manager.h"
#include "host/host.h"
#include "host/interactive_entity.h"
#include "host/layout.h"
#include "host/managers.h"
#include "host/property.h"
#include "host/ui/button.h"
#include "host/ui/table.h"
#include "host/ui/window.h"
#include "logic/GameEntry.h"
#include "logic/SaveData.h"
#include "logic/core/game.h"
#include "logic/core/routes.h"
#include "logic/scripts/actor_callback.h"
#include "logic/scripts/global.h"
#include "logic/scripts/library.h"
#include "logic/scripts/moneycontrol.h"
#include "logic/ui/uiglobal.h"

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

// The two numbers are the life in seconds and the amount reported to MoneyControl for each drop. A
// life of 0 means the pickup never times out, as OnUpdate tests for more than 0. pet_egg_teach
// shares egg 1's look but has no condition, so it can drop before g_bRewardPet1 is set.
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

// Members are initialised in the order of their declaration, so TestPack2 has to be declared ahead
// of TestPack4, which takes it into a larger pack.
drop::drop(Game& game)
    : Module(game),
      TestPack(Pack({ThreeGreatStones(3), ThreeStones(6), SixPotions(3), Items({"pet_egg_1", "pet_egg_2", "pet_egg_3"}, 1)})),
      TestPack2(Pack({SixPotions(3), Items({"pet_egg_1", "pet_egg_2", "pet_egg_3"}, 1)})),
      TestPack3(Coins({300, 100, 150, 400, 200}, 3)),
      TestPack4(Pack({Coins({300, 100, 150, 400, 200}, 8), TestPack2, ThreeGreatStones(3), ThreeStones(6)})) {}

const MethodTable& drop::Methods() {
    static const MethodTable t{
        {std::string(touch::OnItemClicked.name), &drop::OnItemClicked, Reach::Function},
        {std::string(touch::OnWandClicked.name), &drop::OnWandClicked, Reach::Function},
    };
    return t;
}

double drop::Draw() { return host().global().RandUniform(); }

// Goes one of three ways: a scattered pack if m_dropNum is set, gold if MoneyControl allows it and
// the enemy drops on its own, else at most one item from its lists. m_bDroped is set at the end
// and makes a later call for the same enemy do nothing.
void drop::EnemyDrop(EnemyCallback& e, const Vector3& pos, Entity*) {
    if (e.m_bDroped) return;
    auto& money = game().module<MoneyControl>();
    money.AddDropPoint(e.m_level);
    const double difficulty = game().module<GameEntry>().GetGameDifficulty();
    // With m_dropNum 4, a draw of 0.6 gives 2.4, rounded up to 3 items, and a draw of 0.1 gives 1.
    // Packs for difficulty 1 and 2 are used where the enemy has them, else its base pack.
    if (e.m_dropNum) {
        // The host's draws lie in [0, 1): a draw of 0 still drops one item of the pack.
        const double n = std::max(1.0, std::ceil(*e.m_dropNum * Draw()));
        if (*e.m_dropNum > 1) {
            const DropItems* pack = &e.m_dropItems;
            if (difficulty == 1 && e.m_dropItems2) pack = &*e.m_dropItems2;
            if (difficulty == 2 && e.m_dropItems3) pack = &*e.m_dropItems3;
            DropPack(n, pos, *pack);
        }
    } else if (money.IsDropMoney() && e.m_bAutoDrop) {
        // The budget is booked without the player's gold-find factor, while the coin carries the
        // amount with it: 50 at a factor of 1.2 books 50 and drops a coin worth 60.
        const double amount = money.CalcDropMoney(e.m_level);
        money.AddDropMoney(amount);
        DropItem(pos, "coin", amount * host().global().GetEntityManager().GetPlayer().GetGoldFind());
    } else {
        // An enemy's lists are its own copies of its kind's, so the stones written into
        // them stay with this one enemy.
        DropItems* itemsOf = &e.m_dropItems;
        DropRates* ratesOf = &e.m_dropRates;
        // Kinds and rates pair up by index, so a difficulty's lists are used only when both exist;
        // mixing one of them with a base list would pair items with foreign rates.
        if (difficulty == 1 && e.m_dropItems2 && e.m_dropRates2) itemsOf = &*e.m_dropItems2, ratesOf = &*e.m_dropRates2;
        if (difficulty == 2 && e.m_dropItems3 && e.m_dropRates3) itemsOf = &*e.m_dropItems3, ratesOf = &*e.m_dropRates3;
        DropItems& items = *itemsOf;
        DropRates& rates = *ratesOf;
        if (!e.m_bDropList && e.m_element) {
            const std::string& el = *e.m_element;
            // Writes over slot i and grows the lists if they are shorter. Slots filled in on the
            // way get a rate of 0, which no draw can fall below.
            auto place = [&](size_t i, const char* kind, double rate) {
                if (items.size() <= i) items.resize(i + 1);
                if (rates.size() <= i) rates.resize(i + 1, 0);
                items[i] = scripts::DropItem{kind, std::nullopt, 0};
                rates[i] = rate;
            };
            // The rates are upper bounds for one shared draw, not separate chances. At difficulty
            // 1 a draw under 0.15 gives the first stone and one from 0.15 up to 0.18 the second,
            // so the second comes in 3 of 100 cases, or 5 at difficulty 2.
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
                // Half of the lightning enemies get here, and their doubled bounds even that out:
                // 0.5 x 0.2 equals the 0.1 of the other elements. Unlike those, this replaces the
                // whole lists; the other half keep the lists they came with.
                if (difficulty == 0) {
                    items = {{"item_lightning_stone", std::nullopt, 0}};
                    rates = {0.2};
                } else {
                    items = {{"item_lightning_stone", std::nullopt, 0}, {"item_lightning_stone_2", std::nullopt, 0}};
                    rates = {0.3, difficulty >= 2 ? 0.4 : 0.36};
                }
            }
        }
        // One draw serves the whole list and the first rate above it wins. An entry can therefore
        // win only if its rate is higher than every rate before it, and a draw at or above all of
        // them drops nothing.
        const double u = Draw();
        for (size_t i = 0; i < items.size() && i < rates.size(); ++i) {
            if (rates[i] > u) {
                DropItem(pos, items[i]);
                break;
            }
        }
    }
    e.m_bDroped = true;
}

void drop::DropPack(double count, const Vector3& pos, const DropItems& pack) {
    // Counts come from scripts; a huge or odd one is held to what a scene can show.
    const long long n = ClampWhole(count, 0, 1000);
    // The square grows with the count to keep the pile about equally dense: 9 items lie within 3
    // units each way, 100 within 10.
    const double spread = std::sqrt(static_cast<double>(n));
    std::vector<Vector3> points;
    for (long long i = 0; i < n; ++i) {
        const double x = (2 * Draw() - 1) * spread;
        const double z = (2 * Draw() - 1) * spread;
        points.push_back(pos.Add({x, 0, z}));
    }
    double total = 0;
    // Summed in the same order as below, so the last step compares u with exactly 1 and some row
    // wins for every point. For weights 2, 1, 1 the steps are 0.5, 0.75 and 1, and a draw of 0.6
    // takes the second row. An empty pack drops nothing.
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

// Checks first, then builds: an unknown or withheld kind returns null before any counter or budget
// moves. A coin that carries its own amount ignores the value argument; for a health orb the value
// is the share of full health to restore.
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
    auto item = std::make_shared<pickable_item>(game());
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
        // Varies the amount by up to a fifth either way: for 30 a draw of 0.8 gives 0.12 x 30 =
        // 3.6, rounded up to 4, so 34. This amount is not added to g_levelGoldDrop.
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
        // The names give the middle of the range: 1800 plus up to 400 centres on 2000, and 2800
        // plus up to 400 on 3000.
        if (!amount) amount = (name == "coin_2000" ? 1800 : 2800) + std::ceil(400 * Draw());
        counted = true;
    }
    item->m_value = amount;
    if (counted) g.g_levelGoldDrop += *amount;

    InteractiveEntity& ent =
        host().classes().NewInteractiveEntity(touch::OnItemClicked.name, Value(static_cast<LogicTable*>(item.get())));
    item->m_entity = &ent;
    ent.SetPos(pos.Add({0, 1, 0}));  // a coin's stored position is higher: the magnet lifts it
    ent.LoadEffect(row->look);
    // This staff gets a pointer floating 3 units above the drop point. The icon names the same
    // touch function but is disabled, leaving the staff itself to take touches.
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
    // The callback ties the item to its entity so that its OnUpdate runs. The touch value given
    // earlier is a plain pointer to the same item, which has to live as long as the entity can be
    // touched.
    ent.SetScriptCallback(item);
    ent.Show(true);
    ent.FadeIn(3);
    return item;
}

// ---- The pickups ----

namespace {

constexpr double kWalkOver2 = 9;      // within 3 units
constexpr double kMagnetReach2 = 1e8;  // the magnet pulls coins from anywhere on a map
constexpr double kClearAfter = 2;     // a health orb stays this long after the pickup
constexpr double kBagRise = 10;       // units a second
constexpr double kBagFor = 0.5;
constexpr const char* kItemSound = "audio/event_itempicked.ogg";

// What a bag pickup puts into the inventory.
const char* BagKey(const std::string& kind) {
    static const std::pair<const char*, const char*> keys[] = {
        {"drug_curedebuff", "rdcpoison"}, {"drug_defup", "nodamage"},  {"drug_speedup", "addspeed"},
        {"drug_crycure", "crystal1"},     {"drug_sandglass", "bullet1"}, {"pet_food", "petfood1"},
        {"pet_food_greater", "petfood2"},
    };
    for (const auto& [k, key] : keys)
        if (kind == k) return key;
    // A stone goes into the bag under its own name. The result points into the caller's string, so
    // it must not be used after that string is gone.
    if (kind.starts_with("item_") && kind.find("_stone") != std::string::npos) return kind.c_str();
    return nullptr;
}

struct EggKind {
    const char* kind;
    double level;
    const char* notice;
};
constexpr EggKind kEggs[] = {
    {"pet_egg_1", 1, "wn_getegg"}, {"pet_egg_teach", 1, "wn_getegg"},
    {"pet_egg_2", 2, "wn_getegg2"}, {"pet_egg_3", 3, "wn_getegg3"},
};

// The tutorial pickups: the tutorial driver gives what they stand for.
struct TutorialGift {
    const char* kind;
    RoutedCall route;
    const char* wp;
    double id;
};
const TutorialGift kGifts[] = {
    {"staff_fire_2", route::playerteach_ui_OnGetStaffFireLv2, "wp", 0},
    {"staff_ice_1", route::playerteach_ui_OnGetStaffIceLv1, "wp", 1},
    {"staff_lightning_1", route::playerteach_ui_OnGetStaffThunLv1, "wp", 0},
    {"pet_lightning_1", route::playerteach_ui_OnGetPetThunLv1, "", 0},
};

}  // namespace

pickable_item::pickable_item(Game& game) : CallbackTableOf(game) {
    Triggers = {{"msg_pick", "OnPick"}};
    Update = "OnUpdate";
}

const MethodTable& pickable_item::Methods() {
    static const MethodTable t{
        {"OnUpdate", &pickable_item::OnUpdate},
        {"OnPick", &pickable_item::OnPick},
    };
    return t;
}

void pickable_item::clearAway() {
    if (m_entMgr && m_entity) m_entMgr->RemoveEntityRef(m_entity, group::kClickable, false);
}

// Runs in a fixed order: expiry, then the walk-over, then the magnet's pull, then what follows a
// pickup. An item taken by the walk-over is already marked when the later steps run, so it is not
// pulled, and its m_timer starts in the same frame.
void pickable_item::OnUpdate(const Value&) {
    if (!m_entity || !m_player) return;
    const double dt = ElapsedTime();
    m_age += dt;
    if (m_duration > 0 && m_age > m_duration && !m_bTimeUp) {
        m_age = 0;
        m_entity->Show(false);
        m_entity->Enable(false);
        m_bTimeUp = true;
        clearAway();
        return;  // gone: not to be taken in the frame it went
    }
    if (!m_bPicked && m_bPickable) {
        const double d2 = m_entity->GetPos().Distance2(m_player->GetPos());
        // The magnet pulls only coins, so the bag's count is asked only of a coin within
        // its reach; anything else is taken when walked over, magnet or not.
        if (d2 < kMagnetReach2 && !m_bMagnet && isCoin() && game().global().IsBuyPickGoldItem()) {
            m_bMagnet = true;
        } else if (d2 < kWalkOver2) {
            game().module<drop>().OnItemClicked(Value(static_cast<HostObject*>(m_entity)), this);
        }
    }
    if (!m_bPicked && m_bMagnet) {
        // The direction is taken from the entity but the step is added to m_pos, which for a plain
        // coin starts half a unit higher; the first step therefore also lifts it.
        m_v = m_player->GetPos().Sub(m_entity->GetPos());
        // On the player already: no direction to fly in; the walk-over takes it next frame.
        if (m_v.Length2() > 0) {
            m_v.Normalize();
            m_v.Scale(m_maxSpeed * dt);
            m_pos = m_pos.Add(m_v);
            m_entity->SetPos(m_pos);
        }
    }
    // Bagged items rise for 0.5 s at 10 units a second, about 5 units, and vanish. Others wait 2
    // s, long enough for a health orb's 0.5 s fade to finish.
    if (m_bPicked) {
        m_timer += dt;
        if (m_bInPack) {
            m_pos = m_pos.Add({0, kBagRise * dt, 0});
            m_entity->SetPos(m_pos);
            if (m_timer > kBagFor) {
                m_entity->Enable(false);
                m_entity->Show(false);
                clearAway();
            }
        } else if (m_timer > kClearAfter) {
            clearAway();
        }
    }
}

// Gives what the kind stands for, whether the call came from a touch or from OnUpdate. The kind
// tests run as one chain, so a pickup yields one reward, and the drug list is refreshed at the end
// for all of them.
void drop::OnItemClicked(const Value& button, const Value& item) {
    auto* p = item.as<pickable_item>();
    if (!p || !p->m_entity) {
        Print("OnItemClicked: not a pickup");
        return;
    }
    // A touch and the walk-over in one frame, or a repeated call: taken once.
    if (p->m_bPicked) {
        Print("OnItemClicked: the pickup is taken already");
        return;
    }
    auto* touched = button.as<InteractiveEntity>();
    (touched ? touched : p->m_entity)->Enable(false);
    // Set before any reward is given. A health orb touched while the player is dead is therefore
    // used up without healing.
    p->m_bPicked = true;

    Global& global = host().global();
    auto& g = game().global();
    auto& ui = game().module<ui::uiglobal>();
    InteractiveEntity& ent = *p->m_entity;
    EntityManager& entities = global.GetEntityManager();
    const std::string& kind = p->m_func.kind;

    if (kind == "health") {
        auto& self = *game().module<actor_callback>().PlayerCallback();
        Player& player = entities.GetPlayer();
        if (!self.m_bDead) {
            global.PlaySound("audio/ui_pick_heal.ogg", 0);
            // Without a value an orb restores 0.4 of full health. With a maximum of 500 that is
            // 200; a player at 400 ends at the cap of 500, while AddPickBlood is told the full
            // 200.
            const double f = p->m_value.value_or(0.4);
            const double heal = player.GetMaxHP() * f;
            player.SetCurHP(std::min(player.GetMaxHP(), player.GetCurHP() + heal));
            player.BindEffect("scene/effects/characters/drop_health_pick.fxp", "Bip01 Spine1", 0);
            host().battle().AddPickBlood(heal, player.GetPos());
            ent.FadeOut(0.5);
        }
    } else if (p->isCoin()) {
        const bool big = kind != "coin";
        ent.Show(false);
        entities.RemoveEntityRef(&ent, group::kClickable, false);
        global.PlaySound(big ? "audio/ui_pick_coin_2.ogg" : "audio/ui_pick_coin.ogg", 0);
        entities.PlayEffect(big ? "scene/effects/characters/drop_coin_pick2.fxp"
                                : "scene/effects/characters/drop_coin_pick.fxp",
                            p->m_pos, 0);
        const double v = p->m_value.value_or(30);
        g.g_levelGold += v;
        ui.UpDataMoney(v, 0);
        game().module<library>().RefreshGoldData();
        host().battle().AddPickGold(v, p->m_pos);
    } else if (kind == "dtp") {
        ent.Enable(false);
        ent.Show(false);
        entities.RemoveEntityRef(&ent, group::kClickable, false);
        global.PlaySound("audio/fangyudiaoluo.ogg", 0);
        g.g_dtPoint += 1;
        host().functions().SetTowerNumber(g.g_dtPoint);
    } else if (const char* key = BagKey(kind)) {
        global.PlaySound(kItemSound, 0);
        p->m_bInPack = true;
        host().items().AddItem("drug", key);
        ui.ShowWarmingWnd(1, "wn_getitem", Value(std::string(key)), true);
    } else if (auto egg = std::find_if(std::begin(kEggs), std::end(kEggs), [&](const EggKind& e) { return kind == e.kind; });
               egg != std::end(kEggs)) {
        global.PlaySound(kItemSound, 0);
        p->m_bInPack = true;
        host().pets().AddEgg(egg->level, 1);
        ui.ShowWarmingWnd(1, egg->notice);
    } else if (auto gift = std::find_if(std::begin(kGifts), std::end(kGifts), [&](const TutorialGift& t) { return kind == t.kind; });
               gift != std::end(kGifts)) {
        global.PlaySound(kItemSound, 0);
        p->m_bInPack = true;
        g.g_msg = "msg_staffpicked";
        SendScriptMsg(global, gift->route, Value(std::string(gift->kind)), Value(std::string(gift->wp)), gift->id);
    } else if (kind == "staff_th_2") {
        global.PlaySound(kItemSound, 0);
        p->m_bInPack = true;
        g.g_msg = "msg_staffpicked";
        GiveThunderStaff();
    }
    ui.UpdateDrugItemList();
}

// Gives the staff, equips it and selects its attack. The record is looked up first, so a missing
// one leaves the inventory, player and windows untouched.
void drop::GiveThunderStaff() {
    constexpr const char* kStaff = "LightningSpirl_lv1";
    PropertyItem* staff = host().property().GetPropertyTable("wand", kStaff);
    if (!staff) {
        Print(std::string("no staff record ") + kStaff + ": the staff is not given");
        return;
    }
    staff->SetShow(true);
    host().items().AddItem("wand", kStaff);
    auto& list = host().layout().GetFrame("equip").Child<UiList>("ThunList");
    list.AddItem("wand", 2);
    list.GetItemByName(kStaff).SetEquip(true);
    Player& player = host().global().GetEntityManager().GetPlayer();
    player.LoadWand(staff->GetName(), 2);
    player.SetAttackState(2);
    host().items().SetPlayerOwnStaff(kStaff, 2);
    UiWindow& fight = host().layout().GetFrame("fight");
    fight.Child<UiCheckButton>("FireBt").SetCheck(false);
    fight.Child<UiCheckButton>("IceBt").SetCheck(false);
    fight.Child<UiCheckButton>("ThunderBt").SetCheck(true);
    game().global().CountStaffGain(staff->GetGrade());
    game().module<ui::uiglobal>().RefreshColletStaff();
    // Saved last, after the staff, its count and the collection have been updated; an earlier save
    // would miss them.
    game().module<SaveData>().Save();
}

// ---- The older staff pickup ----

namespace {
constexpr double kWandReach = 8;
}

pickable_wand::pickable_wand(Game& game) : CallbackTableOf(game) { Update = "OnUpdate"; }

const MethodTable& pickable_wand::Methods() {
    static const MethodTable t{{"OnUpdate", &pickable_wand::OnUpdate}};
    return t;
}

// The flag records that the player came to the staff and walked off without it.
void pickable_wand::OnUpdate(const Value&) {
    if (!m_entity) return;
    const bool near = m_entity->GetPos().Distance(host().global().GetEntityManager().GetPlayer().GetPos()) < kWandReach;
    // Acts only when the player crosses the 8 unit line, so the entity is not switched in each
    // frame. At exactly 8 the player counts as away.
    if (near == m_bNear) return;
    m_bNear = near;
    m_entity->Enable(near);
    if (!near) game().global().g_bFetchWand = true;
}

// Arguments left out keep the defaults of pickable_wand. The staff is shown at once but starts
// disabled; its OnUpdate enables it when the player comes near.
std::shared_ptr<pickable_wand> drop::AddPickableWand(std::optional<Vector3> pos, std::optional<std::string> name,
                                                    std::optional<std::string> effect) {
    auto wand = std::make_shared<pickable_wand>(game());
    if (pos) wand->m_pos = *pos;
    if (name) wand->m_name = *name;
    if (effect) wand->m_effect = *effect;
    InteractiveEntity& ent = host().classes().NewInteractiveEntity(touch::OnWandClicked.name, Value(wand.get()));
    wand->m_entity = &ent;
    ent.SetPos(wand->m_pos);
    ent.LoadEffect(wand->m_effect);
    host().global().GetEntityManager().AddEntityRef(&ent, group::kClickable);
    ent.SetScriptCallback(wand);
    ent.Show(true);
    ent.Enable(false);
    return wand;
}

// Loads the staff for the player by name alone; unlike GiveThunderStaff it makes no call to the
// inventory or the save.
void drop::OnWandClicked(const Value&, const Value& owner) {
    auto* wand = owner.as<pickable_wand>();
    if (!wand || !wand->m_entity) {
        Print("OnWandClicked: not a staff pickup");
        return;
    }
    wand->m_entity->Enable(false);
    wand->m_entity->Show(false);
    host().global().GetEntityManager().GetPlayer().LoadWand(wand->m_name, 0);
}

}  // namespace ck::scripts
