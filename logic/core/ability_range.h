// One ability a pet can get, with the span of its value. Base abilities, the
// random-ability pools and the span catalogue share this form.
#pragma once

#include <vector>

namespace ck {

struct AbilityRange {
    double NAME = 0;          // an eAbility id
    bool IsRanFloat = false;  // true: a fraction between the bounds; false: a whole number
    double MIN = 0;
    double MAX = 0;

    friend bool operator==(const AbilityRange&, const AbilityRange&) = default;
};

using AbilityPool = std::vector<AbilityRange>;

}  // namespace ck
