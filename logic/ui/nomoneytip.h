// The not-enough-diamonds dialog.
#pragma once

#include "window_module.h"

namespace ck::ui {

class nomoneytip : public WindowModule {
public:
    static constexpr const char* kWindow = "nomoneytip";
    explicit nomoneytip(Game& game) : WindowModule(game, kWindow) {}

    bool b_IsResume = true;  // cancelling resumes the level
};

}  // namespace ck::ui
