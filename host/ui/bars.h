// Bars, masks and sliders: controls that show a value filling or running down.
#pragma once

#include "host/ui/control.h"

namespace ck {

class UiProgressBar : public UiControl {
public:
    static constexpr UiKind kKind = UiKind::ProgressBar;
    virtual void SetCur(double value) = 0;
    virtual void SetMax(double max) = 0;
    virtual void EnableShowNum(bool show) = 0;
};

// The money panel's free-diamond bar. When the take effect has played the host
// calls the logic's global AddCrystalEnd().
class UiRatioBar : public UiControl {
public:
    static constexpr UiKind kKind = UiKind::RatioBar;
    virtual void SetRation(double ratio) = 0;  // 0..1
    virtual void PlayeEffect() = 0;
};

// A timed fill bar; when full the host raises OnLoadingOver(window) on the window's module.
class UiLoadingBar : public UiControl {
public:
    static constexpr UiKind kKind = UiKind::LoadingBar;
    virtual void SetSymbols(std::string_view background, std::string_view bar, std::string_view tail) = 0;
    virtual void SetLifeTime(double seconds) = 0;
    virtual void EnterLoadingState() = 0;
    virtual void Reset() = 0;
};

// A cover that runs down over an item while it is active, then while it cools down.
class UiCooldownMask : public UiControl {
public:
    static constexpr UiKind kKind = UiKind::CooldownMask;
    virtual void SetLifeTime(double seconds) = 0;
    virtual void SetCdTime(double seconds) = 0;
    virtual void SetGroup(double group) = 0;
    virtual void SetIndex(double index) = 0;
    virtual void EnterLifeTime() = 0;
    virtual void EnterCdState() = 0;
    virtual void EndLife() = 0;
    virtual bool IsItemActive() = 0;
    virtual void EnableItem(bool enable) = 0;
    virtual bool IsItemEnable() = 0;
    virtual void Reset() = 0;
};

// A talent-tree connector arrow that fills.
class UiMaskBar : public UiControl {
public:
    static constexpr UiKind kKind = UiKind::MaskBar;
    virtual void SetMaskType(double type) = 0;
    virtual void SetMaskBarSize(double w, double h) = 0;
    virtual void SetSpeed(double speed) = 0;
    virtual void EnableStartBar(bool start) = 0;
    virtual void BeEndMask(bool end) = 0;
    virtual void ResetMask() = 0;
};

// While dragged the host raises OnSlider(window, ratio), on release OnMouseUp(window, ratio).
class UiSlider : public UiControl {
public:
    static constexpr UiKind kKind = UiKind::Slider;
    virtual void SetRatio(double ratio) = 0;
};

}  // namespace ck
