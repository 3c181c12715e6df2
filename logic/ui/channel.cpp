/*
 * Turns a channel identifier into a set of feature flags that other modules read. SetCurChannel
 * assigns every flag, so a later call fully replaces the result of an earlier one.
 */
#include "logic/ui/channel.h"

#include "logic/core/game.h"

namespace ck::ui {

channel::channel(Game& game) : Module(game) { game.registerTable("channel", *this); }

void channel::SetCurChannel(const std::string& curchannel) {
    Print("the cur channel is : " + curchannel);
    curChannel = curchannel;
    bool ios = curchannel == ios_formal;
    bool droid = curchannel == android || curchannel == android_kastrel;
    // Any other identifier leaves every feature off.
    m_bGameCenter = ios;
    m_bGraphicQuality = droid;
    m_bShareForGift = false;
    // For "android_kastrel" this is on, as it is for "android" and "ios_formal".
    m_bShowRateBtn = ios || droid;
    m_bMarkForDiamond = ios;
    m_bSharePhoto = ios || droid;
    m_bGiveDia = false;
    m_bShowTolvicLogo = droid;
}

const MethodTable& channel::Methods() {
    static const MethodTable t{{"SetCurChannel", &channel::SetCurChannel}};
    return t;
}

}  // namespace ck::ui
