// The entry module: start-up, the timed scene load, the level script entity,
// the difficulty and the per-frame money check.
#pragma once

#include "core/module.h"

namespace ck {

class GameEntry : public Module {
public:
    explicit GameEntry(Game& game);

    void SetGameDifficulty(double difficulty) { m_GameDifficulty = difficulty; }
    double GetGameDifficulty() const { return m_GameDifficulty; }

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

    double m_GameDifficulty = 0;  // 0 normal, 1 nightmare, 2 hell
};

}  // namespace ck
