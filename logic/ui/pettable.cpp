/*
 * Fills the preview window "frame3d" with the pet picked in a list: name, intro, both prices, 3D
 * model, and the bars and feed button that go with an owned pet. Showing the window adds the pets
 * to the list and then runs the selection handler by hand for the first row, so opening and
 * selecting end in the same code. The row's name is the key for the property record, both bars and
 * the item count.
 */
#include "logic/ui/pettable.h"

#include "host/managers.h"
#include "host/property.h"
#include "host/ui/button.h"
#include "host/ui/panels.h"
#include "host/ui/static.h"
#include "host/ui/table.h"
#include "logic/core/game.h"
#include "logic/ui/uiglobal.h"
#include "logic/ui/uisound.h"

namespace ck::ui {

void pettable::OnInit() { m_list = Child<UiList>("Pet"); }

void pettable::OnShow(const Value& window) {
    if (!IsOwn(window)) return;
    m_list->AddItem("pet", 0);
    if (auto* view = dynamic_cast<Ui3dView*>(&layout().GetFrame("frame3d"))) view->Reset3d();
    if (m_list->GetCount() > 0) {
        m_list->ModifySelect(0);
        // OnPetSelect ignores its arguments and asks the list for the selection, so ModifySelect
        // has to run first.
        OnPetSelect({}, 0);
    }
    game().module<uiglobal>().Frame3dShoWandLevle(false);
}

void pettable::OnPetSelect(const Value&, double) {
    auto& kit = game().module<uiglobal>();
    kit.ShowFeedPetBt(false);
    kit.ShowPetBar(true);
    kit.ShowPetGradeBar(true);
    UiWindow& frame = layout().GetFrame("frame3d");
    auto* view = dynamic_cast<Ui3dView*>(&frame);
    if (view) view->Reset3d();
    const double index = m_list->GetSelect();
    // Only 0 to count - 1 is a usable row: with 4 rows, -1 and 4 both stop here.
    if (index < 0 || index >= m_list->GetCount()) return;
    UiListItem& entry = m_list->GetItem(index);
    const std::string key = entry.GetName();
    PropertyItem* record = host().property().GetPropertyTable("pet", key);
    if (!record) {
        Print("pettable: no pet " + key);
        return;
    }
    kit.UpdatePetFriendlyBar(key);
    kit.UpdatePetGradeBar(key);
    entry.SelectItem();
    auto& name = frame.Child<UiStatic>("WandName");
    name.SetText(record->GetDisplayName());
    name.SetColor(255, 97, 0);
    name.SetAlign(0, 1);
    auto& intro = frame.Child<UiStatic>("WandIntro");
    intro.SetText(record->GetDisplayName() + "info");
    intro.SetFontSize(18);
    intro.SetAlign(1, 1);
    intro.SetColor(208, 166, 110);
    auto& dia = frame.Child<UiStatic>("DiaValue");
    dia.SetString(record->GetDiamondPrice());
    dia.SetColor(128, 211, 250);
    dia.SetAlign(0, 1);
    auto& gold = frame.Child<UiStatic>("GoldValue");
    gold.SetString(record->GetPrice());
    gold.SetColor(237, 165, 71);
    gold.SetAlign(0, 1);
    auto& diaBt = frame.Child<UiButton>("DiaBt");
    // SetDisable takes the sense of "usable": false greys the button, true lets it answer. A
    // diamond price of 0 or less also hides it.
    if (record->GetDiamondPrice() <= 0) {
        diaBt.SetDisable(false);
        kit.Frame3dShowDiaBt(false);
    } else {
        diaBt.SetDisable(true);
        kit.Frame3dShowDiaBt(true);
    }
    if (view) {
        view->Set3dInfo("ObjRect", record->GetEffectFile(), 0);
        if (index == 3) view->SetMaterial(1, "Material/effect_transparent.mat");
    }
    // Holding at least one item under the key counts as owned. This replaces the provisional
    // "shown" state that both bars got at the top.
    const bool owned = host().items().GetItemNum("pet", key) > 0;
    kit.ShowPetBar(owned);
    kit.ShowPetGradeBar(owned);
    kit.ShowFeedPetBt(owned);
}

void pettable::OnMouseDown(const Value&, double, double) { PlaySound(uisound.wand_select); }

const MethodTable& pettable::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"OnShow", &pettable::OnShow},
                                {"OnPetSelect", &pettable::OnPetSelect},
                                {"OnMouseDown", &pettable::OnMouseDown}}};
    return t;
}

}  // namespace ck::ui
