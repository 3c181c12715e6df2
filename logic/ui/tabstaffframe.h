// The market's staff page: every staff of the three elements in one table, a tier
// listed once the tier below it is owned. A row buys at once for gold or diamonds,
// and an owned staff's row equips it or opens its upgrade.
#pragma once

#include <string>

#include "logic/core/window_module.h"

namespace ck {
class PropertyItem;
class UiTable;
class UiTableItem;
}  // namespace ck

namespace ck::ui {

class tabstaffframe : public WindowModule {
public:
    static constexpr const char* kWindow = "tabstaffframe";
    static constexpr const char* kRowTemplate = "stafftableitem";
    explicit tabstaffframe(Game& game) : WindowModule(game, kWindow) {}

    void OnShow(const Value& window);
    // Events of "stafftable".
    void OnItemSelect(const Value& table, double index);
    void OnGetItemData(const Value& table, const std::string& category, const std::string& name, double element);
    void OnEvent(const Value& table, const std::string& caption);
    void OnEventOver(const Value& table, const std::string& caption);
    void OnSound(const Value& table);

    // Rebuilds the rows (while m_bAddItem) and refreshes their states.
    void AddStaff();
    void AddTableItem(double element);
    void UpdateStaffValue();
    void HandlePayGold() { HandlePay(false); }
    void HandlePayDiamond() { HandlePay(true); }
    void HandleEquipStaff();
    void HandleUpgradeStaff();
    // The upgrade roll of the current staff; payType 0 gold, 1 diamonds. Returns 0 paid
    // and failed, 1 paid and raised, 2 no price for that currency, 3 not enough money.
    double UpdateUpgradeValue(double payType);
    void HandleDetail();
    // The detail panel's ability rows for the current staff.
    void UpdateTagInfo();
    // false while the tutorial has locked rows, so that their indices stay put.
    void EnableAddItem(bool b) { m_bAddItem = b; }
    std::string GetCurStaffName() const { return m_szCurName; }
    double GetCurStaffElement() const { return m_iCurElement; }
    // The level locks of the rows not owned, for a given player level; returns 1.
    double UpdateStaffUnLock(const Value& lp, const Value& wp, double playerLv);

    // Tutorial hooks, each fired once by the action it waits for; each returns 1.
    double OnTeachEquip(const Value& lp, const Value& wp, const Value& id);
    double OnTeachUpgrade(const Value& lp, const Value& wp, const Value& id);
    double OnTeachUpgradeIce(const Value& lp, const Value& wp, const Value& id);

    UiTable* m_tableStaff = nullptr;  // "stafftable"
    bool m_bAddItem = true;
    double m_iStaffItemCount = 0;
    double m_curTabSelectItem = 0;
    std::string m_szCurCatergory, m_szCurName;
    double m_iCurElement = 0;
    std::string m_szCurEquipName;
    bool m_bTeachEquip = false, m_bTeachUpgrade = false, m_bTeachUpgrade_ice = false;
    std::string m_BuyStaffName = "none";
    bool m_bEquip = false;

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;
    void OnBack() override;

private:
    bool IsOwnTable(const Value& table) const;
    // The selected row's staff, read again; null (with a debug line) when it has no record.
    PropertyItem* ReadSelected();
    PropertyItem* Record(const std::string& key);
    // The row of a staff, null when it has none; the rows may have been reordered.
    UiTableItem* RowOf(const std::string& key);
    bool Owned(const std::string& key);
    void HandlePay(bool diamonds);
    void FillRow(UiTableItem& row, PropertyItem& staff);
    void UpdateLock(UiTableItem& row, const std::string& key, double playerLv);
    double PlayerLevel();
};

}  // namespace ck::ui
