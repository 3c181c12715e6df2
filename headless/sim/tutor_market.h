// What the tutor agents do in the market's and the talents' lessons, read off the screen as
// a player reads them: the control the bubble points at, as the screen dump names it, is
// tapped (a lesson marker stands for the control it is drawn over), again while a tap is
// refused or the lesson lets it pass without moving on.
#pragma once

#include <string>
#include <string_view>

namespace ck::headless {

class HeadlessHost;

class MarketLessons {
public:
    // True when a lesson bubble showed in the market or the talent tree and it acted on it
    // (or waits for the step's timer or its OK).
    bool play(HeadlessHost& host);

    // A tap on "window.control" as a player's finger lands there: a marker's tap reaches the
    // control beneath it, a row's button goes through its row. False when nothing took it.
    static bool Tap(HeadlessHost& host, std::string_view target);

    // Game seconds a taken tap is given to move the lesson on before it is tapped again;
    // longer than any answer a lesson step plays out (the upgrade bar, the egg's opening).
    static constexpr double kSwallowedSeconds = 6;
    // Taps of one pointing before the agent gives up on it.
    static constexpr int kTries = 5;

private:
    unsigned epoch_ = 0;   // the bubble's showing it tapped for
    std::string target_;   // and what it pointed at
    double tappedAt_ = 0;  // host seconds of the last taken tap
    int tries_ = 0;
};

}  // namespace ck::headless
