// Bars, masks and sliders: controls whose state runs with time or follows a value.
#pragma once

#include <string>

#include "headless/ui/controls_base.h"

namespace ck::headless {

// Both numbers are kept as given, with no clamping, so a cur above max shows as it is, such as
// "12/10".
class HProgressBar : public HControl<UiProgressBar> {
public:
    using HControl::HControl;
    void SetCur(double v) override { cur = v; }
    void SetMax(double m) override { max = m; }
    void EnableShowNum(bool s) override { showNum = s; }
    std::string describe() const override;
    double cur = 0, max = 0;
    bool showNum = true;
};

class HRatioBar : public HControl<UiRatioBar> {
public:
    // Seconds the take effect plays before the host reports its end (our choice).
    static constexpr double kTakeEffectTime = 1.0;
    using HControl::HControl;
    void SetRation(double r) override { ratio = r; }
    // Playing again while the effect runs starts the time over, so two overlapping plays report
    // one end.
    void PlayeEffect() override { effectLeft = kTakeEffectTime; }
    void tick(double dt) override;
    std::string describe() const override;
    double ratio = 0;
    double effectLeft = -1;  // -1: no take effect playing
};

class HLoadingBar : public HControl<UiLoadingBar> {
public:
    using HControl::HControl;
    // The three images are joined into one string with commas, "a,b,c"; an empty one still leaves
    // its comma.
    void SetSymbols(std::string_view bg, std::string_view bar, std::string_view tail) override {
        symbols = std::string(bg) + "," + std::string(bar) + "," + std::string(tail);
    }
    void SetLifeTime(double s) override { lifeTime = s; }
    // The elapsed time starts at 0 on each entry. With lifeTime left at 0, the first tick already
    // ends the loading.
    void EnterLoadingState() override { loading = true; elapsed = 0; }
    // Stops the loading without raising OnLoadingOver; only a tick that reaches lifeTime raises
    // it.
    void Reset() override { loading = false; elapsed = 0; }
    void tick(double dt) override;
    std::string describe() const override;
    double lifeTime = 0, elapsed = 0;
    bool loading = false;
    std::string symbols;
};

// Life time runs first, then the cool-down; the item is active (usable) when neither runs.
class HCooldownMask : public HControl<UiCooldownMask> {
public:
    // Idle is the resting phase, in which tick does nothing; left counts down in the other two.
    enum class Phase { Idle, Life, Cooldown };
    using HControl::HControl;
    void SetLifeTime(double s) override { lifeTime = s; }
    void SetCdTime(double s) override { cdTime = s; }
    void SetGroup(double g) override { group = g; }
    void SetIndex(double i) override { index = i; }
    void EnterLifeTime() override;
    void EnterCdState() override;
    // Goes quietly to Idle from either phase, skipping a cool-down still to come. The event is
    // raised by tick after this call, so ending by hand or through Reset raises nothing.
    void EndLife() override { phase = Phase::Idle; left = 0; }
    // Depends on the phase alone; whether the item is enabled is a separate flag that the timers
    // do not touch.
    bool IsItemActive() override { return phase == Phase::Idle; }
    void EnableItem(bool e) override { enabled = e; }
    bool IsItemEnable() override { return enabled; }
    void Reset() override { EndLife(); }
    void tick(double dt) override;
    std::string describe() const override;
    // left holds the seconds remaining in the current phase. It is filled from lifeTime or cdTime
    // on entry, so changing those during a phase takes effect at the next entry.
    double lifeTime = 0, cdTime = 0, group = 0, index = 0, left = 0;
    Phase phase = Phase::Idle;
    bool enabled = true;
};

// Nothing here runs with time: type, size and speed are only stored, and the two flags change when
// the caller sets them. In describe, ended wins over started, so a bar with both set reads "full".
class HMaskBar : public HControl<UiMaskBar> {
public:
    using HControl::HControl;
    void SetMaskType(double t) override { type = t; }
    void SetMaskBarSize(double w, double h) override { width = w; height = h; }
    void SetSpeed(double s) override { speed = s; }
    void EnableStartBar(bool s) override { started = s; }
    void BeEndMask(bool e) override { ended = e; }
    void ResetMask() override { started = false; ended = false; }
    std::string describe() const override;
    double type = 0, width = 0, height = 0, speed = 0;
    bool started = false, ended = false;
};

// Holds the last ratio it was given, without limiting it to a range.
class HSlider : public HControl<UiSlider> {
public:
    using HControl::HControl;
    void SetRatio(double r) override { ratio = r; }
    std::string describe() const override;
    double ratio = 0;
};

}  // namespace ck::headless
