#include "logic/ui/crystaladd.h"

#include "host/managers.h"
#include "host/ui/static.h"
#include "logic/core/game.h"

namespace ck::ui {

void crystaladd::OnInit() {
    st_Count = Child<UiStatic>("Count");
    m_window->SetPriority(2);
}

void crystaladd::UpdateCount() {
    if (!st_Count) {
        Print("crystaladd: count before the layout");
        return;
    }
    st_Count->SetString("x" + FormatNumber(host().items().GetItemNum("drug", "crystal1")));
}

}  // namespace ck::ui
