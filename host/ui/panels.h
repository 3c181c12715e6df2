// Composite panels: the mini-map, reward chests, bundle offer, help list, text
// boxes of TextTable rows and the 3D preview.
#pragma once

#include "host/text_table.h"
#include "host/vector3.h"
#include "host/ui/window.h"

namespace ck {

class UiMiniMap : public UiControl {
public:
    // UiWindow::Child<T> passes T::kKind to GetChild and then does an unchecked static_cast to T,
    // so this value must name the kind that really belongs to this class. A mismatch would compile
    // and yield a reference of the wrong type.
    static constexpr UiKind kKind = UiKind::MiniMap;
    using UiControl::PlayAnimation;
    using UiControl::StopAnimation;
    virtual void ResetMap() = 0;
    virtual void SetSenceBox(std::string_view name) = 0;
    virtual void AddMaps(double index, std::string_view image) = 0;
    virtual void AddIcons(double kind, std::string_view image) = 0;
    virtual void LoadAnimatin(std::string_view name, std::string_view path, const Value& flag) = 0;
    // Markers are addressed by name. This overload would hide the one-argument
    // PlayAnimation(times) inherited from UiControl, which the using line above keeps callable.
    virtual void PlayAnimation(std::string_view name, double times, const Vector3& pos) = 0;
    virtual void StopAnimation(std::string_view name) = 0;
};

// The three reward chests. A tap calls the module's OnMouseDown(index, value,
// category, name), which answers 1 when the chest opened.
class UiChestStrip : public UiControl {
public:
    static constexpr UiKind kKind = UiKind::ChestStrip;
    using UiControl::PlayAnimation;
    using UiControl::StopAnimation;
    virtual void Clear() = 0;
    virtual void AddAnimation(std::string_view path) = 0;
    virtual void AddItemSymbol(std::string_view item) = 0;
    virtual void AddCategory(std::string_view category) = 0;
    virtual void SetValue(double index, double amount) = 0;
    virtual void SetAnimationWidth(double width) = 0;
    // The argument count picks the target: PlayAnimation(-1) repeats the control's own animation,
    // while PlayAnimation(0, -1) is this overload with index 0.
    virtual void PlayAnimation(double index, double times) = 0;
    virtual void StopAnimation(double index) = 0;
};

// The index forms of GetName, PlayAnimation and StopAnimation share names with UiControl methods.
// Without the using lines, panel.GetName() would not compile on a UiBundlePanel, because name
// lookup stops at GetName(double).
class UiBundlePanel : public UiControl {
public:
    static constexpr UiKind kKind = UiKind::BundlePanel;
    using UiControl::GetName;
    using UiControl::PlayAnimation;
    using UiControl::StopAnimation;
    virtual void Clear() = 0;
    virtual void AddAnimation(std::string_view path) = 0;
    virtual void AddSymbol(std::string_view item) = 0;
    virtual void AddDia(double count) = 0;
    virtual void SetTotalPrice(double diamonds) = 0;
    virtual double GetTotalPrice() = 0;
    virtual std::string GetName(double index) = 0;
    virtual double GetValue(double index) = 0;
    virtual void PlayAnimation(double index, double times) = 0;
    virtual void StopAnimation(double index) = 0;
};

// A help item passes its title and content keys in one call, while a tip passes them in two,
// AddTipTitle and AddTipContent.
class UiHelpList : public UiControl {
public:
    static constexpr UiKind kKind = UiKind::HelpList;
    virtual void Clear() = 0;
    virtual void SetFontBg(std::string_view image) = 0;
    virtual void SetTitleColor(double r, double g, double b) = 0;
    virtual void SetContentColor(double r, double g, double b) = 0;
    virtual void AddHelpItem(std::string_view titleKey, std::string_view contentKey) = 0;
    virtual void AddTipTitle(std::string_view key) = 0;
    virtual void AddTipContent(std::string_view key) = 0;
    virtual void SetAlign(double h, double v) = 0;
};

// A text area that stacks TextTable rows; a row shows once added.
class UiTextTableBox : public UiControl {
public:
    static constexpr UiKind kKind = UiKind::TextTableBox;
    // The row comes by reference, so there is no null case here; a caller holding a pointer checks
    // it before dereferencing.
    virtual void AddTextTableRef(TextTable& row) = 0;
    virtual void Clear() = 0;
};

// A window that draws one 3D model or effect (item preview).
class Ui3dView : public UiWindow {
public:
    // UiKindIsA lets a View3d answer when a Window is asked for, so Child<UiWindow> fits a preview
    // too. The reverse fails: UiKindIsA(Window, View3d) is false.
    static constexpr UiKind kKind = UiKind::View3d;
    virtual void Set3dInfo(std::string_view subwindow, std::string_view effectFile, double rotZ) = 0;
    virtual void Reset3d() = 0;
    // A setter despite its name: it takes the new state and returns nothing.
    virtual void IsAutoRot(bool on) = 0;
    virtual void SetDistance(double d) = 0;
    virtual void Rot3D(double x, double y, double z) = 0;
    virtual void RotAccumulateY(double delta) = 0;
    virtual void SetMaterial(double state, std::string_view file) = 0;
};

}  // namespace ck
