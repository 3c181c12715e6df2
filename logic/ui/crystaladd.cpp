#include "logic/ui/crystaladd.h"

#include "host/managers.h"
#include "host/ui/bars.h"
#include "host/ui/button.h"
#include "host/ui/static.h"
#include "logic/core/game.h"

namespace ck::ui {

void crystaladd::OnInit() {
    st_Count = Child<UiStatic>("Count");
    bt_AddHp = Child<UiButton>("AddHp");
    m_Cdmask = Child<UiCooldownMask>("Cdmask");
    m_window->SetPriority(2);
    Reset();
}

void crystaladd::Reset() {
    if (!m_Cdmask) return;
    m_Cdmask->Reset();
    bt_AddHp->SetDisable(true);
}

void crystaladd::UpdateCount() {
    if (!st_Count) {
        Print("crystaladd: count before the layout");
        return;
    }
    st_Count->SetString("x" + FormatNumber(host().items().GetItemNum("drug", "crystal1")));
}

const MethodTable& crystaladd::Methods() {
    static const MethodTable t{WindowModule::KeylessMethods(), {{"Reset", &crystaladd::Reset}}};
    return t;
}

}  // namespace ck::ui
