/*
 * Sets up three goblin kinds on top of the shared enemy callbacks. Each constructor fills the
 * event map, the loot lists and the level, and each method table joins the kind's own handlers to
 * the shared ones. The event map names a handler by string and the method table turns that string
 * into a function, so the spelling must agree in both. The death sound is a virtual override
 * instead and needs no table entry.
 */
#include "logic/scripts/actor_callback_goblins.h"

#include "host/entity.h"
#include "logic/scripts/base.h"

namespace ck::scripts {

cb_gbl_ft::cb_gbl_ft(Game& game) : CallbackTableOf(game) {
    Triggers = SharedTriggers();
    m_bAutoDrop = true;
    // m_dropNum stays unset, so this is a roll list and not a pack: weights play no part, and
    // three kinds stand beside three rates.
    m_dropItems = Kinds({"health", "drug_speedup", "drug_defup"});
    m_dropRates = {0.05, 0.075, 0.1};
    m_level = 1;
    m_type = ENM_TP_MELEE;
}

void cb_gbl_ft::OnAtk(Entity* actor) {
    if (actor && Draw() < 0.1) actor->PlaySound("audio/gbl_ft_atk2.ogg");
}

void cb_gbl_ft::DieSound(Entity* actor) {
    if (actor) actor->PlaySound(Draw() < 0.1 ? "audio/gbl_ft_die.ogg" : "audio/gbl_ft_die2.ogg");
}

// A draw above 0.05 ends the call, so about one taunt in twenty goes on. A player exactly farAway
// off still hears it.
void cb_gbl_ft::OnSnicker(Entity* actor) {
    const double r = Draw();
    if (r > 0.05 || !m_player || !actor) return;
    if (m_player->GetPos().Distance(actor->GetPos()) > farAway) return;
    actor->PlaySound(r == 0.05 ? "audio/gbl_ft_snicker2.ogg" : "audio/gbl_ft_snicker1.ogg");
}

const MethodTable& cb_gbl_ft::Methods() {
    static const MethodTable t(SharedMethods(), {{"OnAtk", &cb_gbl_ft::OnAtk}, {"OnSnicker", &cb_gbl_ft::OnSnicker}});
    return t;
}

cb_gbl_ac::cb_gbl_ac(Game& game) : CallbackTableOf(game) {
    Triggers = SharedTriggers();
    m_bAutoDrop = true;
    m_dropItems = Kinds({"health", "drug_atkup", "drug_defup"});
    m_dropRates = {0.05, 0.075, 0.1};
    m_level = 1;
    m_type = ENM_TP_RANGE;
}

void cb_gbl_ac::OnAtk(Entity* actor) {
    if (actor && Draw() < 0.1) actor->PlaySound("audio/gbl_ac_atk.ogg");
}

void cb_gbl_ac::DieSound(Entity* actor) {
    if (actor) actor->PlaySound("audio/gbl_ac_die.ogg");
}

const MethodTable& cb_gbl_ac::Methods() {
    static const MethodTable t(SharedMethods(), {{"OnAtk", &cb_gbl_ac::OnAtk}});
    return t;
}

cb_gbl_wd::cb_gbl_wd(Game& game) : CallbackTableOf(game) {
    Triggers = SharedTriggers();
    m_bAutoDrop = true;
    // "coin2" is a plain kind here, not the coin pair, so it carries no amount.
    m_dropItems = Kinds({"coin2", "health", "drug_curedebuff", "pet_food"});
    m_dropRates = {0.3, 0.5, 0.75, 0.8};
    m_level = 3;
    m_type = ENM_TP_RANGE;
}

void cb_gbl_wd::OnAtk(Entity* actor) {
    if (actor && Draw() < 0.1) actor->PlaySound("audio/gbl_wd_attack.ogg");
}

void cb_gbl_wd::DieSound(Entity* actor) {
    if (actor) actor->PlaySound("audio/gbl_wd_die.ogg");
}

const MethodTable& cb_gbl_wd::Methods() {
    static const MethodTable t(SharedMethods(), {{"OnAtk", &cb_gbl_wd::OnAtk}});
    return t;
}

}  // namespace ck::scripts
