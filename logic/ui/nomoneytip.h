// The not-enough-diamonds dialog.
#pragma once

#include "logic/core/window_module.h"

namespace ck::ui {

class nomoneytip : public WindowModule {
public:
    static constexpr const char* kWindow = "nomoneytip";
    explicit nomoneytip(Game& game) : WindowModule(game, kWindow) {}

    void OnShow(const Value& window);
    void OffShow(const Value&) {}
    // Closes the dialog; the revive offer goes too unless it is still running, and
    // comes back when its revive could not be paid.
    void OnCancel(const Value& window);

    // Whether cancelling resumes the level; the opener decides.
    void SetResumeGame(bool b) { b_IsResume = b; }
    // Whether cancelling shows the revive offer again; the offer asks it when it cannot be paid.
    void EnableShowRevive(bool b) { b_ShowRevive = b; }

    bool b_IsResume = true;     // cancelling resumes the level
    bool b_ShowRevive = false;  // cancelling shows the revive offer again

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;
    void OnBack() override { OnCancel({}); }
};

}  // namespace ck::ui
