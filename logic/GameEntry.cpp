#include "GameEntry.h"

#include "core/game.h"

namespace ck {

GameEntry::GameEntry(Game& game) : Module(game) {}

const MethodTable& GameEntry::Methods() {
    static const MethodTable t{
        {"SetGameDifficulty", &GameEntry::SetGameDifficulty},
        {"GetGameDifficulty", &GameEntry::GetGameDifficulty},
    };
    return t;
}

}  // namespace ck
