/*
 * Sets up a small hub with a player, a crystal and a menu trigger placed on the crystal. Init
 * fills the trigger that the module owns, and Update runs the prompt clock and then asks the
 * trigger whether the player is near.
 */
#include "logic/scripts/levels/town.h"

#include "host/host.h"
#include "logic/core/game.h"

namespace ck::scripts::levels {

void TownMenuTrigger::Update(Game& game) {
    // Without a player nothing opens, and a distance of exactly 6 already counts as outside.
    if (!m_Player || m_vPos.Distance(m_Player->GetPos()) >= 6) return;
    Host& h = game.host();
    if (auto* player = dynamic_cast<Player*>(m_Player)) player->ResetState();
    h.ui().EnableGameInput(false);
    h.layout().ShowWindow("selectsence", true);
}

void town_module::OnClickStart() { Print("OnClickStart"); }

const MethodTable& town_module::Methods() {
    static const MethodTable t{{"OnClickStart", &town_module::OnClickStart}};
    return t;
}

void town::Load(Game& game) { game.registerFunctionOf(game.module<town_module>(), "OnClickStart"); }

void town::Init() {
    LevelScriptTable::Init();
    Host& h = host();
    h.global().LookAt({-26, 43, -26}, {0, 0, 0}, false);
    m_entMgr = &h.global().GetEntityManager();
    Player& player = m_entMgr->GetPlayer();
    m_player = &player;
    player.SetPos({15, 2, 15});
    CrystalTower& crystal = h.classes().NewCrystalTower();
    crystal.SetPos({-3.26, 1.2, -0.68});
    m_entMgr->AddEntityRef(&crystal, group::kCrystal);
    m_crystal = &crystal;
    // The trigger outlives the visit, so both of its fields are written anew here; otherwise it
    // would keep the player and place of the visit before.
    optionMenu = &game().module<town_module>().MenuTrigger;
    optionMenu->m_vPos = crystal.GetPos();
    optionMenu->m_Player = &player;
}

// The move prompt shows 5 s in and goes 15 s after that.
void town::Update() {
    LevelScriptTable::Update();
    Host& h = host();
    m_timer += h.global().ElapsedTime();
    // The two flags let each branch run once, and the second can't run before m_teaching is set.
    if (!m_bPromptShown && m_timer > 5) {
        m_bPromptShown = true;
        m_teaching = &h.classes().NewPlayerTeaching();
        m_teaching->AddTextPrompt("tut_move", 0, 500, 1024, 700);
    } else if (m_bPromptShown && !m_bPromptRemoved && m_timer > 20) {
        m_bPromptRemoved = true;
        m_teaching->RemoveTextPrompt();
    }
    if (optionMenu) optionMenu->Update(game());
}

}  // namespace ck::scripts::levels
