/*
 * Handles the demons' blades, deaths and drops. An abyss demon gets its blades on its first frame,
 * its death gives a place back to the cannon that called it, and its drop brings credit and loot.
 * Death and drop are separate events, and neither handler relies on the other having run. The link
 * to the cannon is a shared pointer, so the cannon's table lives at least as long as a demon still
 * counted in it.
 */
#include "logic/scripts/actor_callback_demons.h"

#include "host/entity.h"
#include "logic/scripts/actor_callback_carriers.h"
#include "logic/scripts/base.h"

namespace ck::scripts {

namespace {

// The father's count goes down once: the reference is let go with it.
void TellFather(std::shared_ptr<cb_evil_cannon>& father) {
    // Null for a demon without a cannon, and also after the first death event, so a repeat counts
    // nothing down.
    if (!father) return;
    father->m_curSummoned -= 1;
    // Comes after the countdown, because it may drop the last reference and destroy the cannon's
    // table.
    father.reset();
}

// Binds the same effect to both bones. An unset or unlisted element binds nothing.
void BindBlades(Entity* actor, const std::optional<std::string>& element, const char* bone1, const char* bone2) {
    const std::string e = element.value_or("");
    const char* blade = e == "fire"     ? "scene/effects/characters/demon_blade_fire02.fxp"
                        : e == "poison" ? "scene/effects/characters/demon_blade_poison02.fxp"
                        : e == "ice"    ? "scene/effects/characters/demon_blade_ice02.fxp"
                                        : nullptr;
    if (!blade || !actor) return;
    actor->BindEffect(blade, bone1, -1);
    actor->BindEffect(blade, bone2, -1);
}

}  // namespace

void cb_abyss_demon_m::update(Entity* actor) {
    if (!m_bFistRun) return;
    // Cleared even if nothing gets bound, so there is just one try, and m_element must have its
    // final value before the first update.
    m_bFistRun = false;
    BindBlades(actor, m_element, "Bone12", "Bone14");
}
void cb_abyss_demon_m::OnDie(Entity*) { TellFather(m_father); }
void cb_abyss_demon_m::OnDrop(Entity* actor) {
    CreditOnce(actor);
    EnemyDrop(actor);
}

void cb_abyss_demon_r::update(Entity* actor) {
    if (!m_bFistRun) return;
    m_bFistRun = false;
    BindBlades(actor, m_element, "Bone09", "Bone05");
}
void cb_abyss_demon_r::OnDie(Entity*) { TellFather(m_father); }
void cb_abyss_demon_r::OnDrop(Entity* actor) {
    CreditOnce(actor);
    EnemyDrop(actor);
}

void cb_demon::OnDie(Entity*) { TellFather(m_father); }
void cb_demon::OnDrop(Entity* actor) {
    CreditOnce(actor);
    EnemyDrop(actor);
}

namespace {
// Not merged with SharedTriggers, so attack, run or idle events have no handler here. OnDie
// credits nothing; the credit waits for msg_drop.
const std::map<std::string, std::string, std::less<>> kDemonTriggers{{"msg_die", "OnDie"}, {"msg_drop", "OnDrop"}};
DropItems DemonList() { return Kinds({"health", "drug_curedebuff", "pet_food"}); }
const DropRates kDemonRates{0.05, 0.06, 0.08};
}  // namespace

cb_abyss_demon_m::cb_abyss_demon_m(Game& game) : CallbackTableOf(game) {
    Triggers = kDemonTriggers;
    Update = "update";
    m_bAutoDrop = false;
    m_dropItems = DemonList();
    m_dropRates = kDemonRates;
    m_bDropList = true;
    // A starting value: the blades follow whatever element is set by the first frame.
    m_element = "fire";
    m_level = 4;
    m_type = ENM_TP_MELEE;
}

const MethodTable& cb_abyss_demon_m::Methods() {
    static const MethodTable t{
        {"update", &cb_abyss_demon_m::update}, {"OnDie", &cb_abyss_demon_m::OnDie}, {"OnDrop", &cb_abyss_demon_m::OnDrop}};
    return t;
}

cb_abyss_demon_r::cb_abyss_demon_r(Game& game) : CallbackTableOf(game) {
    Triggers = kDemonTriggers;
    Update = "update";
    m_bAutoDrop = false;
    m_dropItems = DemonList();
    m_dropRates = kDemonRates;
    m_element = "fire";
    m_level = 4;
    m_type = ENM_TP_RANGE;
}

const MethodTable& cb_abyss_demon_r::Methods() {
    static const MethodTable t{
        {"update", &cb_abyss_demon_r::update}, {"OnDie", &cb_abyss_demon_r::OnDie}, {"OnDrop", &cb_abyss_demon_r::OnDrop}};
    return t;
}

cb_demon::cb_demon(Game& game) : CallbackTableOf(game) {
    Triggers = kDemonTriggers;
    Update = "update";
    m_bAutoDrop = false;
    m_dropItems = DemonList();
    m_dropRates = kDemonRates;
    m_level = 4;
}

const MethodTable& cb_demon::Methods() {
    static const MethodTable t{{"update", &cb_demon::update}, {"OnDie", &cb_demon::OnDie}, {"OnDrop", &cb_demon::OnDrop}};
    return t;
}

}  // namespace ck::scripts
