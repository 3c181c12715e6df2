#pragma once

#include "control.h"

namespace ck {

class UiStatic : public UiControl {
public:
    static constexpr UiKind kKind = UiKind::Static;
    virtual void SetText(std::string_view key) = 0;       // a text-table key
    virtual void SetString(const Value& literal) = 0;     // a literal string or a number
    virtual void SplicingString(std::string_view key1, std::string_view key2) = 0;
    virtual void SplicingStringText(std::string_view key, std::string_view text) = 0;
    virtual void SplicingStringTextKey(std::string_view text, std::string_view key) = 0;
    virtual void SetNullString() = 0;
    virtual void SetFontSize(double size) = 0;
    virtual void SetAlign(double h, double v) = 0;
    virtual void SetColorModel(double model) = 0;
    virtual void Reset() = 0;
    virtual void Clear() = 0;
    virtual void SetAniScale(double sx, double sy) = 0;
    virtual void SetAniEndScale(double s) = 0;
    virtual void LoadAnimation(std::string_view path) = 0;
};

}  // namespace ck
