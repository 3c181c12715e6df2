#include "tabpetframe.h"

#include "../../host/ui/table.h"
#include "../core/game.h"
#include "uiglobal.h"

namespace ck::ui {

void tabpetframe::OnInit() { m_petTable = Child<UiTable>("pettable"); }

double tabpetframe::OnPetDismissBySelf(const Value&, const Value&, const Value&) {
    m_summonIndex = -1;
    game().uiglobal().UpDataMoney(0, 0);
    return 1;
}

const MethodTable& tabpetframe::Methods() {
    static const MethodTable t{WindowModule::Methods(), {{"UpdateLpBar", &tabpetframe::UpdateLpBar}, {"OnPetDismissBySelf", &tabpetframe::OnPetDismissBySelf}}};
    return t;
}

}  // namespace ck::ui
