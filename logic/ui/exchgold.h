// The gold exchange: diamonds into gold at 1000 a diamond, in batches of 1, 10 or 100.
// Nothing in the game opens it.
#pragma once

#include "logic/core/window_module.h"

namespace ck {
class UiButton;
class UiStatic;
class UiTabControl;
}  // namespace ck

namespace ck::ui {

class exchgold : public WindowModule {
public:
    static constexpr const char* kWindow = "exchgold";
    static constexpr double kGoldPerDiamond = 1000;
    explicit exchgold(Game& game) : WindowModule(game, kWindow) {}

    void OnShow(const Value& window);
    void OnClickLable(const Value& tabs, double index);
    void OnOk(const Value& control);
    void OnCancel(const Value& control);

    UiStatic* st_title = nullptr;
    UiTabControl* tb_ctrldia = nullptr;
    UiButton* bt_ok = nullptr;
    UiButton* bt_cancel = nullptr;
    UiStatic* st_goldvalue = nullptr;
    double curdia = 0;    // diamonds of the chosen batch; 0 nothing to exchange
    double curindex = 0;  // the batch last touched

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;
    void OnBack() override { OnCancel({}); }

private:
    // The batches the balance allows, the chosen one kept where it still fits.
    void ApplyLadder(double diamonds, bool keepChoice);
    void Select(double index);
};

}  // namespace ck::ui
