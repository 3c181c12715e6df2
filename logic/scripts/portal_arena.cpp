#include "logic/scripts/portal_arena.h"

#include "host/host.h"
#include "host/ui/panels.h"
#include "logic/core/game.h"
#include "logic/core/routes.h"
#include "logic/scripts/global.h"
#include "logic/scripts/levels/level_table.h"
#include "logic/scripts/library.h"
#include "logic/ui/uiglobal.h"

namespace ck::scripts {

namespace {

constexpr double kArming = 3;
constexpr double kPassage = 2.3;   // from the entry to the move below the scene
constexpr double kToLoad = 2;      // from there to the scene request
constexpr double kFadeFrom = 60;   // an unentered portal fades out
constexpr double kRemoveAt = 63;   // and leaves the scene
const Vector3 kAbove{0, 3, 0};

UiMiniMap& MiniMap(Host& host) { return host.layout().GetFrame("map").Child<UiMiniMap>("smallmap"); }

}  // namespace

PortalArena::PortalArena(Game& game) : CallbackTableOf(game) { Update = "OnUpdate"; }

const MethodTable& PortalArena::Methods() {
    static const MethodTable t{{"OnUpdate", &PortalArena::OnUpdate}};
    return t;
}

void PortalArena::OnUpdate(const Value&) {
    if (m_bRemoved || !m_pos || !m_actor) return;  // a removed portal is out of reach
    m_timer += ElapsedTime();
    if (m_timer > kArming && !m_bEnabled) {
        m_bEnabled = true;
        MiniMap(host()).PlayAnimation("mission", 0, *m_pos);
    }
    // Only a living player walks in: a dead one lying in reach waits for his revive.
    if (m_bEnabled && !m_bEntered && m_player && m_player->GetCurHP() > 0 &&
        m_pos->Distance2(m_player->GetPos()) <= m_radius2)
        Enter();
    if (m_bEntered) {
        if (m_step == 1 && m_timer > kPassage) {
            m_step = 2;
            m_timer = 0;
            host().global().SetCameraType(0);
            if (m_player) m_player->SetPos({0, -10000, 0});
            m_actor->FadeOut(0.5);
        } else if (m_step == 2 && m_timer > kToLoad) {
            // Asked once: a portal that outlives the load must not ask again.
            m_step = 3;
            auto& g = game().global();
            g.g_curScene = 0;
            g.g_curLevel = 1;
            g.g_bLoading = true;
            game().module<library>().MovieScreen(false);
        }
        return;
    }
    if (m_timer > kFadeFrom && !m_bTimerOver) {
        m_bTimerOver = true;
        m_actor->FadeOut(3);
    } else if (m_timer > kRemoveAt && m_bTimerOver) {
        m_bRemoved = true;
        if (m_entMgr) m_entMgr->RemoveEntityRef(m_actor, group::kClickable, false);
        MiniMap(host()).StopAnimation("mission");
    }
}

void PortalArena::Enter() {
    m_bEntered = true;
    game().module<portal_arena>().Portal_arena.m_bOpened = false;
    m_timer = 0;
    Host& h = host();
    h.ui().EnableGameInput(false);
    m_player->ResetState();
    m_player->PauseLogic(true);
    game().module<library>().MovieScreen(true);
    h.entities().PlayEffect("scene/effects/characters/dec_portal_dw_entered.fxp", m_pos->Add(kAbove), 0);
    h.global().PlaySound("audio/dec_portal_dw_entered.ogg", 0);
    // The level is abandoned for good: its wave manager decides nothing more, whether or
    // not its frame tests the wave switch.
    if (auto* level = dynamic_cast<LevelScriptTable*>(game().global().g_curLevelEntity)) {
        level->m_bWaveOn = false;
        level->m_waveMgr.m_bAbandoned = true;
    }
    game().module<ui::uiglobal>().ShowWarmingWnd(0, "wn_darkportal");
}

std::shared_ptr<PortalArena> portal_arena::AddPortalArena(const Vector3& pos) {
    auto portal = std::make_shared<PortalArena>(Portal_arena);
    Host& h = host();
    portal->m_entMgr = &h.global().GetEntityManager();
    portal->m_player = &portal->m_entMgr->GetPlayer();
    portal->m_pos = pos;
    InteractiveEntity& ent =
        h.classes().NewInteractiveEntity(touch::OnPortalClick.name, Value(static_cast<LogicTable*>(portal.get())));
    portal->m_actor = &ent;
    ent.SetPos(pos.Add(kAbove));
    ent.LoadEffect(portal->m_effect);
    portal->m_entMgr->AddEntityRef(&ent, group::kClickable);
    ent.SetScriptCallback(portal);
    ent.Show(true);
    ent.FadeIn(3);
    ent.Enable(false);
    Portal_arena.m_bOpened = true;
    portal->m_bOpened = false;
    portal->m_bEnabled = false;
    portal->m_bEntered = false;
    portal->m_step = 1;
    portal->m_bTimerOver = false;
    portal->m_timer = 0;
    h.global().PlaySound("audio/dec_portal_dw_drop.ogg", 0);
    return portal;
}

void portal_arena::OnPortalClick(const Value&, const Value&) {}

const MethodTable& portal_arena::Methods() {
    static const MethodTable t{{std::string(touch::OnPortalClick.name), &portal_arena::OnPortalClick, Reach::Function}};
    return t;
}

}  // namespace ck::scripts
