// The staff upgrade dialog. Its fill and the upgrade roll come with the staff
// upgrade; it opens from the staff tab and closes without a change.
#pragma once

#include "logic/core/window_module.h"

namespace ck::ui {

class equipupgrade : public WindowModule {
public:
    static constexpr const char* kWindow = "equipupgrade";
    explicit equipupgrade(Game& game) : WindowModule(game, kWindow) {}

    void OnClose(const Value&) { layout().ShowWindow(kWindow, false); }

    static const MethodTable& Methods() {
        static const MethodTable t{WindowModule::Methods(), {{"OnClose", &equipupgrade::OnClose}}};
        return t;
    }
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnBack() override { OnClose({}); }
};

}  // namespace ck::ui
