// The notice over the chests when a paid chest is tapped without a diamond.
#pragma once

#include "logic/core/window_module.h"

namespace ck {
class UiStatic;
}  // namespace ck

namespace ck::ui {

class chestnomoneytip : public WindowModule {
public:
    static constexpr const char* kWindow = "chestnomoneytip";
    explicit chestnomoneytip(Game& game) : WindowModule(game, kWindow) {}

    void OnShow(const Value& window);
    void OffShow(const Value&) {}
    // Closes the notice; the chests take taps again.
    void OnCancel(const Value& window);

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;
    void OnBack() override { OnCancel({}); }

private:
    void SetFonts();

    UiStatic* st_Title = nullptr;
    UiStatic* st_dialoguefont = nullptr;
};

}  // namespace ck::ui
