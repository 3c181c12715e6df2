/*
 * Builds the Game for a host and returns it as an Entry that the caller owns.
 */
#include "logic/crystalkeep.h"

#include "logic/core/game.h"

namespace ck {

std::unique_ptr<Entry> MakeGame(Host& host, GameOptions options) {
    return std::make_unique<Game>(host, options);
}

}  // namespace ck
