// The notice of an item that cannot be bought; no script shows it.
#pragma once

#include "logic/core/window_module.h"

namespace ck::ui {

class tipnotbuy : public WindowModule {
public:
    static constexpr const char* kWindow = "tipnotbuy";
    explicit tipnotbuy(Game& game) : WindowModule(game, kWindow) {}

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
