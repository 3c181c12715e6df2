// The not-enough-diamonds dialog.
#pragma once

#include "logic/core/window_module.h"

namespace ck::ui {

class nomoneytip : public WindowModule {
public:
    static constexpr const char* kWindow = "nomoneytip";
    explicit nomoneytip(Game& game) : WindowModule(game, kWindow) {}

    // Closes the dialog; the revive offer goes too unless it is still running.
    void OnCancel(const Value& window);

    // Whether cancelling resumes the level; the opener decides.
    void SetResumeGame(bool b) { b_IsResume = b; }

    bool b_IsResume = true;  // cancelling resumes the level

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnBack() override { OnCancel({}); }
};

}  // namespace ck::ui
