// Window system controls. SetDisable is inverted on every control:
// SetDisable(true) makes a control usable, SetDisable(false) greys it out.
#pragma once

#include <string>
#include <string_view>

#include "host/value.h"

namespace ck {

enum class UiKind {
    Window, Button, CheckButton, Static, Number, GradeStars, RatioBar, MiniMap, Table, TableItem,
    List, ListItem, ProgressBar, TextTableBox, ScrollText, TabControl, LoadingBar, CooldownMask,
    MaskBar, ItemStars, ChestStrip, BundlePanel, HelpList, Slider, View3d,
};

const char* UiKindName(UiKind kind);

// Item windows of tables and 3D views are windows too: asked for as a window, they answer.
constexpr bool UiKindIsA(UiKind actual, UiKind asked) {
    return actual == asked ||
           (asked == UiKind::Window && (actual == UiKind::TableItem || actual == UiKind::View3d));
}

// Where a control sits on the screen, in screen units from the top left corner.
struct ScreenRect {
    double x = 0, y = 0, w = 0, h = 0;
    double CenterX() const { return x + w / 2; }
    double CenterY() const { return y + h / 2; }
};

// Events a control raises go to the window module named like its window, under the
// handler names the layout gives, with the control itself as their first argument.
class UiControl : public HostObject {
public:
    virtual UiKind Kind() const = 0;
    virtual std::string GetName() = 0;

    virtual void SetDisable(bool usable) = 0;  // inverted: true = usable
    virtual void Show(bool show) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual bool IsVisible() = 0;
    virtual void SetTimingMsg(double seconds) = 0;  // the window module's OnTimingMsg(this) once, later
    virtual void PlayAnimation(double times) = 0;   // -1 repeats
    virtual void StopAnimation() = 0;
    virtual void PlaySymbol(std::string_view image) = 0;
    virtual void SetColor(double r, double g, double b) = 0;
    virtual ScreenRect GetScreenRect() = 0;
};

inline const char* UiKindName(UiKind kind) {
    static const char* const names[] = {
        "UiWindow", "UiButton", "UiCheckButton", "UiStatic", "UiNumber", "UiGradeStars", "UiRatioBar",
        "UiMiniMap", "UiTable", "UiTableItem", "UiList", "UiListItem", "UiProgressBar", "UiTextTableBox",
        "UiScrollText", "UiTabControl", "UiLoadingBar", "UiCooldownMask", "UiMaskBar", "UiItemStars",
        "UiChestStrip", "UiBundlePanel", "UiHelpList", "UiSlider", "Ui3dView",
    };
    return names[static_cast<int>(kind)];
}

}  // namespace ck
