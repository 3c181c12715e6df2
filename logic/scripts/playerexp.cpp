/*
 * Fills five growth curves by recurrence, each entry from the one before, and answers queries from
 * them by level. Experience is returned as stored, while health and regeneration are returned as
 * the gain over level 1. A level outside the table is logged and answered with an empty Value.
 */
#include "logic/scripts/playerexp.h"

#include <cmath>

#include "logic/core/game.h"

namespace ck::scripts {

namespace {

// The regeneration step added to reach entry i.
double RegStep(int i) {
    // Steps change after every fifth entry up to 25: from 1 at the start, regeneration is 5 at
    // entry 5 and 8 at entry 6.
    if (i <= 5) return 1;
    if (i <= 10) return 3;
    if (i <= 15) return 6;
    if (i <= 20) return 9;
    if (i <= 25) return 16;
    return 30;
}

}  // namespace

playerexp::playerexp(Game& game) : Module(game) {
    // Entry 1 seeds each curve and has to be set before the loop, which reads i - 1.
    playerExp[1] = EXP_INIT;
    playerMaxHP[1] = 150;
    crystalMaxHP[1] = 300;
    playerHPReg[1] = 1;
    crystalHPReg[1] = 1;
    for (int i = 2; i <= kLevels; ++i) {
        double prev = playerExp[i - 1];
        if (i <= 3) {
            playerExp[i] = prev + 10;
        } else {
            // Products in the written order, then rounded up: the table holds what
            // double arithmetic gives (one above exact where the product is whole).
            double factor = i < 40 ? EXP_MULTY : 1.15;
            double p = prev * factor;
            p = p + EXP_OFFSET * i;
            // Entry 5 follows from 254: 254 * 1.1 + 25 * 5 = 404.4, stored as 405. The rounded
            // value feeds the next entry.
            playerExp[i] = std::ceil(p);
        }
        // Entry 2 is 150 + 8 * 2 + 20 = 186, so GetPlayerMaxHPAd(2) answers 36.
        playerMaxHP[i] = playerMaxHP[i - 1] * PL_MAXHP_MULTY + PL_MAXHP_OFFSET * i + PL_MAXHP_OFFSET2;
        crystalMaxHP[i] = crystalMaxHP[i - 1] * CRY_MAXHP_MULTY + CRY_MAXHP_OFFSET * i + CRY_MAXHP_OFFSET2;
        playerHPReg[i] = playerHPReg[i - 1] + RegStep(i);
        crystalHPReg[i] = crystalHPReg[i - 1] + RegStep(i);
    }
}

Value playerexp::GetPlayerExpRequired(double level) const {
    if (!inRange(level)) {
        Print("GetPlayerExpRequired: no level " + FormatNumber(level));
        return {};
    }
    return playerExp[static_cast<int>(level)];
}

Value playerexp::bonus(const Curve& c, double lv) const {
    if (!inRange(lv)) {
        Print("level curve: no entry " + FormatNumber(lv));
        return {};
    }
    // The range check comes first because the cast would cut a fraction and the index is
    // unchecked. Level 1 gives 0.
    return c[static_cast<int>(lv)] - c[1];
}

const MethodTable& playerexp::Methods() {
    static const MethodTable t{
        {"GetPlayerExpRequired", &playerexp::GetPlayerExpRequired, Reach::Function},
        {"GetPlayerMaxHPAd", &playerexp::GetPlayerMaxHPAd, Reach::Function},
        {"GetPlayerHPRegAd", &playerexp::GetPlayerHPRegAd, Reach::Function},
        {"GetCrystalMaxHPAd", &playerexp::GetCrystalMaxHPAd, Reach::Function},
        {"GetCrystalHPRegAd", &playerexp::GetCrystalHPRegAd, Reach::Function},
    };
    return t;
}

}  // namespace ck::scripts
