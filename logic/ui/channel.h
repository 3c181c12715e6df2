// The feature flags of the app channel this edition ships in.
#pragma once

#include <string>

#include "logic/core/module.h"

namespace ck::ui {

class channel : public Module {
public:
    explicit channel(Game& game);

    void SetCurChannel(const std::string& curchannel);

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

    // The identifiers SetCurChannel compares against; the match is exact, including case.
    const std::string ios_formal = "ios_formal";
    const std::string android = "android";
    const std::string android_kastrel = "android_kastrel";
    // Holds the number 0 until SetCurChannel first stores a string here; until then all the flags
    // below are false.
    Value curChannel = 0;
    bool m_bGameCenter = false;
    bool m_bGraphicQuality = false;
    bool m_bShareForGift = false;
    bool m_bShowRateBtn = false;
    bool m_bMarkForDiamond = false;
    bool m_bSharePhoto = false;
    bool m_bGiveDia = false;
    bool m_bShowTolvicLogo = false;
};

}  // namespace ck::ui
