// scripts/levels/boss_fellows: an unfinished second boss style. No script loads the
// module and the scene list does not name it: nothing makes it.
#pragma once

#include <array>

#include "host/vector3.h"

namespace ck {
class Game;
}

namespace ck::scripts::levels {

class boss_fellows_style {
public:
    explicit boss_fellows_style(Game& game) : game_(&game) {}
    // Reads the arena's five markers into points.
    void Init();
    void Update() {}

    std::array<Vector3, 5> points{};

private:
    Game* game_;
};

}  // namespace ck::scripts::levels
