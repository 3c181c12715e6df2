// A notice that an egg was empty; nothing shows it (the empty shell window does).
#pragma once

#include "logic/core/window_module.h"

namespace ck::ui {

class emptyegg : public WindowModule {
public:
    static constexpr const char* kWindow = "emptyegg";
    explicit emptyegg(Game& game) : WindowModule(game, kWindow) {}

    void OnOk(const Value&);

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;
    void OnBack() override { OnOk({}); }
};

}  // namespace ck::ui
