/*
 * Makes the tables of two enemies that extend the shared events and methods of EnemyCallback with
 * sounds of their own. For cb_sm an attack is remembered in m_bExplode, and OnDie reads it to
 * decide on the credit, so the attack has to be reported before the death.
 */
#include "logic/scripts/actor_callback_chargers.h"

#include "host/entity.h"
#include "logic/core/game.h"

#include "logic/scripts/base.h"

namespace ck::scripts {

cb_cc::cb_cc(Game& game) : CallbackTableOf(game) {
    Triggers = SharedTriggers({{"msg_yidong", "Onyidong"}, {"msg_siwang", "Onsiwang"}, {"msg_gongji", "Ongongji"}});
    m_bAutoDrop = true;
    m_dropItems = Kinds({"health", "drug_speedup"});
    m_dropRates = {0.1, 0.125};
    m_level = 2;
    m_type = ENM_TP_MELEE;
}

void cb_cc::Ongongji(Entity* actor) {
    // About one attack in twenty is heard; a missing actor uses up no random number.
    if (actor && Draw() < 0.05) actor->PlaySound("audio/cc_gongji.ogg");
}

void cb_cc::Onyidong(Entity* actor) {
    if (actor && Draw() < 0.01) actor->PlaySound("audio/cc_yidong.ogg");
}

const MethodTable& cb_cc::Methods() {
    static const MethodTable t(SharedMethods(), {
        {"Onyidong", &cb_cc::Onyidong},
        {"Onsiwang", &cb_cc::Onsiwang},
        {"Ongongji", &cb_cc::Ongongji},
    });
    return t;
}

cb_sm::cb_sm(Game& game) : CallbackTableOf(game) {
    Triggers = SharedTriggers({{"msg_siwang", "Onsiwang"}, {"msg_zibao", "Onzibao"}});
    m_bAutoDrop = true;
    m_dropItems = Kinds({"coin", "health", "drug_curedebuff"});
    m_dropRates = {0.1, 0.125, 0.15};
    m_level = 3;
    m_type = ENM_TP_RANGE;
}

void cb_sm::OnDie(Entity* actor) {
    if (m_bDead) return;
    // The flag comes from OnAtk, while Onzibao only plays a sound. Credited or not, m_bDead is set
    // next, so a second death event changes nothing.
    if (!m_bExplode) game().module<actor_callback>().RefreshTotalKill(m_level, actor);
    m_bDead = true;
}

const MethodTable& cb_sm::Methods() {
    static const MethodTable t(SharedMethods(), {
        {"Onsiwang", &cb_sm::Onsiwang},
        {"Onzibao", &cb_sm::Onzibao},
        {"OnAtk", &cb_sm::OnAtk},
        {"OnDie", &cb_sm::OnDie},
    });
    return t;
}

}  // namespace ck::scripts
