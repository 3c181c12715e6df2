// What the tutor agents do in the market's and the talents' lessons, read off the screen as
// a player reads them: the bubble's text says what it points at, and the row left usable
// among greyed ones is the taught one.
#pragma once

#include <string>

namespace ck::headless {

class HeadlessHost;

class MarketLessons {
public:
    // True when a lesson bubble showed and it acted on it (or waits for its OK).
    bool play(HeadlessHost& host);

private:
    unsigned epoch_ = 0;  // the bubble's showing it acted on
    std::string text_;    // and its text
};

}  // namespace ck::headless
