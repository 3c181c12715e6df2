/*
 * Runs a summoned pet's reactions: an event message is looked up in Triggers, which names a
 * handler, and the method table turns that name into a member function. Summoning binds the
 * effects, hands the steering settings to the actor and records the pet's table as the player's
 * current one, which dismissal clears again. The per-frame update refreshes the grade bonus, then
 * runs the kind's aura hook, then the random chatter. Sounds, shares and forces are plain fields,
 * filled in per kind before the table is registered.
 */
#include "logic/scripts/pet_callback.h"

#include <iterator>

#include "host/entity.h"
#include "host/property.h"
#include "logic/core/game.h"
#include "logic/scripts/global.h"

namespace ck::scripts {

pet::pet(Game& game) : CallbackTableOf(game) {
    // The handler names must match the keys in Methods(), as the two are joined by string alone.
    Triggers = {
        {"msg_summon", "OnSummon"}, {"msg_dismiss", "OnDismiss"}, {"msg_act", "OnAct"},
        {"msg_fire", "OnFire"},     {"msg_step1", "OnStep1"},     {"msg_step2", "OnStep2"},
    };
    Update = "OnUpdate";
}

const MethodTable& pet::Methods() {
    static const MethodTable t{
        {"OnStep1", &pet::OnStep1},     {"OnStep2", &pet::OnStep2}, {"OnUpdate", &pet::OnUpdate},
        {"OnSummon", &pet::OnSummon},   {"OnDismiss", &pet::OnDismiss}, {"OnAct", &pet::OnAct},
        {"OnFire", &pet::OnFire},       {"auraCalcu", &pet::auraCalcu},
    };
    return t;
}

// A kind with an extra event answers its handler too.
const MethodTable& pet::methods() const {
    // Built once, one table per entry of kPetExtraEvents and in the same order, since the last
    // line picks by position. Each extra handler name leads to OnExtraEvent; m_audio_extra is what
    // differs between the kinds.
    static const auto withExtra = [] {
        std::vector<MethodTable> out;
        for (const auto& e : kPetExtraEvents) out.emplace_back(Methods(), std::initializer_list<MethodEntry>{
                                                                              {std::string(e.handler), &pet::OnExtraEvent}});
        return out;
    }();
    if (!m_extra) return Methods();
    return withExtra[static_cast<size_t>(m_extra - std::begin(kPetExtraEvents))];
}

void pet::SetExtraEvent(const PetExtraEvent& extra) {
    // methods() subtracts the start of kPetExtraEvents from this pointer, so extra must be an
    // entry of that array and not a copy of one.
    m_extra = &extra;
    m_audio_extra = std::string(extra.sound);
    Triggers.emplace(extra.event, extra.handler);
}

bool pet::present(PetActor* actor, const char* handler) const {
    if (actor) return true;
    Print(std::string("pet ") + handler + " without a pet actor");
    return false;
}

void pet::play(PetActor* actor, const std::string& sound) const {
    if (!sound.empty()) actor->PlaySound(sound);
}

void pet::OnStep1(PetActor* actor) {
    if (present(actor, "OnStep1")) play(actor, m_audio_step1);
}

void pet::OnStep2(PetActor* actor) {
    if (present(actor, "OnStep2")) play(actor, m_audio_step2);
}

void pet::OnSummon(PetActor* actor) {
    if (!present(actor, "OnSummon")) return;
    actor->SetMaxGrade(m_maxGrade);
    auto& player = *game().module<actor_callback>().PlayerCallback();
    // Before the first level start has set up the player's table (a summon from the
    // market's pet page), the player is still the entity manager's one player.
    Player& owner = player.m_actor ? *player.m_actor : host().entities().GetPlayer();
    // With no current pet name the previous m_curpet stays.
    if (std::string name = owner.GetCurPetName(); !name.empty()) player.m_curpet = host().pets().GetPetTable(name);
    if (m_summon_effect.complete()) actor->BindEffect(m_summon_effect.file, m_summon_effect.bone, 0);
    // Slots lacking a file or a bone are skipped, so a kind may fill fewer than eight.
    for (const auto& e : m_effectList)
        if (e.complete()) actor->BindEffect(e.file, e.bone, -1);
    play(actor, m_audio_summon);
    actor->SetMass(m_mass);
    actor->SetMaxForce(m_maxForce);
    actor->SetFollowPathForce(m_followPathForce);
    actor->SetNeightborAvoidForce(m_neightborAvoidForce);
    actor->SetPushingForce(m_pushingForce);
}

void pet::OnDismiss(PetActor* actor) {
    // Cleared before the actor is checked, so the player lets go of the pet even when the event
    // brings no actor.
    game().module<actor_callback>().PlayerCallback()->m_curpet = nullptr;
    if (present(actor, "OnDismiss")) play(actor, m_audio_dismiss);
}

void pet::OnUpdate(PetActor* actor) {
    if (!present(actor, "OnUpdate")) return;
    // Linear in the grade: 0.03 to 0.12 at grade 33 of 99 gives 0.03 + 0.09 * 33 / 99 = 0.06. The
    // test keeps a zero maximum from being divided by.
    if (m_maxGrade > 0) m_bonus_cur = m_bonus_min + (m_bonus_max - m_bonus_min) * actor->GetCurGrade() / m_maxGrade;
    auraCalcu(actor);
    chatter(actor);
}

void pet::chatter(PetActor* actor) {
    m_timer += ElapsedTime();
    if (!(m_timer > m_interval)) return;
    m_timer = 0;
    // With m_intervalAv at 10, a draw of 0.5 makes the next pause 15.
    m_interval = global().RandUniform() * m_intervalAv + m_intervalAv;
    // The total counts weights that have no sound, while the second loop skips them, so their
    // share is silence: with weights 1 and 3 and the second soundless, a draw below 0.25 plays the
    // first and any other plays nothing.
    double total = 0;
    for (const auto& e : m_audio_ran_list)
        if (e.weight) total += *e.weight;
    double r = global().RandUniform();
    double sum = 0;
    for (const auto& e : m_audio_ran_list) {
        if (e.sound.empty() || !e.weight) continue;
        sum += *e.weight;
        if (r < sum / total) {
            actor->PlaySound(e.sound);
            Print("pet play Sound:" + e.sound);
            return;
        }
    }
}

template <size_t N>
void pet::playByShare(PetActor* actor, const std::array<PetShareSound, N>& list) const {
    // One draw serves the whole list, so thresholds have to rise: with 0.3 and 1, a draw of 0.2
    // plays the first sound and 0.6 the second.
    double r = global().RandUniform();
    for (const auto& e : list)
        if (e.threshold && !e.sound.empty() && *e.threshold > r) {
            actor->PlaySound(e.sound);
            return;
        }
}

void pet::OnAct(PetActor* actor) {
    if (present(actor, "OnAct")) playByShare(actor, m_audio_act_list);
}

void pet::OnFire(PetActor* actor) {
    if (!present(actor, "OnFire")) return;
    if (m_chantEffect.complete()) actor->BindEffect(m_chantEffect.file, m_chantEffect.bone, 0);
    playByShare(actor, m_audio_fire);
}

void pet::OnExtraEvent(PetActor* actor) {
    if (!present(actor, "extra event")) return;
    if (global().RandUniform() < 0.3) play(actor, m_audio_extra);
}

// Until the feeding lesson has run the holy pet never goes hungry; the lesson's
// message sets it low enough to be fed, once and for good.
void pet_holy::auraCalcu(PetActor* actor) {
    auto& g = game().global();
    if (!actor || g.g_numIsTeachFeed > 0) return;
    double max = actor->GetMaxLP();
    // With a maximum of 1000, a pet below 50 is lifted to 80. The message is tested afterwards, so
    // its 60 stands even in a frame that lifted the pet.
    if (actor->GetCurLP() < 0.05 * max) actor->SetCurLP(0.08 * max);
    if (g.GlobalMsgIs("msg_pet_feed")) {
        actor->SetCurLP(0.06 * max);
        g.g_numIsTeachFeed = 1;
    }
}

pet* pet_callback::Find(std::string_view name) const {
    for (const auto& [n, t] : tables_)
        if (n == name) return t.get();
    return nullptr;
}

}  // namespace ck::scripts
