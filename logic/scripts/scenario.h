// scripts/scenario: the escape levels' first-time tip. A flight along the map's curves,
// the prompt that explains escape mode and an arrow to the escape counter, with the waves
// held off until its last step; one saved flag covers all five maps.
#pragma once

#include "logic/core/module.h"
#include "logic/scripts/library.h"

namespace ck::scripts {

class scenario : public Module {
public:
    explicit scenario(Game& game);

    // The tip as each escape level copies it with `new`: schedule 1 holds its eight
    // steps, init2 its start.
    Scenario Sc_tra_teach;
};

}  // namespace ck::scripts
