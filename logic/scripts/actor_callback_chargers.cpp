#include "logic/scripts/actor_callback_chargers.h"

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

const MethodTable& cb_sm::Methods() {
    static const MethodTable t(SharedMethods(), {
        {"Onsiwang", &cb_sm::Onsiwang},
        {"Onzibao", &cb_sm::Onzibao},
    });
    return t;
}

}  // namespace ck::scripts
