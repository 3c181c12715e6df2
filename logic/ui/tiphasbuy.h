// The notice of a staff with no stock left, of the older gold-buy confirm.
#pragma once

#include "logic/core/window_module.h"

namespace ck::ui {

class tiphasbuy : public WindowModule {
public:
    static constexpr const char* kWindow = "tiphasbuy";
    explicit tiphasbuy(Game& game) : WindowModule(game, kWindow) {}

    void OnShow(const Value&) {}
    void OffShow(const Value&) {}
    void OnClose(const Value& button);

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;
    void OnBack() override { OnClose({}); }
};

}  // namespace ck::ui
