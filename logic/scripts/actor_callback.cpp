/*
 * Runs the player's reactions to game messages, above all death, revival and healing, and credits
 * kills. The message handlers mostly set flags and amounts; OnUpdate then advances them frame by
 * frame, first the start delay, then a lost level, the revive offer and the heal. Offer and heal
 * share the second counter and m_recoverDur, so a death cancels a running heal. reset puts this
 * state back, and actor_callback owns the one player table and registers it.
 */
#include "logic/scripts/actor_callback.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "host/ui/button.h"
#include "host/ui/static.h"
#include "logic/core/game.h"
#include "logic/scripts/levels/level_table.h"
#include "logic/ui/playerteach_ui.h"
#include "logic/ui/revive.h"
#include "logic/ui/uiglobal.h"
#include "logic/scripts/global.h"
#include "logic/scripts/property.h"
#include "logic/scripts/property_pet.h"
#include "logic/core/routes.h"

namespace ck::scripts {

namespace {

// Cumulative thresholds: the first entry whose threshold exceeds the draw wins, and none may.
const char* ByDraw(double r, std::initializer_list<std::pair<double, const char*>> entries) {
    // The thresholds must ascend. With 0.05, 0.10 and 0.15, a draw of 0.07 fails the first and
    // takes the second, so each entry's chance is its distance from the one before.
    for (const auto& [threshold, what] : entries)
        if (r < threshold) return what;
    // A draw at or above the last threshold means silence, which is why callers test the result
    // for null.
    return nullptr;
}

constexpr const char* kResurrection = "scene/effects/characters/resurrection.fxp";

}  // namespace

Host& ActorCallback::host() const { return game_->host(); }
// This is the host's object, with time, random numbers and the entity manager. game().global() is
// a different one that holds the script's counters, flags and messages; the two are easy to mix
// up.
Global& ActorCallback::global() const { return game_->host().global(); }
double ActorCallback::ElapsedTime() const { return global().ElapsedTime(); }
void ActorCallback::Print(std::string_view text) const { game_->Print(text); }

PlayerCallback::PlayerCallback(Game& game) : CallbackTableOf(game) {
    // The right-hand names have to match the keys in Methods(), so a new handler needs a row in
    // both places.
    Triggers = {
        {"EnterRun", "OnEnterRun"},   {"ExitRun", "OnExitRun"},     {"msg_atk", "OnAtk"},
        {"msg_die", "OnDie"},         {"msg_run", "OnRun"},         {"msg_step1", "OnStep1"},
        {"msg_step2", "OnStep2"},     {"msg_idle", "OnIdle"},       {"msg_spell", "OnSpell"},
        {"FlyHit", "OnFlyHit"},       {"MeleeHurt", "OnMeleeHurt"}, {"msg_recover", "OnRecover"},
        {"msg_revive", "OnRevive"},   {"msg_nextwave", "OnNextWave"}, {"AddBuff", "OnAddBuff"},
        {"msg_levelup", "OnLevelUp"},
    };
    Update = "OnUpdate";
}

const MethodTable& PlayerCallback::Methods() {
    static const MethodTable t{
        {"OnLevelUp", &PlayerCallback::OnLevelUp},   {"OnAddBuff", &PlayerCallback::OnAddBuff},
        {"OnNextWave", &PlayerCallback::OnNextWave}, {"OnRevive", &PlayerCallback::OnRevive},
        {"OnRecover", &PlayerCallback::OnRecover},   {"OnUpdate", &PlayerCallback::OnUpdate},
        {"OnMeleeHurt", &PlayerCallback::OnMeleeHurt}, {"OnFlyHit", &PlayerCallback::OnFlyHit},
        {"OnSpell", &PlayerCallback::OnSpell},       {"OnIdle", &PlayerCallback::OnIdle},
        {"OnEnterRun", &PlayerCallback::OnEnterRun}, {"OnExitRun", &PlayerCallback::OnExitRun},
        {"OnRun", &PlayerCallback::OnRun},           {"OnStep1", &PlayerCallback::OnStep1},
        {"OnStep2", &PlayerCallback::OnStep2},       {"OnAtk", &PlayerCallback::OnAtk},
        {"OnDie", &PlayerCallback::OnDie},
    };
    return t;
}

// m_recoverDur, m_maxHP and m_curHP are left as they are, because each offer or heal sets them
// before they are used.
void PlayerCallback::reset() {
    m_bRevive = false;
    m_bRecover = false;
    m_timer = 0;
    m_hpToAdd = 0;
    m_hpAdded = 0;
    m_bDead = false;
    m_bInRecoverState = false;
    m_bWaitPayRevive = false;
    m_bShowRevive = false;  // an offer stopped by a loss before its window opened
    m_iCount = 0;
    m_revTimeCount = 0;
    m_bLose = false;
    m_crystalTimer = 0;
    m_recoverRate = 1;
    game().global().g_deathCount = 0;
    // The player is fetched again here and healed at once, so the entity manager must already have
    // its player when reset runs.
    m_entMgr = &global().GetEntityManager();
    m_actor = &m_entMgr->GetPlayer();
    m_actor->SetCurHP(m_actor->GetMaxHP());
}

// m_curpet only tells whether a pet is out; the record is found by the pet name the player
// reports.
const PetRecord* PlayerCallback::GetPetProperty() {
    if (!m_curpet) return nullptr;
    Player& player = global().GetEntityManager().GetPlayer();
    return game().module<scripts::property>().pet.Find(player.GetCurPetName());
}

void PlayerCallback::OnDie(Entity* actor) {
    // The count and the flags come before the null check, so a death without an actor is still
    // recorded.
    game().global().g_deathCount += 1;
    m_bDead = true;
    // A wave-break heal ends with its player: left running, it would end the offer
    // for free and leave the windows that the offer hid hidden.
    m_bRecover = false;
    if (!actor) return;
    actor->PlaySound(global().RandUniform() > 0.5 ? "audio/kessra_die.ogg" : "audio/kessra_die2.ogg");
}

void PlayerCallback::OnRevive(Entity* actor) {
    if (!game().global().IsDeathLose()) {
        StartSelfRecovery(actor);
        return;
    }
    // This only arms the offer. OnUpdate opens the window and runs the countdown.
    m_recoverDur = 30;
    m_bWaitPayRevive = true;
    m_bShowRevive = true;
    m_iCount = 0;
    m_revTimeCount = 0;
}

void PlayerCallback::StartSelfRecovery(Entity* actor) {
    if (!actor) return;
    m_maxHP = actor->GetMaxHP();
    m_curHP = actor->GetCurHP();
    // The heal is spread evenly over m_recoverDur: a maximum of 800 at rate 1 gives 100 points a
    // second for 8 seconds. OnUpdate writes m_curHP plus the amount added so far, so m_curHP must
    // stay the value from the start of the heal.
    m_hpToAdd = m_maxHP * m_recoverRate;
    m_recoverDur = 8;
    m_bRevive = true;
    m_bShowRevive = true;
    // This flag alone lets the heal block of OnUpdate run, so healing does not wait for the short
    // m_bRevive delay.
    m_bInRecoverState = true;
    m_hpAdded = 0;
    m_timer = 0;
    m_iCount = 0;
    host().layout().GetFrame("revive").Child<UiStatic>("TimeCount").SetString(8);
}

void PlayerCallback::OnRecover(Entity* actor) {
    // A dead player is left to the revive path; a wave-break heal would otherwise overwrite its
    // amounts and duration.
    if (m_bDead || !actor) return;
    m_maxHP = actor->GetMaxHP();
    m_curHP = actor->GetCurHP();
    m_hpToAdd = m_maxHP * m_recoverRate;
    m_recoverDur = 3;
    m_hpAdded = 0;
    m_bRecover = true;
}

// A press read in the frame the offer ends or stops without a revive is handed back.
void PlayerCallback::DropPendingPress() { game().module<ui::revive>().OnResetReviveBt(); }

// Clears what offer and heal have in common. m_bDead, m_bRecover and the window itself are left to
// the caller, since a revive and a refusal treat them differently.
void PlayerCallback::EndOffer() {
    m_bWaitPayRevive = false;
    game().module<ui::uiglobal>().g_bShowRevive = false;
    m_iCount = 0;
    m_revTimeCount = 0;
    m_bInRecoverState = false;
}

// A whole second is counted once the gathered time exceeds it; the excess is dropped.
void PlayerCallback::CountSeconds(double dt) {
    m_revTimeCount += dt;
    // With frames of 0.4 seconds the sum reaches 1.2 before it counts, so that second lasts 1.2
    // seconds of play.
    if (m_revTimeCount > 1) {
        m_iCount += 1;
        m_revTimeCount = 0;
    }
}

void PlayerCallback::ShowTimeCount() {
    // The label stops at 1: once the count reaches the duration nothing more is written, so 0 is
    // never shown.
    if (m_iCount < m_recoverDur)
        host().layout().GetFrame("revive").Child<UiStatic>("TimeCount").SetString(m_recoverDur - m_iCount);
}

void PlayerCallback::PlayResurrection(Entity* actor) {
    Vector3 pos = actor->GetPos();
    if (pos.isSet()) global().GetEntityManager().PlayEffect(kResurrection, pos, 0);
}

void PlayerCallback::OnUpdate(Entity* actor) {
    if (!actor) return;
    Layout& layout = host().layout();
    auto& g = game().global();
    const double dt = ElapsedTime();

    if (m_bRevive) {
        m_timer += dt;
        if (m_timer > 0.2) {
            m_bRevive = false;
            m_bRecover = true;
        }
    }

    if (g.GlobalMsgIs("msg_lose")) {
        layout.ShowWindow("revive", false);
        // m_bLose stays set until reset, so the press is handed back only once, even if the
        // message is seen in several frames. The same flag keeps the offer block below from
        // running again.
        if (m_bWaitPayRevive && !m_bLose) DropPendingPress();
        m_bLose = true;
        // The offer stops here: a window it had still to open must not open at a later heal.
        m_bShowRevive = false;
    }

    if (m_bWaitPayRevive && !m_bLose) {
        m_curHP = actor->GetCurHP();
        m_maxHP = actor->GetMaxHP();
        UiButton& drugBt = layout.GetFrame("revive").Child<UiButton>("DrugBt");

        if (g.GlobalMsgIs("msg_giveup_revive")) {
            Print("player:msg_giveup_revive");
            layout.ShowWindow("revive", false);
            g.SendGlobalMsg("msg_dielose");
            EndOffer();
            DropPendingPress();
            return;  // the offer is over; nothing below applies to it
        }
        CountSeconds(dt);
        // The comparison is strict, so an offer of 30 ends on the 31st count, one count after the
        // label could last have changed.
        if (m_iCount > m_recoverDur) {
            layout.ShowWindow("revive", false);
            g.SendGlobalMsg("msg_dielose");
            EndOffer();
            DropPendingPress();
            return;
        }
        if (m_bShowRevive) {
            // All windows are hidden before the revive window is shown; the other order would hide
            // it too. Clearing the flag makes this happen once per offer.
            layout.HideAll();
            layout.ShowWindow("revive", true);
            m_bShowRevive = false;
        }
        ShowTimeCount();
        // The button is read after the refusal and timeout checks, so a press in the same frame as
        // either of them does not revive.
        if (drugBt.GetButtonState() == 1) {
            actor->SetCurHP(m_maxHP);
            EndOffer();
            m_bDead = false;
            layout.ShowAll();
            // Hiding the revive window must follow ShowAll, which could otherwise bring it back.
            layout.ShowWindow("revive", false);
            PlayResurrection(actor);
            // The press is used up here, so the next read of the button does not take it for a new
            // one.
            drugBt.SetButtonState(0);
            global().EventNoticeEx("revive", g.GetDeathCount());
        } else {
            // Health is set back to 1 in every update while the offer waits, whatever changed it
            // in between.
            actor->SetCurHP(1);
        }
    }

    if (m_bRecover || m_bInRecoverState) {
        m_maxHP = actor->GetMaxHP();
        CountSeconds(dt);
        // Only a self recovery gets here with the flag set; OnRecover does not set it, so a
        // wave-break heal opens no window.
        if (m_bShowRevive) {
            layout.ShowWindow("revive", true);
            m_bShowRevive = false;
        }
        ShowTimeCount();
        UiButton& drugBt = layout.GetFrame("revive").Child<UiButton>("DrugBt");
        if (drugBt.GetButtonState() == 1) {
            // The press skips the wait: this amount lifts the sum above any maximum below nine
            // million, so the heal ends in this same update.
            m_hpAdded += 9000000;
            PlayResurrection(actor);
            drugBt.SetButtonState(0);
        }
        // For 800 points over 8 seconds, a frame of 0.05 seconds adds 5.
        m_hpAdded += m_hpToAdd * dt / m_recoverDur;
        if (m_curHP + m_hpAdded > m_maxHP) {
            actor->SetCurHP(m_maxHP);
            m_bRecover = false;
            m_bDead = false;
            layout.ShowWindow("revive", false);
            EndOffer();  // no offer runs during a heal; this clears the shared count state
        } else {
            actor->SetCurHP(m_curHP + m_hpAdded);
        }
    }
}

void PlayerCallback::OnLevelUp(Entity* actor) {
    Print("player level up!!!");
    if (actor) actor->PlaySound("audio/event_player_levelup.ogg");
    // The talent points and the message to the fight screen do not depend on the actor; only the
    // sound and the effect need one.
    host().talents().AddCommonPoint(2);
    if (actor) actor->BindFixEffect("scene/effects/characters/dec_player_lvup.fxp", "Bip01 Spine1", 0);
    SendScriptMsg(global(), route::fight_OnLevelUp, "lp", "wp", 0);
}

void PlayerCallback::OnAddBuff(Entity* actor, double state) {
    auto& g = game().global();
    // The lesson is shown at step 4 only, and moving to step 5 below keeps a later buff from
    // showing it again.
    if (!actor || g.GetDrugTeachNum() != 4 || g.g_unlockNum > 6) return;
    if (state != BT_BURNING && state != BT_FROZEN && state != BT_POISON) return;
    // With a maximum of 200, health must be below 80; exactly 80 is not enough.
    if (!(actor->GetCurHP() < actor->GetMaxHP() * 0.4)) return;
    g.SetDrugTeachNum(5);
    SendScriptMsg(global(), route::playerteach_ui_DrugTeach, "wp", "lp", ui::TeachItemNameIndex::ITEM_DRUG_CURE);
    host().level().Pause();
}

void PlayerCallback::HurtCry(Entity* actor) {
    // Each cry has a 5 percent chance, so about 85 hits in 100 are silent.
    const char* cry = ByDraw(global().RandUniform(), {{0.05, "audio/kessra_hurt.ogg"},
                                                       {0.10, "audio/kessra_hurt2.ogg"},
                                                       {0.15, "audio/kessra_hurt3.ogg"}});
    if (cry) actor->PlaySound(cry);
}

void PlayerCallback::OnMeleeHurt(Entity* player, Entity* enemy) {
    if (!player) return;
    HurtCry(player);
    // The enemy may be null, in which case the ordinary hit sound is played.
    bool troll = enemy && enemy->GetID() == "trl";
    player->PlaySound(troll ? "audio/hit_heavy.ogg" : "audio/hit_stick.ogg");
}

void PlayerCallback::OnFlyHit(Entity* actor) {
    if (actor) HurtCry(actor);
}

void PlayerCallback::Footstep(Entity* actor) {
    if (!actor) return;
    // The last threshold is 1.0, so any draw below 1 gives a sound. The second and third clips
    // have half the chance of the others.
    const char* step = ByDraw(global().RandUniform(), {{0.2, "audio/foot_stone_kessra1.ogg"},
                                                        {0.3, "audio/foot_stone_kessra2.ogg"},
                                                        {0.4, "audio/foot_stone_kessra3.ogg"},
                                                        {0.6, "audio/foot_stone_kessra4.ogg"},
                                                        {0.8, "audio/foot_stone_kessra5.ogg"},
                                                        {1.0, "audio/foot_stone_kessra6.ogg"}});
    if (step) actor->PlaySound(step);
}

void PlayerCallback::OnAtk(Entity* actor) {
    if (!actor) return;
    // The chances are 3, 1 and 1 percent, so most attacks make no cry.
    const char* cry = ByDraw(global().RandUniform(), {{0.03, "audio/kessra_attack1.ogg"},
                                                       {0.04, "audio/kessra_attack2.ogg"},
                                                       {0.05, "audio/kessra_attack3.ogg"}});
    if (cry) actor->PlaySound(cry);
}

actor_callback::actor_callback(Game& game)
    : Module(game), playerCallback_(std::make_shared<scripts::PlayerCallback>(game)) {
    game.registerCallbackTable("PlayerCallback", *playerCallback_);
    makeEnemyPrototypes();
}

actor_callback::~actor_callback() = default;

void actor_callback::RefreshTotalKill(double level, Entity* actor) {
    auto& g = game().global();
    g.AddScore(RP_KILL * level);
    // The cast gives null when no level script is running; the kill then earns no experience but
    // still counts for score and achievements.
    auto* running = dynamic_cast<LevelScriptTable*>(g.g_curLevelEntity);
    if (running && running->m_player && actor) running->m_player->AddExp(actor->GetExp());
    g.g_totalKill += 1;
    g.PROG_KILL_LV1 = std::min(g.g_totalKill / KILL_LV1, 1.0);
    g.PROG_KILL_LV2 = std::min(g.g_totalKill / KILL_LV2, 1.0);
    g.PROG_KILL_LV3 = std::min(g.g_totalKill / KILL_LV3, 1.0);
    for (const auto& [count, id] : {std::pair{KILL_LV1, ACHV_KILL_LV1}, std::pair{KILL_LV2, ACHV_KILL_LV2},
                                    std::pair{KILL_LV3, ACHV_KILL_LV3}}) {
        if (g.g_totalKill >= count && !g.g_achvInfo[id]) {
            game().module<ui::uiglobal>().ShowPopWnd(id);
            g.g_achvInfo[id] = true;
            // One popup per kill: if two goals are due at once, the first still locked is granted
            // now and the other at the next kill, because the flag set above makes the loop pass
            // over the first.
            break;
        }
    }
}

}  // namespace scripts
