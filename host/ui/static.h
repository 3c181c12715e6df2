// Texts, images and drawn numbers.
#pragma once

#include "host/ui/control.h"

namespace ck {

// The setter depends on what the caller holds: a text-table key, a literal or number, or two parts
// to be joined. Only the Value overload of text input accepts a number.
class UiStatic : public UiControl {
public:
    static constexpr UiKind kKind = UiKind::Static;
    virtual void SetText(std::string_view key) = 0;       // a text-table key
    // A text-table key passed here counts as literal text, so keys go through SetText instead.
    virtual void SetString(const Value& literal) = 0;     // a literal string or a number
    virtual void SplicingString(std::string_view key1, std::string_view key2) = 0;
    virtual void SplicingStringText(std::string_view key, std::string_view text) = 0;
    // Takes the literal first and the key second, the reverse of SplicingStringText. Both
    // parameters are string views, so the compiler won't notice swapped arguments.
    virtual void SplicingStringTextKey(std::string_view text, std::string_view key) = 0;
    virtual void SetNullString() = 0;
    virtual void SetFontSize(double size) = 0;
    virtual void SetAlign(double h, double v) = 0;
    virtual void SetColorModel(double model) = 0;
    virtual void Reset() = 0;
    virtual void Clear() = 0;
    virtual void SetAniScale(double sx, double sy) = 0;
    virtual void SetAniEndScale(double s) = 0;
    // PlayAnimation takes only a repeat count and no path, so the animation file is chosen here.
    virtual void LoadAnimation(std::string_view path) = 0;
};

// A scrolling text field (credits).
class UiScrollText : public UiControl {
public:
    static constexpr UiKind kKind = UiKind::ScrollText;
    // Takes a key; unlike UiStatic, this class has no setter for literal text.
    virtual void SetText(std::string_view key) = 0;
    virtual void FontReset() = 0;
    virtual void SetFontSpeed(double speed) = 0;
    virtual void SetOrigFontPos(double offset) = 0;
    virtual void SetAlign(double h, double v) = 0;
};

// A number drawn with digit images.
class UiNumber : public UiControl {
public:
    // Digit images and texts are separate kinds: UiKindIsA(Static, Number) is false, so a UiStatic
    // can't be fetched as a UiNumber.
    static constexpr UiKind kKind = UiKind::Number;
    virtual void SetNumber(double n) = 0;
    virtual void SetOffsetDir(double dir) = 0;
    virtual void SetFigureScale(double scale) = 0;
    virtual void DisableEffect(bool disable) = 0;
};

// The star-grade strip of the result screens.
class UiGradeStars : public UiControl {
public:
    static constexpr UiKind kKind = UiKind::GradeStars;
    virtual void AddGradeSymbol(std::string_view image) = 0;
    virtual void AddSymbol(std::string_view image, std::string_view background) = 0;
    virtual void LoadAnimation(std::string_view path) = 0;
    virtual void SetGrade(double grade) = 0;
    virtual void SetOldTime(double t) = 0;
};

// A row of repeated item images.
class UiItemStars : public UiControl {
public:
    static constexpr UiKind kKind = UiKind::ItemStars;
    virtual void Clear() = 0;
    // The count goes with the background image; AddItemSymbol takes one image per call and no
    // count.
    virtual void SetBackground(double count, std::string_view image) = 0;
    virtual void AddItemSymbol(std::string_view image) = 0;
    virtual void SetAnimationWidth(double width) = 0;
};

}  // namespace ck
