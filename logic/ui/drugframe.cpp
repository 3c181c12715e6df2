#include "logic/ui/drugframe.h"

#include "host/ui/static.h"

namespace ck::ui {

// The count sits in the item's corner in the shop's gold (our choice of look).
void drugframe::OnInit() {
    st_num = Child<UiStatic>("Num");
    st_num->SetColor(237, 165, 71);
    st_num->SetFontSize(20);
    st_num->SetAlign(2, 2);
}

}  // namespace ck::ui
