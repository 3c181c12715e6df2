// How an ability is labelled: its name's text key, the staff windows' wording
// key and whether its value is a percentage.
#pragma once

#include <array>
#include <map>
#include <string>

#include "logic/core/module.h"
#include "logic/core/ability_range.h"

namespace ck::scripts {

// A value as the windows write it: a fraction as a percentage (x 100 and "%"), and
// either rounded half up to a whole number.
std::string ValueText(double value, bool percentage);

struct AbilityLabel {
    std::string text;   // the id's own name
    std::string text2;  // staff wording key; "" for most abilities
    bool isPersentage = false;
};

class pet_ability : public Module {
public:
    explicit pet_ability(Game& game);

    // Rows by id 1..37; index 0 is unused.
    std::array<AbilityLabel, 38> rows;
    // Longer staff wording keys by ability name; read by no window.
    std::map<std::string, std::string, std::less<>> WAND_ABILITY;
    AbilityPool _fire_1;  // a copy of the tier-1 fire pool

    // An id that is no ability yields "" / false, written to the debug log.
    std::string GetText(double id) const;
    std::string GetText2(double id) const;
    bool IsAbilityPersentage(double id) const;
    // A value as the windows write it: a percentage as value x 100, otherwise the value,
    // rounded to a whole number; the staff windows pass wholeAttack for the element attacks.
    std::string FormatValue(double id, double value, bool wholeAttack = false) const;

private:
    const AbilityLabel* row(double id) const;
};

}  // namespace ck::scripts
