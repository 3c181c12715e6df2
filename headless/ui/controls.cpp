/*
 * Keeps the state of the UI controls without drawing anything. Setters store values on the node,
 * and describe() turns that state into a short text. Timed controls count down in tick(dt) and
 * report their end through ws_, which also carries row events and errors to the rest of the UI.
 * Tables and lists build child nodes on demand. Their lookups by index or name must return a
 * reference, so a failed lookup reports an error and hands out a spare item.
 */
#include "headless/ui/controls.h"

#include "headless/sim/entities.h"
#include "headless/ui/window_system.h"

namespace ck::headless {

namespace {
// The braces tell a text key from literal text in the displayed form: key gold becomes {gold}.
std::string Key(std::string_view k) { return "{" + std::string(k) + "}"; }
std::string Num(double n) { return FormatNumber(n); }
}  // namespace

// Looks at direct children only, and the first match wins. The pointer is borrowed from the child
// entry, which owns the node.
HNode* HNode::find(std::string_view child) const {
    if (const auto* kids = children())
        for (const auto& c : *kids)
            if (c.name == child) return c.node.get();
    return nullptr;
}

// The search starts at the parent, so a window inside another window gets the outer one. With no
// window above it the node returns itself, whatever its kind.
HNode& HNode::ownerWindow() {
    for (HNode* n = parent; n; n = n->parent)
        if (UiKindIsA(n->kind(), UiKind::Window)) return *n;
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
// The raw form joins both parts bare and the displayed form marks only the keys: a and b give "ab"
// and "{a}{b}". The two variants below leave their literal part unbraced.
void HStatic::SplicingString(std::string_view k1, std::string_view k2) {
    setText(std::string(k1) + std::string(k2), Key(k1) + Key(k2));
}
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

std::string HProgressBar::describe() const { return Num(cur) + "/" + Num(max); }

void HRatioBar::tick(double dt) {
    // A negative effectLeft means no effect is running, so exactly 0 still counts as running and
    // ends on the next tick.
    if (effectLeft < 0) return;
    effectLeft -= dt;
    if (effectLeft <= 0) {
        // Reset before the call, so an effect started from within AddCrystalEnd is not wiped out
        // afterwards.
        effectLeft = -1;
        ws_.callFunction("AddCrystalEnd", {});
    }
}

std::string HRatioBar::describe() const { return "ratio " + Num(ratio) + (effectLeft >= 0 ? " taking" : ""); }

void HLoadingBar::tick(double dt) {
    if (!loading) return;
    elapsed += dt;
    if (elapsed >= lifeTime) {
        // Cleared before the event so that a handler which starts loading again keeps its flag,
        // and so that one load reports its end once.
        loading = false;
        Value a[] = {Value(&ownerWindow().ui())};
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
    // At most one phase change happens per tick, and time past the end is dropped: with 0.5 left,
    // a dt of 0.7 and a cdTime of 5, the cooldown starts at 5, not 4.8. Without a positive cdTime
    // the cooldown phase is skipped.
    if (phase == Phase::Life && cdTime > 0) EnterCdState();
    else EndLife();
}

std::string HCooldownMask::describe() const {
    switch (phase) {
        case Phase::Life: return "in use " + Num(left);
        case Phase::Cooldown: return "cooling " + Num(left);
        default: return "";
    }
}

// A finished bar may still have started set, so ended is tested first.
std::string HMaskBar::describe() const { return ended ? "full" : started ? "filling" : ""; }
std::string HSlider::describe() const { return "ratio " + Num(ratio); }

void HTableItem::SetFont(const Value& text) { setText(text.toString(), text.toString()); }

std::string HTableItem::describe() const {
    std::string out;
    if (hasCost) out = "cost " + Num(cost);
    if (hasFriendly) out += (out.empty() ? "" : " ") + std::string("friendly ") + Num(friendlyCur) + "/" + Num(friendlyMax);
    return out;
}

// With no rows the upper bound is -1, which leaves an empty range and gives null. The pointer goes
// into the rows vector, so do not keep it across AddItem or ClearItem.
HTable::Row* HTable::row(double index) {
    const auto i = WholeIn(index, 0, static_cast<long long>(rows.size()) - 1);
    return i ? &rows[static_cast<size_t>(*i)] : nullptr;
}

void HTable::AddItem(std::string_view templ, std::string_view category, std::string_view name, const Value& element) {
    size_t i = rows.size();
    HTableItem& item = ws_.makeRow(*this, templ, i);
    rows.push_back({std::string(templ), std::string(category), std::string(name), element, true, &item});
    Value a[] = {Value(static_cast<UiControl*>(&item))};
    // Raised last, once the row is in rows, so an Init handler can already reach it by index or
    // name. The event goes to the template's name, not to the table's.
    ws_.raise(templ, "Init", a);
}

UiTableItem& HTable::GetItem(double index) {
    if (Row* r = row(index)) return *r->item;
    ws_.error("table " + st.window + "." + st.name + " has no row " + Num(index));
    // The spare item is not entered in rows, so changes made to it do not show up in the table's
    // data.
    return ws_.makeRow(*this, "", pool.size());
}

UiTableItem& HTable::GetItemByName(std::string_view name) {
    for (auto& r : rows)
        if (r.name == name) return *r.item;
    ws_.error("table " + st.window + "." + st.name + " has no row named " + std::string(name));
    return ws_.makeRow(*this, "", pool.size());
}

// Returns nothing itself: the row's category, name and element reach the caller through the
// OnGetItemData handler, after the owning window.
void HTable::GetItemData(double index) {
    Row* r = row(index);
    if (!r) {
        ws_.error("table " + st.window + "." + st.name + " has no row " + Num(index));
        return;
    }
    Value a[] = {Value(&ownerWindow().ui()), Value(r->category), Value(r->name), r->element};
    ws_.raiseFor(*this, "OnGetItemData", a);
}

std::string HTable::GetItemDataName(double index) {
    Row* r = row(index);
    return r ? r->name : std::string();
}

void HTable::ReplaceItemDataName(double index, std::string_view name) {
    if (Row* r = row(index)) r->name = std::string(name);
}

// With duplicate names the first row is selected; an unknown name leaves the selection as it was.
void HTable::OnSelectByName(std::string_view name) {
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].name == name) {
            selected = static_cast<double>(i);
            return;
        }
}

void HTable::EnableItem(double index, bool enable) {
    if (Row* r = row(index)) {
        r->enabled = enable;
        r->item->st.usable = enable;
    }
}

void HTable::ClearItem() {
    // Rows hold plain pointers to their items, so they go before the pool's items are retired.
    rows.clear();
    ws_.retireRows(pool);
    selected = -1;
    scroll = 0;
}

std::string HTable::describe() const {
    std::string out = Num(static_cast<double>(rows.size())) + " rows";
    if (selected >= 0) out += ", selected " + Num(selected);
    return out;
}

void HListItem::SelectItem() {
    // The spare entries made by GetItemByName are not given a list, so selecting one does nothing.
    if (list) list->selected = index;
}

std::string HListItem::describe() const {
    std::string out = equipped ? "equipped" : "";
    if (!saleOut.empty()) out += (out.empty() ? "" : " ") + std::string("sold out");
    return out;
}

// Replaces the whole content rather than appending: the keys come from listSource, and without one
// the list ends up empty. Nodes are reused: going from 5 entries to 3 renames the first three,
// hides the other two and sets count to 3, while items keeps its size of 5.
void HList::AddItem(std::string_view category, double element) {
    std::vector<std::string> keys;
    if (ws_.listSource) keys = ws_.listSource(category, element);
    count = 0;
    selected = -1;
    for (const auto& key : keys) {
        if (count < items.size()) {
            // The name is held both in the child entry, which lookups compare, and in the node's
            // own state, so both must change together.
            items[count].name = key;
            items[count].node->st.name = key;
        } else {
            auto node = std::make_unique<HListItem>(ws_, key, st.window);
            node->parent = this;
            node->list = this;
            items.push_back({key, std::move(node)});
        }
        auto& li = static_cast<HListItem&>(*items[count].node);
        li.index = static_cast<double>(count);
        // A reused node still carries the marks of its former entry, so they are cleared here.
        li.equipped = false;
        li.saleOut.clear();
        li.st.visible = true;
        ++count;
    }
    for (size_t i = count; i < items.size(); ++i) items[i].node->st.visible = false;
}

UiListItem& HList::GetItem(double index) {
    // The limit is count, not items.size(), because hidden nodes lie past count. NaN fails the
    // comparison and is treated as a missing entry.
    if (index >= 0 && index < static_cast<double>(count))
        return static_cast<HListItem&>(*items[static_cast<size_t>(ClampWhole(index, 0, static_cast<long long>(count) - 1))].node);
    ws_.error("list " + st.window + "." + st.name + " has no entry " + Num(index));
    // The error is already reported; an empty name keeps GetItemByName from reporting a second
    // one.
    return GetItemByName("");
}

UiListItem& HList::GetItemByName(std::string_view name) {
    for (size_t i = 0; i < count; ++i)
        if (items[i].name == name) return static_cast<HListItem&>(*items[i].node);
    if (!name.empty()) ws_.error("list " + st.window + "." + st.name + " has no entry " + std::string(name));
    auto node = std::make_unique<HListItem>(ws_, std::string(name), st.window);
    auto& ref = *node;
    // The list owns the spare entry, so the returned reference outlives this call, and growth of
    // strays does not move the node.
    strays.push_back(std::move(node));
    return ref;
}

std::string HList::describe() const {
    std::string out = Num(static_cast<double>(count)) + " entries";
    if (selected >= 0) out += ", selected " + Num(selected);
    return out;
}

HTabControl::Label* HTabControl::label(double index) {
    // A part index is cut to a whole number, as the tab control reads it.
    if (!(index >= 0 && index < static_cast<double>(labels.size()))) return nullptr;
    // The test above lets a fraction such as 2.5 through for three labels, and it is cut to 2
    // here. NaN has already been refused.
    return &labels[static_cast<size_t>(ClampWhole(index, 0, static_cast<long long>(labels.size()) - 1))];
}

void HTabControl::SetTitle(double index, const Value& text) {
    if (Label* l = label(index)) l->title = text.toString();
}

void HTabControl::DisAbleItem(double index, bool usable) {
    // The flag is stored as given, so despite the method's name true makes the tab usable and
    // false greys it.
    if (Label* l = label(index)) l->usable = usable;
}

std::string HTabControl::describe() const {
    std::string out = "tabs";
    for (size_t i = 0; i < labels.size(); ++i) {
        const auto& l = labels[i];
        // The current tab is marked with a star, and a tab without a title shows its name.
        out += " " + std::string(static_cast<double>(i) == current ? "*" : "") + (l.title.empty() ? l.name : l.title);
        if (!l.usable) out += "(grey)";
    }
    return out;
}

void HMiniMap::PlayAnimation(std::string_view n, double times, const Vector3& pos) {
    // There is one entry per animation name, so playing it again overwrites times and position. An
    // entry whose times is 0 stays in the map but is left out of describe().
    auto& a = animations[std::string(n)];
    a.times = times;
    a.pos = pos;
    ws_.note("minimap", std::string(n) + " " + FormatNumber(times) + " at " + pos.ToString());
}

std::string HMiniMap::describe() const {
    std::string out = sceneBox.empty() ? "" : "box " + sceneBox;
    for (const auto& [n, a] : animations)
        if (a.times != 0) out += (out.empty() ? "" : " ") + std::string("playing ") + n;
    return out;
}

void HChestStrip::Clear() {
    animations.clear();
    items.clear();
    categories.clear();
    values.clear();
    playing.clear();
}

std::string HChestStrip::describe() const {
    std::string out = "chests";
    for (size_t i = 0; i < items.size(); ++i) {
        // Values are keyed by item position; an item without one is shown bare, so gem with 3
        // reads "gemx3" and otherwise "gem".
        auto v = values.find(IntKey(i));
        out += " " + items[i] + (v == values.end() ? "" : "x" + Num(v->second));
    }
    return out;
}

std::string HBundlePanel::GetName(double i) {
    // The cast drops the fraction, so 1.9 reads entry 1. Negative, too large or NaN indexes give
    // an empty name without an error.
    return i >= 0 && i < static_cast<double>(symbols.size()) ? symbols[static_cast<size_t>(i)] : std::string();
}

double HBundlePanel::GetValue(double i) {
    return i >= 0 && i < static_cast<double>(dias.size()) ? dias[static_cast<size_t>(i)] : 0;
}

void HBundlePanel::StopAnimation(double index) {
    // An index of -1 stops all animations; one that is not playing is ignored.
    if (index == -1) playing.clear();
    else playing.erase(IntKey(index));
}

std::string HBundlePanel::describe() const {
    std::string out = "bundle";
    for (const auto& s : symbols) out += " " + s;
    return out + " for " + Num(total);
}

std::string HHelpList::describe() const {
    std::string out;
    for (const auto& e : entries) out += (out.empty() ? "" : "; ") + e;
    return out;
}

std::string HTextTableBox::describe() const {
    std::string out;
    for (TextTable* t : rows) {
        auto* h = dynamic_cast<HTextTable*>(t);
        // The cast gives null for an empty slot as well as for another kind of table, and both are
        // skipped. Rows of a, b and then c read "a | b; c".
        if (!h) continue;
        std::string line;
        for (const auto& c : h->cells) line += (line.empty() ? "" : " | ") + c;
        out += (out.empty() ? "" : "; ") + line;
    }
    return out;
}

}  // namespace ck::headless
