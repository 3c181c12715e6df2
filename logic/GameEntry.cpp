#include "GameEntry.h"

#include "core/game.h"

namespace ck {

void GameEntry::Save() { host().global().Save(); }

}  // namespace ck
