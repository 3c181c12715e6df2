#include "logic/ui/traplist.h"

#include "host/ui/bars.h"
#include "host/ui/table.h"
#include "logic/core/game.h"

namespace ck::ui {

void traplist::Reset() {
    if (!m_window) return;
    auto& rows = m_window->Child<UiTable>("TrapItemList");
    for (double i = 0, n = rows.GetItemNum(); i < n; ++i) {
        auto& mask = rows.GetItem(i).Child<UiCooldownMask>("MaskSt");
        mask.Reset();
        mask.EndLife();
    }
}

const MethodTable& traplist::Methods() {
    static const MethodTable t{WindowModule::KeylessMethods(),
                               {{"EnableFreeUse", &traplist::EnableFreeUse}, {"Reset", &traplist::Reset}}};
    return t;
}

}  // namespace ck::ui
