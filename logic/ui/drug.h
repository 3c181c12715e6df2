// The older potion tab on the preview window "frame3d". Nothing shows it; it sells
// nothing.
#pragma once

#include "logic/core/window_module.h"
#include "logic/ui/equip.h"

namespace ck::ui {

class drug : public WindowModule {
public:
    static constexpr const char* kWindow = "drug";
    explicit drug(Game& game) : WindowModule(game, kWindow) {}

    void OnShow(const Value& window);
    void OnSelect(const Value& list, double index);
    void OnLeft(const Value&) { ScrollArrow(true); }
    void OnRight(const Value&) { ScrollArrow(false); }
    // 1 when the motion was on the potion list, else 0.
    double OnListBoxRelease(const Value& list, double x, double y);
    double OnMouseMotion(const Value& list, double x, double y) { return OnListBoxRelease(list, x, y); }
    void OnListRange(const Value& list, double first, double last);
    void OnMouseDown(const Value& list, double x, double y);

    UiList* table_drug = nullptr;  // "DrugTable"
    ListArrows m_arrows;           // "LeftBt", "RightBt"

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;

private:
    void ScrollArrow(bool toLeft);
    void RecomputeArrows();
};

}  // namespace ck::ui
