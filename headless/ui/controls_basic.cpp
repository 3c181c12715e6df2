/*
 * Builds the two forms of a text that setText takes, the raw one as given and the shown one with
 * its keys in braces, so that a key can be told from a literal on screen. It also holds the
 * searches through the control tree: down to a named child and up to the enclosing window.
 */
#include "headless/ui/controls_basic.h"

#include "headless/ui/window_system.h"

namespace ck::headless {

namespace {
std::string Key(std::string_view k) { return "{" + std::string(k) + "}"; }
std::string Num(double n) { return FormatNumber(n); }
}  // namespace

HNode* HNode::find(std::string_view child) const {
    // Kinds that hold no controls return null here. Only direct children are searched, and the
    // first of two equal names wins.
    if (const auto* kids = children())
        for (const auto& c : *kids)
            if (c.name == child) return c.node.get();
    return nullptr;
}

HNode& HNode::ownerWindow() {
    // Starting at the parent gives a nested window the window around it, not itself.
    for (HNode* n = parent; n; n = n->parent)
        if (UiKindIsA(n->kind(), UiKind::Window)) return *n;
    // Without a window above, the node answers for itself, so the reference is valid for a root
    // too.
    return *this;
}

std::string HButton::describe() const {
    std::string out;
    if (state != 0) out = "pressed";
    if (gray) out += out.empty() ? "gray" : " gray";
    return out;
}

void HStatic::SetText(std::string_view key) { setText(std::string(key), Key(key)); }
void HStatic::SetString(const Value& literal) { setText(literal.toString(), literal.toString()); }
void HStatic::SplicingString(std::string_view k1, std::string_view k2) {
    setText(std::string(k1) + std::string(k2), Key(k1) + Key(k2));
}
// Key first, then literal: "gold" and "5" give the raw text "gold5" and the shown text "{gold}5".
void HStatic::SplicingStringText(std::string_view k, std::string_view t) {
    setText(std::string(k) + std::string(t), Key(k) + std::string(t));
}
void HStatic::SplicingStringTextKey(std::string_view t, std::string_view k) {
    setText(std::string(t) + std::string(k), std::string(t) + Key(k));
}

void HScrollText::SetText(std::string_view key) { setText(std::string(key), Key(key)); }

void HNumber::SetNumber(double n) {
    number = n;
    setText(Num(n), Num(n));
}

std::string HGradeStars::describe() const { return "grade " + Num(grade); }

std::string HItemStars::describe() const {
    std::string out = "items";
    for (const auto& s : symbols) out += " " + s;
    return out;
}

}  // namespace ck::headless
