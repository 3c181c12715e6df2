// The wave manager of a level: a prototype that each level copies with `new`.
#pragma once

#include "base.h"

namespace ck {

class Game;

class WaveMgr {
public:
    explicit WaveMgr(Game& game) : game_(&game) {}

    // Called from the level's Init before the waves start: sets the level and the
    // game mode and sets every per-level global back. It cannot fail.
    void reset(ScriptTable* level);

    TextInfo m_textInfo;  // its banners

private:
    Game* game_;  // shared by copies, as `new` shares host and module references
};

}  // namespace ck
