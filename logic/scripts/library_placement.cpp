// Least form until the placement part lands: the diamond progress values only.
#include <algorithm>

#include "../core/game.h"
#include "global.h"
#include "library.h"

namespace ck::scripts {

void library::RefreshCrystalData() {
    auto& g = game().global();
    g.PROG_CRYSTAL_LV1 = std::min(1.0, g.g_diamondTotal / CRYSTAL_LV1);
    g.PROG_CRYSTAL_LV2 = std::min(1.0, g.g_diamondTotal / CRYSTAL_LV2);
    g.PROG_CRYSTAL_LV3 = std::min(1.0, g.g_diamondTotal / CRYSTAL_LV3);
}

}  // namespace ck::scripts
