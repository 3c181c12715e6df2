/*
 * Builds the tables that cannons and wagons answer events with. An elemental cannon makes an abyss
 * demon when OnAfterPhase is called, and that demon keeps a reference back, so m_curSummoned goes
 * down again when it dies. A wagon saves its speed limit on the first frame, which lets OnSpeedUp
 * undo OnSlowDown, and OnRemove empties its seats before it leaves the enemy group. Kills are
 * credited from OnDrop, since the event maps here hold no death event.
 */
#include "logic/scripts/actor_callback_carriers.h"

#include <array>

#include "host/enemy.h"
#include "host/host.h"
#include "logic/core/game.h"
#include "logic/scripts/actor_callback_demons.h"
#include "logic/scripts/library.h"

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

void cb_evil_cannon::OnDrop(Entity* actor) {
    CreditOnce(actor);
    EnemyDrop(actor);
}

void cb_evil_cannon::OnAfterPhase(double x, double y, double z) {
    // The point is stored and the draw taken before the limits are tested, so a refused call still
    // moves m_afterPos and uses up a random number.
    m_afterPos = {x, y, z};
    const double r = Draw();
    // Either limit refuses the call. With 5 of its demons alive and 25 enemies counted one more is
    // made; at 6 alive or 26 counted none is.
    if (m_curSummoned >= m_fullSummon || host().entities().GetEnemyCount() >= m_fullNum) return;
    struct Demons {
        const char* element;
        const char* ranged;
        const char* melee;
    };
    static constexpr Demons kDemons[] = {
        {"fire", "abyss_demon_r_f", "abyss_demon_m_f"},
        {"ice", "abyss_demon_r_i", "abyss_demon_m_i"},
        {"poison", "abyss_demon_r_p", "abyss_demon_m_p"},
    };
    // Stays null when m_element is unset or has no row above; then nothing is made and the count
    // is untouched.
    const Demons* demons = nullptr;
    for (const auto& d : kDemons)
        if (m_element && *m_element == d.element) demons = &d;
    if (!demons) {
        Print("cb_evil_cannon: no abyss demon of the element " + m_element.value_or("none"));
        return;
    }
    m_curSummoned += 1;
    // A draw of 0.3 with "ice" makes abyss_demon_r_i, a draw of 0.7 makes abyss_demon_m_i.
    EnemyMade made = game().module<library>().createEnemy(r < 0.5 ? demons->ranged : demons->melee, m_afterPos);
    // The demon shares ownership of this table, so its later countdown of m_curSummoned reaches a
    // live object even if nothing else holds the cannon. shared_from_this() needs the table to be
    // owned by a shared_ptr already.
    auto self = std::static_pointer_cast<cb_evil_cannon>(shared_from_this());
    if (auto* m = dynamic_cast<cb_abyss_demon_m*>(made.table.get())) m->m_father = self;
    else if (auto* rd = dynamic_cast<cb_abyss_demon_r*>(made.table.get())) rd->m_father = self;
}

const MethodTable& cb_evil_cannon::Methods() {
    static const MethodTable t{{"OnDrop", &cb_evil_cannon::OnDrop}, {"OnAfterPhase", &cb_evil_cannon::OnAfterPhase}};
    return t;
}

namespace {

// The two wagons run their track alike; the plain one has three seats, the elemental one one.
template <class W>
void FirstFrame(W& w, Entity* actor) {
    // Called every frame: the type is asked only on the frame that needs it.
    if (!w.m_bFistRun) return;
    // An actor that is no Enemy leaves m_bFistRun set, so the reading is tried again on the next
    // frame.
    auto* wagon = dynamic_cast<Enemy*>(actor);
    if (!wagon) return;
    w.m_bFistRun = false;
    w.m_maxSpeed = wagon->GetMaxSpeed();
}

// Takes a third of the limit in force now, not of the saved one, so a second call in a row lowers
// it again: 9, 3, 1. SpeedUp writes the saved limit back in one step.
void SlowDown(Entity* actor) {
    if (auto* wagon = dynamic_cast<Enemy*>(actor)) wagon->SetMaxSpeed(wagon->GetMaxSpeed() / 3);
}

void SpeedUp(Entity* actor, double maxSpeed) {
    if (auto* wagon = dynamic_cast<Enemy*>(actor)) wagon->SetMaxSpeed(maxSpeed);
}

void CannonOnCrystal(Entity* cannon) {
    if (cannon) cannon->SetAttackAI(0);
}

// Takes the addresses of the seat fields, so it can clear the wagon's own pointers. A second call
// then finds them null and removes no rider twice. With an actor that is no Enemy nothing changes,
// seats included.
template <size_t N>
void Dismount(Host& host, Entity* actor, std::array<Entity**, N> seats) {
    auto* wagon = dynamic_cast<Enemy*>(actor);
    if (!wagon) return;
    for (Entity** seat : seats) {
        if (!*seat) continue;
        wagon->RemoveShipment(*seat, true);
        *seat = nullptr;
    }
    wagon->EnableCollision(false);
    host.entities().RemoveEntityRef(actor, group::kEnemy, false);
}

}  // namespace

void cb_wagon::update(Entity* actor) { FirstFrame(*this, actor); }
void cb_wagon::OnSlowDown(Entity* actor) { SlowDown(actor); }
void cb_wagon::OnSpeedUp(Entity* actor) { SpeedUp(actor, m_maxSpeed); }
// The event's own actor is ignored; the order goes to the cannon in the first seat, if it is still
// there.
void cb_wagon::OnAtkCry(Entity*) { CannonOnCrystal(m_seat1); }
void cb_wagon::OnRemove(Entity* actor) {
    Dismount<3>(host(), actor, {&m_seat1, &m_seat2, &m_seat3});
}
void cb_wagon::Onyidong(Entity* actor) {
    if (actor && Draw() < 0.15) actor->PlaySound("audio/xeyd.ogg");
}
// The result of CreditOnce is not used: a second drop event credits nothing but still asks for
// loot.
void cb_wagon::OnDrop(Entity* actor) {
    CreditOnce(actor);
    EnemyDrop(actor);
}

void cb_evil_wagon::update(Entity* actor) { FirstFrame(*this, actor); }
void cb_evil_wagon::OnSlowDown(Entity* actor) { SlowDown(actor); }
void cb_evil_wagon::OnSpeedUp(Entity* actor) { SpeedUp(actor, m_maxSpeed); }
void cb_evil_wagon::OnAtkCry(Entity*) { CannonOnCrystal(m_seat1); }
void cb_evil_wagon::OnRemove(Entity* actor) { Dismount<1>(host(), actor, {&m_seat1}); }
void cb_evil_wagon::Onyidong(Entity* actor) {
    if (actor && Draw() < 0.15) actor->PlaySound("audio/xeyd.ogg");
}
void cb_evil_wagon::OnDrop(Entity* actor) {
    CreditOnce(actor);
    EnemyDrop(actor);
}

namespace {
// The handler names must be spelled as in the Methods() tables of both wagons, which list them by
// the same text.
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

// The three coin lists are shared by the elements, and the stones come on top. Fire's great stones
// go from none to weight 1 to weight 2 over its packs; poison gets coins alone.
EvilWagonPacks::EvilWagonPacks() {
    const DropItems first = Coins({100, 150, 200, 250, 300}, 4);
    // 300 stands twice and both entries are kept, so it weighs 8 in all against 4 for 400.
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
