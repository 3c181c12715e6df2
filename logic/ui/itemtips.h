// An item tip window that no screen opens; its close button has no handler.
#pragma once

#include "host/ui/button.h"
#include "host/ui/static.h"
#include "logic/core/window_module.h"

namespace ck::ui {

class itemtips : public WindowModule {
public:
    static constexpr const char* kWindow = "itemtips";
    explicit itemtips(Game& game) : WindowModule(game, kWindow) {}

    void OnShow(const Value& window);

    UiButton* bt_Close = nullptr;
    UiStatic* st_TipFont = nullptr;

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;
};

}  // namespace ck::ui
