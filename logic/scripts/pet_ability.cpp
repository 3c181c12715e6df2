/*
 * Holds the display wording of each ability and turns ability values into text. The constructor
 * fills one row per ability id, and the text getters and the percentage test reach these rows
 * through row(), which reports an unknown id and gives null. Callers then get an empty string or
 * false instead of a failure. FormatValue combines the percentage mark with ValueText, which does
 * the rounding.
 */
#include "logic/scripts/pet_ability.h"

#include <cmath>

#include "logic/core/game.h"
#include "logic/ui/abilityindex.h"
#include "logic/scripts/exl_pet_ability.h"

namespace ck::scripts {

pet_ability::pet_ability(Game& game) : Module(game) {
    // Values of these abilities are fractions and are shown multiplied by 100 with a percent sign.
    static constexpr int percentage[] = {
        ABILITY_ACTOR_DEFENCE,           ABILITY_ACTOR_MOVESPEED,           ABILITY_ACTOR_ICE_ATK,
        ABILITY_ACTOR_FIRE_ATK,          ABILITY_ACTOR_LIGHTNING_ATK,       ABILITY_ACTOR_SLOW_MOVE,
        ABILITY_ACTOR_CRITICAL_HIT_RATE, ABILITY_ACTOR_CRITICAL_HIT_DAMAGE, ABILITY_ACTOR_ATK_SPEED,
        ABILITY_ACTOR_EXP,               ABILITY_ACTOR_GOLD,                ABILITY_CRYSTAL_DEFENCE,
    };
    static const std::pair<int, const char*> staffWording[] = {
        {ABILITY_ACTOR_ICE_ATK, "WAND_ATTACK"},
        {ABILITY_ACTOR_FIRE_ATK, "WAND_ATTACK"},
        {ABILITY_ACTOR_LIGHTNING_ATK, "WAND_ATTACK"},
        {ABILITY_ACTOR_SLOW_MOVE, "WAND_COLD"},
        {ABILITY_ACTOR_SLOW_MOVE_TIME, "WAND_COLD_TIME"},
        {ABILITY_ACTOR_FIRE_BUF, "WAND_BURNING"},
        {ABILITY_ACTOR_FIRE_BUF_TIME, "WAND_BURNING_TIME"},
        {ABILITY_ACTOR_CRITICAL_HIT_RATE, "WAND_CRITICAL_CHANCE"},
        {ABILITY_ACTOR_CRITICAL_HIT_DAMAGE, "WAND_CRITICAL"},
        {ABILITY_ACTOR_ICE_SPLIT, "WAND_SPLIT"},
        {ABILITY_ACTOR_FIRE_SPLIT, "WAND_SPLIT"},
        {ABILITY_ACTOR_THUNDER_SPLIT, "WAND_JUMP"},
    };
    // Ids start at 1 and index rows directly, so row 0 is not filled here.
    for (int id = 1; id <= kAbilityCount; ++id) rows[id].text = std::string(AbilityName(id));
    for (int id : percentage) rows[id].isPersentage = true;
    for (const auto& [id, key] : staffWording) rows[id].text2 = key;

    // The longer wording keys are this game's own text keys.
    WAND_ABILITY = {
        {"ABILITY_ACTOR_FIRE_BUF", "WAND_ABILITY_FIRE_BUF"},
        {"ABILITY_ACTOR_FIRE_BUF_TIME", "WAND_ABILITY_FIRE_BUF_TIME"},
        {"ABILITY_ACTOR_SLOW_MOVE", "WAND_ABILITY_SLOW_MOVE"},
        {"ABILITY_ACTOR_SLOW_MOVE_TIME", "WAND_ABILITY_SLOW_MOVE_TIME"},
        {"ABILITY_ACTOR_CRITICAL_HIT_RATE", "WAND_ABILITY_CRITICAL_HIT_RATE"},
        {"ABILITY_ACTOR_CRITICAL_HIT_DAMAGE", "WAND_ABILITY_CRITICAL_HIT_DAMAGE"},
    };
    _fire_1 = FireTier1Pool();
}

const AbilityLabel* pet_ability::row(double id) const {
    // The check comes before the cast below, so that a script number that is no ability id never
    // becomes an index.
    if (!IsAbilityId(id)) {
        Print("pet_ability: no ability " + FormatNumber(id));
        return nullptr;
    }
    return &rows[static_cast<int>(id)];
}

std::string pet_ability::GetText(double id) const {
    const AbilityLabel* r = row(id);
    return r ? r->text : "";
}

std::string pet_ability::GetText2(double id) const {
    const AbilityLabel* r = row(id);
    if (!r) return "";
    // Abilities without staff wording have an empty text2 and fall back to their ordinary text.
    return r->text2.empty() ? r->text : r->text2;
}

bool pet_ability::IsAbilityPersentage(double id) const {
    const AbilityLabel* r = row(id);
    return r && r->isPersentage;
}

// With wholeAttack set, the ice, fire and lightning attacks are shown as plain numbers although
// they are marked as percentages: a fire attack of 15 gives "15" instead of "1500%". An unknown id
// is printed by row() and formatted as a plain number.
std::string pet_ability::FormatValue(double id, double value, bool wholeAttack) const {
    const auto i = WholeIn(id, 1, kAbilityCount);
    bool attack = i && (*i == ABILITY_ACTOR_ICE_ATK || *i == ABILITY_ACTOR_FIRE_ATK || *i == ABILITY_ACTOR_LIGHTNING_ATK);
    return ValueText(value, IsAbilityPersentage(id) && !(wholeAttack && attack));
}

// Adding 0.5 before the floor rounds halves upwards: 0.125 as a percentage becomes 12.5 and shows
// "13%". Negative halves also go up, so -2.5 gives -2.
std::string ValueText(double value, bool percentage) {
    if (percentage) return FormatNumber(std::floor(value * 100 + 0.5)) + "%";
    return FormatNumber(std::floor(value + 0.5));
}

}  // namespace ck::scripts
