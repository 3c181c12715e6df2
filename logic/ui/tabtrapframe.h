// The market's trap page: one row per trap and ward with its level and laying cost.
// Nothing is bought here: a row opens the upgrade dialog or the detail panel.
#pragma once

#include <string>

#include "logic/core/window_module.h"

namespace ck {
class PropertyItem;
class UiTable;
}  // namespace ck

namespace ck::ui {

class tabtrapframe : public WindowModule {
public:
    static constexpr const char* kWindow = "tabtrapframe";
    static constexpr const char* kRowTemplate = "traptableitem";
    explicit tabtrapframe(Game& game) : WindowModule(game, kWindow) {}

    void OnShow(const Value& window);
    // Events of "traptable".
    void OnItemSelect(const Value& table, double index);
    void OnGetItemData(const Value& table, const std::string& category, const std::string& name, double element);
    void OnEvent(const Value& table, const std::string& caption);
    void OnSound(const Value& table);

    // The trap of the row last read; the upgrade dialog works on it.
    std::string GetCurTrapName() const { return m_szCurName; }
    // Opens the upgrade dialog for that trap; the detail panel's upgrade button calls it too.
    void HandleUpgradeTrap();
    // Level and laying cost of the selected row, written again.
    void UpdateCurTrapValue();
    // The detail panel's stat rows for that trap.
    void UpdateTagInfo();
    void HandleDetail();

    UiTable* m_tableTrap = nullptr;  // "traptable"
    bool m_bAddItem = false;         // the rows are built
    double m_curTabSelectItem = 0;
    std::string m_szCurCategory, m_szCurName;
    double m_iCurElement = 0;

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;
    void OnBack() override;

private:
    bool IsOwnTable(const Value& table) const;
    PropertyItem* Record(const std::string& key);
    void AddRows();
    void WriteLevel(double row);
};

// A trap's stat value as the shop shows it, "%" on a percentage.
Value TrapTagText(PropertyItem& trap, const std::string& tag, double level);

}  // namespace ck::ui
