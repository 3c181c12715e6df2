// Buttons, texts, numbers and star strips.
#pragma once

#include <string>
#include <vector>

#include "headless/ui/controls_base.h"

namespace ck::headless {

// Three separate things decide how a button stands: the pressed state, the gray look and the
// shared usable flag. Setting one leaves the others alone, so a button can look gray and still be
// active.
class HButton : public HControl<UiButton> {
public:
    using HControl::HControl;
    double GetButtonState() override { return state; }
    void SetButtonState(double s) override { state = s; }
    void SetMouseDownSymbol(std::string_view image) override { downImage = std::string(image); }
    void TurnGrayState(bool g) override { gray = g; }
    // Reads the flag that SetDisable writes, where true means usable: SetDisable(false) makes this
    // return false. The gray look has no part in it.
    bool IsActive() override { return st.usable; }
    void EnableChangeDisableColor(bool change) override { greyColours = change; }
    void LoadAnimation(std::string_view path) override { animationPath = std::string(path); }
    std::string describe() const override;
    double state = 0;  // 1 once pressed, until the logic sets it back
    bool gray = false;
    bool greyColours = true;  // false: greyed, it keeps its own colours
    std::string downImage;
    std::string animationPath;
};

// The check changes only through SetCheck, and describe names both states, so an unchecked box
// still adds text to the screen.
class HCheckButton : public HControl<UiCheckButton> {
public:
    using HControl::HControl;
    void SetCheck(bool c) override { checked = c; }
    bool IsCheck() override { return checked; }
    void SetSymbol(std::string_view s, std::string_view b) override { small = s; big = b; }
    std::string describe() const override { return checked ? "checked" : "unchecked"; }
    bool checked = false;
    std::string small, big;
};

// A text control whose setters all end in setText, each replacing the whole text rather than
// adding to it. They differ in which parts count as keys, shown in braces, and which as literals.
class HStatic : public HControl<UiStatic> {
public:
    using HControl::HControl;
    void SetText(std::string_view key) override;
    void SetString(const Value& literal) override;
    void SplicingString(std::string_view k1, std::string_view k2) override;
    void SplicingStringText(std::string_view k, std::string_view t) override;
    void SplicingStringTextKey(std::string_view t, std::string_view k) override;
    // Empties both the raw and the shown text, as Clear does; font, alignment and animation
    // settings stay.
    void SetNullString() override { setText("", ""); }
    void SetFontSize(double s) override { fontSize = s; }
    void SetAlign(double h, double v) override { alignH = h; alignV = v; }
    void SetColorModel(double m) override { colorModel = m; }
    // The image (or animation) plays again from its start; what it shows stays.
    void Reset() override { ++restarts; }
    void Clear() override { setText("", ""); }
    void SetAniScale(double sx, double sy) override { aniScaleX = sx; aniScaleY = sy; }
    void SetAniEndScale(double s) override { aniEndScale = s; }
    void LoadAnimation(std::string_view path) override { animationPath = std::string(path); }
    // The scales start at 1, which leaves the size unchanged; the other settings start at 0.
    double fontSize = 0, alignH = 0, alignV = 0, colorModel = 0, aniScaleX = 1, aniScaleY = 1, aniEndScale = 1;
    std::string animationPath;
    // Counts the calls to Reset, since a restart changes nothing else in the control's state.
    int restarts = 0;
};

// Stores the scrolling settings without moving the text: there is no tick here, and offset changes
// only when FontReset puts it back to origin.
class HScrollText : public HControl<UiScrollText> {
public:
    using HControl::HControl;
    void SetText(std::string_view key) override;
    // Takes the origin as it is now, so a new SetOrigFontPos shows in offset only after the next
    // FontReset.
    void FontReset() override { offset = origin; }
    void SetFontSpeed(double s) override { speed = s; }
    void SetOrigFontPos(double o) override { origin = o; }
    void SetAlign(double h, double v) override { alignH = h, alignV = v; }
    double speed = 0, origin = 0, offset = 0, alignH = 0, alignV = 0;
};

// Keeps the value twice, as a number for reading back and as formatted text for the screen.
// SetNumber writes both, so assigning number directly would leave the shown text behind.
class HNumber : public HControl<UiNumber> {
public:
    using HControl::HControl;
    void SetNumber(double n) override;
    void SetOffsetDir(double d) override { offsetDir = d; }
    void SetFigureScale(double s) override { scale = s; }
    void DisableEffect(bool d) override { effectDisabled = d; }
    double number = 0, offsetDir = 0, scale = 1;
    bool effectDisabled = false;
};

// The symbol lists only grow, as there is no call here to empty them; the grade is independent of
// how many symbols were added.
class HGradeStars : public HControl<UiGradeStars> {
public:
    using HControl::HControl;
    void AddGradeSymbol(std::string_view image) override { gradeSymbols.emplace_back(image); }
    void AddSymbol(std::string_view image, std::string_view bg) override {
        // Image and background go into one entry as "image/bg", so each call adds one element and
        // the pairs stay together.
        symbols.emplace_back(std::string(image) + "/" + std::string(bg));
    }
    void LoadAnimation(std::string_view path) override { animationPath = std::string(path); }
    void SetGrade(double g) override { grade = g; }
    void SetOldTime(double t) override { oldTime = t; }
    std::string describe() const override;
    double grade = 0, oldTime = 0;
    std::vector<std::string> gradeSymbols, symbols;
    std::string animationPath;
};

// An ordered strip of item images; describe lists them in the order they were added, repeats
// included: "items a a b".
class HItemStars : public HControl<UiItemStars> {
public:
    using HControl::HControl;
    // Drops the items only; background, count and width keep their values for the next filling.
    void Clear() override { symbols.clear(); }
    // The count comes from the caller and is not tied to the number of symbols held.
    void SetBackground(double c, std::string_view image) override { count = c; background = image; }
    void AddItemSymbol(std::string_view image) override { symbols.emplace_back(image); }
    void SetAnimationWidth(double w) override { width = w; }
    std::string describe() const override;
    double count = 0, width = 0;
    std::string background;
    std::vector<std::string> symbols;
};

}  // namespace ck::headless
