/*
 * Holds what the enemy tables share: builders for loot lists, the common events and methods, the
 * kill credit and the portal check; it also makes the prototypes. An event name leads through
 * Triggers to a method name, and the method table leads from there to a function. m_bDead ties
 * OnDie and CreditOnce together: whichever runs first credits the kill, and the other then does
 * nothing. makeEnemyPrototypes makes one table of each kind and registers it with the game by
 * name.
 */
#include "logic/scripts/actor_callback_enemy.h"

#include "host/host.h"
#include "logic/GameEntry.h"
#include "logic/core/game.h"
#include "logic/scripts/drop.h"
#include "logic/scripts/portal_arena.h"
#include "logic/scripts/actor_callback_carriers.h"
#include "logic/scripts/actor_callback_chargers.h"
#include "logic/scripts/actor_callback_darkwizard.h"
#include "logic/scripts/actor_callback_demons.h"
#include "logic/scripts/actor_callback_goblins.h"
#include "logic/scripts/actor_callback_trolls.h"

namespace ck::scripts {

// Names only the kind; the other fields of an entry keep their defaults.
DropItems Kinds(std::initializer_list<const char*> kinds) {
    DropItems out;
    for (const char* k : kinds) out.push_back({k});
    return out;
}

// The weight goes to each amount and is not split among them: five amounts at 4 add up to 20.
DropItems Coins(std::initializer_list<double> amounts, double weight) {
    DropItems out;
    for (double a : amounts) out.push_back({"coin", a, weight});
    return out;
}

DropItems Items(std::initializer_list<const char*> kinds, double weight) {
    DropItems out;
    for (const char* k : kinds) out.push_back({k, std::nullopt, weight});
    return out;
}

// Joins the lists in order and keeps duplicates, so an entry that appears in two parts counts with
// both weights.
DropItems Pack(std::initializer_list<DropItems> parts) {
    DropItems out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

DropItems SixPotions(double weight) {
    return Items({"drug_defup", "drug_curedebuff", "drug_speedup", "drug_sandglass", "drug_crycure", "drug_pot"},
                 weight);
}
DropItems ThreeStones(double weight) {
    return Items({"item_fire_stone", "item_ice_stone", "item_lightning_stone"}, weight);
}
DropItems ThreeGreatStones(double weight) {
    return Items({"item_fire_stone_2", "item_ice_stone_2", "item_lightning_stone_2"}, weight);
}

std::map<std::string, std::string, std::less<>> EnemyCallback::SharedTriggers(
    std::initializer_list<std::pair<const std::string, std::string>> more) {
    std::map<std::string, std::string, std::less<>> t{
        {"EnterRun", "OnEnterRun"}, {"ExitRun", "OnExitRun"}, {"msg_atk", "OnAtk"},     {"msg_die", "OnDie"},
        {"msg_run", "OnRun"},       {"msg_snicker", "OnSnicker"}, {"msg_provo", "OnProvo"}, {"msg_idle", "OnIdle"},
        {"msg_spell", "OnSpell"},   {"msg_drop", "OnDrop"},
    };
    // Assignment and not insertion, so an extra under a shared event's name replaces the shared
    // handler. The three new names of cb_cc turn 10 entries into 13.
    for (const auto& [event, handler] : more) t[event] = handler;
    return t;
}

const MethodTable& EnemyCallback::SharedMethods() {
    static const MethodTable t{
        {"OnEnterRun", &EnemyCallback::OnEnterRun}, {"OnExitRun", &EnemyCallback::OnExitRun},
        {"OnAtk", &EnemyCallback::OnAtk},           {"OnDie", &EnemyCallback::OnDie},
        {"OnRun", &EnemyCallback::OnRun},           {"OnSnicker", &EnemyCallback::OnSnicker},
        {"OnProvo", &EnemyCallback::OnProvo},       {"OnIdle", &EnemyCallback::OnIdle},
        {"OnSpell", &EnemyCallback::OnSpell},       {"OnDrop", &EnemyCallback::OnDrop},
    };
    return t;
}

void EnemyCallback::Sound(Entity* actor, std::string_view path) {
    if (actor) actor->PlaySound(path);
}

double EnemyCallback::Draw() const { return global().RandUniform(); }

double EnemyCallback::Difficulty() const { return game().module<GameEntry>().GetGameDifficulty(); }

// The result stays within 0 to 2: a difficulty of 1.5 gives 1, 3 gives 2, and anything below 1
// gives 0.
int EnemyCallback::DifficultyIndex() const {
    const double d = Difficulty();
    return d >= 2 ? 2 : d >= 1 ? 1 : 0;
}

// True only for the call that did the crediting. OnDie sets the same flag, so a drop after a
// credited death adds no second kill.
bool EnemyCallback::CreditOnce(Entity* actor) {
    if (m_bDead) return false;
    game().module<actor_callback>().RefreshTotalKill(m_level, actor);
    m_bDead = true;
    return true;
}

void EnemyCallback::OnDie(Entity* actor) {
    if (m_bDead) return;
    game().module<actor_callback>().RefreshTotalKill(m_level, actor);
    // Inside the guard, so it plays once, and not at all if CreditOnce came first.
    DieSound(actor);
    m_bDead = true;
}

void EnemyCallback::EnemyDrop(Entity* actor) {
    if (!actor) {
        Print("EnemyDrop: no actor for " + m_name);
        return;
    }
    // The table passes itself along, since the loot settings are its own fields.
    game().module<drop>().EnemyDrop(*this, actor->GetPos(), actor);
}

void EnemyCallback::OnDrop(Entity* actor) { EnemyDrop(actor); }

bool EnemyCallback::OpenPortal(Entity* actor) {
    auto& portals = game().module<portal_arena>();
    // False tells the caller that no portal was added, so it can fall back on loot, as
    // cb_dw::OnDrop does.
    if (!actor || portals.Portal_arena.m_bOpened) return false;
    portals.AddPortalArena(actor->GetPos());
    return true;
}

namespace {
template <class T>
std::shared_ptr<T> Prototype(Game& game, std::string name) {
    // Registration is handed a reference, not the shared pointer, so the caller has to keep the
    // returned owner; makeEnemyPrototypes stores it in a member.
    auto t = std::make_shared<T>(game);
    game.registerCallbackTable(std::move(name), *t);
    return t;
}
}  // namespace

void actor_callback::makeEnemyPrototypes() {
    Game& g = game();
    cb_gbl_ft_ = Prototype<scripts::cb_gbl_ft>(g, "cb_gbl_ft");
    cb_gbl_ac_ = Prototype<scripts::cb_gbl_ac>(g, "cb_gbl_ac");
    cb_gbl_wd_ = Prototype<scripts::cb_gbl_wd>(g, "cb_gbl_wd");
    cb_dw_ = Prototype<scripts::cb_dw>(g, "cb_dw");
    cb_trl_ = Prototype<scripts::cb_trl>(g, "cb_trl");
    cb_trl_mine_ = Prototype<scripts::cb_trl_mine>(g, "cb_trl_mine");
    cb_cc_ = Prototype<scripts::cb_cc>(g, "cb_cc");
    cb_sm_ = Prototype<scripts::cb_sm>(g, "cb_sm");
    cb_cannon_ = Prototype<scripts::cb_cannon>(g, "cb_cannon");
    cb_evil_cannon_ = Prototype<scripts::cb_evil_cannon>(g, "cb_evil_cannon");
    cb_wagon_ = Prototype<scripts::cb_wagon>(g, "cb_wagon");
    cb_evil_wagon_ = Prototype<scripts::cb_evil_wagon>(g, "cb_evil_wagon");
    cb_abyss_demon_m_ = Prototype<scripts::cb_abyss_demon_m>(g, "cb_abyss_demon_m");
    cb_abyss_demon_r_ = Prototype<scripts::cb_abyss_demon_r>(g, "cb_abyss_demon_r");
    cb_demon_ = Prototype<scripts::cb_demon>(g, "cb_demon");
    // The packs are plain loot lists and no callback table, so they are kept here without being
    // registered.
    evilWagonPacks_ = std::make_shared<scripts::EvilWagonPacks>();
}

}  // namespace ck::scripts
