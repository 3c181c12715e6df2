// Tables, lists and tab rows.
#pragma once

#include "host/ui/window.h"

namespace ck {

// One item window of a UiTable, registered under its template name followed by
// its index, so GetFrame finds it.
class UiTableItem : public UiWindow {
public:
    static constexpr UiKind kKind = UiKind::TableItem;
    virtual void SetFont(const Value& text) = 0;
    virtual void SetCostValue(double cost) = 0;
    virtual void SetFriendlyBar(double cur, double max) = 0;
};

// A scrolling table of item windows copied from a template window. Events on the
// window's module, each with the table first: OnItemSelect(table, index) (0-based),
// OnGetItemData(table, category, name, element), OnEvent(table, caption) and
// OnEventOver(table, caption) for a button in a row (after the row's OnItemSelect),
// OnScrollOver(table, index) when the table comes to rest, OnSound(table).
class UiTable : public UiControl {
public:
    static constexpr UiKind kKind = UiKind::Table;
    virtual void AddItem(std::string_view templateName, std::string_view category, std::string_view name,
                         const Value& element) = 0;
    virtual UiTableItem& GetItem(double index) = 0;  // 0-based
    virtual UiTableItem& GetItemByName(std::string_view name) = 0;
    virtual double GetItemNum() = 0;
    virtual void GetItemData(double index) = 0;  // raises OnGetItemData at once
    virtual std::string GetItemDataName(double index) = 0;
    virtual void ReplaceItemDataName(double index, std::string_view name) = 0;
    virtual void OnSelectItem(double index) = 0;
    virtual double OnSelectByName(std::string_view name) = 0;  // the row's index, -1 when none
    virtual void ScrollToSelectItem(double index) = 0;
    virtual void EnableItem(double index, bool enable) = 0;  // NOT inverted: true = usable
    virtual void EnableScroll(bool enable) = 0;
    virtual void Reset() = 0;
    virtual void ClearItem() = 0;
    virtual void CloseItem() = 0;  // no row stays chosen
    virtual void UpdateItemInfo() = 0;
    virtual void SetSelectAniCaption(std::string_view name) = 0;
    virtual void SetFillMaskExpand(double a, double b) = 0;
    // Reorders the rows of a staff table; the order is the host's.
    virtual void StaffOder(double mode) = 0;
};

// One entry of a UiList; its name is its item key.
class UiListItem : public UiControl {
public:
    static constexpr UiKind kKind = UiKind::ListItem;
    virtual void SelectItem() = 0;
    virtual void SetEquip(bool equip) = 0;
    virtual void SetSaleOut(std::string_view image) = 0;
    virtual void SetFont(const Value& text) = 0;  // the caption (older trap tab)
    virtual void SetCostValue(double cost) = 0;
};

// The horizontal item list of the older shop tabs. Events: OnSelect(window, index),
// OnListBoxRelease(window, x, y), OnMouseMotion(window, x, y), OnMouseDown(window, x, y).
class UiList : public UiControl {
public:
    static constexpr UiKind kKind = UiKind::List;
    virtual void AddItem(std::string_view category, double element) = 0;  // every item of that kind
    virtual double GetSelect() = 0;
    virtual UiListItem& GetItem(double index) = 0;
    virtual double GetCount() = 0;
    virtual UiListItem& GetItemByName(std::string_view name) = 0;
    virtual double GetFirstVisibleItem() = 0;
    virtual double GetLastVisibleItem() = 0;
    virtual double GetRealColum() = 0;
    virtual double GetListRow() = 0;
    virtual void ScrollUnit(double direction) = 0;
    virtual void ModifySelect(double index) = 0;
    virtual void SetListSelect(bool select) = 0;
    virtual void StopItemAnimation() = 0;
    virtual void EnableMove(bool move) = 0;
};

// A row of tab labels, each with a page window that shows while its label is chosen
// (a page named like the tab control itself, or "NULL", is none). A touch on a usable label raises
// OnClickLable(tabs, index) and OnSelectLable(tabs, index); OnSelectLable(i) from the
// logic chooses label i, usable or not, and raises only OnSelectLable.
class UiTabControl : public UiControl {
public:
    static constexpr UiKind kKind = UiKind::TabControl;
    virtual void AddLable(std::string_view name, std::string_view chosenImage, std::string_view otherImage,
                          std::string_view page) = 0;
    virtual void AddNullLable(std::string_view name) = 0;
    virtual void SetTitle(double index, const Value& text) = 0;
    virtual void SetTitleSize(double size) = 0;
    virtual void SetTitleColor(double r, double g, double b) = 0;
    virtual void SetTitleIcon(std::string_view image) = 0;
    virtual void DisAbleItem(double index, bool usable) = 0;  // true makes tab index usable
    virtual void OnSelectLable(double index) = 0;
    virtual double GetCurIndex() = 0;
    virtual double GetLableCount() = 0;
    virtual void ClearLable() = 0;
    virtual void CloseLable() = 0;
};

}  // namespace ck
