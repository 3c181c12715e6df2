/*
 * Drives a list of traps beside the shared preview window "frame3d". OnShow fills the list and
 * selects row 0; OnSelect turns the selected row into a property record and shows its model, name
 * and description. The row's item name is the key throughout: it finds the record in the "trap"
 * category and the text row in kTexts. The level display is left to uiglobal.
 */
#include "logic/ui/trap.h"

#include <string_view>

#include "host/property.h"
#include "host/ui/button.h"
#include "host/ui/panels.h"
#include "host/ui/static.h"
#include "host/ui/table.h"
#include "logic/core/game.h"
#include "logic/ui/uiglobal.h"
#include "logic/ui/uisound.h"

namespace ck::ui {

namespace {
// Ties a trap's record key to the text keys of its name and description; a key with no row here
// leaves both labels as they were.
struct TrapTexts {
    std::string_view key, name, info;
};
constexpr TrapTexts kTexts[] = {
    {"trap1", "trap_name_fire1", "trap_info_fire1"},   {"trap2", "trap_name_ice1", "trap_info_ice1"},
    {"trap3", "trap_name_light1", "trap_info_light1"}, {"Ward1", "ward_name_fire1", "ward_info_fire1"},
    {"Ward2", "ward_name_ice1", "ward_info_ice1"},     {"Ward3", "ward_name_light1", "ward_info_light1"},
};
}  // namespace

void trap::OnInit() {
    trap_table = Child<UiList>("TrapTable");
    if (trap_table->GetCount() > 0) trap_table->ModifySelect(0);
}

void trap::OnShow(const Value& window) {
    if (!IsOwn(window)) return;
    trap_table->AddItem("trap", 0);
    if (auto* view = dynamic_cast<Ui3dView*>(&layout().GetFrame("frame3d"))) view->Reset3d();
    auto& kit = game().module<uiglobal>();
    // With no trap held the list is empty and there is no level to write.
    if (trap_table->GetCount() > 0) {
        trap_table->ModifySelect(0);
        kit.UpdateTrapLevel();
    }
    kit.Frame3dShoWandLevle(false);
}

void trap::OnSelect(const Value&, double) {
    auto& kit = game().module<uiglobal>();
    kit.ShowFeedPetBt(false);
    kit.ShowPetBar(false);
    kit.ShowPetGradeBar(false);
    kit.Frame3dShowDiaBt(false);
    kit.Frame3dShowGoldBt(false);
    // The view is reset before the index is checked, so an empty selection or a missing record
    // ends with the old model already taken down.
    UiWindow& frame = layout().GetFrame("frame3d");
    auto* view = dynamic_cast<Ui3dView*>(&frame);
    if (view) view->Reset3d();
    const double index = trap_table->GetSelect();
    // Valid rows run from 0 to the count minus 1; with 3 rows, -1 and 3 both stop here before
    // GetItem is asked.
    if (index < 0 || index >= trap_table->GetCount()) return;
    const std::string name = trap_table->GetItem(index).GetName();
    PropertyItem* record = host().property().GetPropertyTable("trap", name);
    if (!record) {
        Print("trap: no trap " + name);
        return;
    }
    frame.Child<UiButton>("Upgrade").SetDisable(true);
    if (view) {
        view->Set3dInfo("ObjRect", record->GetEffectFile(), 0);
        // The turn depends on the row and not on the trap's key: rows 0 to 2 are tilted, row 3 and
        // later stand unturned. Reordering the list changes which models are tilted.
        if (index <= 2) view->Rot3D(0.78, -0.25, -0.18);
        else view->Rot3D(0, 0, 0);
    }
    for (const auto& t : kTexts)
        if (t.key == name) {
            frame.Child<UiStatic>("WandName").SetText(t.name);
            frame.Child<UiStatic>("WandIntro").SetText(t.info);
        }
    kit.UpdateTrapLevel();
}

void trap::OnMouseDown(const Value&, double, double) { PlaySound(uisound.wand_select); }

const MethodTable& trap::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"OnShow", &trap::OnShow}, {"OnSelect", &trap::OnSelect}, {"OnMouseDown", &trap::OnMouseDown}}};
    return t;
}

}  // namespace ck::ui
