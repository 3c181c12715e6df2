// Global game state shared by every module.
#pragma once

#include "../core/module.h"

namespace ck::scripts {

class global : public Module {
public:
    using Module::Module;

    bool g_bShowPrompt = false;   // the tutorial prompt is showing
    bool msg_SkipCount = false;   // the player pressed skip on the count-down window
    double g_curLevelScore = 0;
};

}  // namespace ck::scripts
