// What the tutor agents do in the market's and the talents' lessons, read off the screen as
// a player reads them: the control the bubble points at, as the screen dump names it, is
// tapped (a lesson marker stands for the control it is drawn over), again while a tap is
// refused or the lesson lets it pass without moving on. The taps on what a pointer names
// serve the tutor's other lessons too.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "headless/sim/window_handles.h"

namespace ck::headless {

class HeadlessHost;

// Where a finger lands on what a pointer names: a control of a window or row, a row or tab
// label of a table or tab control (`index`), or a button inside such a row (`button`).
struct TapAim {
    std::string window, control;
    double index = -1;
    std::string button;
};

// The control that the bubble or the arrow points at, as the screen dump names it ("" when
// the pointer is hidden, stopped or points at no button).
std::string PointedAt(HeadlessHost& host, WindowHandle& pointer);
// Where a tap on "window.control" lands: a marker's tap reaches the control beneath it, a
// row's button goes through its row. None for a name the screen does not show.
std::optional<TapAim> AimOf(HeadlessHost& host, std::string_view target);
// The tap itself, as a player's finger makes it; false when nothing took it.
bool TapAt(HeadlessHost& host, const TapAim& aim);
bool TapAt(HeadlessHost& host, std::string_view target);

class MarketLessons {
public:
    // True when a lesson bubble showed in the market or the talent tree and it acted on it
    // (or waits for the step's timer or its OK).
    bool play(HeadlessHost& host);

    // Game seconds a taken tap is given to move the lesson on before it is tapped again;
    // longer than any answer a lesson step plays out (the upgrade bar, the egg's opening).
    static constexpr double kSwallowedSeconds = 6;
    // Taps of one pointing before the agent gives up on it.
    static constexpr int kTries = 5;

private:
    WindowHandle bubble_{"talkdialog"}, market_{"market"}, talents_{"talenttree"};
    ControlHandle ok_{"talkdialog", "OK"};
    unsigned epoch_ = 0;   // the bubble's showing it tapped for
    std::string target_;   // and what it pointed at
    double tappedAt_ = 0;  // host seconds of the last taken tap
    int tries_ = 0;
};

}  // namespace ck::headless
