#include "logic/scripts/actor_callback_goblins.h"

#include "logic/scripts/base.h"

namespace ck::scripts {

cb_gbl_ft::cb_gbl_ft(Game& game) : CallbackTableOf(game) {
    Triggers = SharedTriggers();
    m_bAutoDrop = true;
    m_dropItems = Kinds({"health", "drug_speedup", "drug_defup"});
    m_dropRates = {0.05, 0.075, 0.1};
    m_level = 1;
    m_type = ENM_TP_MELEE;
}

const MethodTable& cb_gbl_ft::Methods() {
    static const MethodTable t(SharedMethods(), {});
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

const MethodTable& cb_gbl_ac::Methods() {
    static const MethodTable t(SharedMethods(), {});
    return t;
}

cb_gbl_wd::cb_gbl_wd(Game& game) : CallbackTableOf(game) {
    Triggers = SharedTriggers();
    m_bAutoDrop = true;
    m_dropItems = Kinds({"coin2", "health", "drug_curedebuff", "pet_food"});
    m_dropRates = {0.3, 0.5, 0.75, 0.8};
    m_level = 3;
    m_type = ENM_TP_RANGE;
}

const MethodTable& cb_gbl_wd::Methods() {
    static const MethodTable t(SharedMethods(), {});
    return t;
}

}  // namespace ck::scripts
