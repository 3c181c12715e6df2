// The one header a game embeds the logic through: make the game for a host, then
// drive it through the entry points of host/entry.h. Everything else under logic/
// is the logic's own and may change between releases.
#pragma once

#include <memory>

#include "host/entry.h"
#include "host/host.h"
#include "host/version.h"

namespace ck {

struct GameOptions {
    bool developer = false;  // opens the developer entries by name
};

// The whole game, for a host that outlives it. A host built against other host/
// headers (Host::version differs from kHostVersion) gets a game whose entry points
// run nothing.
std::unique_ptr<Entry> MakeGame(Host& host, GameOptions options = {});

}  // namespace ck
