// The bundle's confirmation: sells the pack at the offer's price.
#pragma once

#include "logic/core/window_module.h"

namespace ck::ui {

class recommendcf : public WindowModule {
public:
    static constexpr const char* kWindow = "recommendcf";
    explicit recommendcf(Game& game) : WindowModule(game, kWindow) {}

    void OnShow(const Value& window);
    void OnOk(const Value& control);
    void OnCancel(const Value& control);

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;
    void OnBack() override { OnCancel({}); }
};

// The dialogs of the offer share one look: title and body in the shop's brown.
void StyleOfferDialog(UiWindow& window);

}  // namespace ck::ui
