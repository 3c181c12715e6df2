#include "tabpetframe.h"

#include "../../host/ui/table.h"

namespace ck::ui {

void tabpetframe::OnInit() { m_petTable = Child<UiTable>("pettable"); }

const MethodTable& tabpetframe::Methods() {
    static const MethodTable t{WindowModule::Methods(), {{"UpdateLpBar", &tabpetframe::UpdateLpBar}}};
    return t;
}

}  // namespace ck::ui
