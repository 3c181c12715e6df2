// The entry module: the difficulty of the game being played.
#pragma once

#include "core/module.h"

namespace ck {

class GameEntry : public Module {
public:
    using Module::Module;
    // 0 normal, 1 nightmare, 2 hell
    double GetGameDifficulty() const { return m_GameDifficulty; }

    double m_GameDifficulty = 0;
};

}  // namespace ck
