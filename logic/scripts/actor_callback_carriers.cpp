#include "logic/scripts/actor_callback_carriers.h"

namespace ck::scripts {

namespace {
DropItems CannonList() { return Kinds({"coin", "health", "drug_curedebuff"}); }
const DropRates kCannonRates{0.1, 0.125, 0.15};
}  // namespace

cb_cannon::cb_cannon(Game& game) : CallbackTableOf(game) {
    Update = "update";
    m_bAutoDrop = true;
    m_dropItems = CannonList();
    m_dropRates = kCannonRates;
    m_level = 6;
}

const MethodTable& cb_cannon::Methods() {
    static const MethodTable t{{"update", &cb_cannon::update}};
    return t;
}

cb_evil_cannon::cb_evil_cannon(Game& game) : CallbackTableOf(game) {
    Triggers = {{"msg_drop", "OnDrop"}};
    m_bAutoDrop = false;
    m_dropItems = CannonList();
    m_dropRates = kCannonRates;
    m_element = "ice";
    m_level = 6;
}

const MethodTable& cb_evil_cannon::Methods() {
    static const MethodTable t{{"OnDrop", &cb_evil_cannon::OnDrop}, {"OnAfterPhase", &cb_evil_cannon::OnAfterPhase}};
    return t;
}

namespace {
const std::map<std::string, std::string, std::less<>> kWagonTriggers{
    {"msg_yd", "Onyidong"},     {"msg_slowdown", "OnSlowDown"}, {"msg_speedUp", "OnSpeedUp"},
    {"msg_remove", "OnRemove"}, {"msg_drop", "OnDrop"},         {"msg_atkCry", "OnAtkCry"},
};
}  // namespace

cb_wagon::cb_wagon(Game& game) : CallbackTableOf(game) {
    Triggers = kWagonTriggers;
    Update = "update";
    m_bAutoDrop = true;
    m_dropNum = 5;
    m_dropItems = Pack({Coins({100, 150, 200, 250, 300}, 4), ThreeStones(4)});
    m_dropItems2 = Pack({Coins({400, 150, 500, 250, 300}, 4), ThreeGreatStones(1), ThreeStones(4)});
    m_dropItems3 = Pack({Coins({800, 150, 600, 700, 300}, 4), ThreeGreatStones(1), ThreeStones(3)});
    m_level = 6;
}

const MethodTable& cb_wagon::Methods() {
    static const MethodTable t{
        {"update", &cb_wagon::update},         {"Onyidong", &cb_wagon::Onyidong}, {"OnSlowDown", &cb_wagon::OnSlowDown},
        {"OnSpeedUp", &cb_wagon::OnSpeedUp},   {"OnRemove", &cb_wagon::OnRemove}, {"OnDrop", &cb_wagon::OnDrop},
        {"OnAtkCry", &cb_wagon::OnAtkCry},
    };
    return t;
}

cb_evil_wagon::cb_evil_wagon(Game& game) : CallbackTableOf(game) {
    Triggers = kWagonTriggers;
    Update = "update";
    m_bAutoDrop = false;
    m_dropNum = 4;
    m_element = "ice";
    m_level = 7;
}

const MethodTable& cb_evil_wagon::Methods() {
    static const MethodTable t{
        {"update", &cb_evil_wagon::update},       {"Onyidong", &cb_evil_wagon::Onyidong},
        {"OnSlowDown", &cb_evil_wagon::OnSlowDown}, {"OnSpeedUp", &cb_evil_wagon::OnSpeedUp},
        {"OnRemove", &cb_evil_wagon::OnRemove},   {"OnDrop", &cb_evil_wagon::OnDrop},
        {"OnAtkCry", &cb_evil_wagon::OnAtkCry},
    };
    return t;
}

EvilWagonPacks::EvilWagonPacks() {
    const DropItems first = Coins({100, 150, 200, 250, 300}, 4);
    const DropItems second = Coins({300, 400, 200, 250, 300}, 4);
    const DropItems third = Coins({800, 700, 200, 250, 300}, 4);
    evil_wagon_fire_dropItems = Pack({first, Items({"item_fire_stone"}, 4)});
    evil_wagon_fire_dropItems2 = Pack({second, Items({"item_fire_stone"}, 4), Items({"item_fire_stone_2"}, 1)});
    evil_wagon_fire_dropItems3 = Pack({third, Items({"item_fire_stone"}, 4), Items({"item_fire_stone_2"}, 2)});
    evil_wagon_ice_dropItems = Pack({first, Items({"pet_egg_1"}, 1), Items({"item_ice_stone"}, 4)});
    evil_wagon_ice_dropItems2 = Pack({second, Items({"item_ice_stone"}, 4), Items({"item_ice_stone_2"}, 1)});
    evil_wagon_ice_dropItems3 = Pack({third, Items({"item_ice_stone"}, 4), Items({"item_ice_stone_2"}, 2)});
    evil_wagon_poison_dropItems = first;
    evil_wagon_poison_dropItems2 = second;
    evil_wagon_poison_dropItems3 = third;
}

}  // namespace ck::scripts
