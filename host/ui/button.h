#pragma once

#include "host/ui/control.h"

namespace ck {

class UiButton : public UiControl {
public:
    static constexpr UiKind kKind = UiKind::Button;
    virtual double GetButtonState() = 0;  // 1: pressed (and paid)
    virtual void SetButtonState(double state) = 0;
    virtual void SetMouseDownSymbol(std::string_view image) = 0;
    virtual void TurnGrayState(bool gray) = 0;
    virtual bool IsActive() = 0;
    // false: a greyed button keeps its own colours
    virtual void EnableChangeDisableColor(bool change) = 0;
    virtual void LoadAnimation(std::string_view path) = 0;  // played with PlayAnimation
};

class UiCheckButton : public UiControl {
public:
    static constexpr UiKind kKind = UiKind::CheckButton;
    virtual void SetCheck(bool checked) = 0;  // display only
    virtual bool IsCheck() = 0;
    virtual void SetSymbol(std::string_view small, std::string_view big) = 0;
};

}  // namespace ck
