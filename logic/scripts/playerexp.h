// Growth curves: experience per player level, and the health and regeneration
// of the player and the crystal, each 100 entries computed once at load.
#pragma once

#include <array>

#include "logic/core/module.h"

namespace ck::scripts {

inline constexpr double EXP_INIT = 120;
inline constexpr double EXP_MULTY = 1.1;
inline constexpr double EXP_OFFSET = 25;
inline constexpr double PL_MAXHP_MULTY = 1;
inline constexpr double PL_MAXHP_OFFSET = 8;
inline constexpr double PL_MAXHP_OFFSET2 = 20;
inline constexpr double CRY_MAXHP_MULTY = 1;
inline constexpr double CRY_MAXHP_OFFSET = 12;
inline constexpr double CRY_MAXHP_OFFSET2 = 25;
inline constexpr double PL_HPREG_MULTY = 1;
inline constexpr double PL_HPREG_OFFSET = 0;
inline constexpr double PL_HPREG_OFFSET2 = 1;
inline constexpr double CRY_HPREG_MULTY = 1;
inline constexpr double CRY_HPREG_OFFSET = 0;
inline constexpr double CRY_HPREG_OFFSET2 = 1;
// Experience per enemy point at normal, nightmare and hell (index difficulty).
inline constexpr std::array<double, 3> EXP_PER_ENEMYPOINT = {10, 100, 300};

class playerexp : public Module {
public:
    static constexpr int kLevels = 100;
    using Curve = std::array<double, kLevels + 1>;  // entries 1..100; 0 unused

    explicit playerexp(Game& game);

    // Outside 1..100 (or not a whole level) these answer nothing.
    Value GetPlayerExpRequired(double level) const;
    Value GetPlayerMaxHPAd(double lv) const { return bonus(playerMaxHP, lv); }
    Value GetPlayerHPRegAd(double lv) const { return bonus(playerHPReg, lv); }
    Value GetCrystalMaxHPAd(double lv) const { return bonus(crystalMaxHP, lv); }
    Value GetCrystalHPRegAd(double lv) const { return bonus(crystalHPReg, lv); }

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

    Curve playerExp{};  // the `playerexp` table (a member may not share its class name)
    Curve playerMaxHP{};
    Curve crystalMaxHP{};
    Curve playerHPReg{};
    Curve crystalHPReg{};

private:
    static bool inRange(double lv) { return WholeIn(lv, 1, kLevels).has_value(); }
    Value bonus(const Curve& c, double lv) const;
};

}  // namespace ck::scripts
