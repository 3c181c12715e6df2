// The HUD's trap drawer: every trap and ward of the catalogue, each laid at the
// player's feet for its gold price, after which its row cools down.
#pragma once

#include <string>

#include "logic/core/window_module.h"

namespace ck {
class PropertyItem;
class UiTable;
}  // namespace ck

namespace ck::ui {

class traplist : public WindowModule {
public:
    static constexpr const char* kWindow = "traplist";
    static constexpr const char* kRowTemplate = "trapitemfrm";
    explicit traplist(Game& game) : WindowModule(game, kWindow) {}

    void OnShow(const Value& window);
    void OffShow(const Value& window);
    void OnItemSelect(const Value& table, double index);
    void OnGetItemData(const Value& table, const std::string& category, const std::string& name, double element);
    void OnMouseDown(const Value&, const Value&, const Value&) {}

    // Levels and prices of every row; the trap shop calls it after an upgrade.
    void UpdateTrapNum();
    // Lays the trap of the row last read, while its row is not cooling down.
    void OnUseTrap();
    // Every row's cool-down ends: a new level starts with every trap ready.
    void Reset();
    // false: the next tap is ignored (once).
    void EnableResPonSelect(bool bEnable) { m_bResPonSlect = bEnable; }
    // true while a lesson targets one row: each showing ignores its first tap.
    void SetTeachState(bool b) { m_bInTeachState = b; }
    // true: the next showing builds the rows again.
    void EnableAddItem(bool bEnable) { m_bAddItem = bEnable; }

    // Routed calls; each returns 1. id 1 makes the next laying free, any other id ends that.
    double EnableFreeUse(const Value& lp, const Value& wp, double id);
    // Arms the trap lesson: the next showing asks the tutorial to lock the rows, the next
    // laying reports it, and the next tap is ignored.
    double OnTrapTeach(const Value& lp, const Value& wp, const Value& row);

    UiTable* m_table = nullptr;  // "TrapItemList"
    bool m_bAddItem = true;
    double m_curTabSelectItem = 0;
    std::string m_szCurCatergory, m_szCurName;
    double m_iCurElement = 0;
    bool m_bFreeUse_Teach = false;
    bool m_bTrapTeach = false;
    bool m_bResPonSlect = true;
    bool m_bInTeachState = false;

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;

private:
    bool IsOwnTable(const Value& table) const;
    void AddRows();
    PropertyItem* Record(const std::string& key);
};

}  // namespace ck::ui
