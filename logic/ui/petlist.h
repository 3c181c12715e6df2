// The HUD's pet drawer: the pets with their level and friendliness; a tap summons a
// held pet or dismisses the one it summoned. No control of the HUD shows it.
#pragma once

#include <string>

#include "logic/core/window_module.h"

namespace ck {
class UiTable;
class UiTableItem;
}  // namespace ck

namespace ck::ui {

class petlist : public WindowModule {
public:
    static constexpr const char* kWindow = "petlist";
    static constexpr const char* kRowTemplate = "petitemfrm";
    static constexpr double kNoRow = 200;
    explicit petlist(Game& game) : WindowModule(game, kWindow) {}

    void OnShow(const Value& window);
    void OffShow(const Value& window);
    void OnItemSelect(const Value& table, double index);
    void OnGetItemData(const Value& table, const std::string& category, const std::string& name, double element);
    // Shows or hides the summoned mark of the row tapped last.
    void EnableSummonPet(bool b);

    UiTable* m_table = nullptr;  // "PetItemList"
    bool m_bAddItem = true;
    double m_oldSummonPetIndex = kNoRow;
    double m_curTabSelectItem = 0;
    std::string m_szCurCatergory, m_szCurName;
    double m_iCurElement = 0;
    bool bSummon = false;  // the drawer's last action summoned a pet

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;

private:
    bool IsOwnTable(const Value& table) const;
    bool Held(const std::string& name);
    void AddRows();
    void UpdateRow(double row);
    void Mark(double row, bool shown);
};

}  // namespace ck::ui
