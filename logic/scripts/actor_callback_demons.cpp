#include "logic/scripts/actor_callback_demons.h"

#include "logic/scripts/base.h"

namespace ck::scripts {

namespace {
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
