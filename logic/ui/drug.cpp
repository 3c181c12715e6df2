/*
 * Fills a potion list and mirrors its chosen entry in the shared window "frame3d": model, name,
 * intro and two prices. OnInit looks up the list and arrows, so it has to run before the handlers.
 * OnShow fills the list, picks entry 0 and passes through OnSelect, the same path a click takes.
 * Scroll events from the list go to m_arrows, which decides which arrow is usable.
 */
#include "logic/ui/drug.h"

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

void drug::OnInit() {
    table_drug = Child<UiList>("DrugTable");
    table_drug->EnableMove(false);
    m_arrows.list = table_drug;
    m_arrows.left = Child<UiButton>("LeftBt");
    m_arrows.right = Child<UiButton>("RightBt");
}

// Show events of other windows are dropped by IsOwn, so the list is filled for this window only.
void drug::OnShow(const Value& window) {
    if (!IsOwn(window)) return;
    table_drug->AddItem("drug", 0);
    UiWindow& frame = layout().GetFrame("frame3d");
    if (auto* view = dynamic_cast<Ui3dView*>(&frame)) view->Reset3d();
    // An empty list has no entry 0 to select or look up; the preview then keeps what it showed
    // before.
    if (table_drug->GetCount() > 0) {
        table_drug->ModifySelect(0);
        PropertyItem* first = host().property().GetPropertyTable("drug", table_drug->GetItem(0).GetName());
        game().module<uiglobal>().Frame3dShowDiaBt(first && first->GetDiamondPrice() > 0);
        OnSelect(Value(table_drug), 0);
    }
    game().module<uiglobal>().Frame3dShoWandLevle(false);
}

// Both arguments are ignored: the selection is read back from the list, so OnShow may pass any
// index once it has called ModifySelect.
void drug::OnSelect(const Value&, double) {
    auto& kit = game().module<uiglobal>();
    kit.ShowFeedPetBt(false);
    kit.ShowPetBar(false);
    kit.ShowPetGradeBar(false);
    UiWindow& frame = layout().GetFrame("frame3d");
    auto* view = dynamic_cast<Ui3dView*>(&frame);
    if (view) view->Reset3d();
    auto& batches = frame.Child<UiTabControl>("TableCtrl");
    if (batches.GetLableCount() > 0) batches.OnSelectLable(0);
    const double index = table_drug->GetSelect();
    if (index < 0 || index >= table_drug->GetCount()) return;
    const std::string name = table_drug->GetItem(index).GetName();
    PropertyItem* potion = host().property().GetPropertyTable("drug", name);
    if (!potion) {
        Print("drug: no potion " + name);
        return;
    }
    const double dia = potion->GetDiamondPrice(), gold = potion->GetPrice();
    // SetDisable(true) makes a button usable and false greys it, so a price of 0 greys the button
    // here and hides it through the next call.
    frame.Child<UiButton>("DiaBt").SetDisable(dia > 0);
    kit.Frame3dShowDiaBt(dia > 0);
    frame.Child<UiButton>("GoldBt").SetDisable(gold > 0);
    kit.Frame3dShowGoldBt(gold > 0);
    // The cast gives null when the frame is no 3D view; the texts below are filled all the same.
    if (view) {
        view->IsAutoRot(false);
        view->SetDistance(14);
        view->Set3dInfo("ObjRect", potion->GetEffectFile(), 0);
    }
    const std::string key = potion->GetDisplayName();
    frame.Child<UiStatic>("WandName").SetText(key);
    frame.Child<UiStatic>("DiaValue").SetString(dia);
    frame.Child<UiStatic>("GoldValue").SetString(gold);
    frame.Child<UiStatic>("WandIntro").SetText(key + "info");
}

void drug::RecomputeArrows() {
    // The last index is the real column count less one: with 5 columns and a list row of 3, last
    // is 4 and the list does not fit.
    m_arrows.OnListRange(table_drug->GetFirstVisibleItem(), table_drug->GetLastVisibleItem(),
                         table_drug->GetRealColum() - 1, table_drug->GetRealColum() <= table_drug->GetListRow());
}

double drug::OnListBoxRelease(const Value& list, double, double) {
    if (list.asHost() != table_drug) return 0;
    RecomputeArrows();
    return 1;
}

void drug::OnListRange(const Value& list, double first, double last) {
    if (list.asHost() != table_drug) return;
    m_arrows.OnListRange(first, last, table_drug->GetRealColum() - 1,
                         table_drug->GetRealColum() <= table_drug->GetListRow());
}

void drug::OnMouseDown(const Value&, double, double) { PlaySound(uisound.wand_select); }

void drug::ScrollArrow(bool toLeft) {
    // The sound marks a real move. The range rule runs afterwards and has the final word on both
    // arrows.
    if (m_arrows.Scroll(toLeft)) PlaySound(uisound.bt_confirm);
    RecomputeArrows();
}

const MethodTable& drug::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"OnShow", &drug::OnShow},
                                {"OnSelect", &drug::OnSelect},
                                {"OnLeft", &drug::OnLeft},
                                {"OnRight", &drug::OnRight},
                                {"OnListBoxRelease", &drug::OnListBoxRelease},
                                {"OnMouseMotion", &drug::OnMouseMotion},
                                {"OnListRange", &drug::OnListRange},
                                {"OnMouseDown", &drug::OnMouseDown}}};
    return t;
}

}  // namespace ck::ui
