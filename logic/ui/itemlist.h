// The HUD's potion drawer: a row for every potion the catalogue shows for quick use,
// with its count and its cool-down cover; a tap uses one.
#pragma once

#include <string>

#include "logic/core/window_module.h"

namespace ck {
class UiTable;
}

namespace ck::ui {

// What the host is told of a potion used (OnItemUse of the entity manager).
struct ItemUseCode {
    static constexpr double addspeed = 0, rdcpoison = 1, nodamage = 2, crystal1 = 3, bullet1 = 4, drug1 = 5;
};

class itemlist : public WindowModule {
public:
    static constexpr const char* kWindow = "itemlist";
    static constexpr const char* kRowTemplate = "druglistFrm";
    static constexpr double kNoTeach = 1000;
    explicit itemlist(Game& game) : WindowModule(game, kWindow) {}

    void OnShow(const Value& window);
    // Closing ends every cover: a potion cooling down is usable at the next opening.
    void OffShow(const Value& window);
    void OnItemSelect(const Value& table, double index);
    void OnGetItemData(const Value& table, const std::string& category, const std::string& name, double element);
    void OnMouseDown(const Value&, const Value&, const Value&) {}

    // The held counts: every row of the drawer and the crystal heals of "crystaladd".
    void UpdateDrugNum();
    // The crystal heals of "crystaladd" alone.
    void UpdateCrystalCount();
    // Every row's cool-down ends: a new level starts with every potion usable.
    void Reset();
    // false: the next tap is the tutorial's, not the drawer's (one-shot).
    void EnableResponSelect(bool b) { m_bResSlect = b; }
    // The tutorial's potion lesson: the use of that potion is reported once. Return 1.
    double OnTeach(const Value& lp, const Value& wp, double nameIndex);
    double OnUpdateMyValue(const Value& lp, const Value& wp, const Value& id);

    UiTable* m_itemTable = nullptr;  // "Item"
    bool m_bAddItem = true;
    bool m_bResSlect = true;
    double m_curTabSelectItem = 0;
    std::string m_szCurCatergory, m_szCurName;
    double m_iCurElement = 0;
    double m_teachNameIndex = kNoTeach;

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;

private:
    bool IsOwnTable(const Value& table) const;
    void AddRows();
    void OnUseDrug();
    // The drawer's report of a taught potion used, when it is the one being taught.
    void ReportTeach(double nameIndex, double teachEvent);
    // The health potion: full health when below it; true when one was used.
    bool UsePlayerPotion(double held);
};

}  // namespace ck::ui
