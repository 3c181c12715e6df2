#include "logic/scripts/actor_callback_darkwizard.h"

#include "logic/scripts/base.h"

namespace ck::scripts {

cb_dw::cb_dw(Game& game) : CallbackTableOf(game) {
    Triggers = SharedTriggers({
        {"msg_decide", "OnDecide"},
        {"msg_summoning", "OnSummoning"},
        {"msg_getskill", "OnSkillDecide"},
        {"msg_getattackid", "OnAnimDecide"},
        {"msg_effect_blackball", "OnBlackBallEffect"},
        {"msg_effect_blackblade", "OnBlacBladeEffect"},
        {"msg_effect_summon", "OnSummonEffect"},
        {"msg_siwang", "Onsiwang"},
        {"msg_heiqiu", "Onheiqiu"},
        {"msg_heiren", "Onheiren"},
        {"msg_zhaohuan", "Onzhaohuan"},
    });
    Update = "OnUpdate";
    m_bAutoDrop = true;
    m_dropNum = 5;
    m_dropItems = Pack({Coins({100, 150, 200, 250, 300}, 2), SixPotions(0.5), Items({"pet_egg_1"}, 1.5),
                        ThreeStones(4)});
    m_dropItems2 = Pack({Coins({400, 150, 500, 250, 300}, 2), SixPotions(1), Items({"pet_egg_1"}, 2),
                         Items({"pet_egg_2"}, 1), Items({"pet_egg_3"}, 0.1), ThreeGreatStones(1), ThreeStones(4)});
    m_dropItems3 = Pack({Coins({700, 150, 800, 250, 300}, 2), SixPotions(1), Items({"pet_egg_1"}, 1.8),
                         Items({"pet_egg_2"}, 1.2), Items({"pet_egg_3"}, 0.7), ThreeGreatStones(2), ThreeStones(2)});
    m_level = 6;
    m_type = ENM_TP_RANGE;
    m_summonList = {
        {"cc", "cc", "cc"},
        {"gbl_ft_lv4", "gbl_ft_lv4", "gbl_ft_lv4"},
        {"gbl_ac", "gbl_ac", "gbl_ac"},
        {"gbl_ft_lv4", "gbl_wd", "gbl_wd"},
        {"gbl_ft_lv4", "gbl_ft_lv4", "gbl_wd"},
        {"gbl_ft_lv4", "gbl_ac", "gbl_ac"},
        {"cc", "cc", "cc"},
        {"troll"},
    };
}

const MethodTable& cb_dw::Methods() {
    static const MethodTable t(SharedMethods(), {
        {"OnUpdate", &cb_dw::OnUpdate},
        {"OnDecide", &cb_dw::OnDecide},
        {"OnSummoning", &cb_dw::OnSummoning},
        {"OnSkillDecide", &cb_dw::OnSkillDecide},
        {"OnAnimDecide", &cb_dw::OnAnimDecide},
        {"OnBlackBallEffect", &cb_dw::OnBlackBallEffect},
        {"OnBlacBladeEffect", &cb_dw::OnBlacBladeEffect},
        {"OnSummonEffect", &cb_dw::OnSummonEffect},
        {"Onsiwang", &cb_dw::Onsiwang},
        {"Onheiqiu", &cb_dw::Onheiqiu},
        {"Onheiren", &cb_dw::Onheiren},
        {"Onzhaohuan", &cb_dw::Onzhaohuan},
    });
    return t;
}

}  // namespace ck::scripts
