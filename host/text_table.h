/*
 * An abstract interface through which game logic sizes a row and its columns, then fills it with
 * keyed text, Value text or images. The finished row goes to UiTextTableBox::AddTextTableRef as a
 * TextTable reference.
 */
#pragma once

#include <string_view>

#include "host/value.h"

namespace ck {

// A formatted row shown once added to a UiTextTableBox.
class TextTable : public HostObject {
public:
    virtual void SetSize(double rows, double columns) = 0;
    virtual void SetFontSize(double size) = 0;
    virtual void SetColumRatio(double column, double share) = 0;
    virtual void SetCaption(std::string_view name) = 0;
    virtual void SetFontColor(double column, double r, double g, double b) = 0;
    virtual void AddFontStr(std::string_view key, double a, double b, double c) = 0;
    virtual void AddFontText(const Value& text, double a, double b, double c) = 0;
    virtual void AddSymbol(std::string_view image, double sx, double sy) = 0;
};

}  // namespace ck
