// The banner closing a wave.
#pragma once

#include "logic/ui/nextwavetip.h"

namespace ck::ui {

class waveovertip : public WaveBanner {
public:
    static constexpr const char* kWindow = "waveovertip";
    explicit waveovertip(Game& game) : WaveBanner(game, kWindow) {}
};

}  // namespace ck::ui
