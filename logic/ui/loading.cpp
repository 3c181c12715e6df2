#include "logic/ui/loading.h"

#include "host/entity_manager.h"
#include "host/ui/static.h"
#include "logic/GameEntry.h"
#include "logic/core/game.h"
#include "logic/scripts/global.h"
#include "logic/ui/uiglobal.h"

namespace ck::ui {

void loading::OnInit() { st_ClickStar = Child<UiStatic>("ClickStar"); }

// Every showing is a new load: a tap left over from an earlier one must not start this one.
void loading::OnShow(const Value& window) {
    if (!IsOwn(window)) return;
    m_bIsLoadOver = false;
    game().module<ui::uiglobal>().SetLoadingTips();
}

void loading::loadover(const Value& window) {
    if (!IsOwn(window)) return;
    host().level().Pause();
    st_ClickStar->PlayAnimation(-1);
    m_bIsLoadOver = true;
}

// Only once per load: a tap while the scene still loads would start a level that is not there yet.
void loading::OnClick(const Value&) {
    if (!m_bIsLoadOver) return;
    m_bIsLoadOver = false;
    st_ClickStar->StopAnimation();
    host().level().Resume();
    layout().ShowWindow(kWindow, false);
    auto& kit = game().module<ui::uiglobal>();
    kit.ShowFighMenu(1);
    auto& gl = game().global();
    if (gl.IsDrugTeached()) kit.PopBottomList();
    if (gl.g_CurSummonPetName != "none") host().entities().GetPlayer().SummonPet(gl.g_CurSummonPetName);
    game().module<GameEntry>().EnableShowSelectScence(true);
}

const MethodTable& loading::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"OnShow", &loading::OnShow},
                                {"loadover", &loading::loadover},
                                {"OnClick", &loading::OnClick}}};
    return t;
}

}  // namespace ck::ui
