// The HUD's potion drawer.
#pragma once

#include "logic/core/window_module.h"

namespace ck {
class UiTable;
}

namespace ck::ui {

class itemlist : public WindowModule {
public:
    static constexpr const char* kWindow = "itemlist";
    explicit itemlist(Game& game) : WindowModule(game, kWindow) {}

    // The held counts: every row of the drawer and the crystal heals of "crystaladd".
    void UpdateDrugNum();
    // The crystal heals of "crystaladd" alone.
    void UpdateCrystalCount();
    // Every row's cool-down ends: a new level starts with every potion usable.
    void Reset();

    // Window events: the rows are built at the first showing; a tap on a row uses its potion.
    void OnShow(const Value& window);
    void OffShow(const Value& window);
    void OnItemSelect(const Value& window, double index);
    // false makes the drawer ignore the next tap (once).
    void EnableResponSelect(bool bEnable) { m_bResSlect = bEnable; }
    // Routed call of a potion lesson: the use of that potion is reported to it; returns 1.
    double OnTeach(const Value& lp, const Value& wp, double nameIndex);

    bool m_bAddItem = true;
    bool m_bResSlect = true;
    double m_teachNameIndex = 1000;  // the lesson's potion; 1000: none

    UiTable* m_itemTable = nullptr;  // "Item"

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;

private:
    void UseDrug(double index);
};

}  // namespace ck::ui
