/*
 * Counts the timed controls down or up by the dt each tick receives, and gives each control's
 * state as the short text of describe. A timer that runs out puts its control back at rest before
 * it calls out, so a handler that starts the same control again does not have its new state
 * overwritten.
 */
#include "headless/ui/controls_bars.h"

#include "headless/ui/window_system.h"

namespace ck::headless {

namespace {
std::string Num(double n) { return FormatNumber(n); }
}  // namespace

std::string HProgressBar::describe() const { return Num(cur) + "/" + Num(max); }

void HRatioBar::tick(double dt) {
    if (effectLeft < 0) return;
    effectLeft -= dt;
    if (effectLeft <= 0) {
        // Exactly 0 would pass the guard above and report the end again: ticks of 0.5 bring 1.0 to
        // 0.
        effectLeft = -1;
        ws_.callFunction("AddCrystalEnd", {});
    }
}

std::string HRatioBar::describe() const { return "ratio " + Num(ratio) + (effectLeft >= 0 ? " taking" : ""); }

void HLoadingBar::tick(double dt) {
    if (!loading) return;
    elapsed += dt;
    if (elapsed >= lifeTime) {
        loading = false;
        Value a[] = {Value(&ui())};
        ws_.raiseFor(*this, "OnLoadingOver", a);
    }
}

std::string HLoadingBar::describe() const {
    return loading ? "loading " + Num(elapsed) + "/" + Num(lifeTime) : "";
}

void HCooldownMask::EnterLifeTime() {
    phase = Phase::Life;
    left = lifeTime;
}

void HCooldownMask::EnterCdState() {
    phase = Phase::Cooldown;
    left = cdTime;
}

void HCooldownMask::tick(double dt) {
    if (phase == Phase::Idle) return;
    left -= dt;
    if (left > 0) return;
    // The overshoot is dropped: with 0.2 left and a dt of 0.5, the cool-down still starts at the
    // full cdTime. Without a cool-down the event comes as soon as the life time ends.
    if (phase == Phase::Life && cdTime > 0) return EnterCdState();
    EndLife();
    Value a[] = {Value(&ui())};
    ws_.raiseFor(*this, "OnCdTimeOver", a);
}

std::string HCooldownMask::describe() const {
    switch (phase) {
        case Phase::Life: return "in use " + Num(left);
        case Phase::Cooldown: return "cooling " + Num(left);
        default: return "";
    }
}

std::string HMaskBar::describe() const { return ended ? "full" : started ? "filling" : ""; }
std::string HSlider::describe() const { return "ratio " + Num(ratio); }

}  // namespace ck::headless
