/*
 * Keeps the state of tables, lists and tab controls and answers calls on them. A table pairs a
 * data row with a row window made by the WindowSystem, and adding a row ends by raising Init on
 * the row's template. A list is refilled in one go from the system's listSource and reuses its
 * entry nodes. Lookups that must return a reference log an error for a bad index or name and hand
 * back a spare object, while the helpers row and label return null so their callers can ignore the
 * call.
 */
#include "headless/ui/controls_tables.h"

#include "headless/ui/window_system.h"

namespace ck::headless {

namespace {
std::string Num(double n) { return FormatNumber(n); }
}  // namespace

void HTableItem::SetFont(const Value& text) { setText(text.toString(), text.toString()); }

void ShiftRects(HNode& node, double dx, double dy) {
    node.rect.x += dx;
    node.rect.y += dy;
    if (auto* kids = node.children())
        for (auto& k : *kids) ShiftRects(*k.node, dx, dy);
    // HTable keeps its row windows in `pool` and does not override children(), so without this
    // walk the rows would stay behind when their window moves.
    if (node.kind() == UiKind::Table)
        for (auto& row : static_cast<HTable&>(node).pool) ShiftRects(*row, dx, dy);
}

std::string HTableItem::describe() const {
    std::string out;
    if (hasCost) out = "cost " + Num(cost);
    if (hasFriendly) out += (out.empty() ? "" : " ") + std::string("friendly ") + Num(friendlyCur) + "/" + Num(friendlyMax);
    return out;
}

HTable::Row* HTable::row(double index) {
    // The size is made signed before 1 is taken off: an empty table then gives an upper bound of
    // -1, where size_t would wrap to a huge number.
    const auto i = WholeIn(index, 0, static_cast<long long>(rows.size()) - 1);
    return i ? &rows[static_cast<size_t>(*i)] : nullptr;
}

void HTable::AddItem(std::string_view templ, std::string_view category, std::string_view name, const Value& element) {
    size_t i = rows.size();
    HTableItem& item = ws_.makeRow(*this, templ, i);
    // The row is stored before Init is raised, so a handler can already find it by index or name.
    // `item` stays valid while `rows` grows because the window lives outside that vector.
    rows.push_back({std::string(templ), std::string(category), std::string(name), element, true, &item});
    Value a[] = {Value(static_cast<UiControl*>(&item))};
    ws_.raise(templ, "Init", a);
}

UiTableItem& HTable::GetItem(double index) {
    if (Row* r = row(index)) return *r->item;
    ws_.error("table " + st.window + "." + st.name + " has no row " + Num(index));
    return ws_.makeRow(*this, "", pool.size());
}

UiTableItem& HTable::GetItemByName(std::string_view name) {
    for (auto& r : rows)
        if (r.name == name) return *r.item;
    ws_.error("table " + st.window + "." + st.name + " has no row named " + std::string(name));
    return ws_.makeRow(*this, "", pool.size());
}

void HTable::GetItemData(double index) {
    Row* r = row(index);
    if (!r) {
        ws_.error("table " + st.window + "." + st.name + " has no row " + Num(index));
        return;
    }
    // `r` points into `rows` and is not read after the raise, since a handler that adds or clears
    // rows would leave it dangling.
    Value a[] = {Value(&ui()), Value(r->category), Value(r->name), r->element};
    ws_.raiseFor(*this, "OnGetItemData", a);
}

std::string HTable::GetItemDataName(double index) {
    Row* r = row(index);
    return r ? r->name : std::string();
}

void HTable::ReplaceItemDataName(double index, std::string_view name) {
    if (Row* r = row(index)) r->name = std::string(name);
}

double HTable::OnSelectByName(std::string_view name) {
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].name == name) {
            // With rows a, b and c, the name c stores and returns 2. A miss returns -1 and leaves
            // the earlier selection as it was.
            selected = static_cast<double>(i);
            return selected;
        }
    return -1;
}

void HTable::EnableItem(double index, bool enable) {
    if (Row* r = row(index)) {
        r->enabled = enable;
        r->item->st.usable = enable;
    }
}

// Rows are built by element and in catalogue order, which is the order kept here;
// reordering would also move the row windows off the names their index gives them.
void HTable::StaffOder(double) {}

void HTable::ClearItem() {
    // Rows hold raw pointers to the pooled windows, so they go before the windows are retired.
    rows.clear();
    ws_.retireRows(pool);
    selected = -1;
    scroll = 0;
}

std::string HTable::describe() const {
    std::string out = Num(static_cast<double>(rows.size())) + " rows";
    if (selected >= 0) out += ", selected " + Num(selected);
    if (scroll > 0) out += ", row " + Num(scroll) + " in view";
    return out;
}

void HListItem::SelectItem() {
    // A stray made by HList::GetItemByName has no list, so selecting it does nothing.
    if (list) list->selected = index;
}

std::string HListItem::describe() const {
    std::string out = equipped ? "equipped" : "";
    if (!saleOut.empty()) out += (out.empty() ? "" : " ") + std::string("sold out");
    return out;
}

// Replaces the contents instead of appending. If five nodes exist and three keys arrive, the first
// three are renamed and reset, the last two are hidden and `count` becomes 3. Without a listSource
// the list ends up empty.
void HList::AddItem(std::string_view category, double element) {
    std::vector<std::string> keys;
    if (ws_.listSource) keys = ws_.listSource(category, element);
    count = 0;
    selected = -1;
    first = 0;
    for (const auto& key : keys) {
        if (count < items.size()) {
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
        li.equipped = false;
        li.saleOut.clear();
        li.st.visible = true;
        ++count;
    }
    for (size_t i = count; i < items.size(); ++i) items[i].node->st.visible = false;
}

UiListItem& HList::GetItem(double index) {
    if (index >= 0 && index < static_cast<double>(count))
        return static_cast<HListItem&>(*items[static_cast<size_t>(ClampWhole(index, 0, static_cast<long long>(count) - 1))].node);
    ws_.error("list " + st.window + "." + st.name + " has no entry " + Num(index));
    // The empty name keeps GetItemByName from logging a second error for the same call; it
    // normally matches no entry and yields a stray.
    return GetItemByName("");
}

UiListItem& HList::GetItemByName(std::string_view name) {
    for (size_t i = 0; i < count; ++i)
        if (items[i].name == name) return static_cast<HListItem&>(*items[i].node);
    if (!name.empty()) ws_.error("list " + st.window + "." + st.name + " has no entry " + std::string(name));
    auto node = std::make_unique<HListItem>(ws_, std::string(name), st.window);
    auto& ref = *node;
    strays.push_back(std::move(node));
    return ref;
}

std::string HList::describe() const {
    std::string out = Num(static_cast<double>(count)) + " entries";
    if (selected >= 0) out += ", selected " + Num(selected);
    return out;
}

// The range test is negated so that NaN, which fails both comparisons, also gives null. An empty
// label list is turned away here too.
HTabControl::Label* HTabControl::label(double index) {
    // A part index is cut to a whole number, as the tab control reads it.
    if (!(index >= 0 && index < static_cast<double>(labels.size()))) return nullptr;
    return &labels[static_cast<size_t>(ClampWhole(index, 0, static_cast<long long>(labels.size()) - 1))];
}

void HTabControl::SetTitle(double index, const Value& text) {
    if (Label* l = label(index)) l->title = text.toString();
}

void HTabControl::OnSelectLable(double index) { ws_.chooseLabel(*this, index, false); }
void HTabControl::CloseLable() { ws_.closeLabel(*this); }

void HTabControl::DisAbleItem(double index, bool usable) {
    if (Label* l = label(index)) l->usable = usable;
}

std::string HTabControl::describe() const {
    std::string out = "tabs";
    for (size_t i = 0; i < labels.size(); ++i) {
        const auto& l = labels[i];
        // With an untitled label A and a current, unusable label titled Bag, the result is "tabs A
        // *Bag(grey)".
        out += " " + std::string(static_cast<double>(i) == current ? "*" : "") + (l.title.empty() ? l.name : l.title);
        if (!l.usable) out += "(grey)";
    }
    return out;
}

}  // namespace ck::headless
