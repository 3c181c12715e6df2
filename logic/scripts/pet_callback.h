// The summoned pet's script side: one callback table per pet kind, each a copy of
// the prototype `pet`, attached by the host to every summon of that kind. The host
// does the following, fighting and hunger; these tables add the effects and sounds,
// the steering settings, the grade bonus and the holy pet's feeding-lesson rule.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "logic/scripts/actor_callback.h"

namespace ck {

class PetActor;

namespace scripts {

// An effect file and the bone or dummy of the pet's model it is bound to.
struct PetEffect {
    std::string file, bone;
    bool complete() const { return !file.empty() && !bone.empty(); }
};
// {threshold, sound}: running shares in list order.
struct PetShareSound {
    std::optional<double> threshold;
    std::string sound;
};
// {sound, weight}: relative weights.
struct PetWeightSound {
    std::string sound;
    std::optional<double> weight;
};
// The one event a few kinds handle beside the shared ones.
struct PetExtraEvent {
    std::string_view event, handler, sound;
};
enum PetExtraKind : size_t { kGongjijiao, kFangendou, kFatiaoma, kQingwajiao };
inline constexpr PetExtraEvent kPetExtraEvents[] = {
    {"msg_gongjijiao", "Ongongjijiao", "audio/gongjijiao.ogg"},
    {"msg_fangendou", "Onfangendou", "audio/fangendou.ogg"},
    {"msg_fatiaoma", "Onfatiaoma", "audio/fatiaoma.ogg"},
    {"msg_qingwajiao", "Onqingwajiao", "audio/qingwajiao.ogg"},
};

class pet : public CallbackTableOf<pet, ActorCallback> {
public:
    explicit pet(Game& game);

    std::array<PetEffect, 8> m_effectList{};  // bound for good when the pet comes out
    PetEffect m_summon_effect;                // played once when it comes out
    PetEffect m_chantEffect;                  // played once on every fire event
    std::string m_audio_summon, m_audio_dismiss;
    std::array<PetShareSound, 4> m_audio_act_list{};
    std::array<PetShareSound, 5> m_audio_fire{};
    std::array<PetWeightSound, 4> m_audio_ran_list{};
    std::string m_audio_step1, m_audio_step2;
    double m_intervalAv = 10;  // mean chatter pause
    double m_interval = 15;    // current chatter pause
    double m_timer = 0;        // since the last chatter turn
    double m_maxGrade = 99;
    double m_bonus_min = 0, m_bonus_max = 0, m_bonus_cur = 0;
    double m_mass = 1, m_maxForce = 20, m_followPathForce = 10, m_neightborAvoidForce = 8, m_pushingForce = 2.5;
    double m_gradeRege = 0.3;  // read by no script
    // The kind's extra event, or none (an entry of kPetExtraEvents).
    const PetExtraEvent* m_extra = nullptr;
    std::string m_audio_extra;

    void OnStep1(PetActor* actor);
    void OnStep2(PetActor* actor);
    void OnUpdate(PetActor* actor);
    void OnSummon(PetActor* actor);
    void OnDismiss(PetActor* actor);
    void OnAct(PetActor* actor);
    void OnFire(PetActor* actor);
    // The aura hook, run every frame; nothing for most kinds.
    virtual void auraCalcu(PetActor*) {}
    // The extra event's handler: its sound on a draw below 0.3.
    void OnExtraEvent(PetActor* actor);
    // Adds the extra event to the kind's Triggers and its handler to its methods.
    void SetExtraEvent(const PetExtraEvent& extra);

    static const MethodTable& Methods();
    const MethodTable& methods() const override;

private:
    bool present(PetActor* actor, const char* handler) const;
    void play(PetActor* actor, const std::string& sound) const;
    // The first entry with both parts whose threshold is above one fresh draw plays.
    template <size_t N>
    void playByShare(PetActor* actor, const std::array<PetShareSound, N>& list) const;
    void chatter(PetActor* actor);
};

// The holy pet: its aura hook keeps it fed while the feeding lesson has not run.
class pet_holy : public pet {
public:
    explicit pet_holy(const pet& proto) : pet(proto) {}
    std::shared_ptr<CallbackTable> clone() const override { return std::make_shared<pet_holy>(*this); }
    void auraCalcu(PetActor* actor) override;
};

class pet_callback : public Module {
public:
    explicit pet_callback(Game& game);

    // The sixteen tables, made once; null for a name that is none of them.
    pet* Find(std::string_view name) const;
    // By name, in the order they are made.
    const std::vector<std::pair<std::string, std::shared_ptr<pet>>>& Tables() const { return tables_; }

private:
    std::vector<std::pair<std::string, std::shared_ptr<pet>>> tables_;
};

}  // namespace scripts
}  // namespace ck
