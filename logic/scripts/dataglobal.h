// Three level figures that nothing reads.
#pragma once

#include "logic/core/module.h"

namespace ck::scripts {

class dataglobal : public Module {
public:
    explicit dataglobal(Game& game) : Module(game) {}

    double g_LevelTime = 123;
    double g_LevelMoney = 456;
    double g_LevelCombo = 789;
};

}  // namespace ck::scripts
