// Windows, table rows, tables, lists and tab controls.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "headless/ui/controls_base.h"

namespace ck::headless {

// Moves a control and everything inside it (rows of tables included) by (dx, dy).
void ShiftRects(HNode& node, double dx, double dy);

// Window behaviour shared by plain windows and table rows, which differ in the interface passed as
// Iface. Members of the base are reached through this-> because the base depends on the template
// parameter and plain names would not be looked up there.
template <class Iface>
class HWindowT : public HControl<Iface> {
public:
    HWindowT(WindowSystem& ws, std::string name, std::string module) : HControl<Iface>(ws, std::move(name), std::move(module)) {}
    UiControl& GetChild(std::string_view name, UiKind kind) override;
    void SetPriority(double layer) override { this->priority = layer; }
    // The value -1 means keep the present time: a show of -1 with a hide of 0.5 changes hideTime
    // alone. The first argument is ignored.
    void SetEffectTime(double, double show, double hide) override {
        if (show != -1) showTime = show;
        if (hide != -1) hideTime = hide;
    }
    void SetState(double s) override { state = s; }
    // A top window's own size (the whole screen unless its layout gives one).
    double GetScreenWidth() override { return this->parent ? kScreenWidth : this->rect.w; }
    double GetScreenHeight() override { return this->parent ? kScreenHeight : this->rect.h; }
    double GetScreenCenterX() override { return centerX; }
    double GetScreenCenterY() override { return centerY; }
    void MoveScreenCenterX(double v) override {
        // The new centre is absolute, but ShiftRects needs an offset, so it must run before
        // centerX is overwritten. Moving from 512 to 600 shifts the window and its contents by 88;
        // repeating the call shifts them by 0.
        ShiftRects(*this, v - centerX, 0);
        centerX = v;
        moved = true;
    }
    void MoveScreenCenterY(double v) override {
        ShiftRects(*this, 0, v - centerY);
        centerY = v;
        moved = true;
    }
    std::string describe() const override {
        return moved ? "at " + FormatNumber(centerX) + "," + FormatNumber(centerY) : std::string();
    }
    void EnableAutoUpdateScreen(bool on) override { autoUpdate = on; }
    std::vector<ChildSlot>* children() override { return &kids; }

    // The first move is measured from these starting centres and not from the rect, so they have
    // to agree with where the layout put the window.
    double showTime = 0, hideTime = 0, state = 0, centerX = 512, centerY = 384;
    bool autoUpdate = true, moved = false;
    std::vector<ChildSlot> kids;
};

using HWindow = HWindowT<UiWindow>;

class HTable;

// A row window with two optional readings. The has flags tell a value of 0 that was set from one
// that was not, so describe() can still report a cost of 0.
class HTableItem : public HWindowT<UiTableItem> {
public:
    using HWindowT::HWindowT;
    void SetFont(const Value& text) override;
    void SetCostValue(double c) override { cost = c; hasCost = true; }
    void SetFriendlyBar(double c, double m) override { friendlyCur = c; friendlyMax = m; hasFriendly = true; }
    std::string describe() const override;
    double cost = 0, friendlyCur = 0, friendlyMax = 0;
    bool hasCost = false, hasFriendly = false;
};

// A table made of two parallel sequences: `rows` holds the data and `pool` owns the windows. A
// position in one stands for the same position in the other, so rows must not be reordered on
// their own.
class HTable : public HControl<UiTable> {
public:
    struct Row {
        std::string templateName, category, name;
        Value element;
        bool enabled = true;
        // Not owned; it points at a window in `pool` and is set by AddItem as the row is created.
        HTableItem* item = nullptr;
    };
    using HControl::HControl;
    void AddItem(std::string_view templ, std::string_view category, std::string_view name,
                 const Value& element) override;
    UiTableItem& GetItem(double index) override;
    UiTableItem& GetItemByName(std::string_view name) override;
    double GetItemNum() override { return static_cast<double>(rows.size()); }
    void GetItemData(double index) override;
    std::string GetItemDataName(double index) override;
    void ReplaceItemDataName(double index, std::string_view name) override;
    // The index is stored as given, with no range check and no event raised; code that needs the
    // row itself goes through row(), which does check.
    void OnSelectItem(double index) override { selected = index; }
    double OnSelectByName(std::string_view name) override;
    void ScrollToSelectItem(double index) override { scroll = index; }
    void EnableItem(double index, bool enable) override;
    void EnableScroll(bool e) override { scrollable = e; }
    // Drops the selection and the scroll position but keeps the rows, unlike ClearItem.
    void Reset() override { selected = -1; scroll = 0; }
    void ClearItem() override;
    void CloseItem() override { selected = -1; }
    void UpdateItemInfo() override {}
    void SetSelectAniCaption(std::string_view n) override { selectCaption = std::string(n); }
    void SetFillMaskExpand(double a, double b) override { maskA = a; maskB = b; }
    void StaffOder(double mode) override;
    std::string describe() const override;

    Row* row(double index);
    std::vector<Row> rows;
    std::vector<std::unique_ptr<HTableItem>> pool;  // the row windows of `rows`, in order
    double selected = -1, scroll = 0, maskA = 0, maskB = 0;
    bool scrollable = true;
    std::string selectCaption;
};

class HList;

class HListItem : public HControl<UiListItem> {
public:
    using HControl::HControl;
    void SelectItem() override;
    void SetEquip(bool e) override { equipped = e; }
    // A non-empty image name also serves as the sold-out mark in describe(), so passing an empty
    // name takes the mark away.
    void SetSaleOut(std::string_view image) override { saleOut = std::string(image); }
    void SetFont(const Value& text) override { caption = text.toString(); }
    void SetCostValue(double c) override { cost = c; }
    std::string describe() const override;
    HList* list = nullptr;
    double index = 0, cost = 0;
    bool equipped = false;
    std::string saleOut, caption;
};

// A list whose nodes outlive a refill: `items` may be longer than the list itself, and the surplus
// nodes are hidden. `first` is the left edge of a view kVisible entries wide.
class HList : public HControl<UiList> {
public:
    using HControl::HControl;
    void AddItem(std::string_view category, double element) override;
    double GetSelect() override { return selected; }
    UiListItem& GetItem(double index) override;
    double GetCount() override { return static_cast<double>(count); }
    UiListItem& GetItemByName(std::string_view name) override;
    // Three entries show at once, one per column: the older tabs' lists start with the
    // range 0 to 2 (our choice of width).
    static constexpr double kVisible = 3;
    double GetFirstVisibleItem() override { return first; }
    // The answer is inclusive. With 7 entries and first 4 it is min(7, 7) - 1 = 6; with 2 entries
    // and first 0 it is min(3, 2) - 1 = 1. An empty list gives 0, not -1.
    double GetLastVisibleItem() override {
        return count == 0 ? 0 : std::min(first + kVisible, static_cast<double>(count)) - 1;
    }
    double GetRealColum() override { return static_cast<double>(count); }
    double GetListRow() override { return kVisible; }
    // 1 one entry toward the start, 0 toward the end; the list stops at both ends.
    void ScrollUnit(double d) override {
        // The furthest start that still fills the view: 7 entries give 4, and 2 entries give 0
        // because max stops the -1. A direction other than 1 counts as a step toward the end.
        const double last = std::max(0.0, static_cast<double>(count) - kVisible);
        first = d == 1 ? std::max(0.0, first - 1) : std::min(last, first + 1);
    }
    void ModifySelect(double i) override { selected = i; }
    void SetListSelect(bool s) override { selectable = s; }
    void StopItemAnimation() override {}
    void EnableMove(bool m) override { movable = m; }
    std::string describe() const override;
    std::vector<ChildSlot>* children() override { return &items; }

    std::vector<ChildSlot> items;  // the first `count` are the list's entries
    std::vector<std::unique_ptr<HListItem>> strays;  // answers to misuse
    // Loops over entries must stop here and not at items.size(), or they would reach hidden
    // leftovers.
    size_t count = 0;
    double selected = -1, first = 0;
    bool selectable = true, movable = true;
};

class HTabControl : public HControl<UiTabControl> {
public:
    // AddLable fills the fields by position, so their order must match its initializer. The title
    // starts empty and describe() falls back to the name until SetTitle gives one.
    struct Label {
        std::string name, chosen, other, page;
        std::string title;
        bool usable = true;
    };
    using HControl::HControl;
    void AddLable(std::string_view n, std::string_view c, std::string_view o, std::string_view m) override {
        labels.push_back({std::string(n), std::string(c), std::string(o), std::string(m), {}, true});
    }
    void AddNullLable(std::string_view n) override { labels.push_back({std::string(n), {}, {}, {}, {}, true}); }
    void SetTitle(double index, const Value& text) override;
    void SetTitleSize(double s) override { titleSize = s; }
    void SetTitleColor(double r, double g, double b) override { titleR = r; titleG = g; titleB = b; }
    void SetTitleIcon(std::string_view image) override { titleIcon = std::string(image); }
    void DisAbleItem(double index, bool usable) override;
    void OnSelectLable(double index) override;
    double GetCurIndex() override { return current; }
    double GetLableCount() override { return static_cast<double>(labels.size()); }
    // `current` returns to 0 although no label is left, so label(current) is null until one is
    // added.
    void ClearLable() override { labels.clear(); current = 0; }
    void CloseLable() override;
    std::string describe() const override;
    Label* label(double index);
    std::vector<Label> labels;
    bool raising = false;  // its OnSelectLable is being answered: a choice made meanwhile raises none
    double current = 0, titleSize = 0, titleR = 255, titleG = 255, titleB = 255;
    std::string titleIcon;
};

}  // namespace ck::headless
