// The achievement popup: above everything, hidden 3 s after its pop effect starts.
#pragma once

#include "host/ui/button.h"
#include "host/ui/static.h"
#include "logic/core/window_module.h"

namespace ck::ui {

class popwnd : public WindowModule {
public:
    static constexpr const char* kWindow = "popwnd";
    explicit popwnd(Game& game) : WindowModule(game, kWindow) {}

    void popOn(const Value& window);
    void popOff(const Value& window);
    void OnTimingMsg(const Value& object);
    void OnGetAward(const Value& window);

    UiStatic* st_symbol = nullptr;      // "Symbol"
    UiStatic* st_texinfo = nullptr;     // "TextInfo"
    UiStatic* bt_GetAward = nullptr;    // "GetAwardFont", the award button's text
    UiButton* bt_GetAwardBg = nullptr;  // "GetAward", the award button

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;

private:
    void HideAward();
};

}  // namespace ck::ui
