// The sixteen pet kinds: each table is a copy of the prototype with the kind's
// effects, sounds, grade bonus, steering and extra event.
#include <vector>

#include "logic/core/game.h"
#include "logic/scripts/pet_callback.h"

namespace ck::scripts {

namespace {

// Builds the callback tables of all pet kinds from one list of rows when the module is
// constructed. Each row is turned into a copy of a default pet, overwritten with the row's
// effects, sounds, bonus range and steering, then registered with the game under its name and kept
// in tables_, where Find looks it up. Most rows share the holy effects and fire sound and go
// through a helper that takes just the differences. The row order is the order Tables() shows.
struct Steering {
    double mass, maxForce, followPath, avoid, pushing;
};
constexpr Steering kPrototypeSteering{1, 20, 10, 8, 2.5};

// One row of the list below. Rows are filled by position, so moving or inserting a field shifts
// the values of each row that reaches it; the fields with defaults come last so that a row can
// stop early.
struct PetKind {
    const char* name;
    std::vector<PetEffect> bound;  // up to the list's eight entries
    PetEffect summon, chant;
    // Goes into the first slot of m_audio_act_list; the other three keep the prototype's empty
    // entries.
    PetShareSound idle;  // none where the sound is empty
    PetShareSound fire;
    double bonusMin, bonusMax;
    Steering steering = kPrototypeSteering;
    const PetExtraEvent* extra = nullptr;
    // An empty name makes OnStep1 silent, as play() skips it.
    const char* step1 = "";
    bool feedingLesson = false;  // the holy pet's aura hook
};

const PetEffect kHolyBound{"scene/effects/pet/althea.fxp", "chant"};
const PetEffect kHolySummon{"scene/effects/pet/dec_pet_called_holy_1.fxp", "chant"};
const PetEffect kHolyChant{"scene/effects/pet/chant_pet_cure1.fxp", "chant"};
// Threshold 1 is above any draw below 1, so the sound comes with each such fire event.
const PetShareSound kHolyFire{1, "audio/after_pet_cure_attack1.ogg"};
const PetShareSound kNoIdle{};
// In field order: mass, maxForce, followPath, avoid, pushing. kDashing, for one, has a force limit
// of 1000 against the prototype's 20 and does not push.
constexpr Steering kHeavy{1, 0.5, 10, 8, 2.5}, kLoose{1, 5, 1, 1, 2.5}, kLeaping{1, 100, 20, 1, 0},
    kDashing{1, 1000, 100, 20, 0};
// The enumerator is the index, so PetExtraKind and kPetExtraEvents must keep the same order:
// kFangendou is 1 and picks msg_fangendou.
const PetExtraEvent* Extra(PetExtraKind kind) { return &kPetExtraEvents[kind]; }

// A kind of the holy set: its effects and fire sound, no idle sound.
PetKind Holy(const char* name, double bonusMin, double bonusMax, Steering s = kPrototypeSteering,
             const PetExtraEvent* extra = nullptr, const char* step1 = "") {
    return {name, {kHolyBound}, kHolySummon, kHolyChant, kNoIdle, kHolyFire, bonusMin, bonusMax, s, extra, step1};
}

}  // namespace

pet_callback::pet_callback(Game& game) : Module(game) {
    // Serves only as the source of the copies, so whatever a row leaves unset has the default from
    // the class.
    const pet proto(game);
    const PetKind kinds[] = {
        {"pet_fire_1",
         {{"scene/effects/pet/maud01.fxp", "Head"}, {"scene/effects/pet/maud02.fxp", "Tail"}},
         {"scene/effects/pet/dec_pet_called_fire_1.fxp", "body"},
         {},
         {0, "audio/pet_fire_idle.ogg"},
         {1, "audio/after_pet_fire_attack1.ogg"},
         1.1,
         1.6},
        {"pet_ice_1",
         {{"scene/effects/pet/agnes.fxp", "chant"}},
         {"scene/effects/pet/dec_pet_called_ice_1.fxp", "chant"},
         {"scene/effects/pet/spell_pet_ice1.fxp", "chant"},
         {0, "audio/jingling1.ogg"},
         {1, "audio/after_pet_ice_attack1.ogg"},
         1.1,
         1.6},
        {"pet_lightning_1",
         {{"scene/effects/pet/prudence.fxp", "emitter"}},
         {"scene/effects/pet/dec_pet_called_lightning_1.fxp", "body"},
         {"scene/effects/pet/chant_pte_prudence.fxp", "emitter"},
         {0, "audio/pet_lightning_idle.ogg"},
         {1, "audio/after_pet_lightning_attack2.ogg"},
         1.1,
         1.6},
        {"pet_holy_1", {kHolyBound}, kHolySummon, kHolyChant, {0, "audio/jingling.ogg"}, kHolyFire, 2, 8,
         kPrototypeSteering, nullptr, "", true},
        {"pet_monkey",
         {{"scene/effects/pet/pet_monkey_light.fxp", "light1"}, {"scene/effects/pet/pet_monkey_light.fxp", "light2"}},
         kHolySummon,
         kHolyChant,
         kNoIdle,
         kHolyFire,
         0.03,
         0.12,
         kPrototypeSteering,
         Extra(kFangendou)},
        Holy("pet_snake", 0.03, 0.12),
        Holy("pet_chicken", -0.05, -0.15, kPrototypeSteering, Extra(kGongjijiao)),
        Holy("pet_turtle", 0.03, 0.12, kHeavy),
        Holy("pet_baishu", 0.03, 0.12),
        Holy("pet_horse", 0.03, 0.12, kLoose, Extra(kFatiaoma)),
        Holy("pet_train", 0.03, 0.12, kLoose),
        Holy("pet_frog", 0.03, 0.12, kLeaping, Extra(kQingwajiao)),
        Holy("pet_squirrel", 0.03, 0.12),
        Holy("pet_straw", 0.03, 0.12, kDashing, nullptr, "audio/daocaopaobu.ogg"),
        Holy("pet_penguin", 0.03, 0.12),
        Holy("pet_rabbit", 0.03, 0.12, kDashing, nullptr, "audio/tuzitiao.ogg"),
    };
    for (const PetKind& k : kinds) {
        std::string name = k.name;
        // Deep copies: each kind has its own lists and its own Triggers.
        std::shared_ptr<pet> t = k.feedingLesson ? std::make_shared<pet_holy>(proto) : std::make_shared<pet>(proto);
        // Stops at the shorter of the two lists. pet_fire_1 fills two slots, and the six left
        // empty are passed over by OnSummon.
        for (size_t i = 0; i < k.bound.size() && i < t->m_effectList.size(); ++i) t->m_effectList[i] = k.bound[i];
        t->m_summon_effect = k.summon;
        t->m_chantEffect = k.chant;
        if (!k.idle.sound.empty()) t->m_audio_act_list[0] = k.idle;
        t->m_audio_fire[0] = k.fire;
        t->m_audio_summon = "audio/event_summon.ogg";
        t->m_audio_dismiss = "audio/event_dismiss.ogg";
        t->m_audio_step1 = k.step1;
        // The minimum belongs to grade 0 and the maximum to m_maxGrade, not to the smaller and
        // larger number: pet_chicken runs from -0.05 down to -0.15.
        t->m_bonus_min = k.bonusMin;
        t->m_bonus_max = k.bonusMax;
        t->m_mass = k.steering.mass;
        t->m_maxForce = k.steering.maxForce;
        t->m_followPathForce = k.steering.followPath;
        t->m_neightborAvoidForce = k.steering.avoid;
        t->m_pushingForce = k.steering.pushing;
        // Done before the registration, so the table already has its additional trigger when the
        // game receives it.
        if (k.extra) t->SetExtraEvent(*k.extra);
        game.registerCallbackTable(name, *t);
        // Last, because it empties both name and t. The pet itself stays at the same address while
        // tables_ grows, since only the shared pointer moves.
        tables_.emplace_back(std::move(name), std::move(t));
    }
}

}  // namespace ck::scripts
