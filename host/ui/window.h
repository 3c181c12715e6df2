#pragma once

#include "host/ui/control.h"

namespace ck {

class UiWindow : public UiControl {
public:
    static constexpr UiKind kKind = UiKind::Window;

    // Children are fetched by name and kind; the host always answers with a control
    // of the asked kind (a wrong kind is recorded as misuse by the headless host).
    virtual UiControl& GetChild(std::string_view name, UiKind kind) = 0;
    template <class T>
    T& Child(std::string_view name) { return static_cast<T&>(GetChild(name, T::kKind)); }

    virtual void SetPriority(double layer) = 0;
    // -1 keeps a time as it is
    virtual void SetEffectTime(double which, double showTime, double hideTime) = 0;
    virtual void SetState(double state) = 0;
    virtual double GetScreenWidth() = 0;
    virtual double GetScreenHeight() = 0;
    virtual double GetScreenCenterX() = 0;
    virtual double GetScreenCenterY() = 0;
    virtual void MoveScreenCenterX(double v) = 0;
    virtual void MoveScreenCenterY(double v) = 0;
    virtual void EnableAutoUpdateScreen(bool on) = 0;
};

}  // namespace ck
