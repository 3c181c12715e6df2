// What the tutor agents know of the day town's lessons, played as a player plays them:
// the tip tapped away, the control the arrow points at tapped (a drawer's button, the
// market's openers; the market closed afterwards), the drawer's row that the arrow or the
// bubble points at tapped (again, a bounded number of times, while the drawer ignores a
// tap), the drawer closed afterwards, the dropped reward tapped, and in the potion lesson
// the walk to the crystal and then to the tenth archer.
#pragma once

#include <optional>
#include <string>

#include "headless/sim/window_handles.h"
#include "host/vector3.h"

namespace ck::headless {

class HeadlessHost;

class DayTownLessons {
public:
    // clearArchers: every other archer is killed before the tenth is approached.
    explicit DayTownLessons(bool clearArchers) : clearArchers_(clearArchers) {}
    // True when it acted this frame (the fighting agent then waits).
    bool play(HeadlessHost& host);

    // How often a row is tapped before the agent gives up on it.
    static constexpr int kRowTries = 20;
    // Frames between two taps of one row.
    static constexpr long kRowRetryFrames = 10;
    // Where the tenth archer of the potion lesson is made.
    static constexpr Vector3 kArcher10{-26.42, 0.43, 32.34};
    // The lesson of the sand glass comes within this of the tenth archer; the clearing
    // agent keeps a little farther off.
    static constexpr double kArcherNear = 15, kKeepOff = 17;
    // Seconds the clearing agent leaves the tenth archer to the towers before it goes.
    static constexpr double kTowerWait = 120;

private:
    bool tipsAndMarket(HeadlessHost& host);
    bool drawer(HeadlessHost& host, WindowHandle& list, const char* table, const char* toggle);
    bool archers(HeadlessHost& host);
    bool pickup(HeadlessHost& host);
    // The row of window.table that the arrow or the bubble points at, if any.
    std::optional<double> PointedRow(HeadlessHost& host, std::string_view window, const char* table);

    bool clearArchers_;
    long lastTap_ = -1000;
    int tries_ = 0;
    bool tapped_ = false;         // a locked row was tapped since the drawer opened
    double laidBefore_ = 0;       // traps and wards lying before the first tap
    double archer10_ = -1;        // the tenth archer's entity id, once seen
    long waitedFrom_ = -1;        // the frame it began to wait for the tenth archer to fall
    bool marketOpened_ = false;   // it opened the market for a lesson
    std::string arrowSeen_;       // the arrow's pointing it answered
    WindowHandle arrow_{"arrowfrm"}, bubble_{"talkdialog"}, market_{"market"};
    WindowHandle traps_{"traplist"}, potions_{"itemlist"};
    ControlHandle skipAnimation_{"prompt", "SkipAni"}, skip_{"prompt", "btn_ClickToSkip"};
};

}  // namespace ck::headless
